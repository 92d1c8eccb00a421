// The separable enlargement: weights per target column and row, source rows filtered along x
// once each (a few kept at a time), then the rows combined down.
#include "core/Scaler.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace {
constexpr int WeightBits = 14;
constexpr int ExtraBits = 6;  // kept after the first pass

// Each filter's reach, in source pixels either side, and its weight at a distance.
double Support(ScaleFilter f) { return f == ScaleFilter::CatmullRom ? 2.0 : 1.0; }

double Cubic(double d, double a) {
    d = std::fabs(d);
    if (d < 1) return ((a + 2) * d - (a + 3)) * d * d + 1;
    if (d < 2) return (((d - 5) * d + 8) * d - 4) * a;
    return 0;
}

double Weight(ScaleFilter f, double d) {
    switch (f) {
    case ScaleFilter::Bilinear:
    case ScaleFilter::Smooth: return std::max(0.0, 1.0 - std::fabs(d));  // the smooth path has its own code
    case ScaleFilter::CatmullRom: return Cubic(d, -0.5);
    }
    return 0;
}
}  // namespace

void Scaler::MakeTaps(Taps& taps, int32_t sourceLength, int32_t stretchLength, int32_t from, int32_t to,
                      ScaleFilter filter) {
    const double reach = Support(filter);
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
    const Reach reach = ReachOf(target, stretch, clip);
    if (reach.Empty()) return;
    if (filter == ScaleFilter::Smooth) return ScaleSmooth(source, w, h, target, stretch, reach);
    const bool flipX = reach.FlipX, flipY = reach.FlipY;
    const int32_t tx0 = reach.T0, tx1 = tx0 + (reach.X1 - reach.X0);
    const int32_t ty0 = reach.U0, ty1 = ty0 + (reach.Y1 - reach.Y0);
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
    for (int32_t ty = ty0; ty < ty1; ++ty) {
        const size_t r = static_cast<size_t>(ty - ty0);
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
            out[x] = 0xFF000000u | level(rr) << 16 | level(gg) << 8 | level(bb);
        }
    }
}

Scaler::Reach Scaler::ReachOf(const PixelArea& target, const SourceRect& stretch, const MonitorRect& clip) {
    const int32_t sw = std::abs(stretch.Width), sh = std::abs(stretch.Height);
    Reach r{};
    r.FlipX = stretch.Width < 0;
    r.FlipY = stretch.Height < 0;
    r.X0 = std::max({clip.Left, 0, r.FlipX ? stretch.Left - sw + 1 : stretch.Left});
    r.X1 = std::min({clip.Right, target.Width, r.FlipX ? stretch.Left + 1 : stretch.Left + sw});
    r.Y0 = std::max({clip.Top, 0, r.FlipY ? stretch.Top - sh + 1 : stretch.Top});
    r.Y1 = std::min({clip.Bottom, target.Height, r.FlipY ? stretch.Top + 1 : stretch.Top + sh});
    r.T0 = r.FlipX ? stretch.Left - (r.X1 - 1) : r.X0 - stretch.Left;
    r.U0 = r.FlipY ? stretch.Top - (r.Y1 - 1) : r.Y0 - stretch.Top;
    return r;
}

namespace {
constexpr int ShareBits = 7;  // shares of 128: a difference times a share fits 16 bits

// A position along the stretch's axis as its source pixel and the share of the next one.
void Between(int32_t t, int32_t sourceLength, int32_t stretchLength, int32_t& first, int32_t& second, int16_t& share) {
    const double u = (t + 0.5) * sourceLength / stretchLength - 0.5;
    const double f = std::floor(u);
    first = std::clamp(static_cast<int32_t>(f), 0, sourceLength - 1);
    second = std::min(first + 1, sourceLength - 1);
    share = u < 0 ? 0 : static_cast<int16_t>(std::lround((u - f) * (1 << ShareBits)));
    if (share == (1 << ShareBits)) {  // rounded up to the next pixel whole
        first = second;
        share = 0;
    }
}

int32_t Mix(int32_t a, int32_t b, int32_t share) { return a + (((b - a) * share) >> ShareBits); }
int32_t Steepened(int32_t v, int32_t lo, int32_t hi, int32_t steep) {
    // v + (v - mid) x (zoom - 1), held to the range (at a zoom of 1, v itself); the product's
    // high half, as the vector code has it.
    const int32_t e = ((2 * v - lo - hi) * 64 * (steep - 512)) >> 16;
    return std::clamp(v + e, lo, hi);
}
}  // namespace

int32_t SmoothLevel(int32_t a, int32_t b, int32_t c, int32_t d, int32_t fx, int32_t fy, int32_t steep) {
    const int32_t v = Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
    return Steepened(v, std::min(std::min(a, b), std::min(c, d)), std::max(std::max(a, b), std::max(c, d)), steep);
}

