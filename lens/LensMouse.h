// The mouse on the lens: a left drag moves it, a right drag resizes it from the bottom-right
// corner (the renderer's steps in its order), a right click opens the menu, the wheel zooms;
// the fixed size; a drag whose release went elsewhere ended. Members in lens/Mouse.cpp.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "forms/Events.h"

class TLensWindow;
struct LensParts;

class LensMouse : public TObject {
public:
    explicit LensMouse(LensParts& parts);

    // The handlers a view mode installs: the button-down and the move; and those always there.
    void OnDragStart(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragEnd(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // The docked bar's: a right drag of its inner edge changes its thickness (the bar placed
    // anew by the shell on every step); elsewhere the right button opens the menu as ever.
    void OnBarEdgeStart(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnBarEdgeMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void OnPointerLeave(TObject* Sender);
    void OnWheelTowardsUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void OnWheelAwayFromUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    // The picture snapped to a whole multiple of the zoom.
    void FixSizeToZoom();
    // Ends a resize drag when the pointer has left the lens and the button is no longer held
    // (each frame's upkeep): its release went elsewhere.
    void EndResizeOutside(POINT p);

private:
    // A resize drag's step: the picture, the window's size and the ring follow the state.
    void FollowResize(int32_t x, int32_t y);
    // Whether the button of the drag under way is still down, as far as the lens has heard.
    bool DragButtonHeld() const;

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    // A bar edge drag: where it started on the screen and the thickness then.
    int32_t FBarDragX = 0, FBarDragY = 0, FBarDragFrom = 0;
};
