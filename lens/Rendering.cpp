// The lens and its renderer: which renderer runs, the one tick, and the steps a renderer asks
// of the window (RendererHost). The renderer object does its part; the order of the steps, the
// menu marks and the lens window's own placement stay here.
#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/AppMessages.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

Renderer& TLensWindow::renderer() { return *FRenderer; }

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
    FMagnifierRuns = FCompositionEnabled && MagnifierBound() && !FControlRefused;
}

void TLensWindow::UseDecidedRenderer() {
    // The object of the renderer that draws; another kind replaces it (its destructor frees
    // what it still holds).
    const RendererKind kind = FMagnifierRuns ? RendererKind::Magnifier : RendererKind::Gdi;
    if (FRenderer && kind == FRendererKind) return;
    FRenderer = MakeRendererEntry(kind);
    FRendererKind = kind;
}

void TLensWindow::ControlRefused() {
    // The GDI renderer takes over for real, as when composition goes off, in the absolute
    // outside mode.
    FControlRefused = true;
    DecideRenderer();
    UseDecidedRenderer();
    renderer().Prepare();
    Lens.ViewMode = vmOutsidepre;
    OfferRendererModes();
}

LensScene TLensWindow::Scene() { return {Handle(), Canvas().Handle(), Lens, FullscreenMonitor, Visible()}; }

bool TLensWindow::Answered(const StepAnswer& answer) {
    if (answer.MirrorsRefused) ClearMirrors();
    if (!answer.ControlRefused) return false;
    ControlRefused();
    return true;
}

void TLensWindow::ClearMirrors() {
    // The system refused the mirrors: they are off (and so are their marks).
    Lens.MirrorVertical = Lens.MirrorHorizontal = false;
}

void TLensWindow::SystemFullscreenRefused() {
    if (Mode().Shows != ViewArea::Desktop) return;  // left since
    // The lens fills the screen itself instead of showing nothing; said once a run.
    SetViewMode(vmFullscreen);
    if (FFullscreenRefusalSaid) return;
    FFullscreenRefusalSaid = true;
    TrayIcon.ShowBalloon(Wide(CaptionText()), Wide(Say(TextId::SystemFullscreenRefused)));
}

void TLensWindow::ShowEmptyLens() {
    // A full-screen lens stays see-through: a black monitor would hide the user's work.
    if (Mode().Shows == ViewArea::Monitor) return;
    (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    ClearWindow();
    renderer().DrawRing(Canvas().Handle(), RingOf(Lens));
}

void TLensWindow::ApplyZoomAndMirrors() {
    if (!renderer().ApplyTransform(Lens)) ClearMirrors();
    if (Mode().Shows == ViewArea::Desktop) {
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
    if (Mode().Shows != ViewArea::Lens) KeepEdgeViewCentre(Lens, old, ViewedArea());
    ApplyZoomAndMirrors();
    ApplyZoomGeometry(Lens);
    if (Lens.TrackEdges && Mode().SourceKeepsCentre) {
        Lens.SrcLeft = centreX - Lens.SrcWidth / 2;
        Lens.SrcTop = centreY - Lens.SrcHeight / 2;
    }
    MarkMenu();
}

void TLensWindow::ZoomBy(int32_t step) {
    const int32_t percent = ZoomStep(Lens.MagPercent, step, Lens.FineSteps);
    if (percent != Lens.MagPercent) SetZoomPercent(percent);
}

void TLensWindow::ApplyColor() { renderer().ApplyColor(Lens); }

void TLensWindow::ApplyColorChoice() {
    // A renderer may offer no effect where the lens follows the cursor or covers the screen.
    if (!renderer().ColorEffectIn(Lens.ViewMode) && Lens.ColorEffect != 0) Lens.ColorEffect = 0;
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

// The frame loop: the one place a picture is asked for. The clock's handler, a command, a drag
// and a mode change all come here; the window runs the source rule (it alone writes the lens
// state and moves the lens), builds the picture's input and hands it to the renderer, then
// places the lens from the mode and handles what the renderer answered.

namespace {
// Marks a frame in progress for its whole extent, however it ends.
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

void TLensWindow::TickWith(const PointerReading& pointer) { Frame(pointer, false); }

void TLensWindow::FollowInSystemFullscreen() { Frame(ReadPointer(), true); }

void TLensWindow::Frame(const PointerReading& pointer, bool always) {
    if (!FModeEntered) return;
    // 1. The point that drives the lens: the pointer, or the focus or caret it follows.
    const ScreenPoint drive = DrivingPointFor(pointer);
    PictureOutcome outcome = PictureOutcome::NothingNew;
    if (!FTickRunning && renderer().Running()) {
        BusyScope busy(FTickRunning);
        const ViewModeTraits& mode = Mode();
        // 2. The source rule of the mode: the source round the point on the monitor under it;
        // the lens over the monitor under the point; the system's view of the whole desktop.
        MonitorRect covered, desktop;
        switch (mode.Shows) {
        case ViewArea::Lens: FollowPointer(Lens, drive.X, drive.Y, Screen->MonitorAt(drive.X, drive.Y)); break;
        case ViewArea::Monitor:
            CoverMonitorUnder(POINT{drive.X, drive.Y});
            covered = CoveredArea();
            if (Lens.TrackEdges) FullscreenAtEdges(Lens, drive.X, drive.Y, covered);
            break;
        case ViewArea::Desktop:
            desktop = Screen->Desktop();
            if (Lens.TrackEdges) (void)SystemFullscreenAtEdges(Lens, drive.X, drive.Y, desktop);
            break;
        }
        // 3. The picture's input, and the renderer's picture: one that came out as the last one
        // is not made or handed over again.
        PictureInput in = PictureFor(Lens, pointer, drive.X, drive.Y, covered, desktop);
        in.Always = always;
        outcome = renderer().Show(in, Handle());
        // 4. The lens placed as the mode keeps it: with the point onto any monitor, on top; a
        // lens over a monitor back on top of the topmost windows on every frame.
        if (mode.LensFollowsPoint) {
            (void)SetWindowPos(Handle(), HWND_TOPMOST, Lens.FormLeft, Lens.FormTop, 0, 0, Placement::Move);
            KeepPaceWithMonitor();
        } else if (mode.Shows == ViewArea::Monitor) {
            (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, Placement::QuietZOrder);
        }
    }
    EndResizeOutside(POINT{pointer.X, pointer.Y});
    // 5. What the renderer answered. The system full screen refused: the lens fills the screen
    // itself, once this frame (and whatever step asked for it) has ended.
    if (outcome == PictureOutcome::FullscreenRefused) (void)PostMessageW(Handle(), WM_FULLSCREENREFUSED, 0, 0);
}

// Monitors.

MonitorRect TLensWindow::MonitorUnder(int32_t clientX, int32_t clientY) const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + clientX, int64_t{Lens.FormTop} + clientY);
}

MonitorRect TLensWindow::LensMonitor() const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2);
}

MonitorRect TLensWindow::ViewedArea() const {
    return Mode().Shows == ViewArea::Desktop ? Screen->Desktop() : Mode().Shows == ViewArea::Monitor ? CoveredArea() : LensMonitor();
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
