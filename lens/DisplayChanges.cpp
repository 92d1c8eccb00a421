// What the system changes under the lens: a new display density, monitors that come, go or
// change, and desktop composition switched on or off (which decides the renderer again).
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

void TLensWindow::KeepPlaceAtNewDensity() {
    if (Mode().Shows == ViewArea::Monitor) {
        CoverMonitor(FullscreenMonitor);
    } else {
        (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                           Placement::Rectangle);
    }
    renderer().Invalidate();
    if (Visible() && Pacer.Clock().Enabled()) Tick();
    if (!renderer().PresentsTheWindow() && Visible()) DrawRing();
}

void TLensWindow::DisplayChanged() {
    Screen->Refresh();
    const bool wasVisible = Visible();
    Hide();
    RunClock(false);
    // The buffers have the old screen size; the API stays initialised.
    renderer().Finish(Scene());
    // Windows moves top-level windows itself when monitors come, go or change places: the
    // lens is where its window really is. The full-screen lens's window covers a monitor and
    // keeps the lens's own rectangle for the way back.
    if (Mode().Shows != ViewArea::Monitor) {
        RECT r{};
        if (GetWindowRect(Handle(), &r)) Lens.SetRect({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    const std::vector<MonitorRect> monitors = Screen->All();
    FitAfterDisplayChange(Lens, monitors.data(), monitors.size());
    ApplyFullGeometry(Lens);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    if (wasVisible) {
        SetViewMode(Lens.ViewMode);
        Show();
    }
}

void TLensWindow::OfferRendererModes() {
    // The absolute outside mode exists only for the GDI renderer; the system full screen only
    // for the magnifier renderer where the system's full-screen magnifier was found (with
    // composition off, as Windows 8 says to a program run as Windows 7, the GDI renderer draws).
    for (MenuEntry e : {MenuEntry::AbsoluteOutsideMode, MenuEntry::SystemFullscreenMode}) {
        const bool offered = RendererOffersMode(LensMenu::ViewModeOf(*Item(e)), MagnifierRuns(), SystemFullscreenFound());
        Item(e)->SetEnabled(offered);
        Item(e)->SetVisible(offered);
    }
}

void TLensWindow::CompositionChanged() {
    const bool wasVisible = Visible();
    Hide();
    RunClock(false);
    BOOL on = FALSE;
    if (Dwm.DwmIsCompositionEnabled) (void)Dwm.DwmIsCompositionEnabled(&on);
    // Without a bound magnification API (the first query failed) the GDI renderer stays.
    FCompositionEnabled = on != FALSE;
    FControlRefused = false;
    const bool magnifierRan = MagnifierRuns();
    DecideRenderer();
    // The magnifier leaves the control and the system's full screen and releases the API; the
    // GDI renderer's buffers go with it. The renderer that draws now is made ready.
    if (magnifierRan && !MagnifierRuns()) renderer().Release(Scene());
    UseDecidedRenderer();
    renderer().Prepare();
    // A mode the renderer does not offer becomes the outside mode, as a stored one does at the
    // start.
    Lens.ViewMode = ModeForRenderer(Lens.ViewMode, MagnifierRuns(), SystemFullscreenFound());
    OfferRendererModes();
    if (wasVisible) {
        SetViewMode(Lens.ViewMode);
        Show();
    }
}
