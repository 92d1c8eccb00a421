// The docked view: the lens as a bar along one edge of a monitor, which other windows make
// room for, its thickness dragged by its inner edge; and where its source may lie. No
// <windows.h>.
#pragma once
#include <cstdint>

#include "core/MonitorRect.h"

// The edge the bar lies along, as stored.
enum class DockEdge : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
// The bar is never thinner than this, nor thicker than half its monitor.
inline constexpr int32_t MinDockThickness = 100;

// A stored edge; anything else reads as the top.
DockEdge DockEdgeWithin(int32_t stored);
// Whether the bar lies across the monitor's width (top, bottom) or along its height.
inline bool DockAcross(DockEdge e) { return e == DockEdge::Top || e == DockEdge::Bottom; }
// The thickness a stored size gives on the monitor: the size where it lies between the least
// and half the monitor's height (a bar across) or width, else a quarter of it (no size stored
// is 0).
int32_t DockThicknessOn(int32_t stored, DockEdge e, const MonitorRect& m);
// The thickness held to the least and half the monitor.
int32_t DockThicknessWithin(int32_t thickness, DockEdge e, const MonitorRect& m);
// The bar of that thickness along that edge of the area: the monitor, or the shell's answer to
// a bar asked for there (its outer edge where other bars pushed it, the inner edge following).
MonitorRect DockedBar(const MonitorRect& area, DockEdge e, int32_t thickness);
// The thickness after a drag of the inner edge by (dx, dy) from where it had `from`, held.
int32_t DraggedDockThickness(DockEdge e, int32_t from, int32_t dx, int32_t dy, const MonitorRect& m);
// Where a source may lie on the monitor m with a band across it (the docked bar): the larger
// part of m beside the band; m itself where the band does not cross it whole.
MonitorRect BesideBand(const MonitorRect& m, const MonitorRect& band);
