#include <gtest/gtest.h>

#include <algorithm>

#include "core/DragRules.h"

namespace {
// The single 1920 x 1080 monitor of the worked examples.
const MonitorRect Primary{0, 0, 1920, 1080};
// The worked lens: 482 x 272 at (1438, 0), zoom 2, border 1.
LensState Lens(TViewModes mode, int32_t left = 1438, int32_t top = 0) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = mode;
    s.FormLeft = left;
    s.FormTop = top;
    ApplyFullGeometry(s);
    return s;
}
}  // namespace

TEST(DragRules, ButtonsStartDragsThatExcludeEachOther) {
    LensState s = Lens(vmOutside);
    BeginDrag(s, DragButton::Middle, 5, 6);
    EXPECT_FALSE(s.Moving || s.Resizing);
    EXPECT_EQ(s.DragAnchorX, 5);
    BeginDrag(s, DragButton::Left, 10, 20);
    EXPECT_TRUE(s.Moving);
    s.DragChanged = true;
    BeginDrag(s, DragButton::Right, 30, 40);  // during a move: only the bookkeeping restarts
    EXPECT_FALSE(s.Resizing);
    EXPECT_FALSE(s.DragChanged);
    EXPECT_EQ(s.DragAnchorX, 30);
    EXPECT_EQ(s.DragAnchorWidth, 482);
    EXPECT_EQ(s.DragPrevViewWidth, 480);
}

TEST(DragRules, AMovePastTheLeftEdgeStopsAndMovingBackActsAtOnce) {
    LensState s = Lens(vmOutside, 100, 100);
    BeginDrag(s, DragButton::Left, 50, 50);
    MoveStep(s, 20, 50, Primary);  // 30 to the left
    EXPECT_EQ(s.FormLeft, 70);
    EXPECT_TRUE(s.DragChanged);  // the lens moved: a right release now opens no menu
    // The pointer at the screen's left edge: client -70 of the window at 70.
    MoveStep(s, -70, 50, Primary);
    EXPECT_EQ(s.FormLeft, 0);
    EXPECT_EQ(s.DragAnchorX, 0);  // re-anchored at the pointer in the window's new place
    MoveStep(s, 10, 50, Primary);  // 10 back to the right: client 10 of the window at 0
    EXPECT_EQ(s.FormLeft, 10);     // the lens follows at once
    // The other edges, and a lens wider than the screen ends on the right edge.
    MoveStep(s, 5000, 5000, Primary);
    EXPECT_EQ(s.FormLeft, 1920 - 482);
    EXPECT_EQ(s.FormTop, 1080 - 272);
    LensState wide = Lens(vmOutside, 0, 0);
    wide.FormWidth = 2000;
    BeginDrag(wide, DragButton::Left, 0, 0);
    MoveStep(wide, -10, 0, Primary);
    EXPECT_EQ(wide.FormLeft, -80);
}

namespace {
// A hand on the mouse: the pointer in screen coordinates, kept on the monitor as the system
// keeps it, each event reaching the lens in client coordinates of the window's place then.
struct Hand {
    LensState& s;
    MonitorRect m;
    int32_t px = 0, py = 0;
    void Grab(int32_t cx, int32_t cy) {
        px = s.FormLeft + cx;
        py = s.FormTop + cy;
        BeginDrag(s, DragButton::Left, cx, cy);
    }
    void MoveBy(int32_t dx, int32_t dy) {
        px = std::clamp(px + dx, m.Left, m.Right - 1);
        py = std::clamp(py + dy, m.Top, m.Bottom - 1);
        MoveStep(s, px - s.FormLeft, py - s.FormTop, m);
    }
};
enum class Edge { Left, Top, Right, Bottom };
// How far the lens is from the edge: 0 when it lies against it.
int32_t Gap(const LensState& s, const MonitorRect& m, Edge e) {
    switch (e) {
    case Edge::Left: return s.FormLeft - m.Left;
    case Edge::Top: return s.FormTop - m.Top;
    case Edge::Right: return m.Right - (s.FormLeft + s.FormWidth);
    case Edge::Bottom: return m.Bottom - (s.FormTop + s.FormHeight);
    }
    return -1;
}
}  // namespace

