#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/LensState.h"
#include "core/RefreshRate.h"

namespace {
// The single 1920 x 1080 monitor of the worked examples.
const MonitorRect Primary{0, 0, 1920, 1080};
// The first start on a 1920 x 1080 display, before settings are read.
LensState Fresh() {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    return s;
}
}  // namespace

TEST(LensState, CreationValuesOnA1920x1080Display) {
    const LensState s = Fresh();
    EXPECT_EQ(s.Rect(), (LensRect{1438, 0, 482, 272}));
    EXPECT_EQ(s.BorderWide, 1);
    EXPECT_EQ(s.BorderPattern, 0);
    EXPECT_EQ(s.BorderColor, 255u);
    EXPECT_EQ(s.ZoomLevel, 2);
    EXPECT_EQ(s.MagPercent, 200);
    EXPECT_EQ(s.ViewMode, vmOutside);
    EXPECT_TRUE(s.CaptureCursor);
    EXPECT_EQ(s.RefreshRatio, 1);
}

// The whole zooms give the worked example's figures; a fraction divides by itself, every
// quotient rounded down as a whole zoom's is.
TEST(LensState, WorkedExampleAtWholeAndFractionalZooms) {
    struct Case { int32_t percent, srcLeft, srcTop, srcW, srcH, spanX, spanY, halfW, halfH, offX, offY; };
    const Case cases[] = {
        {200, 1559, 68, 241, 136, 482, 272, 120, 67, 241, 135},
        {1200, 1659, 125, 41, 23, 492, 276, 20, 11, 241, 133},
        {125, 1487, 28, 385, 217, 481, 271, 192, 108, 241, 136},
        {150, 1519, 46, 321, 181, 481, 271, 160, 90, 241, 136},
        {1600, 1664, 128, 31, 17, 496, 272, 15, 8, 241, 129},
        {3200, 1671, 132, 16, 9, 512, 288, 7, 4, 225, 129},
    };
    for (const auto& c : cases) {
        LensState s = Fresh();
        s.MagPercent = c.percent;
        ApplyFullGeometry(s);
        EXPECT_EQ(s.ViewWidth, 480);
        EXPECT_EQ(s.ViewHeight, 270);
        EXPECT_EQ(s.SrcLeft, c.srcLeft) << c.percent;
        EXPECT_EQ(s.SrcTop, c.srcTop) << c.percent;
        EXPECT_EQ(s.SrcWidth, c.srcW) << c.percent;
        EXPECT_EQ(s.SrcHeight, c.srcH) << c.percent;
        EXPECT_EQ(s.SrcSpanX, c.spanX) << c.percent;
        EXPECT_EQ(s.SrcSpanY, c.spanY) << c.percent;
        EXPECT_EQ(s.SrcHalfWidth, c.halfW) << c.percent;
        EXPECT_EQ(s.SrcHalfHeight, c.halfH) << c.percent;
        EXPECT_EQ(s.CursorOffsetX, c.offX) << c.percent;
        EXPECT_EQ(s.CursorOffsetY, c.offY) << c.percent;
    }
}

TEST(LensState, NegativeLeftTruncatesTowardZero) {
    LensState s = Fresh();
    s.FormLeft = -7;
    ApplyFullGeometry(s);
    EXPECT_EQ(s.SrcLeft, 114);
    s.FormLeft = -250;
    s.FormWidth = 483;
    ApplyFullGeometry(s);
    EXPECT_EQ(s.SrcLeft, -128);  // -257 / 2 truncates to -128, not -129
}

TEST(LensState, EachOccasionRecomputesOnlyItsSteps) {
    LensState s = Fresh();
    s.MagPercent = 200;
    ApplyFullGeometry(s);
    // A zoom change alone leaves the span as it was.
    s.MagPercent = 1200;
    ApplyZoomGeometry(s);
    EXPECT_EQ(s.SrcWidth, 41);
    EXPECT_EQ(s.SrcSpanX, 482);
    EXPECT_EQ(s.CursorOffsetY, 133);
    // A resize outside the inside mode keeps the source where it was.
    const int32_t left = s.SrcLeft;
    s.FormWidth = 602;
    ApplyResizeGeometry(s, false);
    EXPECT_EQ(s.SrcLeft, left);
    EXPECT_EQ(s.ViewWidth, 600);
    EXPECT_EQ(s.SrcSpanX, 51 * 12);
    ApplyResizeGeometry(s, true);
    EXPECT_EQ(s.SrcLeft, (2 * 1438 + 602 - 50) / 2);
    // Entering a mode that needs no offsets leaves them alone.
    s.CursorOffsetX = -1;
    s.SrcHalfWidth = -1;
    ApplyViewModeGeometry(s, SourceSteps::ToSpan);
    EXPECT_EQ(s.SrcHalfWidth, -1);
    ApplyViewModeGeometry(s, SourceSteps::ToHalfSize);
    EXPECT_EQ(s.SrcHalfWidth, 25);
    EXPECT_EQ(s.CursorOffsetX, -1);
    ApplyViewModeGeometry(s, SourceSteps::ToCursorOffset);
    EXPECT_EQ(s.CursorOffsetX, 25 * 12 + 1);
}

