// What the system changes under the lens: a new display density, monitors that come, go or
// change, and desktop composition switched on or off (which decides the renderer again).
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

SystemChanges::SystemChanges(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

void SystemChanges::KeepPlaceAtNewDensity() {
    LensPicture& picture = P.Picture;
    if (P.Modes.Mode().Shows == ViewArea::Monitor) {
        picture.CoverMonitor(picture.CoveredMonitor());
    } else if (P.Dock.Docked()) {
        P.Dock.Place();
    } else {
        (void)SetWindowPos(Window.Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                           Placement::Rectangle);
    }
    picture.renderer().Invalidate();
    if (Window.Visible() && P.Pacer.Clock().Enabled()) picture.Tick();
    if (!picture.renderer().PresentsTheWindow() && Window.Visible()) picture.DrawRing();
}

void SystemChanges::DisplayChanged() {
    LensPicture& picture = P.Picture;
    Screen->Refresh();
    const bool wasVisible = Window.Visible();
    Window.Hide();
    picture.RunClock(false);
    // The buffers have the old screen size; the API stays initialised.
    picture.renderer().Finish(picture.Scene());
    // Windows moves top-level windows itself when monitors come, go or change places: the
    // lens is where its window really is. The full-screen lens's window covers a monitor and
    // keeps the lens's own rectangle for the way back.
    if (P.Modes.Mode().Shows != ViewArea::Monitor) {
        RECT r{};
        if (GetWindowRect(Window.Handle(), &r)) Lens.SetRect({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    const std::vector<MonitorRect> monitors = Screen->All();
    FitAfterDisplayChange(Lens, monitors.data(), monitors.size());
    ApplyFullGeometry(Lens);
    (void)SetWindowPos(Window.Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    if (wasVisible) {
        P.Modes.SetViewMode(Lens.ViewMode);
        Window.Show();
    }
}

void SystemChanges::OfferRendererModes() {
    // The absolute outside mode exists only for the GDI renderer; the system full screen only
    // for the magnifier renderer where the system's full-screen magnifier was found (with
    // composition off, as Windows 8 says to a program run as Windows 7, the GDI renderer draws).
    for (MenuEntry e : {MenuEntry::AbsoluteOutsideMode, MenuEntry::SystemFullscreenMode}) {
        const bool offered = RendererOffersMode(LensMenu::ViewModeOf(*Window.Item(e)), P.Picture.MagnifierRuns(),
                                                SystemFullscreenFound());
        Window.Item(e)->SetEnabled(offered);
        Window.Item(e)->SetVisible(offered);
    }
}

void SystemChanges::CompositionChanged() {
    const bool wasVisible = Window.Visible();
    Window.Hide();
    P.Picture.RunClock(false);
    BOOL on = FALSE;
    if (Dwm.DwmIsCompositionEnabled) (void)Dwm.DwmIsCompositionEnabled(&on);
    P.Picture.CompositionChanged(on != FALSE);
    // A mode the renderer does not offer becomes the outside mode, as a stored one does at the
    // start.
    Lens.ViewMode = ModeForRenderer(Lens.ViewMode, P.Picture.MagnifierRuns(), SystemFullscreenFound());
    OfferRendererModes();
    if (wasVisible) {
        P.Modes.SetViewMode(Lens.ViewMode);
        Window.Show();
    }
}
