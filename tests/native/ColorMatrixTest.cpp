#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ColorMatrix.h"
#include "core/ColorPass.h"

namespace {
ColorMatrix Rows(std::initializer_list<std::initializer_list<float>> rows) {
    ColorMatrix c{};
    int i = 0;
    for (auto& r : rows) {
        int j = 0;
        for (float v : r) c.m[i][j++] = v;
        ++i;
    }
    return c;
}

void ExpectRgb(const ColorMatrix& m, const float in[4], float r, float g, float b, const char* what) {
    float out[4];
    ApplyColorMatrix(m, in, out);
    EXPECT_FLOAT_EQ(out[0], r) << what;
    EXPECT_FLOAT_EQ(out[1], g) << what;
    EXPECT_FLOAT_EQ(out[2], b) << what;
}
}  // namespace

TEST(ColorMatrix, NegativeAlone) {
    EXPECT_EQ(ComposeColorMatrix(0, true, 0),
              Rows({{-1, 0, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, 0, 1, 0}, {1, 1, 1, 0, 1}}));
}

TEST(ColorMatrix, NegativeWithYellowClearsTheWholeBlueColumn) {
    const ColorMatrix c = ComposeColorMatrix(0, true, 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.m[i][2], 0.0f) << i;
    const float white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
    ExpectRgb(c, white, 0, 0, 0, "white");
    ExpectRgb(c, black, 1, 1, 0, "black: blue stays 0, not 1");
}

TEST(ColorMatrix, GrayscaleWithTheTenPercentLowBlue) {
    const ColorMatrix c = ComposeColorMatrix(6, false, 3);
    EXPECT_EQ(c.m[0][2], static_cast<float>(static_cast<double>(0.3f) * 0.9));
    EXPECT_EQ(c.m[1][2], static_cast<float>(static_cast<double>(0.6f) * 0.9));
    EXPECT_EQ(c.m[2][2], static_cast<float>(static_cast<double>(0.1f) * 0.9));
    EXPECT_FLOAT_EQ(c.m[0][2], 0.27f);
    EXPECT_FLOAT_EQ(c.m[1][2], 0.54f);
    EXPECT_FLOAT_EQ(c.m[2][2], 0.09f);
    EXPECT_EQ(c.m[3][2], 0.0f);
    EXPECT_EQ(c.m[4][2], 0.0f);
    EXPECT_EQ(c.m[0][0], 0.3f);  // the other columns keep the grayscale weights
}

