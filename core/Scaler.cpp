// The separable enlargement: weights per target column and row, source rows filtered along x
// once each (a few kept at a time), then the rows combined down.
#include "core/Scaler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int WeightBits = 14;
constexpr int ExtraBits = 6;  // kept after the first pass

// Each filter's reach, in source pixels either side, and its weight at a distance.
double Reach(ScaleFilter f) { return f == ScaleFilter::Bilinear ? 1.0 : 2.0; }

double Cubic(double d, double a) {
    d = std::fabs(d);
    if (d < 1) return ((a + 2) * d - (a + 3)) * d * d + 1;
    if (d < 2) return (((d - 5) * d + 8) * d - 4) * a;
    return 0;
}

double Weight(ScaleFilter f, double d) {
    switch (f) {
    case ScaleFilter::Bilinear: return std::max(0.0, 1.0 - std::fabs(d));
    case ScaleFilter::CatmullRom: return Cubic(d, -0.5);
    case ScaleFilter::Smooth: return Cubic(d, -0.5);
    }
    return 0;
}
}  // namespace

void Scaler::MakeTaps(Taps& taps, int32_t sourceLength, int32_t stretchLength, int32_t from, int32_t to,
                      ScaleFilter filter) {
    const double reach = Reach(filter);
    taps.Count = static_cast<int32_t>(2 * reach);
    const size_t n = to > from ? static_cast<size_t>(to - from) : 0;
    taps.First.assign(n, 0);
    taps.Weights.assign(n * static_cast<size_t>(taps.Count), 0);
    const double step = static_cast<double>(sourceLength) / stretchLength;
    for (int32_t t = from; t < to; ++t) {
        // The target pixel's centre, in source pixels (centres at whole numbers).
        const double u = (t + 0.5) * step - 0.5;
        const int32_t first = static_cast<int32_t>(std::floor(u)) - static_cast<int32_t>(reach) + 1;
        double w[8];
        double sum = 0;
        for (int32_t k = 0; k < taps.Count; ++k) sum += (w[k] = Weight(filter, u - (first + k)));
        int16_t* out = &taps.Weights[static_cast<size_t>(t - from) * static_cast<size_t>(taps.Count)];
        int32_t given = 0, largest = 0;
        for (int32_t k = 0; k < taps.Count; ++k) {
            out[k] = static_cast<int16_t>(std::lround(w[k] / sum * (1 << WeightBits)));
            given += out[k];
            if (std::fabs(w[k]) > std::fabs(w[largest])) largest = k;
        }
        out[largest] = static_cast<int16_t>(out[largest] + ((1 << WeightBits) - given));  // adding up exactly
        // Taps past an edge read the edge pixel: they are folded into it.
        for (int32_t k = 0; k < taps.Count; ++k) {
            const int32_t at = first + k;
            const int32_t held = std::clamp(at, 0, sourceLength - 1);
            if (held != at) {
                const int32_t into = held - first;
                out[into] = static_cast<int16_t>(out[into] + out[k]);
                out[k] = 0;
            }
        }
        taps.First[static_cast<size_t>(t - from)] = first;
    }
}

