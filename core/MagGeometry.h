// Where the magnifier looks on each tick: the windowed source with mirrors, and the two
// full-screen variants. No <windows.h>.
#pragma once
#include <cstdint>

#include "core/LensState.h"

// A source for the magnifier: the first desktop pixel shown and signed extents (a negative
// extent, with the origin on the far edge, mirrors that axis).
struct SourceRect {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const SourceRect&) const = default;
};

// The outside modes' source: centred on the cursor at (x, y), kept on the monitor m under it
// (the left and top clamp first, then the far edge wins); stored in the state.
void SourceAroundPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m);

// The source rule of a windowed tick, the cursor now at (x, y) over the monitor m: in the
// cursor mode the source and the lens follow the cursor (the lens may leave the screen); in
// both outside modes and the docked bar SourceAroundPointer (m: where the source may lie); in
// the inside mode the stored source stays. The window runs it once per tick, before either
// renderer reads the state.
void FollowPointer(LensState& s, int32_t x, int32_t y, const MonitorRect& m);

// Tracking at the edges, along one axis: the view [origin, origin + size) keeps still while the
// point stays more than a tenth of the size inside it; closer (or outside), it moves just enough
// to keep it a tenth inside; a point more than the size outside it (a jump: the focus or the
// caret moved far) centres it, `half` left of the point. Not yet held to the monitor.
int32_t KeptAtEdges(int32_t origin, int32_t size, int32_t half, int32_t point);

// The stored source as the magnifier control takes it: never mirrored in the state, mirrored
// here where the lens mirrors.
SourceRect MirroredSource(const LensState& s);

// The lens covering the monitor m at the zoom `percent` (hundredths): the area whose magnified
// picture keeps the point under the cursor in place.
SourceRect FullscreenSource(int32_t x, int32_t y, int32_t percent, const MonitorRect& m);

// The in-window full screen tracking at the edges, the point at (x, y) over the covered area m:
// the area shown moves only near its edges and stays on m; the first tick (nothing known) starts
// from the area the centred rule shows. Stored in the state.
void FullscreenAtEdges(LensState& s, int32_t x, int32_t y, const MonitorRect& m);

// The system's full-screen magnifier: the screen point drawn at the top-left corner.
struct FullscreenOffset {
    int32_t X = 0, Y = 0;
    bool operator==(const FullscreenOffset&) const = default;
};
// The pointer at (x, y) on the desktop d (the whole virtual desktop): the offset, counted from
// the primary monitor's top-left corner as the system counts it, keeps the point under the
// pointer in place; it runs from d.Left - d.Left / f to d.Right - d.Right / f (likewise down),
// f the zoom `percent` / 100.
FullscreenOffset SystemFullscreenOffset(int32_t x, int32_t y, int32_t percent, const MonitorRect& d);
// The same tracking at the edges: the desktop area shown (offset + d.Left / f on) moves only
// where the point comes near its edges and stays on the desktop; the first tick starts from the
// centred rule's offset. Stored in the state.
FullscreenOffset SystemFullscreenAtEdges(LensState& s, int32_t x, int32_t y, const MonitorRect& d);
// A zoom change while tracking at the edges: the area shown keeps its centre. `area` is what
// the view covers (the covered monitor, or the whole desktop for the system full screen).
void KeepEdgeViewCentre(LensState& s, int32_t oldPercent, const MonitorRect& area);
