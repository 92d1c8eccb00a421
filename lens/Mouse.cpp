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

LensMouse::LensMouse(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

void LensMouse::OnDragStart(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    Window.SetCursor(crSizeAll);
    BeginDrag(Lens, ButtonOf(Button), X, Y);
}

void LensMouse::OnDragMove(TObject*, TShiftState, int32_t X, int32_t Y) {
    // The lens keeps to the monitor under the pointer, and so follows it across monitors.
    const MonitorRect m = P.Picture.MonitorUnder(X, Y);
    if (Lens.Moving) {
        MoveStep(Lens, X, Y, m);
        P.Picture.Tick();
        (void)SetWindowPos(Window.Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, 0, 0, Placement::Move);
    }
    if (Lens.Resizing) {
        ResizeStep(Lens, X, Y, m);
        FollowResize(X, Y);
        // Set after the frames above, which may have ended the resize.
        Lens.DragChanged = true;
    }
    EndMouseMove(Lens, X, Y);
}

void LensMouse::OnBarEdgeStart(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (Button != mbRight || !P.Dock.OnInnerEdge(X, Y)) return;
    Window.SetCursor(DockAcross(P.Dock.Edge()) ? crSizeNS : crSizeWE);
    BeginDrag(Lens, DragButton::Right, X, Y);
    FBarDragX = Lens.FormLeft + X;
    FBarDragY = Lens.FormTop + Y;
    FBarDragFrom = Lens.DockSize;
}

void LensMouse::OnBarEdgeMove(TObject*, TShiftState, int32_t X, int32_t Y) {
    if (!Lens.Resizing) return;
    // On the screen: a bar along the bottom or the right moves its window as it grows.
    const int32_t thickness = DraggedDockThickness(P.Dock.Edge(), FBarDragFrom, Lens.FormLeft + X - FBarDragX,
                                                   Lens.FormTop + Y - FBarDragY, P.Dock.Monitor());
    if (thickness == Lens.DockSize) return;
    P.Dock.SetThickness(thickness);
    LensPicture& picture = P.Picture;
    picture.Tick();
    picture.DrawRing();
    Lens.DragChanged = true;
}

void LensMouse::FollowResize(int32_t x, int32_t y) {
    // The renderer says which steps a resize needs, in which order; the window takes them.
    LensPicture& picture = P.Picture;
    const ResizePlan plan = picture.renderer().PlanResize(Lens, x, y);
    for (int i = 0; i < plan.Count; ++i) {
        const ResizeTask& step = plan.Steps[i];
        switch (step.What) {
        case ResizeTask::Picture: picture.Tick(); break;
        case ResizeTask::Area: picture.renderer().FitPicture(step.Width, step.Height); break;
        case ResizeTask::Size: picture.SizeWindow(); break;
        case ResizeTask::Ring: picture.DrawRing(); break;
        }
    }
}

void LensMouse::OnDragEnd(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    Window.SetCursor(crHandPoint);
    // A right release opens the menu only where the drag changed neither size nor place.
    if (Button == mbRight && !Lens.DragChanged) P.Menu.Popup().Popup(Lens.FormLeft + X, Lens.FormTop + Y);
    Lens.Moving = false;
    Lens.Resizing = false;
    Lens.DragChanged = false;
    // Dragged onto another monitor: its refresh rate from now on.
    P.Picture.KeepPaceWithMonitor();
}

bool LensMouse::DragButtonHeld() const {
    // The lens captures the mouse at the button-down and lets it go at the release; so while
    // it holds the capture it has not heard the release. Where another window took the capture
    // the release goes there, and the drag may end.
    return (Lens.Moving || Lens.Resizing) && GetCapture() == Window.Handle();
}

void LensMouse::OnPointerLeave(TObject*) {
    // While its button is held the drag goes on: the mouse is captured, and a pointer that
    // outruns the growing or moving lens is no reason to let go. A leave ends only a drag whose
    // release the lens never heard of.
    if (!Lens.Moving && !Lens.Resizing) return;
    if (DragButtonHeld()) return;
    Lens.Moving = false;
    Lens.Resizing = false;
    Lens.DragChanged = false;
}

void LensMouse::EndResizeOutside(POINT p) {
    // Over the picture the point may name the control or the lens: both are the lens's.
    if (!Lens.Resizing || DragButtonHeld()) return;
    const HWND under = WindowFromPoint(p);
    if (under && GetAncestor(under, GA_ROOT) == Window.Handle()) return;
    if (!P.Picture.renderer().PresentsTheWindow()) P.Picture.DrawRing();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    Window.SetCursor(crHandPoint);
}

void LensMouse::OnWheelTowardsUser(TObject*, TShiftState, TPoint, bool&) { P.Commands.Run(Command::ZoomIn); }

void LensMouse::OnWheelAwayFromUser(TObject*, TShiftState, TPoint, bool&) { P.Commands.Run(Command::ZoomOut); }

void LensMouse::FixSizeToZoom() {
    LensPicture& picture = P.Picture;
    if (!FixWindowSize(Lens, picture.LensMonitor())) return;
    picture.renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
    (void)SetWindowPos(Window.Handle(), HWND_TOP, 0, 0, Lens.FormWidth, Lens.FormHeight, Placement::FixedSize);
    picture.DrawRing();
    picture.Tick();
}