void Scaler::Scale(const PixelArea& source, int32_t w, int32_t h, const PixelArea& target, const SourceRect& stretch,
                   const MonitorRect& clip, ScaleFilter filter) {
    w = std::min(w, source.Width);
    h = std::min(h, source.Height);
    const int32_t sw = std::abs(stretch.Width), sh = std::abs(stretch.Height);
    if (w <= 0 || h <= 0 || sw == 0 || sh == 0) return;
    // The clip and the target, in positions along the stretch (0 at its start, mirrored or not).
    const bool flipX = stretch.Width < 0, flipY = stretch.Height < 0;
    const int32_t x0 = std::max({clip.Left, 0, flipX ? stretch.Left - sw + 1 : stretch.Left});
    const int32_t x1 = std::min({clip.Right, target.Width, flipX ? stretch.Left + 1 : stretch.Left + sw});
    const int32_t y0 = std::max({clip.Top, 0, flipY ? stretch.Top - sh + 1 : stretch.Top});
    const int32_t y1 = std::min({clip.Bottom, target.Height, flipY ? stretch.Top + 1 : stretch.Top + sh});
    if (x0 >= x1 || y0 >= y1) return;
    const int32_t tx0 = flipX ? stretch.Left - (x1 - 1) : x0 - stretch.Left, tx1 = tx0 + (x1 - x0);
    const int32_t ty0 = flipY ? stretch.Top - (y1 - 1) : y0 - stretch.Top, ty1 = ty0 + (y1 - y0);
    MakeTaps(FColumns, w, sw, tx0, tx1, filter);
    MakeTaps(FRows, h, sh, ty0, ty1, filter);

    const size_t cols = static_cast<size_t>(tx1 - tx0);
    const int32_t slots = FRows.Count;
    FRowCache.resize(cols * 3 * static_cast<size_t>(slots));
    FCachedRow.assign(static_cast<size_t>(slots), -1);
    // A source row filtered along x into its cache slot (rows are asked for in rising order).
    auto filtered = [&](int32_t row) -> const int16_t* {
        const size_t slot = static_cast<size_t>(row % slots);
        int16_t* out = &FRowCache[slot * cols * 3];
        if (FCachedRow[slot] == row) return out;
        FCachedRow[slot] = row;
        const uint32_t* in = source.Bits + static_cast<size_t>(row) * source.Stride;
        const int32_t count = FColumns.Count;
        for (size_t c = 0; c < cols; ++c) {
            const int16_t* wt = &FColumns.Weights[c * static_cast<size_t>(count)];
            const int32_t first = FColumns.First[c];
            int32_t r = 0, g = 0, b = 0;
            for (int32_t k = 0; k < count; ++k) {
                if (wt[k] == 0) continue;
                const uint32_t p = in[std::clamp(first + k, 0, w - 1)];
                r += wt[k] * static_cast<int32_t>((p >> 16) & 0xFF);
                g += wt[k] * static_cast<int32_t>((p >> 8) & 0xFF);
                b += wt[k] * static_cast<int32_t>(p & 0xFF);
            }
            constexpr int shift = WeightBits - ExtraBits, half = 1 << (shift - 1);
            out[3 * c] = static_cast<int16_t>((r + half) >> shift);
            out[3 * c + 1] = static_cast<int16_t>((g + half) >> shift);
            out[3 * c + 2] = static_cast<int16_t>((b + half) >> shift);
        }
        return out;
    };
    auto level = [](int32_t v) -> uint32_t {
        constexpr int shift = WeightBits + ExtraBits;
        v = (v + (1 << (shift - 1))) >> shift;
        return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    // Smooth: each channel steepened about the middle of the range of the four source pixels
    // around the point, by the zoom, and held to that range: an edge becomes about one target
    // pixel wide, as in text drawn large, and nothing rings. In 2^-8.
    const bool steepen = filter == ScaleFilter::Smooth;
    const int32_t steep = std::max(256, static_cast<int32_t>(std::lround(256.0 * sw / w)));
    std::vector<int32_t> nearX(steepen ? cols : 0);
    for (size_t c = 0; c < nearX.size(); ++c)
        nearX[c] = std::clamp(static_cast<int32_t>(std::floor((tx0 + static_cast<int32_t>(c) + 0.5) * w / sw - 0.5)), 0, w - 1);
    for (int32_t ty = ty0; ty < ty1; ++ty) {
        const size_t r = static_cast<size_t>(ty - ty0);
        const int32_t ny = std::clamp(static_cast<int32_t>(std::floor((ty + 0.5) * h / sh - 0.5)), 0, h - 1);
        const int32_t ny1 = std::min(ny + 1, h - 1);
        const uint32_t* up = source.Bits + static_cast<size_t>(ny) * source.Stride;
        const uint32_t* down = source.Bits + static_cast<size_t>(ny1) * source.Stride;
        const int16_t* wt = &FRows.Weights[r * static_cast<size_t>(slots)];
        const int32_t first = FRows.First[r];
        const int16_t* rows[8];
        for (int32_t k = 0; k < slots; ++k) rows[k] = wt[k] != 0 ? filtered(std::clamp(first + k, 0, h - 1)) : nullptr;
        const int32_t y = flipY ? stretch.Top - ty : stretch.Top + ty;
        uint32_t* out = target.Bits + static_cast<size_t>(y) * target.Stride;
        for (size_t c = 0; c < cols; ++c) {
            int32_t rr = 0, gg = 0, bb = 0;
            for (int32_t k = 0; k < slots; ++k) {
                if (!rows[k]) continue;
                rr += wt[k] * rows[k][3 * c];
                gg += wt[k] * rows[k][3 * c + 1];
                bb += wt[k] * rows[k][3 * c + 2];
            }
            const int32_t tx = tx0 + static_cast<int32_t>(c);
            const int32_t x = flipX ? stretch.Left - tx : stretch.Left + tx;
            uint32_t lv[3] = {level(rr), level(gg), level(bb)};
            if (steepen) {
                const int32_t nx = nearX[c], nx1 = std::min(nx + 1, w - 1);
                const uint32_t p0 = up[nx], p1 = up[nx1], p2 = down[nx], p3 = down[nx1];
                for (int ch = 0; ch < 3; ++ch) {
                    const int shift = 16 - 8 * ch;
                    const int32_t a0 = (p0 >> shift) & 0xFF, a1 = (p1 >> shift) & 0xFF, a2 = (p2 >> shift) & 0xFF,
                                  a3 = (p3 >> shift) & 0xFF;
                    const int32_t lo = std::min(std::min(a0, a1), std::min(a2, a3));
                    const int32_t hi = std::max(std::max(a0, a1), std::max(a2, a3));
                    const int32_t v = static_cast<int32_t>(lv[ch]);
                    const int32_t steeper = ((lo + hi) * 256 + (2 * v - lo - hi) * steep + 256) >> 9;
                    lv[ch] = static_cast<uint32_t>(std::clamp(steeper, lo, hi));
                }
            }
            out[x] = 0xFF000000u | lv[0] << 16 | lv[1] << 8 | lv[2];
        }
    }
}
