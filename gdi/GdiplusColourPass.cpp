// GDI+ colour matrices over the DIB buffers.
#include "gdi/GdiplusColourPass.h"

#include <cstring>

void GdiplusColourPass::Draw(int32_t w, int32_t h, const ColorMatrix& m) {
    if (w <= 0 || h <= 0) return;
    if (w > FCapture.Width()) w = FCapture.Width();
    if (h > FCapture.Height()) h = FCapture.Height();
    if (w != FWidth || h != FHeight || !FGraphics) {
        // A screen capture leaves the alpha byte 0: the pixels are read as opaque RGB.
        const INT stride = FCapture.Width() * 4;
        FGraphics.reset();
        FSource = std::make_unique<Gdiplus::Bitmap>(w, h, stride, PixelFormat32bppRGB,
                                                    reinterpret_cast<BYTE*>(FCapture.Bits()));
        FTarget = std::make_unique<Gdiplus::Bitmap>(w, h, FEffect.Width() * 4, PixelFormat32bppRGB,
                                                    reinterpret_cast<BYTE*>(FEffect.Bits()));
        FGraphics = std::make_unique<Gdiplus::Graphics>(FTarget.get());
        FGraphics->SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
        FWidth = w;
        FHeight = h;
    }
    if (!FMatrixSet || !(FMatrix == m)) {
        Gdiplus::ColorMatrix cm;
        static_assert(sizeof cm.m == sizeof m.m);
        std::memcpy(cm.m, m.m, sizeof m.m);
        FAttributes.SetColorMatrix(&cm, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
        FMatrix = m;
        FMatrixSet = true;
    }
    // The capture was written by GDI; make sure it is in memory before GDI+ reads it.
    GdiFlush();
    FGraphics->DrawImage(FSource.get(), Gdiplus::Rect(0, 0, w, h), 0, 0, w, h, Gdiplus::UnitPixel, &FAttributes);
    FGraphics->Flush(Gdiplus::FlushIntentionSync);
}
