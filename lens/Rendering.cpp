// The lens and its renderer: which renderer runs, the one tick, and the steps a renderer asks
// of the window (RendererHost). The renderer object does its part; the order of the steps, the
// menu marks and the lens window's own placement stay here.
#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

Renderer& TLensWindow::renderer() {
    if (FMagnifierRuns) return Magnifier;
    return Gdi;
}

void TLensWindow::ClearWindow() {
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);
}

void TLensWindow::SizeWindow() {
    (void)SetWindowPos(Handle(), HWND_TOP, 0, 0, Lens.FormWidth, Lens.FormHeight, Placement::DragSize);
}

void TLensWindow::DecideRenderer() {
    // The magnifier control where composition is on and the magnification API bound, unless
    // the system made no control since composition last changed.
    FMagnifierRuns = FCompositionEnabled && MagApi.WindowedBound() && !FControlRefused;
}

void TLensWindow::ControlRefused() {
    // The GDI renderer takes over for real, as when composition goes off, in the absolute
    // outside mode.
    FControlRefused = true;
    DecideRenderer();
    Gdi.StartDrawing(*this);
    Lens.ViewMode = vmOutsidepre;
    OfferRendererModes();
}

void TLensWindow::SystemFullscreenRefused() {
    if (Lens.ViewMode != vmFullscreen2) return;  // left since
    // The lens fills the screen itself instead of showing nothing; said once a run.
    SetViewMode(vmFullscreen);
    if (FFullscreenRefusalSaid) return;
    FFullscreenRefusalSaid = true;
    TrayIcon.ShowBalloon(Wide(CaptionText()), Wide(Say(TextId::SystemFullscreenRefused)));
}

