/*
 * Builds picture-input values from a lens state and compares them, since equality of two such
 * values is what stands for an unchanged picture. Each test starts from the same prepared lens,
 * changes the state or the pointer reading, and builds the value again with WindowedPicture or
 * FullscreenPicture. The first two tests ask which changes must show in the value and which must
 * not; the last two check the source and stretch rectangles it carries, for mirrors and for a
 * covered monitor.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/PictureInput.h"

namespace {
// The worked example: 482 x 272 at (1438, 0), zoom 2, the outside mode, on 1920 x 1080.
LensState Lens() {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    s.ViewMode = vmOutside;
    SetZoom(s, 200);
    // Drawing the pointer starts off, so the row that turns it on is a real change and pointer
    // moves stay out of the other comparisons.
    s.CaptureCursor = false;
    ApplyFullGeometry(s);
    return s;
}
// The third member is the pointer's shape; it must not be zero here, because zero counts as hidden
// and would keep the pointer undrawn even with the option on.
const PointerReading Arrow{1000, 500, 0x10003};
const MonitorRect Primary{0, 0, 1920, 1080};
}  // namespace

// A setting that changes the picture, forgotten in its input, would keep a stale picture on a
// still screen: every one of them, changed alone as the program changes it, changes the value.
TEST(PictureInput, EverySettingThatChangesThePictureChangesItsInput) {
    struct Row {
        const char* what;
        std::function<void(LensState&, PointerReading&)> change;
    };
    // A row proves something only if its value differs from the one Lens() leaves, so a new row
    // must not set a creation value again. The colour row flips bits and therefore differs from
    // any start. Rows that alter size or zoom also run the matching geometry step.
    const Row rows[] = {
        {"the lens moved", [](LensState& s, PointerReading&) { s.FormLeft -= 10; }},
        {"the lens moved down", [](LensState& s, PointerReading&) { s.FormTop += 1; }},
        {"the lens resized", [](LensState& s, PointerReading&) { s.FormWidth += 6; ApplyResizeGeometry(s, false); }},
        {"the lens taller", [](LensState& s, PointerReading&) { s.FormHeight += 6; ApplyResizeGeometry(s, false); }},
        {"zoom", [](LensState& s, PointerReading&) { SetZoom(s, 300); ApplyZoomGeometry(s); }},
        {"the source moved", [](LensState& s, PointerReading&) { s.SrcLeft += 1; }},
        {"the source moved down", [](LensState& s, PointerReading&) { s.SrcTop += 1; }},
        {"border width", [](LensState& s, PointerReading&) { ChangeBorderWide(s, 3, Primary); }},
        {"border style", [](LensState& s, PointerReading&) { s.BorderPattern = 1; }},
        {"border colour", [](LensState& s, PointerReading&) { s.BorderColor ^= 0x00FF00; }},
        {"vertical mirror", [](LensState& s, PointerReading&) { s.MirrorVertical = true; }},
        {"horizontal mirror", [](LensState& s, PointerReading&) { s.MirrorHorizontal = true; }},
        {"effect", [](LensState& s, PointerReading&) { s.ColorEffect = 6; }},
        {"negative", [](LensState& s, PointerReading&) { s.ColorNegative = true; }},
        {"a tinting filter", [](LensState& s, PointerReading&) { s.ColorFilter = 7; }},
        {"low blue", [](LensState& s, PointerReading&) { s.ColorFilter = 3; }},
        {"pointer drawn", [](LensState& s, PointerReading&) { s.CaptureCursor = true; }},
        {"a fraction of a zoom", [](LensState& s, PointerReading&) { SetZoom(s, 225); ApplyZoomGeometry(s); }},
        {"smooth", [](LensState& s, PointerReading&) { s.Smooth = true; }},
        {"brightness", [](LensState& s, PointerReading&) { s.Brightness = 125; }},
        {"contrast", [](LensState& s, PointerReading&) { s.Contrast = 75; }},
        {"inverted lightness", [](LensState& s, PointerReading&) { s.InvertLightness = true; }},
    };
    const PictureInput before = WindowedPicture(Lens(), PicturePath::Windowed, Arrow);
    for (const Row& r : rows) {
        // A fresh lens for each row keeps changes from adding up, so a failure points to one
        // setting.
        LensState s = Lens();
        PointerReading p = Arrow;
        r.change(s, p);
        EXPECT_NE(WindowedPicture(s, PicturePath::Windowed, p), before) << r.what;
    }
    // The path alone: the absolute outside picture blacks out the lens.
    EXPECT_NE(WindowedPicture(Lens(), PicturePath::AbsoluteOutside, Arrow), before);
    // The same state and pointer: the same value, the still scene.
    EXPECT_EQ(WindowedPicture(Lens(), PicturePath::Windowed, Arrow), before);
}

TEST(PictureInput, ThePointerCountsOnlyWhereItIsDrawn) {
    LensState s = Lens();
    const PictureInput off = WindowedPicture(s, PicturePath::Windowed, Arrow);
    EXPECT_FALSE(off.PointerDrawn);
    // Not drawn: its place and shape change nothing.
    EXPECT_EQ(WindowedPicture(s, PicturePath::Windowed, {1200, 700, 0x10005}), off);
    s.CaptureCursor = true;
    const PictureInput on = WindowedPicture(s, PicturePath::Windowed, Arrow);
    EXPECT_TRUE(on.PointerDrawn);
    // One column is enough to make a new value once the pointer is drawn; the shape is kept so
    // that only the place differs.
    EXPECT_NE(WindowedPicture(s, PicturePath::Windowed, {1001, 500, Arrow.Shape}), on) << "moved";
    EXPECT_NE(WindowedPicture(s, PicturePath::Windowed, {1000, 500, 0x10005}), on) << "another shape";
    // A hidden pointer (no shape) is not drawn, as with the option off.
    EXPECT_FALSE(WindowedPicture(s, PicturePath::Windowed, {1000, 500, 0}).PointerDrawn);
}

TEST(PictureInput, MirrorsStretchFromTheFarEdgeOfTheView) {
    LensState s = Lens();
    const PictureInput plain = WindowedPicture(s, PicturePath::Windowed, Arrow);
    EXPECT_EQ(plain.Source, (SourceRect{s.SrcLeft, s.SrcTop, 241, 136}));
    EXPECT_EQ(plain.Stretch, (SourceRect{1, 1, 482, 272}));
    s.MirrorVertical = s.MirrorHorizontal = true;
    const PictureInput both = WindowedPicture(s, PicturePath::Windowed, Arrow);
    // The view inside the 1-pixel border is 480 x 270, so its last column is 1 + 480 - 1 = 480 and
    // its last row 270. The extents stay 241 x 2 = 482 and 136 x 2 = 272, negated to run leftwards
    // and upwards.
    EXPECT_EQ(both.Stretch, (SourceRect{1 + 480 - 1, 1 + 270 - 1, -482, -272}));
    EXPECT_EQ(both.Source, plain.Source) << "the source itself is never mirrored";
}

TEST(PictureInput, FullScreenKeepsThePointUnderThePointerAndFillsTheMonitor) {
    LensState s = Lens();
    const MonitorRect left{-1280, 0, 0, 1024};
    struct Case { int32_t x, y, percent; SourceRect source; };
    // The origin is the point less its distance from the monitor's corner divided by the zoom,
    // rounded down: at 150, 1000 / 1.5 gives 666 and 1000 - 666 = 334. Sizes round down too: at
    // 1600, 1080 / 16 gives 67 rows.
    const Case cases[] = {
        {1000, 500, 200, {500, 250, 960, 540}},
        {1919, 1079, 1200, {1919 - 159, 1079 - 89, 160, 90}},
        {500, 500, 100, {0, 0, 1920, 1080}},
        {1000, 500, 150, {334, 167, 1280, 720}},
        {1000, 500, 1600, {938, 469, 120, 67}},
    };
    for (const Case& c : cases) {
        SetZoom(s, c.percent);
        const PictureInput in = FullscreenPicture(s, c.x, c.y, Primary);
        EXPECT_EQ(in.Source, c.source) << c.x << " at " << c.percent;
        // The stretch is the whole monitor even where the rounded source falls short: 67 rows at
        // 16 times make only 1072 of the 1080.
        EXPECT_EQ(in.Stretch, (SourceRect{0, 0, 1920, 1080}));
        EXPECT_EQ(in.Window, Primary);
        EXPECT_FALSE(in.PointerDrawn);
    }
    // The loop leaves the zoom at 1600, so it is set back before the second monitor is tried.
    SetZoom(s, 200);
    const PictureInput onLeft = FullscreenPicture(s, -1000, 500, left);
    // The point lies 280 columns from this monitor's left edge: 280 / 2 = 140, and -1000 - 140 =
    // -1140.
    EXPECT_EQ(onLeft.Source, (SourceRect{-1140, 250, 640, 512}));
    EXPECT_NE(onLeft, FullscreenPicture(s, -1000, 500, Primary)) << "another monitor covered";
}
