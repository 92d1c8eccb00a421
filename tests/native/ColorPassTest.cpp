#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ColorPass.h"

namespace {
// A table of colours: the corners of the cube, greys, and a spread of odd values.
std::vector<uint32_t> Colours() {
    std::vector<uint32_t> c;
    for (uint32_t r : {0u, 1u, 2u, 77u, 127u, 128u, 129u, 200u, 254u, 255u})
        for (uint32_t g : {0u, 3u, 64u, 128u, 191u, 255u})
            for (uint32_t b : {0u, 5u, 100u, 127u, 128u, 250u, 255u}) c.push_back(0xFF000000u | r << 16 | g << 8 | b);
    return c;
}
// The matrix's exact value for a colour, in levels (no division by 255 to blur a half), to
// the nearest level.
uint32_t Exact(const ColorMatrix& m, uint32_t p) {
    const double in[3] = {double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF)};
    uint32_t out = p & 0xFF000000u;
    for (int j = 0; j < 3; ++j) {
        double v = 255.0 * m.m[4][j];
        for (int i = 0; i < 3; ++i) v += in[i] * m.m[i][j];
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << (16 - 8 * j);
    }
    return out;
}
int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s : {0, 8, 16}) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}
}  // namespace

// Every choice of the menu (effect, negative, filter) through the pass, against the matrix's
// exact values: to the level (at most one colour in fifty a level off, where the exact value
// lies a hair from a half), never more than one level, and the alpha byte untouched.
TEST(ColorPass, EveryChoiceOfTheMenuMatchesTheExactMatrix) {
    const std::vector<uint32_t> colours = Colours();
    for (int32_t effect = 0; effect <= 6; ++effect)
        for (bool negative : {false, true})
            for (int32_t filter = 0; filter <= 12; ++filter) {
                const ColorMatrix m = ComposeColorMatrix(effect, negative, filter);
                const MatrixPass pass(m);
                int worst = 0, off = 0;
                for (uint32_t p : colours) {
                    const int d = Distance(pass.Pixel(p), Exact(m, p));
                    worst = std::max(worst, d);
                    off += d != 0;
                    EXPECT_EQ(pass.Pixel(p) >> 24, p >> 24);
                }
                EXPECT_LE(worst, 1) << "effect " << effect << " negative " << negative << " filter " << filter;
                EXPECT_LE(off, static_cast<int>(colours.size()) / 50) << "effect " << effect << " filter " << filter;
            }
}

TEST(ColorPass, ARowOfPixelsIsColoredInPlaceAndTheRestOfTheBufferIsLeft) {
    const MatrixPass pass(ComposeColorMatrix(1, true, 0));  // G-R-B, negative
    // Two rows of three inside a buffer four words wide: the fourth column stays.
    std::vector<uint32_t> buffer = {0x00102030, 0x00FFFFFF, 0x00000000, 0x12345678,
                                    0x00804020, 0x00010203, 0x00FF0000, 0x87654321};
    const std::vector<uint32_t> before = buffer;
    pass.Apply(buffer.data(), 4, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint32_t was = before[static_cast<size_t>(y * 4 + x)], now = buffer[static_cast<size_t>(y * 4 + x)];
            if (x == 3) {
                EXPECT_EQ(now, was);
            } else {
                // G-R-B swaps red and green; the negative inverts each.
                const uint32_t r = (was >> 16) & 0xFF, g = (was >> 8) & 0xFF, b = was & 0xFF;
                EXPECT_EQ(now, ((255 - g) << 16) | ((255 - r) << 8) | (255 - b)) << x << "," << y;
            }
        }
}

// The low-blue filter: blue keeps (256 - alpha) / 255 of itself, rounded; red and green stay;
// the negative first. The pass and the single pixel agree on every value.
TEST(ColorPass, LowBlueKeepsRedAndGreenAndScalesBlue) {
    for (int32_t filter = 1; filter <= 6; ++filter) {
        const int32_t alpha = GdiTintFor(filter).FilterAlpha;
        for (bool negative : {false, true}) {
            std::vector<uint32_t> row;
            for (uint32_t b = 0; b < 256; ++b) row.push_back(0xFF000000u | (b ^ 0x5A) << 16 | (255 - b) << 8 | b);
            const std::vector<uint32_t> before = row;
            LowBluePass(row.data(), row.size(), static_cast<int32_t>(row.size()), 1, alpha, negative);
            for (size_t i = 0; i < row.size(); ++i) {
                const uint32_t q = negative ? before[i] ^ 0x00FFFFFFu : before[i];
                const uint32_t keep = static_cast<uint32_t>(256 - alpha);
                EXPECT_EQ(row[i], (q & 0xFFFFFF00u) | ((q & 0xFF) * keep + 127) / 255) << filter << " " << i;
                EXPECT_EQ(row[i], LowBluePixel(before[i], alpha, negative));
            }
        }
    }
    // 3 %: full blue keeps 248 of 255 parts.
    EXPECT_EQ(LowBluePixel(0x000000FF, 8, false), 0x000000F8u);
}
