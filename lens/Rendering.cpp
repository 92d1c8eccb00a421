// The lens's steps that differ by renderer: starting and finishing it, zoom and mirrors,
// colour, and the tick handlers the view modes install. The renderer objects do their part;
// the order of the steps, the menu marks and the lens window's own placement stay here.
#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"

namespace {
constexpr UINT QuietTopmost = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                              SWP_NOSENDCHANGING | SWP_DEFERERASE;
}  // namespace

void TLensWindow::ClearWindow() {
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);
}

void TLensWindow::DecideRenderer() {
    // The magnifier control where composition is on and the magnification API bound, unless
    // the system made no control since composition last changed.
    FMagnifierRuns = FCompositionEnabled && MagApi.WindowedBound() && !FControlRefused;
}

bool TLensWindow::StartControlOrGdi() {
    if (Magnifier.Control()) return true;
    ClearWindow();  // the old picture goes
    if (Lens.ViewMode == vmFullscreen2) return true;  // the system's full-screen magnifier needs no control
    if (Magnifier.CreateControl(Handle(), Lens, Lens.CaptureCursor, Screen->LargestWidth(), Screen->LargestHeight()))
        return true;
    // No control: the GDI renderer takes over for real, as when composition goes off (the API
    // stays loaded for a later composition change), in the absolute outside mode.
    MagApi.Uninitialize();
    FControlRefused = true;
    DecideRenderer();
    StartGdiRenderer();
    Lens.ViewMode = vmOutsidepre;
    OfferRendererModes();
    return false;
}

void TLensWindow::FinishMagnifierControl() {
    RunClock(false);
    Magnifier.DestroyControl();
    ClearWindow();
}

void TLensWindow::ReleaseMagnifier() {
    FinishMagnifierControl();
    if (Magnifier.SystemFullscreenSet()) Magnifier.ResetSystemFullscreen();
    MagApi.Uninitialize();
}

void TLensWindow::StartGdiRenderer() {
    // Without its buffers (memory ran out) the renderer stays stopped (not Running): the view
    // mode then shows the ring round an empty picture, and the next view-mode or display
    // change tries again.
    (void)Gdi.Start(Screen->LargestWidth(), Screen->LargestHeight());
    ApplyZoomAndMirrors(Lens.ZoomLevel);
    ApplyColour();
}

void TLensWindow::ShowEmptyLens() {
    // A full-screen lens stays see-through: a black monitor would hide the user's work.
    if (Lens.ViewMode == vmFullscreen) return;
    (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    ClearWindow();
    RingPainter.Draw(Canvas().Handle(), RingOf(Lens));
}

void TLensWindow::FinishGdiRenderer() {
    RunClock(false);
    Gdi.Finish();
}

void TLensWindow::SetPictureRegion(int32_t w, int32_t h, bool tick) {
    if (tick)
        Magnifier.SetRegion(w, h, [this] { Tick(); });
    else
        Magnifier.SetRegion(w, h);
}

void TLensWindow::ApplyZoomAndMirrors(int32_t aLevel) {
    Lens.ZoomLevel = aLevel;
    if (MagnifierRuns() && !Magnifier.ApplyTransform(Lens)) {
        // The system refused the mirrors: they are off, and no mark claims one.
        Lens.MirrorVertical = Lens.MirrorHorizontal = false;
        Item(MenuEntry::VerticalMirror)->SetChecked(false);
        Item(MenuEntry::HorizontalMirror)->SetChecked(false);
    }
    if (Lens.ViewMode == vmFullscreen2) {
        FollowInSystemFullscreen();
        RunClock(false);
        if (Lens.MagFactor > 1 && Visible()) RunClock(true);
    }
}

void TLensWindow::SetZoomLevel(int32_t z) {
    Lens.ZoomLevel = z;
    Lens.MagFactor = z;
    ApplyZoomAndMirrors(z);
    ApplyZoomGeometry(Lens);
    Mark(MenuGroup::Zoom, z);
}

void TLensWindow::ApplyColour() {
    if (MagnifierRuns()) {
        Magnifier.ApplyColour(Lens);
        return;
    }
    // The GDI renderer's tint for the filter; it reads the effect and the negative itself.
    const GdiTint tint = GdiTintFor(Lens.ColorFilter);
    Lens.MagColor = tint.MagColor;
    Lens.FilterAlpha = tint.FilterAlpha;
}

void TLensWindow::ApplyColourChoice() {
    // The GDI renderer offers no effect where the lens follows the cursor or covers the screen.
    if (!MagnifierRuns() && (Lens.ViewMode == vmFullscreen || Lens.ViewMode == vmCursor) && Lens.ColorEffect != 0)
        Lens.ColorEffect = 0;
    Mark(MenuGroup::Filter, Lens.ColorFilter);
    Mark(MenuGroup::Effect, Lens.ColorEffect);
    ApplyColour();
}

void TLensWindow::EndResizeOutside(POINT p) {
    // Over the picture the point may name the control or the lens: both are the lens's.
    if (!Lens.Resizing || DragButtonHeld()) return;
    const HWND under = WindowFromPoint(p);
    if (under && GetAncestor(under, GA_ROOT) == Handle()) return;
    if (MagnifierRuns()) DrawRing();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    SetCursor(crHandPoint);
}

// The ticks. The clock's handler reads the pointer once and runs the tick the view mode
// installed; each runs the source rule in the window, which alone writes the lens state and
// moves the lens, and hands the renderer what it shows.

namespace {
// Marks a tick in progress for its whole extent, however it ends.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : FBusy(busy) { FBusy = true; }
    ~BusyScope() { FBusy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& FBusy;
};
}  // namespace

PointerReading TLensWindow::ReadPointer() {
    // One call for the place and the shape: each costs a round trip to the system.
    CURSORINFO ci{};
    ci.cbSize = sizeof ci;
    if (GetCursorInfo(&ci))
        return {ci.ptScreenPos.x, ci.ptScreenPos.y,
                ci.flags == CURSOR_SHOWING ? reinterpret_cast<uintptr_t>(ci.hCursor) : 0};
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y, 0};
}