TEST(LensState, ScreenFit) {
    struct Case { LensRect in, out; };
    const Case cases[] = {
        {{1438, 0, 482, 272}, {1438, 0, 482, 272}},     // already inside
        {{100, 0, 3000, 272}, {0, 0, 1920, 272}},       // wider than the screen
        {{1800, 1000, 482, 272}, {1438, 808, 482, 272}},  // off the right and bottom edges
        {{-50, -20, 482, 272}, {0, 0, 432, 252}},       // off the left and top: cut, not moved
        {{0, 0, 1920, 2000}, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases) {
        LensState s = Fresh();
        s.SetRect(c.in);
        ScreenFit(s, Primary);
        EXPECT_EQ(s.Rect(), c.out) << c.in.Left << "," << c.in.Top << " " << c.in.Width << "x" << c.in.Height;
    }
}

TEST(LensState, KeepOnScreenClampsLeftAndTopFirst) {
    struct Case { LensRect in, out; };
    const Case cases[] = {
        {{1600, 0, 482, 272}, {1438, 0, 482, 272}},
        {{-30, -40, 482, 272}, {0, 0, 482, 272}},   // moved, not cut
        {{100, 900, 482, 272}, {100, 808, 482, 272}},
        {{-10, 0, 2000, 272}, {-80, 0, 2000, 272}},  // larger than the screen: the far edge wins
    };
    for (const auto& c : cases) {
        LensState s = Fresh();
        s.SetRect(c.in);
        KeepOnScreen(s, Primary);
        EXPECT_EQ(s.Rect(), c.out) << c.in.Left << "," << c.in.Top;
    }
}

TEST(LensState, HostileStoredRectanglesEndOnTheScreenWithAPicture) {
    const LensRect created = CreationRect(1920, 1080, 1920);
    struct Case { LensRect in; int32_t border; bool sound; };
    const Case cases[] = {
        {{100, 0, 3000, 272}, 1, true},
        {{INT32_MAX, 0, 482, 272}, 1, false},
        {{0, INT32_MAX, 482, 272}, 1, false},
        {{INT32_MIN, 0, 482, 272}, 1, false},
        {{-100, 0, INT32_MAX, 272}, 1, true},   // the fit itself stays within 32 bits
        {{0, 0, INT32_MIN, 272}, 1, false},
        {{0, 0, 482, INT32_MIN}, 1, false},
        {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, 1, false},
        {{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, 1, false},
        {{0, 0, 0, 0}, 1, false},
        {{10, 10, -482, 272}, 1, false},
        {{10, 10, 482, -272}, 1, false},
        {{10, 10, 2, 272}, 1, false},     // two borders and nothing between them
        {{10, 10, 3, 3}, 1, true},        // a one-pixel picture
        {{10, 10, 32, 100}, 40, false},   // the width is repaired to 16 first
        {{-3000, -3000, 3500, 3500}, 1, true},
        {{2000000000, 0, 200000000, 272}, 1, false},
    };
    for (const auto& c : cases) {
        LensState s = Fresh();
        s.SetRect(c.in);
        s.BorderWide = c.border;
        EXPECT_EQ(StoredRectIsSound(s, Primary), c.sound) << c.in.Left << "," << c.in.Top << " " << c.in.Width << "x" << c.in.Height;
        FitStoredRect(s, created, Primary);
        if (!c.sound) {
            EXPECT_EQ(s.Rect(), created);
        }
        s.BorderWide = RepairedBorderWide(s.BorderWide);
        s.MagPercent = 1200;
        ApplyFullGeometry(s);
        EXPECT_GE(s.FormLeft, 0);
        EXPECT_GE(s.FormTop, 0);
        EXPECT_LE(s.FormLeft + s.FormWidth, 1920);
        EXPECT_LE(s.FormTop + s.FormHeight, 1080);
        EXPECT_GE(s.ViewWidth, 1);
        EXPECT_GE(s.ViewHeight, 1);
    }
}

TEST(LensState, Repairs) {
    struct Case { int32_t in, zoom, ratio, effect, filter, border, pattern; };
    const Case cases[] = {
        // in    zoom ratio effect filter border pattern
        {0,      2,   1,    0,     0,     1,     0},
        {1,      1,   1,    1,     1,     1,     1},
        {2,      2,   2,    2,     2,     2,     0},
        {4,      4,   4,    4,     4,     4,     0},
        {6,      6,   4,    6,     6,     6,     0},
        {7,      7,   4,    0,     7,     7,     0},
        {9,      9,   4,    0,     9,     9,     0},
        {12,     12,  4,    0,     12,    12,    0},
        {13,     2,   4,    0,     0,     13,    0},
        {16,     2,   4,    0,     0,     16,    0},
        {40,     2,   4,    0,     0,     16,    0},
        {-1,     2,   1,    0,     0,     1,     0},
        {INT32_MIN, 2, 1,   0,     0,     1,     0},
        {INT32_MAX, 2, 4,   0,     0,     16,    0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairedZoomLevel(c.in), c.zoom) << c.in;
        EXPECT_EQ(RepairedRefreshRatio(c.in), c.ratio) << c.in;
        EXPECT_EQ(RepairedColorEffect(c.in), c.effect) << c.in;
        EXPECT_EQ(RepairedColorFilter(c.in), c.filter) << c.in;
        EXPECT_EQ(RepairedBorderWide(c.in), c.border) << c.in;
        EXPECT_EQ(RepairedBorderPattern(c.in), c.pattern) << c.in;
    }
}

TEST(LensState, StoredViewMode) {
    for (int32_t m = 0; m <= 6; ++m) EXPECT_EQ(RepairedViewMode(m), m);  // 6: the docked bar
    for (int32_t bad : {-1, 7, 255, 256, INT32_MIN, INT32_MAX}) EXPECT_EQ(RepairedViewMode(bad), vmOutside) << bad;
}

TEST(LensState, BorderWideMenuItem) {
    const int expected[17] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, -1, 8, -1, 9, -1, 10, -1, 11};
    for (int32_t bw = 0; bw <= 16; ++bw) EXPECT_EQ(BorderWideItem(bw), expected[bw]) << bw;
    EXPECT_EQ(BorderWideItem(17), -1);
}

// The clock's period from the exact rate the system reports: 59.94 Hz is 60000 / 1001, not
// 59 (a hitch about once a second); 0 and 1 Hz mean the hardware's default, 60.
TEST(LensState, ClockPeriodFromTheExactRefreshRate) {
    struct Case { RefreshRate reported; int32_t ratio; ClockPeriod period; int32_t wholeHz; };
    const Case cases[] = {
        {{60000, 1001}, 1, {1001000, 60000}, 59},
        {{60000, 1001}, 3, {3003000, 60000}, 59},
        {{60, 1}, 1, {1000, 60}, 60},
        {{144, 1}, 4, {4000, 144}, 144},
        {{0, 1}, 1, {1000, 60}, 60},
        {{1, 1}, 2, {2000, 60}, 60},
        {{59, 0}, 1, {1000, 60}, 60},          // no denominator: nothing said
        {{143856, 1000}, 1, {1000000, 143856}, 143},
        // A mode clock over a pixel count: reduced to fit, still exact (148.5 MHz / 2475000).
        {{148500000, 2475000}, 2, {100, 3}, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefreshClockPeriod(c.reported, c.ratio), c.period) << c.reported.Numerator << "/" << c.reported.Denominator;
        EXPECT_EQ(WholeHertz(c.reported), c.wholeHz) << c.reported.Numerator << "/" << c.reported.Denominator;
    }
    // Numbers no reduction fits (a prime numerator) are rounded, to far below a part in a million.
    const ClockPeriod rounded = RefreshClockPeriod({4294967291u, 71582789u}, 1);
    const double exact = 1000.0 * 71582789.0 / 4294967291.0;
    EXPECT_NEAR(static_cast<double>(rounded.Milliseconds) / rounded.Parts, exact, exact * 1e-8);
}

// The keep-on-screen steps on a monitor left of the primary one (origin -1280, 0; 1280 x 1024):
// the same rules against its own edges.
TEST(LensState, KeepingOnAMonitorWithANegativeOrigin) {
    const MonitorRect left{-1280, 0, 0, 1024};
    struct Case { LensRect in, kept, fitted; };
    const Case cases[] = {
        {{-1500, 900, 482, 272}, {-1280, 752, 482, 272}, {-1280, 752, 262, 272}},  // cut on the left
        {{-300, 100, 482, 272}, {-482, 100, 482, 272}, {-482, 100, 482, 272}},
        {{-1300, -20, 600, 400}, {-1280, 0, 600, 400}, {-1280, 0, 580, 380}},
        {{-1400, 0, 1500, 300}, {-1500, 0, 1500, 300}, {-1280, 0, 1280, 300}},  // wider than the monitor
    };
    for (const auto& c : cases) {
        LensState s = Fresh();
        s.SetRect(c.in);
        KeepOnScreen(s, left);
        EXPECT_EQ(s.Rect(), c.kept) << c.in.Left << "," << c.in.Top;
        s.SetRect(c.in);
        ScreenFit(s, left);
        EXPECT_EQ(s.Rect(), c.fitted) << c.in.Left << "," << c.in.Top;
        s.SetRect(c.in);
        FitStoredRect(s, CreationRect(1920, 1080, 1920), left);
        EXPECT_EQ(s.Rect(), c.fitted) << "stored " << c.in.Left << "," << c.in.Top;
    }
}

TEST(LensState, FitAfterADisplayChange) {
    const MonitorRect small{0, 0, 1280, 720};
    const MonitorRect pair[] = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};
    struct Case {
        const char* what;
        TViewModes mode;
        LensRect before;
        std::vector<MonitorRect> monitors;
        LensRect after;
        int32_t srcLeft;
    };
    const Case cases[] = {
        {"lowered to 1280 x 720: moved back, size kept", vmOutside, {1438, 0, 482, 272}, {small}, {798, 0, 482, 272}, 919},
        // Its left is negative but its centre is on the monitor: cut, as the fit has always done.
        {"partly left of the only monitor", vmFullscreen, {-141, 0, 482, 272}, {small}, {0, 0, 341, 272}, 86},
        {"cursor mode: only the size", vmCursor, {50, 10, 1500, 272}, {small}, {50, 10, 1280, 272}, 370},
        {"on the left monitor, which stays", vmInside, {-1000, 800, 482, 272}, {pair[0], pair[1]}, {-1000, 752, 482, 272}, -879},
        {"the left monitor went away: onto the primary, whole", vmInside, {-1000, 100, 482, 272}, {pair[0]}, {0, 100, 482, 272}, 121},
    };
    for (const Case& c : cases) {
        LensState s = Fresh();
        s.ViewMode = c.mode;
        s.SetRect(c.before);
        FitAfterDisplayChange(s, c.monitors.data(), c.monitors.size());
        ApplyFullGeometry(s);
        EXPECT_EQ(s.Rect(), c.after) << c.what;
        EXPECT_EQ(s.SrcLeft, c.srcLeft) << c.what;
    }
}

// A mode the renderer does not offer becomes the outside mode; every other stays.
TEST(LensState, EachRendererKeepsTheModesItOffers) {
    for (int m = vmCursor; m <= vmFullscreen2; ++m) {
        const auto mode = static_cast<TViewModes>(m);
        const TViewModes gdi = ModeForRenderer(mode, false, true);
        const TViewModes magnifier = ModeForRenderer(mode, true, true);
        const TViewModes magnifierWithoutFullscreen = ModeForRenderer(mode, true, false);
        EXPECT_EQ(gdi, mode == vmFullscreen2 ? vmOutside : mode) << m;
        EXPECT_EQ(magnifier, mode == vmOutsidepre ? vmOutside : mode) << m;
        EXPECT_EQ(magnifierWithoutFullscreen, mode == vmOutsidepre || mode == vmFullscreen2 ? vmOutside : mode) << m;
        // The one rule the menu offers the modes by.
        EXPECT_EQ(RendererOffersMode(mode, false, true), gdi == mode) << m;
        EXPECT_EQ(RendererOffersMode(mode, true, true), magnifier == mode) << m;
        EXPECT_EQ(RendererOffersMode(mode, true, false), magnifierWithoutFullscreen == mode) << m;
    }
}
