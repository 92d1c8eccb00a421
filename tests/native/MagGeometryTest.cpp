#include <gtest/gtest.h>

#include "core/MagGeometry.h"
#include "core/PictureInput.h"
#include "core/Zoom.h"

namespace {
// The single 1920 x 1080 monitor of the worked examples.
const MonitorRect Primary{0, 0, 1920, 1080};
// The worked example: 482 x 272 at (1438, 0), zoom 2.
LensState Lens(TViewModes mode) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = mode;
    ApplyFullGeometry(s);
    return s;
}
// The same, tracking at the edges.
LensState AtEdges(TViewModes mode) {
    LensState s = Lens(mode);
    s.TrackEdges = true;
    return s;
}
// One windowed tick: the source rule, then the source the magnifier control is given.
SourceRect WindowedSource(LensState& s, int32_t x, int32_t y, const MonitorRect& m) {
    FollowPointer(s, x, y, m);
    return MirroredSource(s);
}
}  // namespace

TEST(MagGeometry, CursorModePutsTheMagnifiedHotSpotOnTheRealOne) {
    LensState s = Lens(vmCursor);
    EXPECT_EQ(WindowedSource(s, 1000, 500, Primary), (SourceRect{880, 433, 241, 136}));
    EXPECT_EQ(s.SrcLeft, 880);
    EXPECT_EQ(s.FormLeft, 759);
    // Source column 1000 is drawn at client column 1 + 120 x 2 = 241, screen column 1000.
    EXPECT_EQ(s.FormLeft + s.BorderWide + (1000 - s.SrcLeft) * (s.MagPercent / 100), 1000);
    EXPECT_EQ(s.FormTop + s.BorderWide + (500 - s.SrcTop) * (s.MagPercent / 100), 500);
    // Near the corner the lens leaves the screen.
    WindowedSource(s, 3, 2, Primary);
    EXPECT_EQ(s.FormLeft, 3 - 241);
    EXPECT_EQ(s.SrcLeft, 3 - 120);
}

TEST(MagGeometry, MirrorsPutTheOriginOnTheFarEdgeWithNegativeExtents) {
    LensState s = Lens(vmCursor);
    s.MirrorVertical = true;
    EXPECT_EQ(WindowedSource(s, 1000, 500, Primary), (SourceRect{1121, 433, -241, 136}));
    s.MirrorHorizontal = true;
    EXPECT_EQ(WindowedSource(s, 1000, 500, Primary), (SourceRect{1121, 569, -241, -136}));
    EXPECT_EQ(s.SrcLeft, 880);  // the stored source stays unmirrored
    EXPECT_EQ(s.SrcTop, 433);
}

TEST(MagGeometry, OutsideModeKeepsTheSourceOnTheScreen) {
    struct Case { int32_t x, y, l, t; };
    const Case cases[] = {{10, 10, 0, 0}, {1910, 1070, 1679, 944}, {1000, 500, 880, 433}, {-50, -50, 0, 0}};
    for (const TViewModes mode : {vmOutside, vmOutsidepre})
        for (const auto& c : cases) {
            LensState s = Lens(mode);
            EXPECT_EQ(WindowedSource(s, c.x, c.y, Primary), (SourceRect{c.l, c.t, 241, 136})) << c.x;
            EXPECT_EQ(s.FormLeft, 1438);  // the lens stays put
        }
    // A source wider than the screen: the far edge wins and the left edge goes negative.
    LensState wide = Lens(vmOutside);
    wide.SrcWidth = 2000;
    EXPECT_EQ(WindowedSource(wide, 10, 10, Primary).Left, -80);
}

TEST(MagGeometry, InsideModeShowsTheStoredSource) {
    LensState s = Lens(vmInside);
    EXPECT_EQ(WindowedSource(s, 10, 10, Primary), (SourceRect{1559, 68, 241, 136}));
}