TEST(DragRules, APushPastAnyEdgeKeepsTheLensAgainstItAndASlideAlongItToo) {
    // The primary monitor, one left of and above it, and one right of it that is smaller.
    const MonitorRect monitors[] = {Primary, {-1280, -300, 0, 724}, {1920, 0, 3200, 1024}};
    for (const MonitorRect& m : monitors) {
        for (TViewModes mode : {vmOutside, vmInside}) {
            for (Edge e : {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom}) {
                for (int32_t step : {10, 50, 150, 400}) {
                    const auto where = testing::Message() << "monitor at " << m.Left << "," << m.Top << " mode "
                                                          << mode << " edge " << static_cast<int>(e) << " step "
                                                          << step;
                    // The lens in the middle of the monitor, grabbed at its centre.
                    LensState s = Lens(mode, (m.Left + m.Right - 482) / 2, (m.Top + m.Bottom - 272) / 2);
                    Hand hand{s, m};
                    hand.Grab(241, 136);
                    const int32_t dx = e == Edge::Left ? -step : e == Edge::Right ? step : 0;
                    const int32_t dy = e == Edge::Top ? -step : e == Edge::Bottom ? step : 0;
                    // Far enough that the pointer ends on the monitor's edge, then on.
                    for (int i = 0; i < 2000 / step + 3; ++i) {
                        hand.MoveBy(dx, dy);
                        EXPECT_GE(Gap(s, m, e), 0) << where;
                    }
                    EXPECT_EQ(Gap(s, m, e), 0) << where;
                    // Along the edge, both ways: the lens keeps to it.
                    for (int32_t along : {step, -step}) {
                        for (int i = 0; i < 6; ++i) {
                            hand.MoveBy(dx + (dx == 0 ? along : 0), dy + (dy == 0 ? along : 0));
                            EXPECT_EQ(Gap(s, m, e), 0) << where << " sliding " << along << " step " << i;
                        }
                    }
                    // Back from the edge: the lens leaves it with the first step.
                    const int32_t before = Gap(s, m, e);
                    hand.MoveBy(-dx / step * 10, -dy / step * 10);
                    if (mode == vmOutside) {
                        EXPECT_EQ(Gap(s, m, e), before + 10) << where;
                    }
                }
            }
        }
    }
}

TEST(DragRules, InTheInsideModeTheSourceTravelsOnToTheEdge) {
    LensState s = Lens(vmInside, 10, 300);
    BeginDrag(s, DragButton::Left, 100, 100);
    MoveStep(s, 90, 100, Primary);
    EXPECT_EQ(s.FormLeft, 0);  // the window stops at the edge
    EXPECT_EQ(s.SrcLeft, (2 * 10 + 482 - 240) / 2 - 10);
    for (int x = 80; x > -300; x -= 10) MoveStep(s, x, 100, Primary);
    EXPECT_EQ(s.SrcLeft, 0);  // and the source goes on until it reaches it
    EXPECT_EQ(s.FormLeft, 0);
    // On the right the source may end one pixel past the edge.
    MoveStep(s, 5000, 100, Primary);
    EXPECT_EQ(s.SrcLeft, 1920 - 241 + 1);
    EXPECT_EQ(s.FormLeft, 1920 - 482);
}

TEST(DragRules, ResizeClampsAt242AndAtTheScreenEdges) {
    struct Case { int32_t left, top, x, y, w, h; };
    const Case cases[] = {
        {100, 100, 481, 271, 482, 272},   // no movement
        {100, 100, 581, 371, 582, 372},   // grows with the mouse
        {100, 100, 10, 10, 242, 242},     // not below 242
        {100, 100, 5000, 5000, 1820, 980},  // not past the screen
        {1800, 900, 10, 10, 120, 180},    // near the edges: narrower than 242
        {100, 100, 1819, 979, 1820, 980}, // exactly to the edge
    };
    for (const auto& c : cases) {
        LensState s = Lens(vmOutside, c.left, c.top);
        BeginDrag(s, DragButton::Right, 481, 271);
        ResizeStep(s, c.x, c.y, Primary);
        EXPECT_EQ(s.FormWidth, c.w) << c.x << "," << c.y;
        EXPECT_EQ(s.FormHeight, c.h) << c.x << "," << c.y;
        EXPECT_EQ(s.ViewWidth, c.w - 2);
        EXPECT_EQ(s.SrcWidth, (c.w - 2) / 2 + 1);
        EXPECT_EQ(s.SrcSpanX, ((c.w - 2) / 2 + 1) * 2);
        EXPECT_EQ(s.FormLeft, c.left);  // the top-left corner stays
    }
    // After the clamp at 242, moving back out grows the lens at once.
    LensState s = Lens(vmOutside, 100, 100);
    BeginDrag(s, DragButton::Right, 481, 271);
    ResizeStep(s, 100, 271, Primary);
    EXPECT_EQ(s.FormWidth, 242);
    ResizeStep(s, 110, 271, Primary);
    EXPECT_EQ(s.FormWidth, 252);
    // The source stays put outside the inside mode and follows the centre inside it.
    EXPECT_EQ(s.SrcLeft, Lens(vmOutside, 100, 100).SrcLeft);
    LensState in = Lens(vmInside, 100, 100);
    BeginDrag(in, DragButton::Right, 481, 271);
    ResizeStep(in, 581, 271, Primary);
    EXPECT_EQ(in.SrcLeft, (200 + 582 - 290) / 2);
}

