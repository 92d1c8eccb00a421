// The GDI renderer's own colour pass over captured pixels, in place: the colour matrix in fixed
// point, and the low-blue filter. Pixels are 32-bit words 0xAARRGGBB, as a 32-bit DIB holds
// them; the alpha byte is left as it is. No <windows.h>.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/ColorMatrix.h"

// A colour matrix made ready for bytes: each output channel is the sum of three table entries
// and an offset, in 2^-32 of a level, rounded to the nearest level and held to 0..255.
class MatrixPass {
public:
    explicit MatrixPass(const ColorMatrix& m);
    uint32_t Pixel(uint32_t p) const;
    // w x h pixels, rows `stride` words apart.
    void Apply(uint32_t* pixels, size_t stride, int32_t w, int32_t h) const;

private:
    int64_t FTable[3][3][256];  // [input R, G, B][output R, G, B][the input's byte]
    int64_t FOffset[3];         // the constant row, with the half level that rounds
};

// The low-blue filter after the negative, where chosen: red and green as they are, blue kept
// to (256 - filterAlpha) / 255 of itself, rounded to the nearest level.
uint32_t LowBluePixel(uint32_t p, int32_t filterAlpha, bool negative);
void LowBluePass(uint32_t* pixels, size_t stride, int32_t w, int32_t h, int32_t filterAlpha, bool negative);
