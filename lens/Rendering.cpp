// The lens and its renderer: which renderer draws, what a renderer's answers make the lens do,
// the zoom, mirrors and colour handed over, and the monitors the lens is on. The renderer
// object does its part; the order of the steps and the lens window's own placement stay here.
#include "core/MagGeometry.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "settings/RegistryKey.h"

LensPicture::LensPicture(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

void LensPicture::SelectRenderer(const OSVERSIONINFOW& version) {
    // Where composition can't be asked about, the GDI renderer stays, without a word.
    if (!Dwm.Bind() || !Dwm.DwmIsCompositionEnabled) return;
    BOOL on = FALSE;
    if (Dwm.DwmIsCompositionEnabled(&on) != S_OK) return;
    FCompositionEnabled = on != FALSE;

    // Bound even with composition off: it can be switched on later.
    const MagnifierLibrary binding = BindMagnifier(version);
    if (binding == MagnifierLibrary::Missing) {
        (void)MessageBoxW(Window.Handle(), Wide(Say(TextId::NoMagnificationApi)).c_str(), L"Tarnwick", MB_ICONERROR);
        Application->Terminate();
        return;
    }
    DecideRenderer();
    UseDecidedRenderer();
    if (binding == MagnifierLibrary::Incomplete) {
        (void)MessageBoxW(Window.Handle(), Wide(Say(TextId::MagnificationApiIncomplete)).c_str(), L"Tarnwick",
                          MB_ICONERROR);
        Application->Terminate();
    }
}

void LensPicture::CompositionChanged(bool on) {
    // Without a bound magnification API (the first query failed) the GDI renderer stays.
    FCompositionEnabled = on;
    FControlRefused = false;
    const bool magnifierRan = FMagnifierRuns;
    DecideRenderer();
    // The magnifier leaves the control and the system's full screen and releases the API; the
    // GDI renderer's buffers go with it. The renderer that draws now is made ready.
    if (magnifierRan && !FMagnifierRuns) renderer().Release(Scene());
    UseDecidedRenderer();
    renderer().Prepare();
}

void LensPicture::DecideRenderer() {
    // The magnifier control where composition is on and the magnification API bound, unless
    // the system made no control since composition last changed.
    FMagnifierRuns = FCompositionEnabled && MagnifierBound() && !FControlRefused;
}

void LensPicture::UseDecidedRenderer() {
    // The object of the renderer that draws; another kind replaces it (its destructor frees
    // what it still holds).
    const RendererKind kind = FMagnifierRuns ? RendererKind::Magnifier : RendererKind::Gdi;
    if (FRenderer && kind == FRendererKind) return;
    FRenderer = MakeRendererEntry(kind);
    FRendererKind = kind;
}

void LensPicture::ControlRefused() {
    // The GDI renderer takes over for real, as when composition goes off, in the absolute
    // outside mode.
    FControlRefused = true;
    P.Dock.Leave();  // a bar the new renderer will not draw gives its room back
    DecideRenderer();
    UseDecidedRenderer();
    renderer().Prepare();
    Lens.ViewMode = vmOutsidepre;
    P.Changes.OfferRendererModes();
}

LensScene LensPicture::Scene() {
    return {Window.Handle(), Window.Canvas().Handle(), Lens, FCoveredMonitor, Window.Visible()};
}

bool LensPicture::Answered(const StepAnswer& answer) {
    if (answer.MirrorsRefused) ClearMirrors();
    if (!answer.ControlRefused) return false;
    ControlRefused();
    return true;
}

void LensPicture::ClearMirrors() {
    // The system refused the mirrors: they are off (and so are their marks).
    Lens.MirrorVertical = Lens.MirrorHorizontal = false;
}

void LensPicture::SystemFullscreenRefused() {
    if (P.Modes.Mode().Shows != ViewArea::Desktop) return;  // left since
    // The lens fills the screen itself instead of showing nothing; said once a run.
    P.Modes.SetViewMode(vmFullscreen);
    if (FFullscreenRefusalSaid) return;
    FFullscreenRefusalSaid = true;
    P.TrayIcon.ShowBalloon(Wide(CaptionText()), Wide(Say(TextId::SystemFullscreenRefused)));
}

void LensPicture::ClearWindow() {
    RECT client;
    GetClientRect(Window.Handle(), &client);
    Window.Canvas().FillRect(client);
}

void LensPicture::SizeWindow() {
    (void)SetWindowPos(Window.Handle(), HWND_TOP, 0, 0, Lens.FormWidth, Lens.FormHeight, Placement::DragSize);
}

void LensPicture::DrawRing() { renderer().DrawRing(Window.Canvas().Handle(), RingOf(Lens)); }

void LensPicture::ShowEmptyLens() {
    // A full-screen lens stays see-through: a black monitor would hide the user's work.
    if (P.Modes.Mode().Shows == ViewArea::Monitor) return;
    (void)SetLayeredWindowAttributes(Window.Handle(), 0, 255, LWA_ALPHA);
    ClearWindow();
    renderer().DrawRing(Window.Canvas().Handle(), RingOf(Lens));
}

void LensPicture::ApplyZoomAndMirrors() {
    if (!renderer().ApplyTransform(Lens)) ClearMirrors();
    if (P.Modes.Mode().Shows == ViewArea::Desktop) {
        FollowInSystemFullscreen();
        RunClock(false);
        if (Lens.MagPercent > 100 && Window.Visible()) RunClock(true);
    }
}

void LensPicture::SetZoomPercent(int32_t percent) {
    const int32_t old = Lens.MagPercent;
    // Tracking at the edges, the view keeps its centre through a new zoom.
    const int32_t centreX = Lens.SrcLeft + Lens.SrcWidth / 2, centreY = Lens.SrcTop + Lens.SrcHeight / 2;
    SetZoom(Lens, percent);
    if (Lens.ZoomPerMonitor && !FZoomMonitor.empty()) FMonitorZooms[FZoomMonitor] = Lens.MagPercent;
    if (P.Modes.Mode().Shows != ViewArea::Lens) KeepEdgeViewCentre(Lens, old, ViewedArea());
    ApplyZoomAndMirrors();
    ApplyZoomGeometry(Lens);
    if (Lens.TrackEdges && P.Modes.Mode().SourceKeepsCentre) {
        Lens.SrcLeft = centreX - Lens.SrcWidth / 2;
        Lens.SrcTop = centreY - Lens.SrcHeight / 2;
    }
    P.Commands.MarkMenu();
}

MonitorRect LensPicture::ShownMonitor(const ScreenPoint& drive) const {
    switch (P.Modes.Mode().Shows) {
    case ViewArea::Monitor: return FCoveredMonitor.Width() > 0 ? FCoveredMonitor : Screen->MonitorAt(drive.X, drive.Y);
    case ViewArea::Desktop: return Screen->MonitorAt(drive.X, drive.Y);
    case ViewArea::Lens: break;
    }
    return P.Dock.Docked() ? P.Dock.Monitor() : LensMonitor();
}

void LensPicture::FollowMonitorZoom(const MonitorRect& shown) {
    if (shown == FZoomMonitorRect && !FZoomMonitor.empty()) return;
    FZoomMonitorRect = shown;
    const std::wstring device = Screen->DeviceName(shown);
    if (device.empty() || device == FZoomMonitor) return;
    FZoomMonitor = device;
    int32_t percent = Lens.MagPercent;
    const auto known = FMonitorZooms.find(device);
    if (known != FMonitorZooms.end()) {
        percent = known->second;
    } else {
        RegistrySettingsKey stored(HKEY_CURRENT_USER, MonitorZoomsKeyPath);
        if (!LoadMonitorZoom(stored, Utf16(device), percent)) percent = Lens.MagPercent;
    }
    FMonitorZooms[device] = percent;
    if (percent != Lens.MagPercent) SetZoomPercent(percent);
}

void LensPicture::ZoomPerMonitorSwitched() {
    FZoomMonitor.clear();
    FZoomMonitorRect = {};
    if (!Lens.ZoomPerMonitor) return;
    // The zoom now is the zoom of the monitor the lens is on.
    const MonitorRect shown = ShownMonitor(P.Keyboard.DrivingPointFor(ReadPointer()));
    FZoomMonitor = Screen->DeviceName(shown);
    FZoomMonitorRect = shown;
    if (!FZoomMonitor.empty()) FMonitorZooms[FZoomMonitor] = Lens.MagPercent;
}

void LensPicture::SaveMonitorZooms() const {
    std::map<std::u16string, int32_t> zooms;
    for (const auto& [device, percent] : FMonitorZooms) zooms[Utf16(device)] = percent;
    RegistrySettingsKey stored(HKEY_CURRENT_USER, MonitorZoomsKeyPath);
    ::SaveMonitorZooms(stored, zooms);
}

void LensPicture::ZoomBy(int32_t step) {
    const int32_t percent = ZoomStep(Lens.MagPercent, step, Lens.FineSteps);
    if (percent != Lens.MagPercent) SetZoomPercent(percent);
}

void LensPicture::ApplyColor() { renderer().ApplyColor(Lens); }

void LensPicture::ApplyColorChoice() {
    // A renderer may offer no effect where the lens follows the cursor or covers the screen.
    if (!renderer().ColorEffectIn(Lens.ViewMode) && Lens.ColorEffect != 0) Lens.ColorEffect = 0;
    ApplyColor();
}

// Monitors.

MonitorRect LensPicture::MonitorUnder(int32_t clientX, int32_t clientY) const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + clientX, int64_t{Lens.FormTop} + clientY);
}

MonitorRect LensPicture::LensMonitor() const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2);
}

MonitorRect LensPicture::ViewedArea() const {
    switch (P.Modes.Mode().Shows) {
    case ViewArea::Desktop: return Screen->Desktop();
    case ViewArea::Monitor: return CoveredArea();
    case ViewArea::Lens: break;
    }
    return LensMonitor();
}

MonitorRect LensPicture::CoveredArea() const {
    RECT r{};
    GetWindowRect(Window.Handle(), &r);
    return {r.left, r.top, r.right, r.bottom};
}

void LensPicture::CoverMonitor(const MonitorRect& m) {
    FCoveredMonitor = m;
    Lens.EdgeViewKnown = false;  // another monitor: the view starts afresh
    (void)SetWindowPos(Window.Handle(), HWND_TOPMOST, m.Left, m.Top, m.Width(), m.Height(), Placement::Cover);
    renderer().Invalidate();
    KeepPaceWithMonitor();
}

void LensPicture::CoverMonitorUnder(POINT p) {
    const MonitorRect m = Screen->MonitorAt(p.x, p.y);
    if (m == FCoveredMonitor) return;
    CoverMonitor(m);
    renderer().FitPicture(m.Width(), m.Height());
}
