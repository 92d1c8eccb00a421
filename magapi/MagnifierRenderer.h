// The magnifier-control renderer: the system's magnifier draws the picture in a child window
// of the lens (the control), or enlarges the whole screen itself. It owns the control, the
// region that cuts the control to the picture, the control's transform, and whether the
// system's full-screen magnifier holds a transform or colour effect of ours. It calls the
// entry points gathered in MagApi and reads the lens state it is given.
#pragma once
#include <windows.h>

#include <functional>

#include "core/LensState.h"
#include "core/MagGeometry.h"
#include "magapi/MagApi.h"

class MagnifierRenderer {
public:
    MagnifierRenderer() = default;
    ~MagnifierRenderer();
    MagnifierRenderer(const MagnifierRenderer&) = delete;
    MagnifierRenderer& operator=(const MagnifierRenderer&) = delete;

    // The control, null when there is none.
    HWND Control() const { return FControl; }

    // Makes the control in the lens window: screen-sized at (border, border), cut to the
    // picture by its region, drawing the magnified pointer if asked; the lens gets the mouse
    // over it. False where the system makes none.
    bool CreateControl(HWND lens, const LensState& s, bool drawPointer, int32_t largestWidth, int32_t largestHeight);
    void DestroyControl();
    // A new region (0, 0, w, h) for the control; `beforeHandOver` runs between making it and
    // handing it over. Without a control nothing is made (nobody would own it).
    void SetRegion(int32_t w, int32_t h, const std::function<void()>& beforeHandOver = {});
    // The control's top-left corner in the lens window.
    void PlaceControl(int32_t x, int32_t y);

    // Scale and mirrors of the control. A mirrored transform the system refuses is taken
    // back and the plain one shown: the call then answers false (the mirrors refused).
    bool ApplyTransform(const LensState& s);
    // The colour matrix of the state: on the control, or on the whole screen in the system
    // full screen.
    void ApplyColour(const LensState& s);

    // The control shows the source (signed extents mirror) and is asked to repaint.
    void ShowSource(const SourceRect& source);
    // The system's full-screen magnifier following the pointer over the whole desktop; unless
    // `always`, a resting pointer costs no call.
    void FollowInSystemFullscreen(const LensState& s, POINT pointer, const MonitorRect& desktop, bool always);
    // The normal screen again (identity colour effect, factor 1 at (0, 0)), before the API is
    // released: MagUninitialize does not promise to undo them.
    void ResetSystemFullscreen();
    bool SystemFullscreenSet() const { return FFullscreenSet; }

private:
    HWND FControl = nullptr;
    HRGN FRegion = nullptr;  // the last region handed over; the control owns it
    MagTransformMatrix FTransform{};
    POINT FLastPointer{};
    bool FFullscreenSet = false;
};
