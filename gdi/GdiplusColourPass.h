// The GDI+ side of the colour-matrix path: bitmaps that read and write the DIB buffers' own
// memory (no copy per picture), a graphics object on the effect buffer and the image
// attributes, all kept while the buffers live.
#pragma once
#include <memory>

#include "core/ColorMatrix.h"
#include "forms/Bitmap.h"
#include "forms/Gdiplus.h"

class GdiplusColourPass {
public:
    GdiplusColourPass(TBitmap32& capture, TBitmap32& effect) : FCapture(capture), FEffect(effect) {}

    // Draws the top-left w x h pixels of the capture through the matrix into the effect
    // buffer. The wrappers are remade only when the size changes.
    void Draw(int32_t w, int32_t h, const ColorMatrix& m);

private:
    TBitmap32& FCapture;
    TBitmap32& FEffect;
    int32_t FWidth = 0, FHeight = 0;
    std::unique_ptr<Gdiplus::Bitmap> FSource, FTarget;
    std::unique_ptr<Gdiplus::Graphics> FGraphics;
    Gdiplus::ImageAttributes FAttributes;
    ColorMatrix FMatrix{};
    bool FMatrixSet = false;
};
