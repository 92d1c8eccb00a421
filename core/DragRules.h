// The arithmetic of moving, resizing and snapping the lens with the mouse. Client
// coordinates, measured from the window's place before the step; the window follows the mouse,
// so X - DragAnchorX is how far the mouse went since the grab (or since a clamp re-anchored
// it). No <windows.h>.
#pragma once
#include <cstdint>

#include "core/LensState.h"

enum class DragButton { Left, Right, Middle };

// The smallest window a resize drag reaches, and the smallest picture of the fixed size.
inline constexpr int32_t MinDragSize = 242;
inline constexpr int32_t MinFixedView = 240;

// A button went down at (x, y): the bookkeeping restarts; left starts a move and right a
// resize unless the other runs; the middle button starts nothing.
void BeginDrag(LensState& s, DragButton b, int32_t x, int32_t y);

// One move step: the lens (and in the inside mode its source) follows the mouse, kept on the
// monitor m (the one under the pointer); a clamp that takes effect re-anchors its axis at the
// grab point in the window's new place. A step that moves the window sets DragChanged.
void MoveStep(LensState& s, int32_t x, int32_t y, const MonitorRect& m);

// One resize step: the right and bottom edges follow the mouse, at least 242 pixels and never
// past the monitor m; the geometry follows. The caller applies the size, then sets
// DragChanged.
void ResizeStep(LensState& s, int32_t x, int32_t y, const MonitorRect& m);

// How a resize step with the magnifier control applies its new size: where the picture only
// shrinks the region shrinks before the window, where it only grows the window grows first,
// and where one side grows while the other shrinks the region first becomes the overlap.
enum class ResizeOrder {
    RegionBorder,                 // no movement: new region, ring; the window is not sized
    SizeBorderRegion,             // growing
    RegionBorderSize,             // shrinking
    OverlapWidthSizeBorderRegion, // right, up: region (old width, new height) first
    OverlapHeightSizeBorderRegion // left, down: region (new width, old height) first
};
ResizeOrder ResizeUpdateOrder(int32_t x, int32_t y, int32_t prevX, int32_t prevY);

// What every mouse move ends with, drag or not.
void EndMouseMove(LensState& s, int32_t x, int32_t y);

// Snaps the picture to a whole multiple of the factor (at least 240), moves the lens back
// from the right and bottom edges and sets the exact source. False in the full-screen modes,
// where it does nothing.
bool FixWindowSize(LensState& s, const MonitorRect& m);
