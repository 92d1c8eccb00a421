// Source rectangles for the magnifier.
#include "core/MagGeometry.h"

#include <algorithm>

#include "core/Zoom.h"

namespace {
// The source from (l, t), kept on the monitor m: the left and top clamp first, then the far
// edge wins.
void PlaceSourceOn(LensState& s, int32_t l, int32_t t, const MonitorRect& m) {
    if (l < m.Left) l = m.Left;
    if (t < m.Top) t = m.Top;
    if (l + s.SrcWidth - m.Right > 0) l = m.Right - s.SrcWidth;
    if (t + s.SrcHeight - m.Bottom > 0) t = m.Bottom - s.SrcHeight;
    s.SrcLeft = l;
    s.SrcTop = t;
}
}  // namespace

void SourceAroundPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    PlaceSourceOn(s, x - s.SrcHalfWidth, y - s.SrcHalfHeight, m);
}

int32_t KeptAtEdges(int32_t origin, int32_t size, int32_t half, int32_t point) {
    const int64_t o = origin, n = size, p = point, margin = n / 10;
    if (p < o - n || p >= o + 2 * n) return static_cast<int32_t>(p - half);  // a jump
    if (p < o + margin) return static_cast<int32_t>(p - margin);
    if (p > o + n - 1 - margin) return static_cast<int32_t>(p - (n - 1 - margin));
    return origin;
}

namespace {
// The outside modes at the edges: the stored source moves only where it must, then the
// monitor's clamps as the centred rule has them.
void SourceAtEdges(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    PlaceSourceOn(s, KeptAtEdges(s.SrcLeft, s.SrcWidth, s.SrcHalfWidth, x),
                  KeptAtEdges(s.SrcTop, s.SrcHeight, s.SrcHalfHeight, y), m);
}
}  // namespace

void FullscreenAtEdges(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    const int32_t w = Reduced(m.Width(), s.MagPercent), h = Reduced(m.Height(), s.MagPercent);
    if (!s.EdgeViewKnown) {
        const SourceRect centred = FullscreenSource(x, y, s.MagPercent, m);
        s.EdgeViewLeft = centred.Left;
        s.EdgeViewTop = centred.Top;
        s.EdgeViewKnown = true;
    }
    s.EdgeViewLeft = std::clamp(KeptAtEdges(s.EdgeViewLeft, w, w / 2, x), m.Left, std::max(m.Left, m.Right - w));
    s.EdgeViewTop = std::clamp(KeptAtEdges(s.EdgeViewTop, h, h / 2, y), m.Top, std::max(m.Top, m.Bottom - h));
}

void FollowPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    if (s.ViewMode == vmCursor) {
        // The lens goes where the magnified hot spot lies on the real one; it may leave the screen.
        s.SrcLeft = x - s.SrcHalfWidth;
        s.SrcTop = y - s.SrcHalfHeight;
        s.FormLeft = x - s.CursorOffsetX;
        s.FormTop = y - s.CursorOffsetY;
    } else if (s.ViewMode == vmOutside || s.ViewMode == vmOutsidepre || s.ViewMode == vmDocked) {
        if (s.TrackEdges)
            SourceAtEdges(s, x, y, m);
        else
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

FullscreenOffset SystemFullscreenAtEdges(LensState& s, int32_t x, int32_t y, const MonitorRect& d) {
    const int32_t p = s.MagPercent > 0 ? s.MagPercent : 100;
    if (!s.EdgeViewKnown) {
        const FullscreenOffset centred = SystemFullscreenOffset(x, y, p, d);
        s.EdgeViewLeft = centred.X;
        s.EdgeViewTop = centred.Y;
        s.EdgeViewKnown = true;
    }
    // The area shown starts offset + d.Left / f from the primary's corner; it is as wide as
    // the desktop over the zoom.
    const int32_t w = Reduced(d.Width(), p), h = Reduced(d.Height(), p);
    const int32_t fromLeft = Reduced(d.Left, p), fromTop = Reduced(d.Top, p);
    const int32_t l = std::clamp(KeptAtEdges(s.EdgeViewLeft + fromLeft, w, w / 2, x), d.Left, std::max(d.Left, d.Right - w));
    const int32_t t = std::clamp(KeptAtEdges(s.EdgeViewTop + fromTop, h, h / 2, y), d.Top, std::max(d.Top, d.Bottom - h));
    s.EdgeViewLeft = l - fromLeft;
    s.EdgeViewTop = t - fromTop;
    return {s.EdgeViewLeft, s.EdgeViewTop};
}

void KeepEdgeViewCentre(LensState& s, int32_t oldPercent, const MonitorRect& area) {
    if (!s.EdgeViewKnown) return;
    s.EdgeViewLeft += (Reduced(area.Width(), oldPercent) - Reduced(area.Width(), s.MagPercent)) / 2;
    s.EdgeViewTop += (Reduced(area.Height(), oldPercent) - Reduced(area.Height(), s.MagPercent)) / 2;
}
