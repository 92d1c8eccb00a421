// The docked bar's geometry.
#include "core/Docking.h"

#include <algorithm>

namespace {
// The monitor's size in the direction the bar's thickness grows, which the limits below are
// fractions of.
int32_t Extent(DockEdge e, const MonitorRect& m) { return DockAcross(e) ? m.Height() : m.Width(); }
}  // namespace

DockEdge DockEdgeWithin(int32_t stored) {
    return stored >= 0 && stored <= 3 ? static_cast<DockEdge>(stored) : DockEdge::Top;
}

int32_t DockThicknessOn(int32_t stored, DockEdge e, const MonitorRect& m) {
    const int32_t extent = Extent(e, m);
    // A size out of range is replaced, not held to the nearest limit: with an extent of 1080, 540
    // is kept but 600 gives 270.
    if (stored >= MinDockThickness && stored <= extent / 2) return stored;
    return DockThicknessWithin(extent / 4, e, m);
}

int32_t DockThicknessWithin(int32_t thickness, DockEdge e, const MonitorRect& m) {
    // A monitor too small for the least bar: half of it.
    const int32_t most = Extent(e, m) / 2;
    // The cap comes last so that it wins over the minimum: an extent of 160 gives 80. std::clamp
    // would be undefined there, its low bound above its high one.
    return std::min(std::max(thickness, MinDockThickness), most);
}

MonitorRect DockedBar(const MonitorRect& a, DockEdge e, int32_t t) {
    switch (e) {
    case DockEdge::Top: return {a.Left, a.Top, a.Right, a.Top + t};
    case DockEdge::Bottom: return {a.Left, a.Bottom - t, a.Right, a.Bottom};
    case DockEdge::Left: return {a.Left, a.Top, a.Left + t, a.Bottom};
    case DockEdge::Right: return {a.Right - t, a.Top, a.Right, a.Bottom};
    }
    return a;
}

int32_t DraggedDockThickness(DockEdge e, int32_t from, int32_t dx, int32_t dy, const MonitorRect& m) {
    // 64 bits, so that adding the drag cannot overflow; the clamp below makes the narrowing safe.
    int64_t t = from;
    switch (e) {
    case DockEdge::Top: t += dy; break;
    // The inner edge is the top one here, so dragging up thickens the bar: from 200, a dy of -30
    // gives 230.
    case DockEdge::Bottom: t -= dy; break;
    case DockEdge::Left: t += dx; break;
    case DockEdge::Right: t -= dx; break;
    }
    t = std::clamp<int64_t>(t, 0, Extent(e, m));
    return DockThicknessWithin(static_cast<int32_t>(t), e, m);
}

MonitorRect BesideBand(const MonitorRect& m, const MonitorRect& b) {
    const bool across = b.Left <= m.Left && b.Right >= m.Right && b.Top < m.Bottom && b.Bottom > m.Top;
    const bool along = b.Top <= m.Top && b.Bottom >= m.Bottom && b.Left < m.Right && b.Right > m.Left;
    // A band over the whole monitor is both across and along, and falls through to m.
    if (across && !along) {
        // The max keeps this part empty, not negative, when the band starts above the monitor.
        const MonitorRect above{m.Left, m.Top, m.Right, std::max(m.Top, b.Top)};
        const MonitorRect below{m.Left, std::min(m.Bottom, b.Bottom), m.Right, m.Bottom};
        return above.Height() > below.Height() ? above : below;
    }
    if (along && !across) {
        const MonitorRect left{m.Left, m.Top, std::max(m.Left, b.Left), m.Bottom};
        const MonitorRect right{std::min(m.Right, b.Right), m.Top, m.Right, m.Bottom};
        return left.Width() > right.Width() ? left : right;
    }
    return m;
}
