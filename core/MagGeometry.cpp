// Source rectangles for the magnifier.
#include "core/MagGeometry.h"

#include "core/Zoom.h"

void SourceAroundPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    int32_t l = x - s.SrcHalfWidth, t = y - s.SrcHalfHeight;
    if (l < m.Left) l = m.Left;
    if (t < m.Top) t = m.Top;
    if (l + s.SrcWidth - m.Right > 0) l = m.Right - s.SrcWidth;
    if (t + s.SrcHeight - m.Bottom > 0) t = m.Bottom - s.SrcHeight;
    s.SrcLeft = l;
    s.SrcTop = t;
}

void FollowPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    if (s.ViewMode == vmCursor) {
        // The lens goes where the magnified hot spot lies on the real one; it may leave the screen.
        s.SrcLeft = x - s.SrcHalfWidth;
        s.SrcTop = y - s.SrcHalfHeight;
        s.FormLeft = x - s.CursorOffsetX;
        s.FormTop = y - s.CursorOffsetY;
    } else if (s.ViewMode == vmOutside || s.ViewMode == vmOutsidepre) {
        SourceAroundPointer(s, x, y, m);
    }
}

SourceRect MirroredSource(const LensState& s) {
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

SourceRect FullscreenSource(int32_t x, int32_t y, int32_t percent, const MonitorRect& m) {
    if (percent <= 100) return {m.Left, m.Top, m.Width(), m.Height()};
    const int32_t dx = x - m.Left, dy = y - m.Top;
    return {m.Left + dx - Reduced(dx, percent), m.Top + dy - Reduced(dy, percent), Reduced(m.Width(), percent) + 1,
            Reduced(m.Height(), percent) + 1};
}

FullscreenOffset SystemFullscreenOffset(int32_t x, int32_t y, int32_t percent, const MonitorRect& d) {
    // The system takes offsets from -262144 to 262144 only.
    auto within = [](int64_t v) { return static_cast<int32_t>(v < -262144 ? -262144 : v > 262144 ? 262144 : v); };
    const int32_t f = percent > 0 ? percent : 100;
    // The offset is counted from the primary monitor's corner, and the desktop point q shows
    // offset + q / f: the point p stays where it is with offset p - p / f. Each side of the
    // primary's corner scales by its own extent (the single monitor's width, as ever), so the
    // desktop's edges show at its edges: offsets from L - L / f to R - R / f.
    auto along = [f](int64_t p, int64_t low, int64_t high) -> int64_t {
        const int64_t extent = p < 0 ? low : high;
        if (extent == 0 || (extent < 0) != (p < 0)) return p - Reduced(p, f);
        return p - (Reduced(extent, f) * p) / extent;
    };
    return {within(along(x, d.Left, d.Right)), within(along(y, d.Top, d.Bottom))};
}
