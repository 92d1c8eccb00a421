#include <gtest/gtest.h>

#include "core/Docking.h"
#include "core/MagGeometry.h"
#include "core/PictureInput.h"
#include "core/ViewModes.h"

namespace {
const MonitorRect Primary{0, 0, 1920, 1080};
const MonitorRect Left{-1280, 56, 0, 1080};  // a second monitor of 1280 x 1024
}  // namespace

// The bar along each edge of a monitor, of the thickness asked, also on a monitor left of the
// primary one; the shell's answer keeps its outer edge.
TEST(Docking, TheBarLiesAlongItsEdge) {
    const struct {
        DockEdge edge;
        MonitorRect area, bar;
    } cases[] = {
        {DockEdge::Top, Primary, {0, 0, 1920, 270}},
        {DockEdge::Bottom, Primary, {0, 810, 1920, 1080}},
        {DockEdge::Left, Primary, {0, 0, 270, 1080}},
        {DockEdge::Right, Primary, {1650, 0, 1920, 1080}},
        {DockEdge::Right, Left, {-270, 56, 0, 1080}},
        {DockEdge::Top, {0, 40, 1920, 1080}, {0, 40, 1920, 310}},  // another bar holds the top 40
    };
    for (const auto& c : cases) EXPECT_EQ(DockedBar(c.area, c.edge, 270), c.bar) << static_cast<int>(c.edge);
}

// The stored thickness counts between the least and half the monitor, else a quarter of it;
// a stored edge out of range is the top.
TEST(Docking, AStoredThicknessOutOfRangeIsAQuarterOfTheMonitor) {
    const struct {
        int32_t stored;
        DockEdge edge;
        int32_t thickness;
    } cases[] = {
        {270, DockEdge::Top, 270},   {0, DockEdge::Top, 270},     {99, DockEdge::Bottom, 270},
        {100, DockEdge::Top, 100},   {540, DockEdge::Top, 540},   {541, DockEdge::Top, 270},
        {541, DockEdge::Left, 541},  {960, DockEdge::Right, 960}, {961, DockEdge::Right, 480},
        {-5, DockEdge::Left, 480},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DockThicknessOn(c.stored, c.edge, Primary), c.thickness) << c.stored << " " << static_cast<int>(c.edge);
    for (int32_t e : {0, 1, 2, 3}) EXPECT_EQ(static_cast<int32_t>(DockEdgeWithin(e)), e);
    for (int32_t e : {-1, 4, 6}) EXPECT_EQ(DockEdgeWithin(e), DockEdge::Top) << e;
}

// Dragging the inner edge: into the screen thickens, out thins, held to the least and to half
// the monitor, for each edge's own direction.
TEST(Docking, DraggingTheInnerEdgeChangesTheThicknessWithinItsLimits) {
    const struct {
        DockEdge edge;
        int32_t dx, dy, thickness;
    } cases[] = {
        {DockEdge::Top, 0, 30, 300},     {DockEdge::Top, 500, -30, 240},  {DockEdge::Bottom, 0, 30, 240},
        {DockEdge::Left, 40, 0, 310},    {DockEdge::Right, 40, 0, 230},   {DockEdge::Top, 0, -250, 100},
        {DockEdge::Top, 0, 900, 540},    {DockEdge::Right, -2000, 0, 960}, {DockEdge::Bottom, 0, -5000, 540},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraggedDockThickness(c.edge, 270, c.dx, c.dy, Primary), c.thickness)
            << static_cast<int>(c.edge) << " " << c.dx << "," << c.dy;
}

// The source never lies in the bar: the larger part of the monitor beside it; a band that does
// not cross the monitor whole (another monitor's bar, a lens) leaves the monitor as it is.
TEST(Docking, TheSourceLiesBesideTheBar) {
    const struct {
        MonitorRect band, beside;
    } cases[] = {
        {{0, 0, 1920, 270}, {0, 270, 1920, 1080}},
        {{0, 810, 1920, 1080}, {0, 0, 1920, 810}},
        {{0, 0, 300, 1080}, {300, 0, 1920, 1080}},
        {{1650, 0, 1920, 1080}, {0, 0, 1650, 1080}},
        {{0, 40, 1920, 310}, {0, 310, 1920, 1080}},  // pushed down by another bar
        {{-1280, 56, 0, 300}, Primary},               // the other monitor's
        {{100, 100, 500, 400}, Primary},              // not a bar
    };
    for (const auto& c : cases) EXPECT_EQ(BesideBand(Primary, c.band), c.beside) << c.band.Left << "," << c.band.Top;
}

// The docked mode takes the outside mode's source rule, held out of the bar: the pointer in
// the bar or near it looks just below it; its picture is a windowed one, in both renderers.
TEST(Docking, TheDockedSourceFollowsThePointOutsideTheBar) {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = vmDocked;
    s.MagPercent = 200;
    s.SetRect({0, 0, 1920, 270});
    s.BorderWide = 1;
    ApplyFullGeometry(s);
    const MonitorRect beside = BesideBand(Primary, {0, 0, 1920, 270});
    FollowPointer(s, 960, 100, beside);  // in the bar
    EXPECT_EQ(s.SrcTop, 270);
    EXPECT_EQ(s.SrcLeft, 960 - s.SrcHalfWidth);
    FollowPointer(s, 10, 700, beside);
    EXPECT_EQ(s.SrcLeft, 0);
    EXPECT_EQ(s.SrcTop, 700 - s.SrcHalfHeight);
    const ViewModeTraits& t = TraitsOf(vmDocked);
    EXPECT_TRUE(t.SourceBesideLens && t.GdiOffers && t.MagnifierOffers && !t.LensFollowsPoint);
    EXPECT_EQ(t.Shows, ViewArea::Lens);
    EXPECT_EQ(PictureFor(s, PointerReading{}, 10, 700, MonitorRect{}, MonitorRect{}).Path, PicturePath::Windowed);
}
