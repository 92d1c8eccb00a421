#include <gtest/gtest.h>

#include "core/Covering.h"

// A quarter hidden is not yet covered; a pixel more is. A lens of no area is never covered.
TEST(Covering, MoreThanAQuarterHiddenCounts) {
    struct Case { int64_t whole, visible; bool covered; };
    const Case cases[] = {
        {482 * 272, 482 * 272, false},            // nothing over it
        {482 * 272, 482 * 204, false},            // exactly a quarter hidden (68 of 272 rows)
        {482 * 272, 482 * 204 - 1, true},         // a pixel more
        {482 * 272, 0, true},                     // all of it
        {400, 300, false}, {400, 299, true},      // the threshold on a small lens
        {0, 0, false}, {-5, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HiddenMoreThanAQuarter(c.whole, c.visible), c.covered) << c.whole << " " << c.visible;
}
