// Source rectangles for the magnifier.
#include "magapi/MagGeometry.h"

// Works out which part of the screen is magnified. WindowedSource first lets FollowCursor update
// the lens state, where vmOutside centres the source on the cursor and holds it to the monitor,
// then turns mirrors into negative extents; the full-screen functions change no state. The right
// and bottom limits come last, so a source larger than the monitor overhangs at the left or top.
void SourceAroundCursor(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    int32_t l = x - s.SrcHalfWidth, t = y - s.SrcHalfHeight;
    if (l < m.Left) l = m.Left;
    if (t < m.Top) t = m.Top;
    if (l + s.SrcWidth - m.Right > 0) l = m.Right - s.SrcWidth;
    if (t + s.SrcHeight - m.Bottom > 0) t = m.Bottom - s.SrcHeight;
    s.SrcLeft = l;
    s.SrcTop = t;
}

void FollowCursor(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    if (s.ViewMode == vmCursor) {
        // The lens goes where the magnified hot spot lies on the real one; it may leave the screen.
        s.SrcLeft = x - s.SrcHalfWidth;
        s.SrcTop = y - s.SrcHalfHeight;
        s.FormLeft = x - s.CursorOffsetX;
        s.FormTop = y - s.CursorOffsetY;
    } else if (s.ViewMode == vmOutside) {
        SourceAroundCursor(s, x, y, m);
    }
}

SourceRect WindowedSource(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    FollowCursor(s, x, y, m);
    int32_t l = s.SrcLeft, t = s.SrcTop, w = s.SrcWidth, h = s.SrcHeight;
    if (s.MirrorVertical) {
        // Left 100 and width 200 become left 300 and width -200, the same strip read backwards.
        l += w;
        w = -w;
    }
    if (s.MirrorHorizontal) {
        t += h;
        h = -h;
    }
    return {l, t, w, h};
}

SourceRect FullscreenSource(int32_t x, int32_t y, int32_t factor, const MonitorRect& m) {
    if (factor <= 1) return {m.Left, m.Top, m.Width(), m.Height()};
    const int32_t dx = x - m.Left, dy = y - m.Top;
    // With Left 0 and factor 2, x = 1000 gives left 500, shown at (1000 - 500) * 2 = 1000. The
    // extra pixel covers the division's remainder.
    return {m.Left + dx - dx / factor, m.Top + dy - dy / factor, m.Width() / factor + 1, m.Height() / factor + 1};
}

FullscreenOffset Fullscreen2Offset(int32_t x, int32_t y, int32_t factor, const MonitorRect& d) {
    // The system takes offsets from -262144 to 262144 only.
    auto within = [](int64_t v) { return static_cast<int32_t>(v < -262144 ? -262144 : v > 262144 ? 262144 : v); };
    const int64_t w = d.Width() > 0 ? d.Width() : 1, h = d.Height() > 0 ? d.Height() : 1;
    const int64_t dx = int64_t{x} - d.Left, dy = int64_t{y} - d.Top;
    // Width 1920, factor 4, dx 1919: 1919 - 480 * 1919 / 1920 = 1440, so the 480-pixel view ends
    // exactly at the right edge.
    return {within(d.Left + dx - ((w / factor) * dx) / w), within(d.Top + dy - ((h / factor) * dy) / h)};
}
