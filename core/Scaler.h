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
    Smooth,      // the cubic, each edge steepened by the zoom within its source pixels: text edges
                 // about a pixel wide, as text drawn large has them, without blocks or rings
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
};
