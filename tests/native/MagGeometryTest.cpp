#include <gtest/gtest.h>

#include "magapi/MagGeometry.h"

namespace {
// The worked example: 482 x 272 at (1438, 0), zoom 2.
LensState Lens(TViewModes mode) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = mode;
    ApplyFullGeometry(s);
    return s;
}
}  // namespace

TEST(MagGeometry, CursorModePutsTheMagnifiedHotSpotOnTheRealOne) {
    LensState s = Lens(vmCursor);
    EXPECT_EQ(WindowedSource(s, 1000, 500, 1920, 1080), (SourceRect{880, 433, 241, 136}));
    EXPECT_EQ(s.SrcLeft, 880);
    EXPECT_EQ(s.FormLeft, 759);
    // Source column 1000 is drawn at client column 1 + 120 x 2 = 241, screen column 1000.
    EXPECT_EQ(s.FormLeft + s.BorderWide + (1000 - s.SrcLeft) * s.MagFactor, 1000);
    EXPECT_EQ(s.FormTop + s.BorderWide + (500 - s.SrcTop) * s.MagFactor, 500);
    // Near the corner the lens leaves the screen.
    WindowedSource(s, 3, 2, 1920, 1080);
    EXPECT_EQ(s.FormLeft, 3 - 241);
    EXPECT_EQ(s.SrcLeft, 3 - 120);
}

TEST(MagGeometry, MirrorsPutTheOriginOnTheFarEdgeWithNegativeExtents) {
    LensState s = Lens(vmCursor);
    s.MirrorVertical = true;
    EXPECT_EQ(WindowedSource(s, 1000, 500, 1920, 1080), (SourceRect{1121, 433, -241, 136}));
    s.MirrorHorizontal = true;
    EXPECT_EQ(WindowedSource(s, 1000, 500, 1920, 1080), (SourceRect{1121, 569, -241, -136}));
    EXPECT_EQ(s.SrcLeft, 880);  // the stored source stays unmirrored
    EXPECT_EQ(s.SrcTop, 433);
}

TEST(MagGeometry, OutsideModeKeepsTheSourceOnTheScreen) {
    struct Case { int32_t x, y, l, t; };
    const Case cases[] = {{10, 10, 0, 0}, {1910, 1070, 1679, 944}, {1000, 500, 880, 433}, {-50, -50, 0, 0}};
    for (const auto& c : cases) {
        LensState s = Lens(vmOutside);
        EXPECT_EQ(WindowedSource(s, c.x, c.y, 1920, 1080), (SourceRect{c.l, c.t, 241, 136})) << c.x;
        EXPECT_EQ(s.FormLeft, 1438);  // the lens stays put
    }
    // A source wider than the screen: the far edge wins and the left edge goes negative.
    LensState wide = Lens(vmOutside);
    wide.SrcWidth = 2000;
    EXPECT_EQ(WindowedSource(wide, 10, 10, 1920, 1080).Left, -80);
}

TEST(MagGeometry, InsideModeShowsTheStoredSource) {
    LensState s = Lens(vmInside);
    EXPECT_EQ(WindowedSource(s, 10, 10, 1920, 1080), (SourceRect{1559, 68, 241, 136}));
}

TEST(MagGeometry, FullScreenKeepsThePointUnderTheCursor) {
    struct Case { int32_t x, y, factor; SourceRect source; FullscreenOffset offset; };
    const Case cases[] = {
        {1000, 500, 2, {500, 250, 961, 541}, {500, 250}},
        {1000, 500, 3, {667, 334, 641, 361}, {667, 334}},
        {-100, 0, 2, {-50, 0, 961, 541}, {-50, 0}},  // a display left of the primary one
        {1000, 500, 1, {0, 0, 1920, 1080}, {0, 0}},
        {1919, 1079, 12, {1919 - 159, 1079 - 89, 161, 91}, {1919 - 159, 1079 - 89}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FullscreenSource(c.x, c.y, c.factor, 1920, 1080), c.source) << c.x << " x" << c.factor;
        EXPECT_EQ(Fullscreen2Offset(c.x, c.y, c.factor, 1920, 1080), c.offset) << c.x << " x" << c.factor;
    }
}
