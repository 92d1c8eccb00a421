// The crosshair's and the larger pointer's geometry.
#include "core/PointerMarks.h"

#include <algorithm>

namespace {
// Division rounded towards minus infinity (a tip left of the source gives negative counts).
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division drops the fraction towards zero, so a negative inexact quotient needs one less:
    // -7 / 2 gives -3 here, then -4.
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// One axis of PictureAreaOf: the source [from, from + count) stretched over `extent` pixels
// from `start` (a negative extent: leftwards from `start`, which is included).
void AxisOf(int32_t from, int32_t count, int32_t start, int32_t extent, int32_t a, int32_t b, int32_t& outA,
            int32_t& outB) {
    // An empty source gives an empty range at the start and keeps the division by count below from
    // dividing by zero.
    if (count <= 0) {
        outA = outB = start;
        return;
    }
    const int64_t span = extent < 0 ? -int64_t{extent} : extent;
    // Both ends are floored alike, so areas that touch in the source touch in the picture, with no
    // gap or overlap.
    const int64_t lo = FloorDiv((int64_t{a} - from) * span, count), hi = FloorDiv((int64_t{b} - from) * span, count);
    if (extent >= 0) {
        outA = static_cast<int32_t>(start + lo);
        outB = static_cast<int32_t>(start + hi);
    } else {
        // Mirrored, the ends swap, and the 1 turns the included start pixel into an exclusive
        // edge. Source 100 + 50 stretched from 203 by -200: pixel 110 has lo 40 and hi 44, so it
        // covers 160 to 164.
        outA = static_cast<int32_t>(start + 1 - hi);
        outB = static_cast<int32_t>(start + 1 - lo);
    }
}
}  // namespace

int32_t CrosshairWidthWithin(int32_t width) { return std::clamp(width, CrosshairWidthMin, CrosshairWidthMax); }
int32_t CrosshairGapWithin(int32_t gap) { return std::clamp(gap, 0, CrosshairGapMax); }
int32_t PointerSizeWithin(int32_t percent) {
    // A percentage must match a listed size exactly; others become 100, not the nearest size.
    for (int32_t size : PointerSizes)
        if (size == percent) return size;
    return 100;
}

MonitorRect PictureAreaOf(const SourceRect& source, const SourceRect& stretch, const MonitorRect& area) {
    MonitorRect out;
    AxisOf(source.Left, source.Width, stretch.Left, stretch.Width, area.Left, area.Right, out.Left, out.Right);
    AxisOf(source.Top, source.Height, stretch.Top, stretch.Height, area.Top, area.Bottom, out.Top, out.Bottom);
    return out;
}

ControlLayout ControlLayoutOf(const SourceRect& c, int32_t percent, const MonitorRect& view) {
    const int64_t p = std::max(percent, 100);
    // One axis: the source from `first` with a signed extent, the view from `viewStart`.
    const auto axis = [p](int32_t first, int32_t extent, int32_t viewStart, int32_t& from, int32_t& count,
                          int32_t& start, int32_t& stretch) {
        count = extent < 0 ? -extent : extent;
        // A negative extent has its origin on the far edge: first 150 with extent -50 becomes from
        // 100, count 50. At 400 per cent and viewStart 4, the span is 200, start 203 and stretch
        // -200, the form AxisOf expects.
        from = extent < 0 ? first + extent : first;
        const int32_t span = static_cast<int32_t>(count * p / 100);
        start = extent < 0 ? viewStart + span - 1 : viewStart;
        stretch = extent < 0 ? -span : span;
    };
    ControlLayout out;
    axis(c.Left, c.Width, view.Left, out.Source.Left, out.Source.Width, out.Stretch.Left, out.Stretch.Width);
    axis(c.Top, c.Height, view.Top, out.Source.Top, out.Source.Height, out.Stretch.Top, out.Stretch.Height);
    return out;
}

