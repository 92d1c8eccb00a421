// Drag arithmetic: moves, resizes, the fixed size.
#include "core/DragRules.h"

#include "core/Zoom.h"

void BeginDrag(LensState& s, DragButton b, int32_t x, int32_t y) {
    s.DragPrevX = x;
    s.DragPrevY = y;
    s.DragPrevViewWidth = s.ViewWidth;
    s.DragPrevViewHeight = s.ViewHeight;
    s.DragAnchorX = x;
    s.DragAnchorY = y;
    s.DragAnchorWidth = s.FormWidth;
    s.DragAnchorHeight = s.FormHeight;
    if (b == DragButton::Left && !s.Resizing) s.Moving = true;
    if (b == DragButton::Right && !s.Moving) s.Resizing = true;
    s.DragChanged = false;
}

namespace {
// Keeps a window position on the screen. Each clamp that takes effect re-anchors its axis at
// the grab point in the window's new place: the event's client coordinates are measured from
// the window's place before this step, so the pointer's screen position minus the new edge.
// The lens then stays against the edge while the pointer pushes or slides along it, and
// moving back acts at once.
void ClampPosition(LensState& s, int32_t& l, int32_t& t, int32_t x, int32_t y, const MonitorRect& m) {
    bool clampedX = false, clampedY = false;
    if (l < m.Left) { l = m.Left; clampedX = true; }
    if (t < m.Top) { t = m.Top; clampedY = true; }
    if (l + s.FormWidth > m.Right) { l = m.Right - s.FormWidth; clampedX = true; }
    if (t + s.FormHeight > m.Bottom) { t = m.Bottom - s.FormHeight; clampedY = true; }
    if (clampedX) s.DragAnchorX = s.FormLeft + x - l;
    if (clampedY) s.DragAnchorY = s.FormTop + y - t;
}
}  // namespace

void MoveStep(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    int32_t l = s.FormLeft + x - s.DragAnchorX, t = s.FormTop + y - s.DragAnchorY;
    if (s.ViewMode != vmInside) {
        ClampPosition(s, l, t, x, y, m);
    } else {
        // The drag moves what the lens shows; the window is centred over it. The source may
        // end one pixel past the edge: its width carries a spare pixel.
        int32_t sl = s.SrcLeft + x - s.DragAnchorX, st = s.SrcTop + y - s.DragAnchorY;
        if (sl < m.Left) sl = m.Left;
        if (st < m.Top) st = m.Top;
        if (sl + s.SrcWidth > m.Right) sl = m.Right - s.SrcWidth + 1;
        if (st + s.SrcHeight > m.Bottom) st = m.Bottom - s.SrcHeight + 1;
        l = (2 * sl + s.SrcWidth - s.FormWidth) / 2;
        t = (2 * st + s.SrcHeight - s.FormHeight) / 2;
        ClampPosition(s, l, t, x, y, m);
        s.SrcLeft = sl;
        s.SrcTop = st;
    }
    if (l != s.FormLeft || t != s.FormTop) s.DragChanged = true;
    s.FormLeft = l;
    s.FormTop = t;
}

void ResizeStep(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    int32_t w = s.DragAnchorWidth + x - s.DragAnchorX, h = s.DragAnchorHeight + y - s.DragAnchorY;
    if (w < MinDragSize) { w = MinDragSize; s.DragAnchorX = x; s.DragAnchorWidth = w; }
    if (h < MinDragSize) { h = MinDragSize; s.DragAnchorY = y; s.DragAnchorHeight = h; }
    // Reaching the edge exactly re-anchors too; these come last, so a lens near the right or
    // bottom edge may end smaller than the minimum.
    if (s.FormLeft + w >= m.Right) { w = m.Right - s.FormLeft; s.DragAnchorX = x; s.DragAnchorWidth = w; }
    if (s.FormTop + h >= m.Bottom) { h = m.Bottom - s.FormTop; s.DragAnchorY = y; s.DragAnchorHeight = h; }
    s.FormWidth = w;
    s.FormHeight = h;
    ApplyResizeGeometry(s, s.ViewMode == vmInside);
}

ResizeOrder ResizeUpdateOrder(int32_t x, int32_t y, int32_t prevX, int32_t prevY) {
    const int dx = (x > prevX) - (x < prevX), dy = (y > prevY) - (y < prevY);
    if (dx == 0 && dy == 0) return ResizeOrder::RegionBorder;
    if (dx >= 0 && dy >= 0) return ResizeOrder::SizeBorderRegion;
    if (dx <= 0 && dy <= 0) return ResizeOrder::RegionBorderSize;
    return dx > 0 ? ResizeOrder::OverlapWidthSizeBorderRegion : ResizeOrder::OverlapHeightSizeBorderRegion;
}

void EndMouseMove(LensState& s, int32_t x, int32_t y) {
    s.DragPrevViewWidth = s.ViewWidth;
    s.DragPrevViewHeight = s.ViewHeight;
    s.DragPrevX = x;
    s.DragPrevY = y;
}

bool FixWindowSize(LensState& s, const MonitorRect& m) {
    if (s.ViewMode == vmFullscreen || s.ViewMode == vmFullscreen2) return false;
    const int32_t qW = Reduced(s.ViewWidth, s.MagPercent), qH = Reduced(s.ViewHeight, s.MagPercent);
    int32_t w = Enlarged(qW, s.MagPercent), h = Enlarged(qH, s.MagPercent);
    if (w < MinFixedView) w = MinFixedView;
    if (h < MinFixedView) h = MinFixedView;
    s.FormHeight = h + 2 * s.BorderWide;
    s.FormWidth = w + 2 * s.BorderWide;
    s.ViewWidth = w;
    s.ViewHeight = h;
    if (s.FormLeft + s.FormWidth > m.Right) s.FormLeft = m.Right - s.FormWidth;
    if (s.FormTop + s.FormHeight > m.Bottom) s.FormTop = m.Bottom - s.FormHeight;
    // The source is exact here: no spare pixel, since the picture is a multiple of a whole
    // factor (of a fraction, the last source pixel may show in part).
    s.SrcLeft = (2 * s.FormLeft + s.FormWidth - qW) / 2;
    s.SrcTop = (2 * s.FormTop + s.FormHeight - qH) / 2;
    s.SrcWidth = qW;
    s.SrcHeight = qH;
    s.SrcSpanX = Enlarged(s.SrcWidth, s.MagPercent);
    s.SrcSpanY = Enlarged(s.SrcHeight, s.MagPercent);
    s.SrcHalfWidth = Reduced(s.ViewWidth, s.MagPercent) / 2;
    s.SrcHalfHeight = Reduced(s.ViewHeight, s.MagPercent) / 2;
    s.CursorOffsetX = Enlarged(s.SrcHalfWidth, s.MagPercent) + s.BorderWide;
    s.CursorOffsetY = Enlarged(s.SrcHalfHeight, s.MagPercent) + s.BorderWide;
    return true;
}
