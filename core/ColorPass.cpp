// The colour pass in fixed point.
#include "core/ColorPass.h"

#include <cmath>

MatrixPass::MatrixPass(const ColorMatrix& m) {
    // 2^32 parts of a level: the float weights' own values to within a hundred-millionth of a
    // level over a whole channel, so a value a hair below a half rounds as it should.
    constexpr double One = 4294967296.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The weight rounded once; each entry is then exact, so rows add without drift.
            const int64_t weight = std::llround(static_cast<double>(m.m[i][j]) * One);
            for (int64_t v = 0; v < 256; ++v) FTable[i][j][v] = v * weight;
        }
    for (int j = 0; j < 3; ++j)
        FOffset[j] = std::llround(static_cast<double>(m.m[4][j]) * 255.0 * One) + (int64_t{1} << 31);
}

uint32_t MatrixPass::Pixel(uint32_t p) const {
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    uint32_t out = p & 0xFF000000u;
    for (int j = 0; j < 3; ++j) {
        const int64_t v = (FTable[0][j][r] + FTable[1][j][g] + FTable[2][j][b] + FOffset[j]) >> 32;
        const uint32_t level = v < 0 ? 0u : v > 255 ? 255u : static_cast<uint32_t>(v);
        out |= level << (16 - 8 * j);
    }
    return out;
}

void MatrixPass::Apply(uint32_t* pixels, size_t stride, int32_t w, int32_t h) const {
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < w; ++x) row[x] = Pixel(row[x]);
    }
}

uint32_t LowBluePixel(uint32_t p, int32_t filterAlpha, bool negative) {
    if (negative) p ^= 0x00FFFFFFu;
    const uint32_t keep = static_cast<uint32_t>((256 - filterAlpha) % 256);
    const uint32_t blue = ((p & 0xFF) * keep + 127) / 255;
    return (p & 0xFFFFFF00u) | blue;
}

void LowBluePass(uint32_t* pixels, size_t stride, int32_t w, int32_t h, int32_t filterAlpha, bool negative) {
    // One table for the blue byte: the pass is then a lookup per pixel.
    uint8_t blue[256];
    for (uint32_t v = 0; v < 256; ++v) blue[v] = static_cast<uint8_t>(LowBluePixel(v, filterAlpha, false));
    const uint32_t flip = negative ? 0x00FFFFFFu : 0u;
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = row[x] ^ flip;
            row[x] = (p & 0xFFFFFF00u) | blue[p & 0xFF];
        }
    }
}
