// Enlarging pixels with a filter, in place of the plain stretch that repeats every pixel:
// 32-bit words 0xAARRGGBB as a 32-bit DIB holds them; the result is opaque. Separable, in
// fixed point. No <windows.h>.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/MagGeometry.h"
#include "core/MonitorRect.h"

enum class ScaleFilter : uint8_t {
    Bilinear,    // the tent
    CatmullRom,  // the cubic through the samples
    Smooth,      // the tent, each edge steepened by the zoom within its four source pixels: text
                 // edges about a pixel wide, as text drawn large has them, without blocks or rings
};

struct PixelArea {
    uint32_t* Bits = nullptr;
    size_t Stride = 0;  // words from one row to the next
    int32_t Width = 0, Height = 0;
};

class Scaler {
public:
    // The source's w x h pixels drawn over the stretch rectangle of the target, as a stretch
    // draws them (a negative extent counts from the far edge and mirrors that axis), only where
    // the target's clip rectangle lies; the target's other pixels stay.
    void Scale(const PixelArea& source, int32_t w, int32_t h, const PixelArea& target, const SourceRect& stretch,
               const MonitorRect& clip, ScaleFilter filter);

private:
    // Where the stretch meets the clip and the target, in target pixels and in positions along
    // the stretch (0 at its start, mirrored or not).
    struct Reach {
        int32_t X0, X1, Y0, Y1;  // target pixels
        int32_t T0, U0;          // the positions of X0 and Y0 along the stretch
        bool FlipX, FlipY;
        bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
    };
    static Reach ReachOf(const PixelArea& target, const SourceRect& stretch, const MonitorRect& clip);
    void ScaleSmooth(const PixelArea& source, int32_t w, int32_t h, const PixelArea& target, const SourceRect& stretch,
                     const Reach& r);

    // One axis: per target pixel along it, the first source pixel and its weights.
    struct Taps {
        int32_t Count = 0;             // taps per target pixel
        std::vector<int32_t> First;    // the first source pixel of each target pixel
        std::vector<int16_t> Weights;  // Count per target pixel, in 2^-14, adding up to 2^14
    };
    static void MakeTaps(Taps& taps, int32_t sourceLength, int32_t stretchLength, int32_t from, int32_t to,
                         ScaleFilter filter);

    Taps FColumns, FRows;
    std::vector<int16_t> FRowCache;  // source rows filtered along x: 3 channels per target column
    std::vector<int32_t> FCachedRow; // which source row each cache slot holds
    // The smooth path: per target column its two source pixels and the share of the second,
    // and per pair of source rows the top and bottom mixes and the four pixels' least and
    // greatest level, 4 channels per column.
    std::vector<int32_t> FLeft, FRight;
    std::vector<int16_t> FShare, FTop, FBottom, FLow, FHigh;
};

// The smooth path's arithmetic for one channel, the target pixel between the source levels
// a b (top) and c d (bottom), shares fx and fy of 128, steepened by the zoom `steep` (512 per
// whole zoom): what the vector code computes, lane by lane.
int32_t SmoothLevel(int32_t a, int32_t b, int32_t c, int32_t d, int32_t fx, int32_t fy, int32_t steep);