TEST(ColorMatrix, EffectsMovePureColorsWhereTheirNamesSay) {
    const float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1};
    struct Case { int effect; float fromRed[3], fromGreen[3], fromBlue[3]; };
    const Case cases[] = {
        {0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {1, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  // G-R-B
        {2, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  // R-B-G
        {3, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  // B-G-R
        {4, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  // G-B-R: red becomes green
        {5, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  // B-R-G: red becomes blue
        {6, {0.3f, 0.3f, 0.3f}, {0.6f, 0.6f, 0.6f}, {0.1f, 0.1f, 0.1f}},
        {7, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // out of range: identity
        {-1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const ColorMatrix m = ComposeColorMatrix(c.effect, false, 0);
        ExpectRgb(m, red, c.fromRed[0], c.fromRed[1], c.fromRed[2], "red");
        ExpectRgb(m, green, c.fromGreen[0], c.fromGreen[1], c.fromGreen[2], "green");
        ExpectRgb(m, blue, c.fromBlue[0], c.fromBlue[1], c.fromBlue[2], "blue");
        EXPECT_EQ(m.m[3][3], 1.0f);
        EXPECT_EQ(m.m[4][4], 1.0f);
    }
}

TEST(ColorMatrix, FiltersOnTheMatrixAndForTheGdiRenderer) {
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    struct Case { int filter; float r, g, b; uint32_t tint; int alpha; };
    const Case cases[] = {
        {0, 0.5f, 0.5f, 0.5f, 0xFFFFFF, 0},    {1, 0.5f, 0.5f, 0.485f, 0xFFFFFF, 8},
        {2, 0.5f, 0.5f, 0.475f, 0xFFFFFF, 13}, {3, 0.5f, 0.5f, 0.45f, 0xFFFFFF, 26},
        {4, 0.5f, 0.5f, 0.425f, 0xFFFFFF, 38}, {5, 0.5f, 0.5f, 0.4f, 0xFFFFFF, 51},
        {6, 0.5f, 0.5f, 0.375f, 0xFFFFFF, 64}, {7, 0.5f, 0.5f, 0, 0x00FFFF, 0},
        {8, 0.5f, 0, 0.5f, 0xFF00FF, 0},       {9, 0, 0.5f, 0.5f, 0xFFFF00, 0},
        {10, 0, 0, 0.5f, 0xFF0000, 0},         {11, 0, 0.5f, 0, 0x00FF00, 0},
        {12, 0.5f, 0, 0, 0x0000FF, 0},         {13, 0.5f, 0.5f, 0.5f, 0xFFFFFF, 0},
    };
    for (const auto& c : cases) {
        ExpectRgb(ComposeColorMatrix(0, false, c.filter), grey, c.r, c.g, c.b, "filter");
        EXPECT_EQ(GdiTintFor(c.filter), (GdiTint{c.tint, c.alpha})) << c.filter;
    }
}

namespace {
// The adjustments as their definition reads, on levels 0..255 after the colour choice:
// contrast about the middle, then brightness, then (where on) the colour inverted and its hue
// turned by 180 degrees with the W3C filter effects' hue-rotate matrix; held to 0..255 at the end.
void Adjusted(const double in[3], int32_t brightness, int32_t contrast, bool invert, double out[3]) {
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = (contrast / 100.0) * (in[i] - 127.5) + 127.5;
    if (invert) {
        const double a = 3.14159265358979323846, c = std::cos(a), s = std::sin(a);
        const double h[3][3] = {
            {0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928},
            {0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283},
            {0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072},
        };
        double inv[3];
        for (int i = 0; i < 3; ++i) inv[i] = 255 - v[i];
        for (int i = 0; i < 3; ++i) v[i] = h[i][0] * inv[0] + h[i][1] * inv[1] + h[i][2] * inv[2];
    }
    // Brightness on the picture as the user sees it: after the inversion.
    for (int i = 0; i < 3; ++i) v[i] += (brightness - 100) / 100.0 * 255;
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(v[i], 0.0, 255.0);
}
}  // namespace

// Both renderers' ways of applying the product (the magnifier's float matrix, the GDI
// renderer's fixed-point pass) come within 2 levels of the definition, for pure colours, white,
// black and grey, every menu value, alone and after an effect, a filter and the negative.
TEST(ColorMatrix, AdjustmentsFollowTheirDefinitionAfterTheColourChoice) {
    const uint32_t colours[] = {0xFFFFFF, 0x000000, 0x808080, 0xFF0000, 0x00FF00, 0x0000FF, 0x3366CC};
    struct Choice { int32_t effect, filter; bool negative; };
    const Choice choices[] = {{0, 0, false}, {0, 0, true}, {0, 7, false}, {0, 3, true}, {6, 0, false}, {3, 12, true}};
    for (const Choice& ch : choices)
        for (int32_t b : {50, 75, 100, 125, 150})
            for (int32_t c : {50, 75, 100, 150, 200})
                for (bool inv : {false, true}) {
                    const ColorMatrix choice = ComposeColorMatrix(ch.effect, ch.negative, ch.filter);
                    const ColorMatrix m = PictureColorMatrix(ch.effect, ch.negative, ch.filter, b, c, inv);
                    const MatrixPass pass(m);
                    for (uint32_t rgb : colours) {
                        const float in[4] = {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
                        float chosen[4], product[4];
                        ApplyColorMatrix(choice, in, chosen);
                        ApplyColorMatrix(m, in, product);
                        const double levels[3] = {chosen[0] * 255.0, chosen[1] * 255.0, chosen[2] * 255.0};
                        double want[3];
                        Adjusted(levels, b, c, inv, want);
                        const uint32_t fixed = pass.Pixel(rgb);
                        for (int k = 0; k < 3; ++k) {
                            const double magnifier = std::clamp(product[k] * 255.0, 0.0, 255.0);
                            const double gdi = (fixed >> (16 - 8 * k)) & 0xFF;
                            ASSERT_NEAR(magnifier, want[k], 2.0) << std::hex << rgb << std::dec << " b" << b << " c" << c
                                                                 << " inv" << inv << " effect " << ch.effect << " channel " << k;
                            ASSERT_NEAR(gdi, want[k], 2.0) << std::hex << rgb << std::dec << " b" << b << " c" << c
                                                           << " inv" << inv << " effect " << ch.effect << " channel " << k;
                        }
                    }
                }
}

// Inverted, +25 % brightness lifts what the inversion made dark: white shows 63.75, black stays
// at the top, grey 100 shows 218.75 (brightness before the inversion gave 0, 191 and 91), in
// both renderers' ways of applying the matrix.
TEST(ColorMatrix, BrightnessActsOnTheInvertedPicture) {
    const ColorMatrix m = AdjustmentMatrix(125, 100, true);
    const MatrixPass pass(m);
    const struct { uint32_t grey; double level; } rows[] = {{0xFFFFFF, 63.75}, {0x000000, 255.0}, {0x646464, 218.75}};
    for (const auto& r : rows) {
        const float v = ((r.grey & 0xFF) / 255.0f);
        const float in[4] = {v, v, v, 1};
        float out[4];
        ApplyColorMatrix(m, in, out);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(std::clamp(out[k] * 255.0, 0.0, 255.0), r.level, 0.6) << std::hex << r.grey << " channel " << k;
            EXPECT_NEAR(static_cast<double>((pass.Pixel(r.grey) >> (8 * k)) & 0xFF), r.level, 1.0)
                << std::hex << r.grey << " channel " << k;
        }
    }
    // Without the inversion the brightness adds as before.
    EXPECT_NEAR((MatrixPass(AdjustmentMatrix(125, 100, false)).Pixel(0x646464) & 0xFF), 163.75, 1.0);
}

// What a user sees of the inversion that keeps colours: white becomes black, black white,
// greys mirror about the middle, and a red stays a red (its strongest channel still red).
TEST(ColorMatrix, InvertedLightnessKeepsHues) {
    const ColorMatrix m = AdjustmentMatrix(100, 100, true);
    const MatrixPass pass(m);
    EXPECT_EQ(pass.Pixel(0xFFFFFF) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(pass.Pixel(0x000000) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pass.Pixel(0x404040) & 0xFFFFFF, 0xBFBFBFu);
    for (uint32_t colour : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x800000u}) {
        const uint32_t out = pass.Pixel(colour);
        const int strongest = (colour & 0xFF0000) ? 0 : (colour & 0x00FF00) ? 1 : 2;
        const uint32_t level = (out >> (16 - 8 * strongest)) & 0xFF;
        for (int k = 0; k < 3; ++k) {
            if (k == strongest) continue;
            EXPECT_GT(level, (out >> (16 - 8 * k)) & 0xFF) << std::hex << colour << " channel " << k;
        }
    }
    EXPECT_TRUE(IsIdentity(AdjustmentMatrix(100, 100, false)));
    EXPECT_EQ(PictureColorMatrix(6, true, 7, 100, 100, false), ComposeColorMatrix(6, true, 7));
}
