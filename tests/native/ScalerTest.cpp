#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/Scaler.h"

namespace {
struct Picture {
    int32_t W, H;
    std::vector<uint32_t> Px;
    Picture(int32_t w, int32_t h, uint32_t fill = 0) : W(w), H(h), Px(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    PixelArea Area() { return {Px.data(), static_cast<size_t>(W), W, H}; }
    uint32_t& At(int32_t x, int32_t y) { return Px[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)]; }
};

uint32_t Channel(uint32_t p, int ch) { return (p >> (8 * ch)) & 0xFF; }

// The smooth picture by the reference arithmetic, one channel at a time: the tent between the
// four source pixels, steepened by the zoom.
uint32_t Expected(Picture& src, int32_t t, int32_t u, int32_t w, int32_t h, int32_t sw, int32_t sh) {
    auto along = [](int32_t pos, int32_t n, int32_t len, int32_t& a, int32_t& b, int32_t& share) {
        const double v = (pos + 0.5) * n / len - 0.5;
        const double f = std::floor(v);
        a = std::clamp(static_cast<int32_t>(f), 0, n - 1);
        b = std::min(a + 1, n - 1);
        share = v < 0 ? 0 : static_cast<int32_t>(std::lround((v - f) * 128));
        if (share == 128) { a = b; share = 0; }
    };
    int32_t x0, x1, fx, y0, y1, fy;
    along(t, w, sw, x0, x1, fx);
    along(u, h, sh, y0, y1, fy);
    const int32_t steep = std::clamp(static_cast<int32_t>(std::lround(512.0 * sw / w)), 512, 32767 + 512);
    uint32_t out = 0xFF000000u;
    for (int ch = 0; ch < 3; ++ch)
        out |= static_cast<uint32_t>(SmoothLevel(Channel(src.At(x0, y0), ch), Channel(src.At(x1, y0), ch),
                                                 Channel(src.At(x0, y1), ch), Channel(src.At(x1, y1), ch), fx, fy, steep))
               << (8 * ch);
    return out;
}
}  // namespace

// The vector code gives the reference arithmetic's levels, lane for lane, at whole zooms and
// fractions, odd widths (a last pixel alone) and both mirrors.
TEST(Scaler, SmoothMatchesItsReferenceEverywhere) {
    std::mt19937 random(7);
    Picture src(23, 17);
    for (uint32_t& p : src.Px) p = random() & 0x00FFFFFFu;
    struct Case { int32_t sw, sh; bool flipX, flipY; };
    const Case cases[] = {{46, 34, false, false}, {69, 51, false, false}, {34, 25, false, false},
                          {29, 21, true, false},  {46, 34, true, true},   {23, 17, false, true}};
    for (const Case& c : cases) {
        Picture dst(c.sw + 4, c.sh + 4, 0x12345678u);
        const SourceRect stretch{c.flipX ? 2 + c.sw - 1 : 2, c.flipY ? 2 + c.sh - 1 : 2, c.flipX ? -c.sw : c.sw,
                                 c.flipY ? -c.sh : c.sh};
        Scaler scaler;
        scaler.Scale(src.Area(), 23, 17, dst.Area(), stretch, MonitorRect{2, 2, 2 + c.sw, 2 + c.sh}, ScaleFilter::Smooth);
        for (int32_t y = 0; y < dst.H; ++y)
            for (int32_t x = 0; x < dst.W; ++x) {
                const bool inside = x >= 2 && x < 2 + c.sw && y >= 2 && y < 2 + c.sh;
                if (!inside) {
                    ASSERT_EQ(dst.At(x, y), 0x12345678u) << "outside the clip, at " << x << "," << y;
                    continue;
                }
                const int32_t t = c.flipX ? 2 + c.sw - 1 - x : x - 2, u = c.flipY ? 2 + c.sh - 1 - y : y - 2;
                ASSERT_EQ(dst.At(x, y), Expected(src, t, u, 23, 17, c.sw, c.sh))
                    << c.sw << "x" << c.sh << " at " << x << "," << y;
            }
    }
}

