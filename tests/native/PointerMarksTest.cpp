#include <gtest/gtest.h>

#include <vector>

#include "core/PictureInput.h"
#include "core/PointerMarks.h"

namespace {
std::vector<MonitorRect> PartsOf(const CrosshairParts& c) { return {c.Part, c.Part + c.Count}; }
}  // namespace

// Where a desktop point lands in the picture: plain, at a fraction, and mirrored (the far edge
// of the picture shows the source's first pixel).
TEST(PointerMarks, TheTipLandsInTheMiddleOfItsEnlargedPixel) {
    struct Case {
        const char* what;
        SourceRect source, stretch;
        int32_t x, y;
        CrossPoint want;
    };
    const Case cases[] = {
        // 2x from (100, 50), picture inside a 3-pixel ring: source pixel 10 covers 23..24.
        {"2x", {100, 50, 240, 135}, {3, 3, 480, 270}, 110, 60, {24, 24}},
        {"2x, first pixel", {100, 50, 240, 135}, {3, 3, 480, 270}, 100, 50, {4, 4}},
        {"4x", {0, 0, 100, 100}, {0, 0, 400, 400}, 7, 9, {30, 38}},
        // 1.5x: pixel 3 covers 4.5..6 -> columns 4..5, its middle 5.
        {"1.5x", {0, 0, 320, 180}, {0, 0, 480, 270}, 3, 3, {5, 5}},
        // Mirrored left-right: the picture runs leftwards from column 482 (inclusive).
        {"mirrored", {100, 50, 240, 135}, {482, 3, -480, 270}, 100, 60, {482, 24}},
        {"mirrored, last pixel", {100, 50, 240, 135}, {482, 3, -480, 270}, 339, 60, {4, 24}},
        {"mirrored both", {0, 0, 100, 100}, {399, 399, -400, -400}, 7, 9, {370, 362}},
    };
    for (const Case& c : cases) EXPECT_EQ(TipInPicture(c.source, c.stretch, c.x, c.y), c.want) << c.what;

    // A box partly left of and above the source reaches past the picture's edge.
    EXPECT_EQ(PictureAreaOf({100, 50, 240, 135}, {3, 3, 480, 270}, {98, 49, 102, 52}), (MonitorRect{-1, 1, 7, 7}));
    EXPECT_EQ(PictureAreaOf({0, 0, 100, 100}, {399, 3, -400, 400}, {0, 0, 2, 1}), (MonitorRect{392, 3, 400, 7}));
}

// The magnifier control lays its source out from the view's corner; mirrored (a negative
// extent from the far edge, as MirroredSource gives it) the source's last pixel comes first.
TEST(PointerMarks, TheControlsLayoutMirrorsFromItsWholeSource) {
    const MonitorRect view{3, 3, 483, 273};
    ControlLayout plain = ControlLayoutOf({100, 50, 161, 91}, 300, view);
    EXPECT_EQ(plain.Source, (SourceRect{100, 50, 161, 91}));
    EXPECT_EQ(plain.Stretch, (SourceRect{3, 3, 483, 273}));
    EXPECT_EQ(TipInPicture(plain.Source, plain.Stretch, 100, 50), (CrossPoint{4, 4}));
    // Mirrored left-right: 161 source pixels, 483 columns from column 3, the last pixel first,
    // so the picture's right edge (column 482) shows pixel 100 + 1, not 100.
    ControlLayout mirrored = ControlLayoutOf({261, 50, -161, 91}, 300, view);
    EXPECT_EQ(mirrored.Source, (SourceRect{100, 50, 161, 91}));
    EXPECT_EQ(mirrored.Stretch, (SourceRect{485, 3, -483, 273}));
    EXPECT_EQ(TipInPicture(mirrored.Source, mirrored.Stretch, 260, 50), (CrossPoint{4, 4}));
    EXPECT_EQ(TipInPicture(mirrored.Source, mirrored.Stretch, 101, 50), (CrossPoint{481, 4}));
    // A fraction: the span is the source enlarged, rounded down.
    EXPECT_EQ(ControlLayoutOf({0, 0, 321, 181}, 150, {0, 0, 480, 270}).Stretch, (SourceRect{0, 0, 481, 271}));
}

TEST(PointerMarks, TheCrosshairsLinesKeepTheGapAndStayInTheArea) {
    const MonitorRect view{3, 3, 483, 273};
    // In the middle: four parts, each `width` across, centred on the point, the gap clear.
    EXPECT_EQ(PartsOf(CrosshairIn(view, {200, 100}, 4, 24)),
              (std::vector<MonitorRect>{{198, 3, 202, 76}, {198, 124, 202, 273}, {3, 98, 176, 102}, {224, 98, 483, 102}}));
    // No gap: the lines cross; an odd width puts the extra column after the point.
    EXPECT_EQ(PartsOf(CrosshairIn(view, {200, 100}, 1, 0)),
              (std::vector<MonitorRect>{{200, 3, 201, 100}, {200, 100, 201, 273}, {3, 100, 200, 101}, {200, 100, 483, 101}}));
    // Near the top-left corner: the parts above and to the left fall inside the gap and go;
    // the lines are cut at the area's edge.
    EXPECT_EQ(PartsOf(CrosshairIn(view, {10, 5}, 4, 24)),
              (std::vector<MonitorRect>{{8, 29, 12, 273}, {34, 3, 483, 7}}));
    // A gap wider than the area: nothing shows.
    EXPECT_EQ(CrosshairIn(view, {200, 100}, 4, 400).Count, 0);
    // A point outside the area (the inside mode, the pointer away from the lens): none.
    EXPECT_EQ(CrosshairIn(view, {600, 100}, 4, 24).Count, 0);
    EXPECT_EQ(CrosshairIn(view, {200, -1}, 4, 24).Count, 0);
    // A point on the far edge still draws what lies inside.
    EXPECT_EQ(PartsOf(CrosshairIn(view, {483, 100}, 4, 0)),
              (std::vector<MonitorRect>{{481, 3, 483, 100}, {481, 100, 483, 273}, {3, 98, 483, 102}}));
}