CrossPoint TipInPicture(const SourceRect& source, const SourceRect& stretch, int32_t x, int32_t y) {
    // The tip's desktop pixel is mapped as a one-pixel area, and the middle of its enlarged block
    // is taken: a block from 44 to 48 gives 46.
    const MonitorRect pixel = PictureAreaOf(source, stretch, {x, y, x + 1, y + 1});
    return {static_cast<int32_t>(FloorDiv(int64_t{pixel.Left} + pixel.Right, 2)),
            static_cast<int32_t>(FloorDiv(int64_t{pixel.Top} + pixel.Bottom, 2))};
}

CrosshairParts CrosshairIn(const MonitorRect& area, CrossPoint at, int32_t width, int32_t gap) {
    CrosshairParts out;
    // A tip on the exclusive right or bottom edge still counts as inside; beyond the area, no
    // parts are returned.
    if (at.X < area.Left || at.X > area.Right || at.Y < area.Top || at.Y > area.Bottom) return out;
    width = std::max(width, 1);
    gap = std::max(gap, 0);
    // Sums are 64-bit so that a large gap or width cannot overflow before clipping. Width 4 at X
    // 100 covers 98 to 102.
    const int64_t lineLeft = int64_t{at.X} - width / 2, lineTop = int64_t{at.Y} - width / 2;
    const auto clip = [&](int64_t l, int64_t t, int64_t r, int64_t b) {
        l = std::max<int64_t>(l, area.Left);
        t = std::max<int64_t>(t, area.Top);
        r = std::min<int64_t>(r, area.Right);
        b = std::min<int64_t>(b, area.Bottom);
        // An arm left empty by the gap or the clipping is not counted, so a part's index does not
        // tell which arm it is.
        if (l < r && t < b)
            out.Part[out.Count++] = {static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r),
                                     static_cast<int32_t>(b)};
    };
    clip(lineLeft, area.Top, lineLeft + width, int64_t{at.Y} - gap);       // above
    clip(lineLeft, int64_t{at.Y} + gap, lineLeft + width, area.Bottom);    // below
    clip(area.Left, lineTop, int64_t{at.X} - gap, lineTop + width);        // left
    clip(int64_t{at.X} + gap, lineTop, area.Right, lineTop + width);       // right
    return out;
}

CrosshairStyle DesktopCrosshair(const CrosshairStyle& picture, int32_t percent) {
    const int64_t p = std::max(percent, 100);
    CrosshairStyle out = picture;
    // Width rounds down but stays at least 1: 4 at 800 per cent would otherwise vanish. A gap of
    // 24 at 1000 per cent becomes 3.
    out.Width = static_cast<int32_t>(std::max<int64_t>(1, picture.Width * int64_t{100} / p));
    // Rounded up: a gap the user set never closes on the tip, however large the zoom.
    out.Gap = static_cast<int32_t>((picture.Gap * int64_t{100} + p - 1) / p);
    return out;
}

MonitorRect LargerPointerBox(int32_t x, int32_t y, int32_t hotX, int32_t hotY, int32_t width, int32_t height,
                             int32_t sizePercent) {
    const auto scaled = [sizePercent](int32_t v) { return static_cast<int32_t>(int64_t{v} * sizePercent / 100); };
    // The hot spot scales with the picture, so it stays on (x, y): hot spot 5 of width 32 at 150
    // per cent puts x 100 in a box from 93 to 141.
    const int32_t left = x - scaled(hotX), top = y - scaled(hotY);
    return {left, top, left + scaled(width), top + scaled(height)};
}

int32_t AnimationStepAt(const std::vector<uint32_t>& jiffies, uint64_t elapsedMs) {
    uint64_t round = 0;
    for (uint32_t j : jiffies) round += j;
    // A zero round must leave here, before the remainder below divides by it.
    if (jiffies.size() < 2 || round == 0) return 0;
    // In jiffies, so that a step's end falls on its exact millisecond (1 jiffy: 16.67 ms).
    uint64_t at = (elapsedMs * 60 / 1000) % round;
    // Whole steps are subtracted until the rest falls inside one: with steps of 6 and 10, 150 ms
    // is 9 jiffies, leaving 3 in step 1. A step of 0 jiffies is passed over.
    for (size_t i = 0; i < jiffies.size(); ++i) {
        if (at < jiffies[i]) return static_cast<int32_t>(i);
        at -= jiffies[i];
    }
    return 0;
}