TEST(DragRules, ResizeOrderFollowsTheMouse) {
    struct Case { int32_t x, y; ResizeOrder order; };
    const Case cases[] = {
        {10, 10, ResizeOrder::RegionBorder},
        {10, 11, ResizeOrder::SizeBorderRegion},
        {11, 10, ResizeOrder::SizeBorderRegion},
        {11, 11, ResizeOrder::SizeBorderRegion},
        {10, 9, ResizeOrder::RegionBorderSize},
        {9, 10, ResizeOrder::RegionBorderSize},
        {9, 9, ResizeOrder::RegionBorderSize},
        {11, 9, ResizeOrder::OverlapWidthSizeBorderRegion},
        {9, 11, ResizeOrder::OverlapHeightSizeBorderRegion},
    };
    for (const auto& c : cases) EXPECT_EQ(ResizeUpdateOrder(c.x, c.y, 10, 10), c.order) << c.x << "," << c.y;
}

TEST(DragRules, FixedSizeSnapsThePictureToTheFactor) {
    struct Case { TViewModes mode; int32_t view, percent, fixedView, srcWidth, span; };
    const Case cases[] = {
        {vmOutside, 300, 400, 300, 75, 300},
        {vmOutside, 250, 300, 249, 83, 249},
        {vmInside, 230, 400, 240, 57, 228},  // raised to 240; the source stays 57 wide
        // A fraction: 481 / 1.5 = 320 source pixels, 480 in the picture.
        {vmOutside, 481, 150, 480, 320, 480},
        {vmOutside, 301, 125, 300, 240, 300},
    };
    for (const auto& c : cases) {
        LensState s = Lens(c.mode, 100, 100);
        s.MagPercent = c.percent;
        s.FormWidth = c.view + 2;
        s.FormHeight = 300;
        ApplyFullGeometry(s);
        ASSERT_TRUE(FixWindowSize(s, Primary));
        EXPECT_EQ(s.ViewWidth, c.fixedView) << c.view;
        EXPECT_EQ(s.FormWidth, c.fixedView + 2) << c.view;
        EXPECT_EQ(s.SrcWidth, c.srcWidth) << c.view;
        EXPECT_EQ(s.SrcSpanX, c.span) << c.view;
    }
    // Near the right edge the lens moves back; at the left it is not clamped.
    LensState s = Lens(vmOutside, 1900, 0);
    FixWindowSize(s, Primary);
    EXPECT_EQ(s.FormLeft, 1920 - s.FormWidth);
    for (TViewModes full : {vmFullscreen, vmFullscreen2}) {
        LensState f = Lens(full);
        const LensState before = f;
        EXPECT_FALSE(FixWindowSize(f, Primary));
        EXPECT_EQ(f.Rect(), before.Rect());
        EXPECT_EQ(f.SrcWidth, before.SrcWidth);
    }
}

TEST(DragRules, ANewBorderWideKeepsThePictureInPlace) {
    LensState s = Lens(vmOutside, 100, 50);
    s.FormWidth = 302;  // a picture 300 wide at x = 101
    ApplyFullGeometry(s);
    ChangeBorderWide(s, 4, Primary);
    EXPECT_EQ(s.FormLeft, 97);
    EXPECT_EQ(s.FormWidth, 308);
    EXPECT_EQ(s.FormLeft + s.BorderWide, 101);
    EXPECT_EQ(s.CursorOffsetX, s.SrcHalfWidth * 2 + 4);
    // In the top-left corner the window can't move out: the picture shifts instead.
    LensState corner = Lens(vmOutside, 0, 0);
    ChangeBorderWide(corner, 16, Primary);
    EXPECT_EQ(corner.FormLeft, 0);
    EXPECT_EQ(corner.ViewWidth, 480);
    // In the cursor mode a lens as wide as the screen is cut to it, and the picture shrinks.
    LensState cursor = Lens(vmCursor, -5, 0);
    cursor.FormWidth = 1920;
    ApplyFullGeometry(cursor);
    ChangeBorderWide(cursor, 4, Primary);
    EXPECT_EQ(cursor.FormWidth, 1920);
    EXPECT_EQ(cursor.ViewWidth, 1918 - 6);
    EXPECT_EQ(cursor.FormLeft, -8);  // the position is left alone
}