void Scaler::ScaleSmooth(const PixelArea& source, int32_t w, int32_t h, const PixelArea& target,
                         const SourceRect& stretch, const Reach& r) {
    const int32_t sw = std::abs(stretch.Width), sh = std::abs(stretch.Height);
    const size_t cols = static_cast<size_t>(r.X1 - r.X0), lanes = 4 * cols;
    // Per target column, in the target's order (a mirror reads the source backwards).
    FLeft.resize(cols);
    FRight.resize(cols);
    FShare.resize(cols);
    for (size_t c = 0; c < cols; ++c) {
        const int32_t t = r.FlipX ? r.T0 + static_cast<int32_t>(cols - 1 - c) : r.T0 + static_cast<int32_t>(c);
        Between(t, w, sw, FLeft[c], FRight[c], FShare[c]);
    }
    // Rounded up to whole lanes of eight, so that the vector loop needs no tail.
    const size_t padded = (lanes + 7) & ~size_t{7};
    FTop.assign(padded, 0);
    FBottom.assign(padded, 0);
    FLow.assign(padded, 0);
    FHigh.assign(padded, 0);
    // The zoom in 512ths, at most a zoom of 64.
    const int32_t steep = std::clamp(static_cast<int32_t>(std::lround(512.0 * sw / w)), 512, 32767 + 512);
    const __m128i steepV = _mm_set1_epi16(static_cast<int16_t>(steep - 512));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int32_t pairTop = -1, pairBottom = -1;
    for (int32_t y = r.Y0; y < r.Y1; ++y) {
        const int32_t u = r.FlipY ? r.U0 + (r.Y1 - 1 - y) : r.U0 + (y - r.Y0);
        int32_t top = 0, bottom = 0;
        int16_t fy = 0;
        Between(u, h, sh, top, bottom, fy);
        if (top != pairTop || bottom != pairBottom) {
            // A new pair of source rows: each column's mixes along x and its four pixels' range.
            pairTop = top;
            pairBottom = bottom;
            const uint32_t* up = source.Bits + static_cast<size_t>(top) * source.Stride;
            const uint32_t* down = source.Bits + static_cast<size_t>(bottom) * source.Stride;
            const __m128i zero = _mm_setzero_si128();
            // Neighbouring columns of an enlargement share their source pixels: read and
            // ranged once, mixed with each column's own share.
            int32_t lastLeft = -1, lastRight = -1;
            __m128i left = zero, right = zero, lo = zero, hi = zero;
            for (size_t c = 0; c < cols; ++c) {
                if (FLeft[c] != lastLeft || FRight[c] != lastRight) {
                    lastLeft = FLeft[c];
                    lastRight = FRight[c];
                    // The four pixels as bytes [a b c d]: a b the top row's pair, c d the bottom's.
                    const __m128i ab = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(up[lastLeft])),
                                                          _mm_cvtsi32_si128(static_cast<int>(up[lastRight])));
                    const __m128i cd = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(down[lastLeft])),
                                                          _mm_cvtsi32_si128(static_cast<int>(down[lastRight])));
                    const __m128i four = _mm_unpacklo_epi64(ab, cd);
                    // Least and greatest of the four, in every pixel's place, in 16-bit lanes.
                    __m128i least = _mm_min_epu8(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 3, 0, 1)));
                    least = _mm_min_epu8(least, _mm_shuffle_epi32(least, _MM_SHUFFLE(1, 0, 3, 2)));
                    __m128i most = _mm_max_epu8(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 3, 0, 1)));
                    most = _mm_max_epu8(most, _mm_shuffle_epi32(most, _MM_SHUFFLE(1, 0, 3, 2)));
                    lo = _mm_unpacklo_epi8(least, zero);
                    hi = _mm_unpacklo_epi8(most, zero);
                    // [a c] and [b d] in 16-bit lanes.
                    const __m128i abWide = _mm_unpacklo_epi8(four, zero), cdWide = _mm_unpackhi_epi8(four, zero);
                    left = _mm_unpacklo_epi64(abWide, cdWide);
                    right = _mm_unpackhi_epi64(abWide, cdWide);
                }
                // Mixed along x: [top bottom].
                const __m128i mixed = _mm_add_epi16(
                    left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), _mm_set1_epi16(FShare[c])), ShareBits));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(&FTop[4 * c]), mixed);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(&FBottom[4 * c]), _mm_unpackhi_epi64(mixed, mixed));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(&FLow[4 * c]), lo);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(&FHigh[4 * c]), hi);
            }
        }
        // Down between the two rows and steepened, two pixels (eight lanes) at a time.
        uint32_t* out = target.Bits + static_cast<size_t>(y) * target.Stride + r.X0;
        const __m128i share = _mm_set1_epi16(fy);
        for (size_t i = 0; i < padded; i += 8) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&FTop[i]));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&FBottom[i]));
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&FLow[i]));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&FHigh[i]));
            const __m128i v = _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), share), ShareBits));
            const __m128i sum = _mm_add_epi16(lo, hi);
            const __m128i spread = _mm_slli_epi16(_mm_sub_epi16(_mm_add_epi16(v, v), sum), 6);
            const __m128i steeper = _mm_add_epi16(v, _mm_mulhi_epi16(spread, steepV));
            const __m128i held = _mm_max_epi16(_mm_min_epi16(steeper, hi), lo);
            const __m128i bytes = _mm_or_si128(_mm_packus_epi16(held, held), alpha);
            if (i + 8 <= lanes)
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i / 4), bytes);
            else
                out[i / 4] = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));  // the odd last pixel
        }
    }
}
