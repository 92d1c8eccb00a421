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