TEST(MagGeometry, FullScreenKeepsThePointUnderTheCursor) {
    struct Case { int32_t x, y, percent; SourceRect source; FullscreenOffset offset; };
    const Case cases[] = {
        {1000, 500, 200, {500, 250, 961, 541}, {500, 250}},
        {1000, 500, 300, {667, 334, 641, 361}, {667, 334}},
        {-100, 0, 200, {-50, 0, 961, 541}, {-50, 0}},  // a display left of the primary one
        {1000, 500, 100, {0, 0, 1920, 1080}, {0, 0}},
        {1919, 1079, 1200, {1919 - 159, 1079 - 89, 161, 91}, {1919 - 159, 1079 - 89}},
        // Fractions and the zooms past 12: 1000 / 1.5 = 666 pixels left of the point.
        {1000, 500, 150, {334, 167, 1281, 721}, {334, 167}},
        {1000, 500, 1600, {938, 469, 121, 68}, {938, 469}},
        {1919, 1079, 3200, {1860, 1046, 61, 34}, {1860, 1047}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FullscreenSource(c.x, c.y, c.percent, Primary), c.source) << c.x << " at " << c.percent;
        EXPECT_EQ(SystemFullscreenOffset(c.x, c.y, c.percent, Primary), c.offset) << c.x << " at " << c.percent;
    }
}

namespace {
// A second monitor, 1280 x 1024, left of the primary; a third above it.
const MonitorRect LeftOfPrimary{-1280, 0, 0, 1024};
const MonitorRect AbovePrimary{0, -1200, 1600, 0};
}  // namespace

// The outside mode's source stays on the monitor under the pointer, whatever its origin and
// size, also with the pointer on the seam between two monitors.
TEST(MagGeometry, TheOutsideSourceStaysOnTheMonitorUnderThePointer) {
    struct Case { int32_t x, y; MonitorRect monitor; int32_t l, t; const char* what; };
    const Case cases[] = {
        {-1000, 500, LeftOfPrimary, -1120, 433, "in the middle of the left monitor"},
        {-1275, 10, LeftOfPrimary, -1280, 0, "its top-left corner"},
        {-5, 1020, LeftOfPrimary, -241, 888, "its bottom-right corner, on the seam"},
        {-1, 500, LeftOfPrimary, -241, 433, "the last column before the seam"},
        {0, 500, Primary, 0, 433, "the first column after it"},
        {800, -5, AbovePrimary, 680, -136, "the bottom row of a monitor above"},
        {1000, 500, Primary, 880, 433, "the primary, as ever"},
    };
    for (const Case& c : cases) {
        LensState s = Lens(vmOutside);
        EXPECT_EQ(WindowedSource(s, c.x, c.y, c.monitor), (SourceRect{c.l, c.t, 241, 136})) << c.what;
    }
}

TEST(MagGeometry, FullScreenOnAnyMonitorAndTheSystemsOverTheWholeDesktop) {
    // The lens covers the monitor under the pointer; the point under the pointer stays.
    EXPECT_EQ(FullscreenSource(-1000, 500, 200, LeftOfPrimary), (SourceRect{-1140, 250, 641, 513}));
    EXPECT_EQ(FullscreenSource(-1280, 0, 400, LeftOfPrimary), (SourceRect{-1280, 0, 321, 257}));
    EXPECT_EQ(FullscreenSource(-1, 1023, 200, LeftOfPrimary), (SourceRect{-640, 512, 641, 513}));
    EXPECT_EQ(FullscreenSource(5, 5, 100, LeftOfPrimary), (SourceRect{-1280, 0, 1280, 1024}));
    // The system's full screen follows the pointer over the whole virtual desktop, edge to
    // edge; its offsets count from the primary monitor's corner, so the point under the pointer
    // stays: offset + p / f == p.
    const MonitorRect desktop{-1280, 0, 1920, 1080};
    EXPECT_EQ(SystemFullscreenOffset(0, 540, 200, desktop), (FullscreenOffset{0, 270}));
    EXPECT_EQ(SystemFullscreenOffset(-1280, 0, 200, desktop), (FullscreenOffset{-640, 0}));
    EXPECT_EQ(SystemFullscreenOffset(1919, 1079, 200, desktop), (FullscreenOffset{960, 540}));
    EXPECT_EQ(SystemFullscreenOffset(-1000, 500, 200, desktop), (FullscreenOffset{-500, 250}));
    // A monitor above the primary: the same down the screen.
    EXPECT_EQ(SystemFullscreenOffset(800, -1200, 300, MonitorRect{0, -1200, 1920, 1080}), (FullscreenOffset{534, -800}));
    // Offsets beyond what the system takes are held at its limit.
    EXPECT_EQ(SystemFullscreenOffset(-600000, 0, 200, MonitorRect{-800000, 0, 0, 1080}).X, -262144);
}

