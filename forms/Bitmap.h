// An off-screen picture: a 32-bpp top-down DIB section selected into a memory DC of its own.
// Pixels are read and written directly through Bits().
#pragma once
#include <cstdint>

#include "forms/Canvas.h"
#include "forms/Handles.h"

class TBitmap32 {
public:
    TBitmap32(int32_t width, int32_t height);
    ~TBitmap32();
    TBitmap32(const TBitmap32&) = delete;
    TBitmap32& operator=(const TBitmap32&) = delete;

    // False where the system could not make the bitmap (out of memory): nothing may be drawn.
    bool Valid() const { return FBits != nullptr; }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    HBITMAP Handle() const { return FBitmap.Get(); }
    HDC DC() const { return FDC.Get(); }
    // Row y starts at Bits() + y * Width(); each pixel is 0x00RRGGBB as the DIB stores it.
    uint32_t* Bits() const { return FBits; }
    uint32_t Pixel(int32_t x, int32_t y) const { return FBits[y * FWidth + x]; }
    // The canvas's brush colour is the DC's brush colour too, for raster operations with a
    // pattern.
    TCanvas& Canvas() { return FCanvas; }
    void SetBrushColor(COLORREF c);

private:
    int32_t FWidth, FHeight;
    MemoryDC FDC;
    GdiObject<HBITMAP> FBitmap;
    uint32_t* FBits = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    TCanvas FCanvas;
};
