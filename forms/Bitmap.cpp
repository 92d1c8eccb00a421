// DIB sections with their own memory DC.
#include "forms/Bitmap.h"

#include "forms/SystemEntries.h"

TBitmap32::TBitmap32(int32_t width, int32_t height) : FWidth(width), FHeight(height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    FBitmap.Reset(System().CreateDIBSection(FDC.Get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!FBitmap) bits = nullptr;
    FBits = static_cast<uint32_t*>(bits);
    FOldBitmap = SelectObject(FDC.Get(), FBitmap.Get());
    FOldBrush = SelectObject(FDC.Get(), GetStockObject(DC_BRUSH));
    FCanvas.SetHandle(FDC.Get());
    SetBrushColor(0xFFFFFF);
}

TBitmap32::~TBitmap32() {
    // The DC gets its own objects back before the bitmap is deleted.
    SelectObject(FDC.Get(), FOldBrush);
    SelectObject(FDC.Get(), FOldBitmap);
}

void TBitmap32::SetBrushColor(COLORREF c) {
    FCanvas.Brush.Color = c;
    SetDCBrushColor(FDC.Get(), c);
}
