#include <gtest/gtest.h>

#include "core/MagGeometry.h"
#include "core/PictureInput.h"
#include "core/Zoom.h"

namespace {
const MonitorRect Primary{0, 0, 1920, 1080};
LensState Lens(TViewModes mode) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = mode;
    s.TrackEdges = true;
    ApplyFullGeometry(s);
    return s;
}
}  // namespace

// One axis: a view 200 wide from 100 keeps still while the point is more than 20 inside it,
// is pushed just enough nearer its edges or beyond them, and a point more than 200 outside
// (a jump) centres it.
TEST(Tracking, TheEdgeRuleOnOneAxis) {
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
TEST(Tracking, TheOutsideSourceMovesOnlyNearItsEdges) {
    LensState s = Lens(vmOutside);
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
    centred.TrackEdges = false;
    FollowPointer(centred, 1000, 500, Primary);
    FollowPointer(centred, 1050, 520, Primary);
    EXPECT_EQ(centred.SrcLeft, 1050 - 120) << "the centred rule, as before";
}

// The in-window full screen at the edges: its first tick shows what the centred rule shows;
// then the area stays, is pushed near its edges and stays on the monitor; the picture's input
// takes it (the control's source one pixel larger), and a new zoom keeps its centre.
TEST(Tracking, TheFullScreenAreaMovesOnlyNearItsEdges) {
    LensState s = Lens(vmFullscreen);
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
TEST(Tracking, TheSystemFullScreenOffsetMovesOnlyNearItsEdges) {
    const MonitorRect desktop{-1280, 0, 1920, 1080};
    LensState s = Lens(vmFullscreen2);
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
