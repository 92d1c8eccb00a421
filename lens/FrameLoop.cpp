// The frame loop: the one place a picture is asked for. The clock's tick, a command, a drag and
// a mode change all come here: pointer, driving point, the mode's source rule, the picture's
// input, the renderer's picture, the lens placed as the mode keeps it, the answer handled. And
// the refresh clock's pace for the monitor that shows the lens.
#include "core/Docking.h"
#include "core/MagGeometry.h"
#include "forms/AppMessages.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "render/PointerShapes.h"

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

PointerReading LensPicture::ReadPointer() {
    // One call for the place and the shape: each costs a round trip to the system.
    CURSORINFO ci{};
    ci.cbSize = sizeof ci;
    if (GetCursorInfo(&ci)) {
        const HCURSOR shown = ci.flags == CURSOR_SHOWING ? ci.hCursor : nullptr;
        static PointerAnimation animation;  // the lens's thread only
        return {ci.ptScreenPos.x, ci.ptScreenPos.y, reinterpret_cast<uintptr_t>(shown),
                animation.StepAt(shown, GetTickCount())};
    }
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y, 0};
}

void LensPicture::OnClockTick(TObject*) { Tick(); }

void LensPicture::Tick() { TickWith(ReadPointer()); }

void LensPicture::TickWith(const PointerReading& pointer) { Frame(pointer, false); }

void LensPicture::FollowInSystemFullscreen() { Frame(ReadPointer(), true); }

void LensPicture::Frame(const PointerReading& pointer, bool always) {
    if (!P.Modes.Entered()) return;
    // 1. The point that drives the lens: the pointer, or the focus or caret it follows; the
    // zoom of the monitor the lens shows, where the zoom goes with the monitor.
    const ScreenPoint drive = P.Keyboard.DrivingPointFor(pointer);
    if (!FFrameRunning && Lens.ZoomPerMonitor) FollowMonitorZoom(ShownMonitor(drive));
    PictureOutcome outcome = PictureOutcome::NothingNew;
    if (!FFrameRunning && renderer().Running()) {
        BusyScope busy(FFrameRunning);
        const ViewModeTraits& mode = P.Modes.Mode();
        // 2. The source rule of the mode: the source round the point on the monitor under it;
        // the lens over the monitor under the point; the system's view of the whole desktop.
        MonitorRect covered, desktop;
        switch (mode.Shows) {
        case ViewArea::Lens: {
            // The docked bar's source keeps out of the bar on the bar's monitor.
            MonitorRect area = Screen->MonitorAt(drive.X, drive.Y);
            if (mode.SourceBesideLens)
                area = BesideBand(area, {Lens.FormLeft, Lens.FormTop, Lens.FormLeft + Lens.FormWidth, Lens.FormTop + Lens.FormHeight});
            FollowPointer(Lens, drive.X, drive.Y, area);
            break;
        }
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
        outcome = renderer().Show(in, Window.Handle());
        // 4. The lens placed as the mode keeps it: with the point onto any monitor, on top; a
        // lens over a monitor back on top of the topmost windows on every frame. The finder's
        // rings, while they run, stay above it.
        const HWND under = P.Finder.Running() ? P.Finder.Window() : HWND_TOPMOST;
        if (mode.LensFollowsPoint) {
            (void)SetWindowPos(Window.Handle(), under, Lens.FormLeft, Lens.FormTop, 0, 0, Placement::Move);
            KeepPaceWithMonitor();
        } else if (mode.Shows == ViewArea::Monitor) {
            (void)SetWindowPos(Window.Handle(), under, 0, 0, 0, 0, Placement::QuietZOrder);
        }
    }
    P.Mouse.EndResizeOutside(POINT{pointer.X, pointer.Y});
    // 5. What the renderer answered. The system full screen refused: the lens fills the screen
    // itself, once this frame (and whatever step asked for it) has ended.
    if (outcome == PictureOutcome::FullscreenRefused)
        (void)PostMessageW(Window.Handle(), WM_FULLSCREENREFUSED, 0, 0);
}

// The refresh clock.

RefreshRate LensPicture::LensRefreshRate() const {
    const bool covering = P.Modes.Mode().Shows == ViewArea::Monitor && FCoveredMonitor.Width() > 0;
    return Screen->RefreshRateOf(covering ? FCoveredMonitor : LensMonitor());
}

void LensPicture::PaceRefreshClock(int32_t ratio) { P.Pacer.Pace(LensRefreshRate(), ratio); }

void LensPicture::RunClock(bool on) { P.Pacer.Run(on); }

void LensPicture::SeenAgain() {
    // A whole picture at once, the clock paced for the monitor as it is now.
    renderer().Invalidate();
    KeepPaceWithMonitor();
    P.Pacer.Run(true);
    Tick();
}

void LensPicture::KeepPaceWithMonitor() {
    // The system full screen follows every refresh; the other modes the chosen ratio.
    PaceRefreshClock(P.Modes.Mode().Shows == ViewArea::Desktop ? 1 : Lens.RefreshRatio);
}
