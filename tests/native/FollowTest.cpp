#include <gtest/gtest.h>

#include "core/Follow.h"

TEST(Follow, WhereAFocusedObjectAndACaretPutThePoint) {
    // The source of the worked lens at zoom 2: 241 x 136.
    struct Case {
        ScreenRect object;
        std::optional<ScreenPoint> point;
    };
    const Case focus[] = {
        {{100, 200, 180, 224}, ScreenPoint{140, 212}},   // a button: its centre
        {{100, 200, 900, 224}, ScreenPoint{220, 212}},   // a long field: its start in view
        {{100, 200, 180, 800}, ScreenPoint{140, 268}},   // a tall list: its top in view
        {{100, 200, 341, 336}, ScreenPoint{220, 268}},   // exactly the source: the centre
        {{-500, -300, 1500, 900}, ScreenPoint{-380, -232}},  // left of and above the primary
        {{100, 200, 100, 224}, std::nullopt},            // no width
        {{100, 200, 180, 190}, std::nullopt},            // upside down
    };
    for (const Case& c : focus) EXPECT_EQ(FocusPoint(c.object, 241, 136), c.point) << c.object.Left;
    const Case caret[] = {
        {{300, 400, 302, 416}, ScreenPoint{301, 408}},
        {{300, 400, 300, 416}, ScreenPoint{300, 408}},  // a caret one line wide
        {{300, 400, 302, 400}, std::nullopt},           // empty: never a jump
        {{0, 0, 0, 0}, std::nullopt},                   // gone: never a jump to (0, 0)
    };
    for (const Case& c : caret) EXPECT_EQ(CaretPoint(c.object), c.point) << c.object.Left;
}

TEST(Follow, TheNewestSourceDrivesAndThePointerOnlyWhenItMoves) {
    DrivingPoint d;
    const ScreenRect line1{300, 400, 302, 416}, line2{310, 400, 312, 416};
    d.Pointer({10, 10});
    d.Caret(line1);  // first sighting: learnt, not followed
    EXPECT_EQ(d.Source(), DrivingSource::Pointer);
    EXPECT_EQ(d.Point(), (ScreenPoint{10, 10}));
    d.Caret(line2);  // typing
    EXPECT_EQ(d.Source(), DrivingSource::Caret);
    EXPECT_EQ(d.Point(), (ScreenPoint{311, 408}));
    d.Pointer({10, 10});  // a still pointer takes nothing back
    d.Caret(line2);       // nor does a still caret change anything
    EXPECT_EQ(d.Point(), (ScreenPoint{311, 408}));
    d.Caret(std::nullopt);  // the caret gone: the view stays
    EXPECT_EQ(d.Point(), (ScreenPoint{311, 408}));
    d.Focus({700, 500});  // Tab
    EXPECT_EQ(d.Source(), DrivingSource::Focus);
    EXPECT_EQ(d.Point(), (ScreenPoint{700, 500}));
    d.Caret(line1);  // a caret appearing again drives
    EXPECT_EQ(d.Point(), (ScreenPoint{301, 408}));
    d.Pointer({11, 10});  // the hand on the mouse
    EXPECT_EQ(d.Source(), DrivingSource::Pointer);
    EXPECT_EQ(d.Point(), (ScreenPoint{11, 10}));
    d.Pointer({12, 10});
    EXPECT_EQ(d.Point(), (ScreenPoint{12, 10}));
    // The caret blinks away for a tick and is back where it was: the pointer keeps the lens.
    d.Caret(std::nullopt);
    d.Caret(line1);
    EXPECT_EQ(d.Source(), DrivingSource::Pointer);
    EXPECT_EQ(d.Point(), (ScreenPoint{12, 10}));
    d.Focus({700, 500});
    d.Forget();  // the options off: the pointer again, the caret unknown
    EXPECT_EQ(d.Point(), (ScreenPoint{12, 10}));
    d.Caret(line2);
    EXPECT_EQ(d.Source(), DrivingSource::Pointer);
}

TEST(Follow, TheGlideEndsExactlyOnThePointAndNeverOvershoots) {
    struct Case {
        ScreenPoint from, to;
        uint32_t span;
        ScreenPoint half, quarter;  // where it is at half and a quarter of its time, worked out by hand
    };
    const Case cases[] = {
        {{0, 0}, {1000, 500}, 150, {500, 250}, {246, 123}},   // 37 ms of 150: 1000 x 37 / 150 = 246.7
        {{1000, 500}, {-7, 3}, 150, {497, 252}, {752, 378}},  // -1007 x 75 / 150 = -503.5, toward zero
        {{5, 5}, {6, 4}, 150, {5, 5}, {5, 5}},
        {{100, 100}, {100, 100}, 150, {100, 100}, {100, 100}},
        {{0, 0}, {1919, 1079}, 1, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Glide g;
        g.Start(c.from, c.to, 1000, c.span);
        EXPECT_EQ(g.At(1000), c.from);
        // Evenly in time: a glide stalled, late or rushed is somewhere else.
        EXPECT_EQ(g.At(1000 + c.span / 2), c.half) << c.to.X;
        EXPECT_EQ(g.At(1000 + c.span / 4), c.quarter) << c.to.X;
        ScreenPoint last = c.from;
        for (uint64_t t = 1000; t <= 1000 + c.span + 20; t += 7) {
            const ScreenPoint p = g.At(t);
            // Between the start and the target on each axis, and never going back.
            EXPECT_GE(p.X, std::min(c.from.X, c.to.X));
            EXPECT_LE(p.X, std::max(c.from.X, c.to.X));
            EXPECT_GE(p.Y, std::min(c.from.Y, c.to.Y));
            EXPECT_LE(p.Y, std::max(c.from.Y, c.to.Y));
            EXPECT_LE(std::abs(c.to.X - p.X), std::abs(c.to.X - last.X));
            EXPECT_LE(std::abs(c.to.Y - p.Y), std::abs(c.to.Y - last.Y));
            last = p;
        }
        EXPECT_EQ(g.At(1000 + c.span), c.to);
        EXPECT_TRUE(g.Arrived(1000 + c.span));
        EXPECT_EQ(g.At(5000), c.to);
    }
    Glide now;
    now.Start({0, 0}, {300, 200}, 50, 0);  // animations off: there at once
    EXPECT_EQ(now.At(50), (ScreenPoint{300, 200}));
}

// A caret of a program the system scales: its rectangle comes in the program's own pixels and
// is enlarged by the scale from the client area's corner.
TEST(Follow, AScaledProgramsCaretLandsWhereTheScreenShowsIt) {
    struct Case {
        uint32_t monitorDpi, windowDpi;
        ScreenRect want;
    };
    const ScreenRect caret{600, 10, 602, 26};
    const ScreenPoint origin{100, 200};
    const Case cases[] = {
        {144, 96, {1000, 215, 1003, 239}},  // 150 %, a program unaware of densities
        {144, 144, {700, 210, 702, 226}},   // a program aware of the monitor's density
        {144, 120, {820, 212, 822, 231}},   // a program that knows only the system's density
        {96, 96, {700, 210, 702, 226}},
        {0, 96, {700, 210, 702, 226}},  // the system cannot say: as it is
        {144, 0, {700, 210, 702, 226}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaretOnScreen(caret, origin, c.monitorDpi, c.windowDpi), c.want) << c.monitorDpi << "/" << c.windowDpi;
}