namespace {
const MonitorRect LeftOfPrimary{-1280, 0, 0, 1024};
}  // namespace

// Moves and resizes keep the lens on the monitor under the pointer: onto the left monitor it
// goes whole, then stops at that monitor's own edges.
TEST(DragRules, MovesAndResizesKeepToTheMonitorUnderThePointer) {
    LensState s = Lens(vmOutside, 100, 200);
    BeginDrag(s, DragButton::Left, 50, 50);
    MoveStep(s, -350, 50, LeftOfPrimary);  // the pointer is over the left monitor now
    EXPECT_EQ(s.FormLeft, -482);
    EXPECT_EQ(s.FormTop, 200);
    MoveStep(s, -1350, 950, LeftOfPrimary);  // far past its top-left... and its bottom
    EXPECT_EQ(s.FormLeft, -1280);
    EXPECT_EQ(s.FormTop, 1024 - 272);
    // The inside mode's source stays on that monitor too.
    LensState in = Lens(vmInside, -700, 300);
    BeginDrag(in, DragButton::Left, 10, 10);
    MoveStep(in, -2000, 10, LeftOfPrimary);
    EXPECT_EQ(in.SrcLeft, -1280);
    EXPECT_EQ(in.FormLeft, -1280);
    // A resize stops at the seam.
    LensState r = Lens(vmOutside, -600, 100);
    BeginDrag(r, DragButton::Right, 400, 200);
    ResizeStep(r, 1400, 200, LeftOfPrimary);
    EXPECT_EQ(r.FormWidth, 600);
    // The fixed size moves the lens back from that monitor's far edges.
    LensState f = Lens(vmOutside, -300, 900);
    ASSERT_TRUE(FixWindowSize(f, LeftOfPrimary));
    EXPECT_EQ(f.FormLeft + f.FormWidth, 0);
    EXPECT_EQ(f.FormTop + f.FormHeight, 1024);
}

// Every clamp of a resize re-anchors: pushed past it and stepped back one pixel, the lens
// follows at once, for each of the four it has (the minimum width and height, the monitor's
// right and bottom edges), on the primary and on a monitor left of it; pushed on, it stays.
TEST(DragRules, EveryResizeClampReanchorsSoSteppingBackActsAtOnce) {
    const MonitorRect LeftOfPrimary{-1280, 0, 0, 1024};
    struct Case {
        const char* clamp;
        MonitorRect monitor;
        int32_t left, top;
        int32_t pushX, pushY, w, h;     // the pointer past the clamp (client), the clamped size
        int32_t backX, backY, backW, backH;  // one pixel back from the push (its direction), the size
    };
    const Case cases[] = {
        {"minimum width", Primary, 100, 100, 81, 271, 242, 272, 82, 271, 243, 272},
        {"minimum height", Primary, 100, 100, 481, 71, 482, 242, 481, 72, 482, 243},
        {"right edge", Primary, 1000, 100, 1081, 271, 920, 272, 1080, 271, 919, 272},
        {"bottom edge", Primary, 100, 500, 481, 771, 482, 580, 481, 770, 482, 579},
        {"right edge, left monitor", LeftOfPrimary, -900, 100, 1081, 271, 900, 272, 1080, 271, 899, 272},
        {"bottom edge, left monitor", LeftOfPrimary, -900, 500, 481, 771, 482, 524, 481, 770, 482, 523},
    };
    for (const Case& c : cases) {
        LensState s = Lens(vmOutside, c.left, c.top);
        BeginDrag(s, DragButton::Right, 481, 271);
        ResizeStep(s, c.pushX, c.pushY, c.monitor);
        EXPECT_EQ(s.FormWidth, c.w) << c.clamp;
        EXPECT_EQ(s.FormHeight, c.h) << c.clamp;
        // Pushed on by ten: still held there; then one pixel back from there.
        const int32_t dx = c.pushX - c.backX, dy = c.pushY - c.backY;
        ResizeStep(s, c.pushX + 10 * dx, c.pushY + 10 * dy, c.monitor);
        EXPECT_EQ(s.FormWidth, c.w) << c.clamp << " pushed on";
        EXPECT_EQ(s.FormHeight, c.h) << c.clamp << " pushed on";
        ResizeStep(s, c.pushX + 9 * dx, c.pushY + 9 * dy, c.monitor);
        EXPECT_EQ(s.FormWidth, c.backW) << c.clamp << " back";
        EXPECT_EQ(s.FormHeight, c.backH) << c.clamp << " back";
        EXPECT_EQ(s.ViewWidth, c.backW - 2) << c.clamp;
        EXPECT_EQ(s.FormLeft, c.left) << c.clamp;  // the top-left corner stays
    }
}
