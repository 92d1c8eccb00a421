// Finding the pointer: rings that close in on the pointer's tip for about a second. Their
// sizes at each moment, and the window that shows them. No <windows.h>.
#pragma once
#include <cstdint>
#include <vector>

inline constexpr uint32_t FindPointerMilliseconds = 1000;
// The rings' window: a square this wide at 96 dots per inch, its centre on the pointer's tip.
inline constexpr int32_t FindPointerSpan = 400;
// The window's width at a density, on a desktop shown at a zoom in per cent (the system's full
// screen enlarges the rings with everything else: they are drawn smaller by as much); at least
// a tenth of the span at 96 dots per inch.
int32_t FinderSpanFor(uint32_t dpi, int32_t zoomPercent);

struct FinderRing {
    int Order = 0;         // 0 the first ring to start, then 1 and 2
    double Radius = 0;     // in pixels, from the tip to the middle of the ring's line
    double Thickness = 0;  // the line's width
    double Opacity = 0;    // 0..1
};

// The rings `elapsed` milliseconds after the start in a window `span` wide: three rings, a
// third of the way apart, each closing in from the window's edge to the tip; nothing once the
// time is up. Sizes scale with the span.
std::vector<FinderRing> FinderRingsAt(uint32_t elapsed, int32_t span = FindPointerSpan);

// How much of a pixel at `distance` from the tip a ring covers (0..1), its edges antialiased.
double RingCover(const FinderRing& ring, double distance);
