// The effect table, the negative and the filter columns.
#include "core/ColorMatrix.h"

namespace {
// The upper-left 3x3 block of each effect; the rest of every effect matrix is the identity.
constexpr float Effects[7][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  // G-R-B
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  // R-B-G
    {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  // B-G-R
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  // G-B-R
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  // B-R-G
    {{0.3f, 0.3f, 0.3f}, {0.6f, 0.6f, 0.6f}, {0.1f, 0.1f, 0.1f}},  // grayscale
};

void ScaleColumn(ColorMatrix& c, int column, double factor) {
    for (auto& row : c.m) row[column] = static_cast<float>(static_cast<double>(row[column]) * factor);
}
void ClearColumn(ColorMatrix& c, int column) {
    for (auto& row : c.m) row[column] = 0.0f;
}
}  // namespace

ColorMatrix IdentityMatrix() {
    ColorMatrix c{};
    for (int i = 0; i < 5; ++i) c.m[i][i] = 1.0f;
    return c;
}

ColorMatrix EffectMatrix(int32_t effect) {
    ColorMatrix c = IdentityMatrix();
    if (effect < 0 || effect > 6) return c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.m[i][j] = Effects[effect][i][j];
    return c;
}

ColorMatrix ComposeColorMatrix(int32_t effect, bool negative, int32_t filter) {
    ColorMatrix c = EffectMatrix(effect);
    if (negative) {
        // Each colour output becomes 1 minus the effect's output.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c.m[i][j] = -c.m[i][j];
        c.m[4][0] = c.m[4][1] = c.m[4][2] = 1.0f;
    }
    static constexpr double LowBlue[7] = {1.0, 0.97, 0.95, 0.9, 0.85, 0.8, 0.75};
    switch (filter) {
    case 1: case 2: case 3: case 4: case 5: case 6: ScaleColumn(c, 2, LowBlue[filter]); break;
    case 7: ClearColumn(c, 2); break;                     // yellow
    case 8: ClearColumn(c, 1); break;                     // violet
    case 9: ClearColumn(c, 0); break;                     // cyan
    case 10: ClearColumn(c, 0); ClearColumn(c, 1); break;  // blue
    case 11: ClearColumn(c, 0); ClearColumn(c, 2); break;  // green
    case 12: ClearColumn(c, 1); ClearColumn(c, 2); break;  // red
    default: break;
    }
    return c;
}

GdiTint GdiTintFor(int32_t filter) {
    // 255 x 3, 5, 10, 15, 20 and 25 %, each to the nearest integer.
    static constexpr int32_t Alpha[7] = {0, 8, 13, 26, 38, 51, 64};
    static constexpr uint32_t Tint[13] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                          0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFF0000, 0x00FF00, 0x0000FF};
    if (filter < 0 || filter > 12) return {0xFFFFFF, 0};
    return {Tint[filter], filter <= 6 ? Alpha[filter] : 0};
}

void ApplyColorMatrix(const ColorMatrix& m, const float in[4], float out[4]) {
    for (int j = 0; j < 4; ++j) {
        float v = m.m[4][j];
        for (int i = 0; i < 4; ++i) v += in[i] * m.m[i][j];
        out[j] = v;
    }
}

ColorMatrix AdjustmentMatrix(int32_t brightness, int32_t contrast, bool invertLightness) {
    const double c = contrast / 100.0, b = (brightness - 100) / 100.0;
    ColorMatrix m = IdentityMatrix();
    for (int j = 0; j < 3; ++j) {
        m.m[j][j] = static_cast<float>(c);
        m.m[4][j] = static_cast<float>(0.5 * (1.0 - c) + (invertLightness ? 0.0 : b));
    }
    if (!invertLightness) return m;
    // The hue turned by 180 degrees (cos -1, sin 0), written for a column vector: rows are the
    // outputs. Its rows add up to 1, so greys stay grey and white stays white.
    static constexpr double Turn[3][3] = {
        {0.213 - 0.787, 0.715 + 0.715, 0.072 + 0.072},
        {0.213 + 0.213, 0.715 - 0.285, 0.072 + 0.072},
        {0.213 + 0.213, 0.715 + 0.715, 0.072 - 0.928},
    };
    // v'' = 1 - Turn v': the inversion's output is turned; the brightness is added after it, to
    // the picture as it is seen.
    ColorMatrix invert = IdentityMatrix();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) invert.m[i][j] = static_cast<float>(-Turn[j][i]);
        invert.m[4][i] = static_cast<float>(1.0 + b);
    }
    return ThenApply(m, invert);
}

ColorMatrix ThenApply(const ColorMatrix& a, const ColorMatrix& b) {
    ColorMatrix c{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            double v = 0;
            for (int k = 0; k < 5; ++k) v += static_cast<double>(a.m[i][k]) * static_cast<double>(b.m[k][j]);
            c.m[i][j] = static_cast<float>(v);
        }
    return c;
}

bool IsIdentity(const ColorMatrix& m) { return m == IdentityMatrix(); }

ColorMatrix PictureColorMatrix(int32_t effect, bool negative, int32_t filter, int32_t brightness, int32_t contrast,
                               bool invertLightness) {
    const ColorMatrix choice = ComposeColorMatrix(effect, negative, filter);
    const ColorMatrix adjust = AdjustmentMatrix(brightness, contrast, invertLightness);
    return IsIdentity(adjust) ? choice : ThenApply(choice, adjust);
}
