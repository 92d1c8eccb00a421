// The mouse on the lens: left drag moves it, right drag resizes it from the bottom-right
// corner, a right click opens the menu, the wheel zooms, and the fixed-size command.
#include "core/DragRules.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

namespace {
DragButton ButtonOf(TMouseButton b) {
    return b == mbLeft ? DragButton::Left : b == mbRight ? DragButton::Right : DragButton::Middle;
}
}  // namespace

void TLensWindow::OnDragStart(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    SetCursor(crSizeAll);
    BeginDrag(Lens, ButtonOf(Button), X, Y);
}

void TLensWindow::OnDragMove(TObject*, TShiftState, int32_t X, int32_t Y) {
    // The lens keeps to the monitor under the pointer, and so follows it across monitors.
    const MonitorRect m = MonitorUnder(X, Y);
    if (Lens.Moving) {
        MoveStep(Lens, X, Y, m);
        Tick();
        (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, 0, 0, Placement::Move);
    }
    if (Lens.Resizing) {
        ResizeStep(Lens, X, Y, m);
        FollowResize(X, Y);
        // Set after the ticks above, which may have ended the resize.
        Lens.DragChanged = true;
    }
    EndMouseMove(Lens, X, Y);
}

void TLensWindow::FollowResize(int32_t x, int32_t y) {
    // The renderer says which steps a resize needs, in which order; the window takes them.
    const ResizePlan plan = renderer().PlanResize(Lens, x, y);
    for (int i = 0; i < plan.Count; ++i) {
        const ResizeTask& step = plan.Steps[i];
        switch (step.What) {
        case ResizeTask::Picture: Tick(); break;
        case ResizeTask::Area: renderer().FitPicture(step.Width, step.Height); break;
        case ResizeTask::Size: SizeWindow(); break;
        case ResizeTask::Ring: DrawRing(); break;
        }
    }
}

void TLensWindow::OnDragEnd(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    SetCursor(crHandPoint);
    // A right release opens the menu only where the drag changed neither size nor place.
    if (Button == mbRight && !Lens.DragChanged) Menu.Popup().Popup(Lens.FormLeft + X, Lens.FormTop + Y);
    Lens.Moving = false;
    Lens.Resizing = false;
    Lens.DragChanged = false;
    // Dragged onto another monitor: its refresh rate from now on.
    KeepPaceWithMonitor();
}

bool TLensWindow::DragButtonHeld() const {
    // The lens captures the mouse at the button-down and lets it go at the release; so while
    // it holds the capture it has not heard the release. Where another window took the capture
    // the release goes there, and the drag may end.
    return (Lens.Moving || Lens.Resizing) && GetCapture() == Handle();
}

void TLensWindow::OnPointerLeave(TObject*) {
    // While its button is held the drag goes on: the mouse is captured, and a pointer that
    // outruns the growing or moving lens is no reason to let go. A leave ends only a drag whose
    // release the lens never heard of.
    if (!Lens.Moving && !Lens.Resizing) return;
    if (DragButtonHeld()) return;
    Lens.Moving = false;
    Lens.Resizing = false;
    Lens.DragChanged = false;
}

void TLensWindow::OnWheelTowardsUser(TObject*, TShiftState, TPoint, bool&) { RunCommand(Command::ZoomIn); }

void TLensWindow::OnWheelAwayFromUser(TObject*, TShiftState, TPoint, bool&) { RunCommand(Command::ZoomOut); }

void TLensWindow::FixSizeToZoom() {
    if (!FixWindowSize(Lens, LensMonitor())) return;
    renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
    (void)SetWindowPos(Handle(), HWND_TOP, 0, 0, Lens.FormWidth, Lens.FormHeight, Placement::FixedSize);
    DrawRing();
    Tick();
}
