// Source rectangles for the magnifier.
#include "magapi/MagGeometry.h"

void SourceAroundCursor(LensState& s, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight) {
    int32_t l = x - s.SrcHalfWidth, t = y - s.SrcHalfHeight;
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    if (l + s.SrcWidth - screenWidth > 0) l = screenWidth - s.SrcWidth;
    if (t + s.SrcHeight - screenHeight > 0) t = screenHeight - s.SrcHeight;
    s.SrcLeft = l;
    s.SrcTop = t;
}

void FollowCursor(LensState& s, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight) {
    if (s.ViewMode == vmCursor) {
        // The lens goes where the magnified hot spot lies on the real one; it may leave the screen.
        s.SrcLeft = x - s.SrcHalfWidth;
        s.SrcTop = y - s.SrcHalfHeight;
        s.FormLeft = x - s.CursorOffsetX;
        s.FormTop = y - s.CursorOffsetY;
    } else if (s.ViewMode == vmOutside) {
        SourceAroundCursor(s, x, y, screenWidth, screenHeight);
    }
}

SourceRect WindowedSource(LensState& s, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight) {
    FollowCursor(s, x, y, screenWidth, screenHeight);
    int32_t l = s.SrcLeft, t = s.SrcTop, w = s.SrcWidth, h = s.SrcHeight;
    if (s.MirrorVertical) {
        l += w;
        w = -w;
    }
    if (s.MirrorHorizontal) {
        t += h;
        h = -h;
    }
    return {l, t, w, h};
}

SourceRect FullscreenSource(int32_t x, int32_t y, int32_t factor, int32_t width, int32_t height) {
    if (factor <= 1) return {0, 0, width, height};
    return {x - x / factor, y - y / factor, width / factor + 1, height / factor + 1};
}

FullscreenOffset Fullscreen2Offset(int32_t x, int32_t y, int32_t factor, int32_t screenWidth, int32_t screenHeight) {
    return {x - ((screenWidth / factor) * x) / screenWidth, y - ((screenHeight / factor) * y) / screenHeight};
}
