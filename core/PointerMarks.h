// What the picture shows of the pointer beyond the pointer itself: the crosshair through its
// tip and the pointer drawn larger. Where a desktop point lands in the picture, the lines and
// the larger pointer's box. No <windows.h>.
#pragma once
#include <cstdint>
#include <vector>

#include "core/MagGeometry.h"
#include "core/MonitorRect.h"

// The crosshair's stored limits and defaults: the width and the clear gap round the tip in
// pixels of the picture, the colour as the system writes colours (red in the low byte).
inline constexpr int32_t CrosshairWidthMin = 1, CrosshairWidthMax = 50, CrosshairWidthDefault = 4;
inline constexpr int32_t CrosshairGapMax = 400, CrosshairGapDefault = 24;
inline constexpr uint32_t CrosshairColorDefault = 0x000000FF;
// The pointer's sizes, in per cent of its magnified size.
inline constexpr int32_t PointerSizes[] = {100, 150, 200, 300};

struct CrosshairStyle {
    uint32_t Color = CrosshairColorDefault;
    int32_t Width = CrosshairWidthDefault, Gap = CrosshairGapDefault;
    bool operator==(const CrosshairStyle&) const = default;
};

// A stored value held to what the program offers: the width to 1..50, the gap to 0..400,
// a size that is not one of the four to 100.
int32_t CrosshairWidthWithin(int32_t width);
int32_t CrosshairGapWithin(int32_t gap);
int32_t PointerSizeWithin(int32_t percent);

// The picture's rectangle that shows the desktop rectangle `area` (any part of it may lie
// outside the source) where the source is stretched as `stretch` has it (a negative extent
// counts from the far edge and mirrors that axis, as the picture is drawn).
MonitorRect PictureAreaOf(const SourceRect& source, const SourceRect& stretch, const MonitorRect& area);

// The picture as the magnifier control lays it out over the view from its source (signed
// extents mirror): the source's first pixel at the view's corner, or where mirrored, its last;
// every source pixel enlarged by `percent` (hundredths). The control's source, made positive,
// with the stretch that PictureAreaOf takes.
struct ControlLayout {
    SourceRect Source, Stretch;
};
ControlLayout ControlLayoutOf(const SourceRect& controlSource, int32_t percent, const MonitorRect& view);

// Where the crosshair crosses in the picture: the middle of the enlarged pixel under the tip
// (x, y), as a point between pixels.
struct CrossPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const CrossPoint&) const = default;
};
CrossPoint TipInPicture(const SourceRect& source, const SourceRect& stretch, int32_t x, int32_t y);

// The crosshair's lines through the point `at` (between pixels): the vertical one `width`
// columns wide centred on it, the horizontal one `width` rows high, each across the whole
// area but for `gap` pixels either side of the point, clipped to the area. Up to four parts
// (above, below, left, right); none where the point lies outside the area.
struct CrosshairParts {
    int Count = 0;
    MonitorRect Part[4];
};
CrosshairParts CrosshairIn(const MonitorRect& area, CrossPoint at, int32_t width, int32_t gap);

// The crosshair drawn on the desktop that the system's full-screen magnifier enlarges by
// `percent` (hundredths): the width and the gap over the zoom, the width at least a pixel, so
// that they show at about the chosen size.
CrosshairStyle DesktopCrosshair(const CrosshairStyle& picture, int32_t percent);

// The pointer drawn `sizePercent` of its own size with its hot spot at (x, y): its desktop
// box (own width and height, hot spot inside them).
MonitorRect LargerPointerBox(int32_t x, int32_t y, int32_t hotX, int32_t hotY, int32_t width, int32_t height,
                             int32_t sizePercent);

// The step an animated pointer (the busy pointer) shows `elapsedMs` after it first showed, its
// steps each shown for their time in jiffies (sixtieths of a second), round and round; 0 for
// a still pointer (one step, or no time at all).
int32_t AnimationStepAt(const std::vector<uint32_t>& jiffies, uint64_t elapsedMs);