// The smooth enlargement's levels worked out by hand from its definition, not from the code: a
// grey row 40, 200, 40 drawn 10 wide (a zoom of 10/3). Each picture pixel's centre lies at
// u = (t + 0.5) x 3 / 10 - 0.5 source pixels, its share of the next pixel in 128ths; the tent
// mixes the two pixels round it (truncated); the level is steepened by the zoom about the
// middle of those two (120) and held between them:
//   t = 2: u = 0.25, share 32, tent 80, 80 - 40 x 7/3 < 40: 40
//   t = 3: u = 0.55, share 70, tent 40 + 160 x 70/128 = 127.5: 127, 127 + 7 x 7/3 = 143.3
//   t = 4: u = 0.85, share 109, tent 176, over 200: 200    (and the mirror image on the way down)
TEST(Scaler, SmoothLevelsWorkedOutByHand) {
    Picture src(3, 1);
    const uint32_t levels[] = {40, 200, 40};
    for (int x = 0; x < 3; ++x) src.At(x, 0) = levels[x] * 0x010101u;
    Picture dst(10, 2);
    Scaler scaler;
    scaler.Scale(src.Area(), 3, 1, dst.Area(), SourceRect{0, 0, 10, 2}, MonitorRect{0, 0, 10, 2}, ScaleFilter::Smooth);
    const int32_t want[] = {40, 40, 40, 143, 200, 200, 143, 40, 40, 40};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(static_cast<int32_t>(Channel(dst.At(x, y), ch)), want[x], 1) << x << "," << y << " channel " << ch;
}

// Over a black-and-white grid the smooth picture has levels between black and white at every
// edge and none inside the cells; crisp (the nearest pixel) would have none anywhere. At a zoom
// of 1 it is the source itself.
TEST(Scaler, SmoothShowsIntermediateLevelsAtEveryEdgeOnly) {
    Picture grid(16, 16);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) grid.At(x, y) = ((x / 4 + y / 4) % 2) ? 0x00FFFFFFu : 0;
    for (int32_t zoom : {2, 3, 4}) {
        Picture dst(16 * zoom, 16 * zoom);
        Scaler().Scale(grid.Area(), 16, 16, dst.Area(), SourceRect{0, 0, dst.W, dst.H}, MonitorRect{0, 0, dst.W, dst.H},
                       ScaleFilter::Smooth);
        for (int32_t edge = 4; edge < 16; edge += 4) {
            // Along the row through a cell's middle, across the vertical edge at `edge`.
            const int32_t y = (edge - 2) * zoom;
            bool between = false;
            for (int32_t x = edge * zoom - zoom; x < edge * zoom + zoom; ++x) {
                const uint32_t g = Channel(dst.At(x, y), 1);
                between = between || (g > 0 && g < 255);
            }
            EXPECT_TRUE(between) << "zoom " << zoom << ", edge at " << edge;
        }
        // The middle of a cell keeps its level.
        EXPECT_EQ(dst.At(2 * zoom, 2 * zoom) & 0xFFFFFFu, 0u) << zoom;
        EXPECT_EQ(dst.At(6 * zoom, 2 * zoom) & 0xFFFFFFu, 0xFFFFFFu) << zoom;
    }
    Picture same(16, 16);
    Scaler().Scale(grid.Area(), 16, 16, same.Area(), SourceRect{0, 0, 16, 16}, MonitorRect{0, 0, 16, 16}, ScaleFilter::Smooth);
    for (size_t i = 0; i < same.Px.size(); ++i) ASSERT_EQ(same.Px[i] & 0xFFFFFFu, grid.Px[i]) << i;
}

// The reference filters the smoothing benchmark compares with: each a weighted mean whose
// weights add up to one (a flat picture stays flat), the cubic passing through its samples.
TEST(Scaler, TheBenchmarksReferenceFiltersKeepFlatAreasAndSamples) {
    Picture flat(8, 8, 0x00406080u), ramp(8, 1);
    for (int32_t x = 0; x < 8; ++x) ramp.At(x, 0) = static_cast<uint32_t>(x * 30) * 0x010101u;
    for (ScaleFilter f : {ScaleFilter::Bilinear, ScaleFilter::CatmullRom}) {
        Picture dst(24, 24);
        Scaler().Scale(flat.Area(), 8, 8, dst.Area(), SourceRect{0, 0, 24, 24}, MonitorRect{0, 0, 24, 24}, f);
        for (uint32_t p : dst.Px) ASSERT_EQ(p & 0xFFFFFFu, 0x406080u);
        // A zoom of 3 puts every third target pixel's centre on a source pixel's.
        Picture line(24, 1);
        Scaler().Scale(ramp.Area(), 8, 1, line.Area(), SourceRect{0, 0, 24, 1}, MonitorRect{0, 0, 24, 1}, f);
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(Channel(line.At(3 * x + 1, 0), 0), static_cast<uint32_t>(x * 30));
    }
}