// The monitor at a point: the one that holds it, else the nearest; the seam belongs to the
// monitor on its right (the first column of a monitor is its own).
TEST(MagGeometry, TheMonitorAtAPointIsTheOneThatHoldsItOrTheNearest) {
    const MonitorRect monitors[] = {Primary, LeftOfPrimary, AbovePrimary};
    struct Case { int64_t x, y; MonitorRect want; const char* what; };
    const Case cases[] = {
        {500, 500, Primary, "inside the primary"},
        {-1, 500, LeftOfPrimary, "the last column of the left monitor"},
        {0, 500, Primary, "the seam's first column"},
        {-640, 1050, LeftOfPrimary, "below the shorter left monitor: nearest is the left one (26 away)"},
        {-20, 1070, Primary, "below it, close to the primary"},
        {100, -1, AbovePrimary, "the row above the primary"},
        {1800, -100, Primary, "right of the monitor above: the primary is 100 away, that one 201"},
        {5000, 500, Primary, "far right"},
        {-100000, -100000, LeftOfPrimary, "far up and left, nearest by distance"},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestMonitor(monitors, 3, c.x, c.y), c.want) << c.what;
    EXPECT_EQ(NearestMonitor(monitors, 0, 1, 1), MonitorRect{});
}

// One axis: a view 200 wide from 100 keeps still while the point is more than 20 inside it,
// is pushed just enough nearer its edges or beyond them, and a point more than 200 outside
// (a jump) centres it.
TEST(MagGeometry, TrackingTheEdgeRuleOnOneAxis) {
    struct Case { int32_t point, origin; const char* what; };
    const Case cases[] = {
        {200, 100, "in the middle"},        {120, 100, "a tenth inside, left"},  {279, 100, "a tenth inside, right"},
        {119, 99, "nearer the left edge"},  {280, 101, "nearer the right edge"}, {50, 30, "outside on the left"},
        {499, 320, "outside, not a jump"},  {500, 400, "a jump to the right"},   {-101, -201, "a jump to the left"},
        {-100, -120, "just not a jump"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeptAtEdges(100, 200, 100, c.point), c.origin) << c.what;
}

// The outside mode at the edges: the first tick centres on a pointer far away, as the centred
// rule does; then the source stays while the pointer moves inside it, is pushed near its edges
// and stops at the monitor's edge. The centred rule moves with every step.
TEST(MagGeometry, TrackingTheOutsideSourceMovesOnlyNearItsEdges) {
    LensState s = AtEdges(vmOutside);
    FollowPointer(s, 1000, 500, Primary);
    EXPECT_EQ(s.SrcLeft, 880);
    EXPECT_EQ(s.SrcTop, 433);
    FollowPointer(s, 1050, 520, Primary);
    EXPECT_EQ(s.SrcLeft, 880) << "still in the middle";
    EXPECT_EQ(s.SrcTop, 433);
    FollowPointer(s, 1100, 560, Primary);  // right edge 880 + 240 - 24 = 1096; bottom 433 + 135 - 13 = 555
    EXPECT_EQ(s.SrcLeft, 1100 - 216);
    EXPECT_EQ(s.SrcTop, 560 - 122);
    for (int32_t x = 1100; x <= 1919; x += 40) FollowPointer(s, x, 560, Primary);
    FollowPointer(s, 1919, 560, Primary);
    EXPECT_EQ(s.SrcLeft, 1920 - 241) << "held to the monitor";
    LensState centred = Lens(vmOutside);
    FollowPointer(centred, 1000, 500, Primary);
    FollowPointer(centred, 1050, 520, Primary);
    EXPECT_EQ(centred.SrcLeft, 1050 - 120) << "the centred rule, as before";
}

// The in-window full screen at the edges: its first tick shows what the centred rule shows;
// then the area stays, is pushed near its edges and stays on the monitor; the picture's input
// takes it (the control's source one pixel larger), and a new zoom keeps its centre.
TEST(MagGeometry, TrackingTheFullScreenAreaMovesOnlyNearItsEdges) {
    LensState s = AtEdges(vmFullscreen);
    FullscreenAtEdges(s, 1000, 500, Primary);
    EXPECT_EQ(s.EdgeViewLeft, 500);
    EXPECT_EQ(s.EdgeViewTop, 250);
    FullscreenAtEdges(s, 1100, 600, Primary);
    EXPECT_EQ(s.EdgeViewLeft, 500);
    FullscreenAtEdges(s, 1400, 600, Primary);  // right edge 500 + 959 - 96 = 1363
    EXPECT_EQ(s.EdgeViewLeft, 1400 - 863);
    FullscreenAtEdges(s, 1919, 1079, Primary);
    EXPECT_EQ(s.EdgeViewLeft, 960);
    EXPECT_EQ(s.EdgeViewTop, 540);
    const PictureInput in = PictureFor(s, PointerReading{}, 1919, 1079, Primary, MonitorRect{});
    EXPECT_EQ(in.Source, (SourceRect{960, 540, 960, 540}));
    EXPECT_EQ(in.MagnifierSource, (SourceRect{960, 540, 961, 541}));
    SetZoom(s, 400);
    KeepEdgeViewCentre(s, 200, Primary);
    EXPECT_EQ(s.EdgeViewLeft, 960 + 240);
    EXPECT_EQ(s.EdgeViewTop, 540 + 135);
    // Centred, the picture is the point-in-place rule's, whatever the state holds.
    s.TrackEdges = false;
    EXPECT_EQ(PictureFor(s, PointerReading{}, 1000, 500, Primary, MonitorRect{}).Source,
              (SourceRect{750, 375, 480, 270}));
}

// The system full screen at the edges, over a desktop with a monitor left of the primary: the
// area shown starts at offset + left / f and stays on the desktop.
TEST(MagGeometry, TrackingTheSystemFullScreenOffsetMovesOnlyNearItsEdges) {
    const MonitorRect desktop{-1280, 0, 1920, 1080};
    LensState s = AtEdges(vmFullscreen2);
    EXPECT_EQ(SystemFullscreenAtEdges(s, 0, 540, desktop), (FullscreenOffset{0, 270}));
    EXPECT_EQ(SystemFullscreenAtEdges(s, 300, 600, desktop), (FullscreenOffset{0, 270})) << "inside: still";
    // The area shown: -640 .. 960 wide 1600 (a tenth: 160); the point at 900 pushes it.
    EXPECT_EQ(SystemFullscreenAtEdges(s, 900, 600, desktop).X, 900 - 1439 + 640);
    EXPECT_EQ(SystemFullscreenAtEdges(s, 1919, 600, desktop).X, 1920 - 1600 + 640) << "held to the desktop";
    EXPECT_EQ(SystemFullscreenAtEdges(s, -1280, 600, desktop).X, -1280 + 640);
    // The picture's input carries the offset the system is given.
    const PictureInput in = PictureFor(s, PointerReading{}, -1280, 600, MonitorRect{}, desktop);
    EXPECT_EQ(in.Offset, (FullscreenOffset{-640, s.EdgeViewTop}));
    s.TrackEdges = false;
    EXPECT_EQ(PictureFor(s, PointerReading{}, 0, 540, MonitorRect{}, desktop).Offset, (FullscreenOffset{0, 270}));
}
