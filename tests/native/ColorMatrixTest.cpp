#include <gtest/gtest.h>

#include "core/ColorMatrix.h"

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