void TLensWindow::OnClockTick(TObject*) { Tick(); }

void TLensWindow::Tick() { TickWith(ReadPointer()); }

void TLensWindow::TickWith(const PointerReading& pointer) {
    if (FTick) (this->*FTick)(pointer, DrivingPointFor(pointer));
}

void TLensWindow::MagnifierWindowedTick(const PointerReading& p, ScreenPoint drive) {
    EndResizeOutside(POINT{p.X, p.Y});
    if (FTickRunning) return;
    BusyScope busy(FTickRunning);
    FollowPointer(Lens, drive.X, drive.Y, Screen->MonitorAt(drive.X, drive.Y));
    Magnifier.ShowSource(MirroredSource(Lens));
    if (Lens.ViewMode == vmCursor) {
        (void)SetWindowPos(Handle(), HWND_TOPMOST, Lens.FormLeft, Lens.FormTop, 0, 0,
                           SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOSENDCHANGING |
                               SWP_DEFERERASE);
        KeepPaceWithMonitor();  // the lens goes with the pointer, onto any monitor
    }
}

void TLensWindow::MagnifierFullscreenTick(const PointerReading&, ScreenPoint drive) {
    if (FTickRunning) return;
    BusyScope busy(FTickRunning);
    CoverMonitorUnder(POINT{drive.X, drive.Y});
    Magnifier.ShowSource(FullscreenSource(drive.X, drive.Y, Lens.MagFactor, CoveredArea()));
    // Back on top of the topmost windows on every tick.
    (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietTopmost);
}

void TLensWindow::SystemFullscreenTick(const PointerReading&, ScreenPoint drive) {
    if (FTickRunning) return;
    BusyScope busy(FTickRunning);
    Magnifier.FollowInSystemFullscreen(Lens, POINT{drive.X, drive.Y}, Screen->Desktop(), false);
}

void TLensWindow::FollowInSystemFullscreen() {
    const ScreenPoint p = DrivingPointFor(ReadPointer());
    Magnifier.FollowInSystemFullscreen(Lens, POINT{p.X, p.Y}, Screen->Desktop(), true);
}

void TLensWindow::GdiWindowedTick(const PointerReading& p, ScreenPoint drive) {
    if (!FTickRunning && Gdi.Running()) {
        BusyScope busy(FTickRunning);
        FollowPointer(Lens, drive.X, drive.Y, Screen->MonitorAt(drive.X, drive.Y));
        const PicturePath path = Lens.ViewMode == vmOutsidepre ? PicturePath::AbsoluteOutside : PicturePath::Windowed;
        // A picture that came out as the last one is not made or handed over again.
        (void)Gdi.Render(WindowedPicture(Lens, path, p), Handle());
    }
    if (Lens.ViewMode == vmCursor) {
        (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietTopmost);
        KeepPaceWithMonitor();
    }
    EndResizeOutside(POINT{p.X, p.Y});
}

void TLensWindow::GdiFullscreenTick(const PointerReading&, ScreenPoint drive) {
    if (FTickRunning || !Gdi.Running()) return;
    BusyScope busy(FTickRunning);
    CoverMonitorUnder(POINT{drive.X, drive.Y});
    (void)Gdi.Render(FullscreenPicture(Lens, drive.X, drive.Y, CoveredArea()), Handle());
    (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietTopmost);
}

// Monitors.

MonitorRect TLensWindow::MonitorUnder(int32_t clientX, int32_t clientY) const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + clientX, int64_t{Lens.FormTop} + clientY);
}

MonitorRect TLensWindow::LensMonitor() const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2);
}

MonitorRect TLensWindow::CoveredArea() const {
    RECT r{};
    GetWindowRect(Handle(), &r);
    return {r.left, r.top, r.right, r.bottom};
}

void TLensWindow::CoverMonitor(const MonitorRect& m) {
    FullscreenMonitor = m;
    (void)SetWindowPos(Handle(), HWND_TOPMOST, m.Left, m.Top, m.Width(), m.Height(),
                       SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    Gdi.Invalidate();
    KeepPaceWithMonitor();
}

void TLensWindow::CoverMonitorUnder(POINT p) {
    const MonitorRect m = Screen->MonitorAt(p.x, p.y);
    if (m == FullscreenMonitor) return;
    CoverMonitor(m);
    if (MagnifierRuns()) SetPictureRegion(m.Width(), m.Height(), false);
}