// The system full screen draws on the desktop it enlarges: the width over the zoom, at least
// a pixel; the gap over the zoom rounded up, so that a gap never closes on the tip (a gap of 0
// stays 0).
TEST(PointerMarks, OnTheDesktopTheLinesAreThinnedByTheZoom) {
    struct Case {
        int32_t width, gap, percent, wantWidth, wantGap;
    };
    const Case cases[] = {{4, 24, 200, 2, 12}, {4, 24, 100, 4, 24}, {4, 24, 800, 1, 3},
                          {50, 400, 150, 33, 267}, {1, 0, 3200, 1, 0}, {4, 24, 0, 4, 24},
                          {4, 24, 2500, 1, 1}, {4, 24, 3200, 1, 1}, {4, 1, 3200, 1, 1}, {4, 24, 1600, 1, 2}};
    for (const Case& c : cases) {
        const CrosshairStyle d = DesktopCrosshair({0x00FF00, c.width, c.gap}, c.percent);
        EXPECT_EQ(d.Width, c.wantWidth) << c.percent;
        EXPECT_EQ(d.Gap, c.wantGap) << c.percent;
        EXPECT_EQ(d.Color, 0x00FF00u);
    }
}

TEST(PointerMarks, TheLargerPointerKeepsItsTipInPlace) {
    // A 32 x 32 pointer with its hot spot at (10, 4), drawn at (500, 300).
    EXPECT_EQ(LargerPointerBox(500, 300, 10, 4, 32, 32, 100), (MonitorRect{490, 296, 522, 328}));
    EXPECT_EQ(LargerPointerBox(500, 300, 10, 4, 32, 32, 200), (MonitorRect{480, 292, 544, 356}));
    EXPECT_EQ(LargerPointerBox(500, 300, 10, 4, 32, 32, 150), (MonitorRect{485, 294, 533, 342}));
    EXPECT_EQ(LargerPointerBox(500, 300, 0, 0, 32, 32, 300), (MonitorRect{500, 300, 596, 396}));
}

// The picture's input carries the crosshair only where it is on, and the tip with it: with it
// off a move of the pointer alone makes no new picture.
TEST(PointerMarks, ThePicturesInputCarriesTheCrosshairAndTheSize) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = vmOutside;
    s.PointerSize = 200;
    const PointerReading a{400, 300, 0x1234}, b{401, 300, 0x1234};
    const MonitorRect desktop{0, 0, 1920, 1080};
    PictureInput in = PictureFor(s, a, 400, 300, {}, desktop);
    EXPECT_FALSE(in.CrosshairShown);
    EXPECT_EQ(in.PointerSize, 200);
    s.CaptureCursor = false;
    EXPECT_EQ(PictureFor(s, a, 400, 300, {}, desktop).PointerSize, 100) << "no pointer drawn, no size";
    EXPECT_EQ(PictureFor(s, a, 400, 300, {}, desktop), PictureFor(s, b, 400, 300, {}, desktop));
    s.Crosshair = true;
    s.CrosshairColor = 0x00123456;
    for (TViewModes mode : {vmCursor, vmInside, vmOutside, vmOutsidepre, vmFullscreen, vmFullscreen2}) {
        s.ViewMode = mode;
        in = PictureFor(s, a, 400, 300, desktop, desktop);
        EXPECT_TRUE(in.CrosshairShown) << mode;
        EXPECT_EQ(in.Crosshair, (CrosshairStyle{0x00123456, 4, 24})) << mode;
        EXPECT_EQ(in.TipX, 400) << mode;
        EXPECT_FALSE(in == PictureFor(s, b, 400, 300, desktop, desktop)) << mode;
    }
}

// An animated pointer's step: each shown for its own time, round and round, from the moment
// the pointer first showed; a still one always at its only step.
TEST(PointerAnimation, EachStepShowsForItsOwnTimeRoundAndRound) {
    const std::vector<uint32_t> steps{6, 3, 12};  // 100 ms, 50 ms, 200 ms: a round of 350 ms
    const struct {
        uint64_t ms;
        int32_t step;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {149, 1}, {150, 2}, {349, 2}, {350, 0}, {450, 1}, {3500 * 1000 + 120, 1}};
    for (const auto& c : cases) EXPECT_EQ(AnimationStepAt(steps, c.ms), c.step) << c.ms << " ms";
    for (const std::vector<uint32_t>& still : {std::vector<uint32_t>{}, {6}, {0, 0}})
        EXPECT_EQ(AnimationStepAt(still, 1234), 0) << still.size() << " steps";
}
