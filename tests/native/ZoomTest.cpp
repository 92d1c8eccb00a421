#include <gtest/gtest.h>

#include "core/LensState.h"
#include "core/Zoom.h"

// The wheel and the zoom hotkeys: whole levels stop at 1 and 12 (above 12, chosen in the menu,
// down goes to 12 and up stays); the finer steps run 1 ... 32; from between two steps the
// next step in that direction.
TEST(Zoom, TheLadderOfBothStepSets) {
    struct Case { int32_t percent, step; bool fine; int32_t stepped; };
    const Case cases[] = {
        {100, +1, false, 200}, {200, +1, false, 300}, {1100, +1, false, 1200}, {1200, +1, false, 1200},
        {1200, -1, false, 1100}, {200, -1, false, 100}, {100, -1, false, 100},
        {1600, -1, false, 1200}, {3200, -1, false, 1200}, {1600, +1, false, 1600}, {3200, +1, false, 3200},
        {150, +1, false, 200}, {150, -1, false, 100}, {500, 0, false, 500},
        {100, +1, true, 125}, {125, +1, true, 150}, {175, +1, true, 200}, {200, +1, true, 250},
        {400, +1, true, 500}, {1200, +1, true, 1400}, {1400, +1, true, 1600}, {1600, +1, true, 2000},
        {2800, +1, true, 3200}, {3200, +1, true, 3200},
        {3200, -1, true, 2800}, {2000, -1, true, 1600}, {1400, -1, true, 1200}, {250, -1, true, 200},
        {125, -1, true, 100}, {100, -1, true, 100},
        {130, +1, true, 150}, {130, -1, true, 125}, {2200, +1, true, 2400}, {2200, -1, true, 2000},
        {1300, +1, false, 1300}, {1300, -1, false, 1200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomStep(c.percent, c.step, c.fine), c.stepped)
            << c.percent << " by " << c.step << (c.fine ? " in fine steps" : "");
}

TEST(Zoom, TheTipsTextAndTheWholeLevelOlderVersionsRead) {
    EXPECT_EQ(ZoomText(200), u"2");
    EXPECT_EQ(ZoomText(150), u"1.5");
    EXPECT_EQ(ZoomText(125), u"1.25");
    EXPECT_EQ(ZoomText(1400), u"14");
    EXPECT_EQ(ZoomText(3200), u"32");
    EXPECT_EQ(ZoomText(105), u"1.05");
    EXPECT_EQ(WholeZoomLevel(150), 1);
    EXPECT_EQ(WholeZoomLevel(1199), 11);
    EXPECT_EQ(WholeZoomLevel(1600), 12);
    EXPECT_EQ(WholeZoomLevel(100), 1);
    LensState s;
    SetZoom(s, 2400);
    EXPECT_EQ(s.MagPercent, 2400);
    EXPECT_EQ(s.ZoomLevel, 12);
}

// The hundredths stored beside the whole level count only where they agree with it: a user who
// edits the whole level by hand wins, and a value out of range falls back to the level.
TEST(Zoom, TheStoredZoomIsReadBack) {
    struct Case { int32_t level; bool stored; int32_t percent, read; const char* what; };
    const Case cases[] = {
        {1, true, 150, 150, "a fraction below 2"},
        {12, true, 1600, 1600, "past 12, the level held at 12"},
        {12, true, 3200, 3200, "the top"},
        {3, true, 350, 350, "3.5"},
        {5, true, 350, 500, "the level edited by hand"},
        {12, true, 5000, 1200, "hundredths past 32"},
        {1, true, 50, 100, "hundredths below 1"},
        {1, true, -150, 100, "negative hundredths"},
        {4, false, 0, 400, "none stored: the level"},
        {0, true, 150, 200, "a level out of range: repaired, the hundredths not its own"},
        {13, true, 1300, 200, "a level past 12"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredZoomPercent(c.level, c.stored, c.percent), c.read) << c.what;
}
