// Colour matrices for the picture, and the tint values of the GDI renderer. A matrix is 5x5
// floats applied to the row vector [R G B A 1]: row = input channel, column = output
// channel, row 4 = constant offsets. No <windows.h>.
#pragma once
#include <cstdint>

struct ColorMatrix {
    float m[5][5];
    bool operator==(const ColorMatrix&) const = default;
};

ColorMatrix IdentityMatrix();
// The effect's matrix: 0 none, 1..5 channel permutations, 6 grayscale; others are the identity.
ColorMatrix EffectMatrix(int32_t effect);
// Effect, then negative, then filter: the whole colour state as one matrix.
ColorMatrix ComposeColorMatrix(int32_t effect, bool negative, int32_t filter);

// The picture's adjustments after the colour choice, per channel v in 0..1: contrast c (per
// cent) v' = c (v - 0.5) + 0.5, then, where asked, the lightness inverted with the hues kept (the
// colour inverted and its hue turned by 180 degrees, as the W3C filter effects' hue-rotate
// matrix turns it), then brightness b (per cent) v' = v + (b - 100) / 100: brightness acts on
// the picture as the user sees it, inverted or not (contrast and the inversion commute). Values
// are held to 0..1 once, by whoever applies the matrix.
ColorMatrix AdjustmentMatrix(int32_t brightness, int32_t contrast, bool invertLightness);
// a, then b.
ColorMatrix ThenApply(const ColorMatrix& a, const ColorMatrix& b);
bool IsIdentity(const ColorMatrix& m);
// The colour choice, then the adjustments: what the picture's colours go through.
ColorMatrix PictureColorMatrix(int32_t effect, bool negative, int32_t filter, int32_t brightness, int32_t contrast,
                               bool invertLightness);

// What the GDI renderer applies for a filter: a tint to AND with, or a low-blue strength.
struct GdiTint {
    uint32_t MagColor;    // 0x00BBGGRR, white means no tint
    int32_t FilterAlpha;  // 0, or 8..64 for the low-blue filters
    bool operator==(const GdiTint&) const = default;
};
GdiTint GdiTintFor(int32_t filter);

// [R G B A 1] x M, channels in 0..1; for tests and for the stand-in magnifier.
void ApplyColorMatrix(const ColorMatrix& m, const float in[4], float out[4]);
