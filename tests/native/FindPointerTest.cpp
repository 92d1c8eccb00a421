#include <gtest/gtest.h>

#include "core/FindPointer.h"

// The rings close in on the tip: each ring only ever shrinks, they stay inside the window and
// round the tip, and after the time nothing is left.
TEST(FindPointer, RingsCloseInAndEndOnTime) {
    std::vector<double> last(3, 1e9);
    size_t most = 0;
    double smallest = 1e9;
    for (uint32_t t = 0; t < FindPointerMilliseconds; t += 10) {
        const std::vector<FinderRing> rings = FinderRingsAt(t);
        ASSERT_FALSE(rings.empty()) << t;
        most = std::max(most, rings.size());
        for (const FinderRing& r : rings) {
            EXPECT_GT(r.Radius, 0) << t;
            EXPECT_LE(r.Radius + r.Thickness / 2, FindPointerSpan / 2.0) << t;
            EXPECT_GT(r.Opacity, 0) << t;
            smallest = std::min(smallest, r.Radius);
        }
        // Each ring only ever closes in.
        for (const FinderRing& r : rings) {
            EXPECT_LE(r.Radius, last[static_cast<size_t>(r.Order)] + 1e-9) << t << ", ring " << r.Order;
            last[static_cast<size_t>(r.Order)] = r.Radius;
        }
    }
    EXPECT_EQ(most, 3u);
    EXPECT_LT(smallest, 12) << "they reach the tip";
    EXPECT_TRUE(FinderRingsAt(FindPointerMilliseconds).empty());
    EXPECT_TRUE(FinderRingsAt(5000).empty());
}

TEST(FindPointer, ARingCoversItsLineAndNothingFarFromIt) {
    const FinderRing r{0, 100, 8, 1};
    EXPECT_DOUBLE_EQ(RingCover(r, 100), 1);
    EXPECT_DOUBLE_EQ(RingCover(r, 96.5), 1);
    EXPECT_DOUBLE_EQ(RingCover(r, 110), 0);
    EXPECT_DOUBLE_EQ(RingCover(r, 50), 0);
    EXPECT_GT(RingCover(r, 104.2), 0);
    EXPECT_LT(RingCover(r, 104.2), 1);
    EXPECT_DOUBLE_EQ(RingCover(FinderRing{0, 100, 8, 0.5}, 100), 0.5);
}

// The rings' window follows the monitor's density, and in the system's full screen, which
// enlarges everything on the desktop, it is drawn smaller by the zoom so that it shows on
// screen at the size it has elsewhere; the rings scale with it.
TEST(FindPointer, TheWindowFollowsTheDensityAndTheSystemsZoom) {
    struct Case {
        uint32_t dpi;
        int32_t zoom, span;
    };
    for (const Case& c : {Case{96, 100, 400}, Case{144, 100, 600}, Case{192, 100, 800}, Case{96, 200, 200},
                          Case{144, 300, 200}, Case{96, 1600, 40}, Case{96, 3200, 40}, Case{0, 0, 400}})
        EXPECT_EQ(FinderSpanFor(c.dpi, c.zoom), c.span) << c.dpi << " " << c.zoom;
    for (uint32_t t = 0; t < FindPointerMilliseconds; t += 50) {
        const std::vector<FinderRing> base = FinderRingsAt(t), larger = FinderRingsAt(t, 600);
        ASSERT_EQ(base.size(), larger.size()) << t;
        for (size_t i = 0; i < base.size(); ++i) {
            EXPECT_NEAR(larger[i].Radius, base[i].Radius * 1.5, 1e-9) << t;
            EXPECT_NEAR(larger[i].Thickness, base[i].Thickness * 1.5, 1e-9) << t;
            EXPECT_LE(larger[i].Radius + larger[i].Thickness / 2, 300.0) << t;
        }
    }
}