void TLensWindow::ShowEmptyLens() {
    // A full-screen lens stays see-through: a black monitor would hide the user's work.
    if (Lens.ViewMode == vmFullscreen) return;
    (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    ClearWindow();
    renderer().DrawRing(Canvas().Handle(), RingOf(Lens));
}

void TLensWindow::ApplyZoomAndMirrors() {
    if (!renderer().ApplyTransform(Lens)) {
        // The system refused the mirrors: they are off, and no mark claims one.
        Lens.MirrorVertical = Lens.MirrorHorizontal = false;
        Item(MenuEntry::VerticalMirror)->SetChecked(false);
        Item(MenuEntry::HorizontalMirror)->SetChecked(false);
    }
    if (Lens.ViewMode == vmFullscreen2) {
        FollowInSystemFullscreen();
        RunClock(false);
        if (Lens.MagPercent > 100 && Visible()) RunClock(true);
    }
}

void TLensWindow::SetZoomPercent(int32_t percent) {
    const int32_t old = Lens.MagPercent;
    // Tracking at the edges, the view keeps its centre through a new zoom.
    const int32_t centreX = Lens.SrcLeft + Lens.SrcWidth / 2, centreY = Lens.SrcTop + Lens.SrcHeight / 2;
    SetZoom(Lens, percent);
    if (Lens.ViewMode == vmFullscreen) KeepEdgeViewCentre(Lens, old, CoveredArea());
    if (Lens.ViewMode == vmFullscreen2) KeepEdgeViewCentre(Lens, old, Screen->Desktop());
    ApplyZoomAndMirrors();
    ApplyZoomGeometry(Lens);
    if (Lens.TrackEdges && (Lens.ViewMode == vmOutside || Lens.ViewMode == vmOutsidepre)) {
        Lens.SrcLeft = centreX - Lens.SrcWidth / 2;
        Lens.SrcTop = centreY - Lens.SrcHeight / 2;
    }
    Mark(MenuGroup::Zoom, percent);
}

void TLensWindow::ZoomBy(int32_t step) {
    const int32_t percent = ZoomStep(Lens.MagPercent, step, Lens.FineSteps);
    if (percent != Lens.MagPercent) SetZoomPercent(percent);
}

void TLensWindow::ApplyColor() {
    // The tint the GDI renderer gives the filter, kept with the state; the renderer takes the
    // colour choice as it needs it.
    const GdiTint tint = GdiTintFor(Lens.ColorFilter);
    Lens.MagColor = tint.MagColor;
    Lens.FilterAlpha = tint.FilterAlpha;
    renderer().ApplyColor(Lens);
}

void TLensWindow::ApplyColorChoice() {
    // A renderer may offer no effect where the lens follows the cursor or covers the screen.
    if (!renderer().ColorEffectIn(Lens.ViewMode) && Lens.ColorEffect != 0) Lens.ColorEffect = 0;
    Mark(MenuGroup::Filter, Lens.ColorFilter);
    Mark(MenuGroup::Effect, Lens.ColorEffect);
    ApplyColor();
}

void TLensWindow::EndResizeOutside(POINT p) {
    // Over the picture the point may name the control or the lens: both are the lens's.
    if (!Lens.Resizing || DragButtonHeld()) return;
    const HWND under = WindowFromPoint(p);
    if (under && GetAncestor(under, GA_ROOT) == Handle()) return;
    if (!renderer().PresentsTheWindow()) DrawRing();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    SetCursor(crHandPoint);
}

// The tick. The clock's handler reads the pointer once; the window runs the source rule (it
// alone writes the lens state and moves the lens), builds the picture's input and hands it to
// the renderer, then keeps the lens on top and the drag's upkeep.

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
    if (!FModeEntered) return;
    const ScreenPoint drive = DrivingPointFor(pointer);
    if (!FTickRunning && renderer().Running()) {
        BusyScope busy(FTickRunning);
        const TViewModes mode = Lens.ViewMode;
        if (mode == vmFullscreen) {
            CoverMonitorUnder(POINT{drive.X, drive.Y});
            if (Lens.TrackEdges) FullscreenAtEdges(Lens, drive.X, drive.Y, CoveredArea());
        } else if (mode == vmFullscreen2) {
            if (Lens.TrackEdges) (void)SystemFullscreenAtEdges(Lens, drive.X, drive.Y, Screen->Desktop());
        } else {
            FollowPointer(Lens, drive.X, drive.Y, Screen->MonitorAt(drive.X, drive.Y));
        }
        const MonitorRect covered = mode == vmFullscreen ? CoveredArea() : MonitorRect{};
        const MonitorRect desktop = mode == vmFullscreen2 ? Screen->Desktop() : MonitorRect{};
        // A picture that came out as the last one is not made or handed over again.
        (void)renderer().Show(PictureFor(Lens, pointer, drive.X, drive.Y, covered, desktop), Handle());
        if (mode == vmCursor) {
            // The lens goes with the pointer, onto any monitor, on top.
            (void)SetWindowPos(Handle(), HWND_TOPMOST, Lens.FormLeft, Lens.FormTop, 0, 0, Placement::Move);
            KeepPaceWithMonitor();
        } else if (mode == vmFullscreen) {
            // Back on top of the topmost windows on every tick.
            (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, Placement::QuietZOrder);
        }
    }
    EndResizeOutside(POINT{pointer.X, pointer.Y});
}

void TLensWindow::FollowInSystemFullscreen() {
    const PointerReading pointer = ReadPointer();
    const ScreenPoint p = DrivingPointFor(pointer);
    if (Lens.TrackEdges) (void)SystemFullscreenAtEdges(Lens, p.X, p.Y, Screen->Desktop());
    PictureInput in = PictureFor(Lens, pointer, p.X, p.Y, MonitorRect{}, Screen->Desktop());
    in.Always = true;
    (void)renderer().Show(in, Handle());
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
    Lens.EdgeViewKnown = false;  // another monitor: the view starts afresh
    (void)SetWindowPos(Handle(), HWND_TOPMOST, m.Left, m.Top, m.Width(), m.Height(), Placement::Cover);
    renderer().Invalidate();
    KeepPaceWithMonitor();
}

void TLensWindow::CoverMonitorUnder(POINT p) {
    const MonitorRect m = Screen->MonitorAt(p.x, p.y);
    if (m == FullscreenMonitor) return;
    CoverMonitor(m);
    renderer().FitPicture(m.Width(), m.Height());
}
