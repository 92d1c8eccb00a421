// The GDI renderer: screen-sized buffers, one frame per tick (capture, cursor, colour,
// enlarge, frame) and its presentation as the picture of the layered lens window.
#include <algorithm>

#include "gdi/GdiRenderer.h"

#include "forms/Handles.h"
#include "gdi/GdiplusFrame.h"
#include "gdi/LensFrame.h"
#include "magapi/ColorMatrix.h"
#include "magapi/MagGeometry.h"

namespace {
constexpr DWORD PSna = 0x0030032A;  // brush AND NOT source
DWORD CaptureRopFor(COLORREF tint, bool negative) {
    if (tint == 0xFFFFFF) return negative ? NOTSRCCOPY : SRCCOPY;
    return negative ? PSna : MERGECOPY;
}

BYTE BlendAlpha(int32_t filterAlpha) { return static_cast<BYTE>((256 - filterAlpha) % 256); }

void AlphaOver(TBitmap32& dst, TBitmap32& src, int32_t w, int32_t h, int32_t filterAlpha) {
    BLENDFUNCTION bf{AC_SRC_OVER, 0, BlendAlpha(filterAlpha), 0};
    (void)AlphaBlend(dst.DC(), 0, 0, w, h, src.DC(), 0, 0, w, h, bf);
}

// Sets the alpha byte of the top-left w x h pixels. The picture is handed over as opaque,
// but Wine still reads the alpha byte (which captures and GDI drawing leave 0) and would show
// a fully transparent lens; Windows ignores it.
void MakeOpaque(TBitmap32& b, int32_t w, int32_t h) {
    GdiFlush();
    w = std::min(w, b.Width());
    h = std::min(h, b.Height());
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* row = b.Bits() + static_cast<size_t>(y) * static_cast<size_t>(b.Width());
        for (int32_t x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
}

// The pointer as it is shown now: its handle, hot spot and own size. Large pointers (an
// accessibility setting) keep their size in the picture.
struct PointerShape {
    HCURSOR Handle = nullptr;
    int32_t HotX = 0, HotY = 0, Width = 0, Height = 0;
};
bool ShownPointer(PointerShape& shape) {
    CURSORINFO ci{};
    ci.cbSize = sizeof ci;
    if (!GetCursorInfo(&ci) || ci.flags != CURSOR_SHOWING || !ci.hCursor) return false;
    ICONINFO ii{};
    if (!GetIconInfo(ci.hCursor, &ii)) return false;
    // GetIconInfo hands us its bitmaps to delete.
    GdiObject<HBITMAP> mask(ii.hbmMask), color(ii.hbmColor);
    BITMAP bm{};
    if (!GetObjectW(color ? color.Get() : mask.Get(), sizeof bm, &bm)) return false;
    shape.Handle = ci.hCursor;
    shape.HotX = static_cast<int32_t>(ii.xHotspot);
    shape.HotY = static_cast<int32_t>(ii.yHotspot);
    shape.Width = bm.bmWidth;
    // A monochrome pointer's mask holds the AND and the XOR halves one above the other.
    shape.Height = color ? bm.bmHeight : bm.bmHeight / 2;
    return true;
}

// Draws the pointer at its own size into a DC so that its hot spot lands at (x, y).
void DrawPointer(HDC dc, const PointerShape& shape, int32_t x, int32_t y) {
    (void)DrawIconEx(dc, x - shape.HotX, y - shape.HotY, shape.Handle, 0, 0, 0, nullptr, DI_NORMAL);
}

void DrawCursorAt(HDC dc, int32_t x, int32_t y) {
    PointerShape shape;
    if (ShownPointer(shape)) DrawPointer(dc, shape, x, y);
}
}  // namespace

GdiRenderer::GdiRenderer() = default;
GdiRenderer::~GdiRenderer() { Finish(); }

void GdiRenderer::Start(int32_t displayWidth, int32_t displayHeight) {
    FPicture = std::make_unique<TBitmap32>(displayWidth, displayHeight);
    FEffect = std::make_unique<TBitmap32>(displayWidth, displayHeight);
    FPointerPatch = std::make_unique<TBitmap32>(256, 256);
    FGdiplus = std::make_unique<GdiplusFrame>(*FPicture, *FEffect);
}

void GdiRenderer::Finish() {
    // The GDI+ objects wrap the buffers' memory: they go first.
    FGdiplus.reset();
    FPicture.reset();
    FEffect.reset();
    FPointerPatch.reset();
}

namespace {
// What every windowed GDI frame shares once the colour-processed capture is in the effect
// buffer: the enlarging stretch (mirrored if asked) into the capture buffer, then the frame.
struct Stretch {
    int32_t DestLeft, DestTop, DestWidth, DestHeight;
};
Stretch StretchFor(const LensState& s) {
    Stretch d{s.BorderWide, s.BorderWide, s.SrcSpanX, s.SrcSpanY};
    if (s.MirrorVertical) {
        d.DestLeft = s.BorderWide + s.ViewWidth - 1;
        d.DestWidth = -s.SrcSpanX;
    }
    if (s.MirrorHorizontal) {
        d.DestTop = s.BorderWide + s.ViewHeight - 1;
        d.DestHeight = -s.SrcSpanY;
    }
    return d;
}
}  // namespace

// Colour processing of the capture in CaptureBitmap (left top) into EffectBitmap, for the
// colour-matrix and low-blue paths; the raster path captures and colours in one blit instead.
// Returns false when the frame belongs to the raster path.
static bool ColourFromCapture(const LensState& s, TBitmap32& capture, TBitmap32& effect, GdiplusFrame& gp) {
    const int32_t w = s.SrcWidth, h = s.SrcHeight;
    if (s.ColorEffect != 0) {
        gp.Draw(w, h, ComposeColorMatrix(s.ColorEffect, s.ColorNegative, s.ColorFilter));
        return true;
    }
    if (s.FilterAlpha > 0) {
        if (s.ColorNegative) BitBlt(capture.DC(), 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
        // A copy without its blue channel, then the capture over it at a constant alpha:
        // blue keeps (256 - FilterAlpha) / 255 of its value.
        effect.SetBrushColor(0x00FFFF);
        BitBlt(effect.DC(), 0, 0, w, h, capture.DC(), 0, 0, MERGECOPY);
        AlphaOver(effect, capture, w, h, s.FilterAlpha);
        return true;
    }
    return false;
}

void GdiRenderer::EnlargeAndFrame(const LensState& s, HPEN dashPen) {
    // The colour-processed capture, enlarged (and mirrored) into the picture, then the frame.
    const Stretch d = StretchFor(s);
    StretchBlt(FPicture->DC(), d.DestLeft, d.DestTop, d.DestWidth, d.DestHeight, FEffect->DC(), 0, 0, s.SrcWidth,
               s.SrcHeight, SRCCOPY);
    DrawLensFrame(FPicture->DC(), s, dashPen);
}

void GdiRenderer::RenderWindowed(LensState& Lens, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight,
                                 HPEN dashPen) {
    FollowCursor(Lens, x, y, screenWidth, screenHeight);
    const int32_t l = Lens.SrcLeft, t = Lens.SrcTop, w = Lens.SrcWidth, h = Lens.SrcHeight;
    const bool raster = Lens.ColorEffect == 0 && Lens.FilterAlpha == 0;
    {
        WindowDC screen(GetDesktopWindow());
        if (raster) {
            const DWORD rop = CaptureRopFor(Lens.MagColor, Lens.ColorNegative);
            FEffect->SetBrushColor(Lens.MagColor);
            BitBlt(FEffect->DC(), 0, 0, w, h, screen.Get(), l, t, rop);
        } else {
            BitBlt(FPicture->DC(), 0, 0, w, h, screen.Get(), l, t, SRCCOPY);
        }
    }
    if (raster) {
        PointerShape shape;
        if (Lens.CaptureCursor && ShownPointer(shape)) {
            // The capture is coloured already, so the pointer's own rectangle goes through the
            // same operation on a patch; pixels it does not cover come back unchanged.
            const DWORD rop = CaptureRopFor(Lens.MagColor, Lens.ColorNegative);
            const int32_t cw = std::min(shape.Width, FPointerPatch->Width());
            const int32_t ch = std::min(shape.Height, FPointerPatch->Height());
            const int32_t px = x - l - shape.HotX, py = y - t - shape.HotY;
            BitBlt(FPointerPatch->DC(), 0, 0, cw, ch, FEffect->DC(), px, py, rop);
            DrawPointer(FPointerPatch->DC(), shape, shape.HotX, shape.HotY);
            BitBlt(FEffect->DC(), px, py, cw, ch, FPointerPatch->DC(), 0, 0, rop);
        }
    } else {
        if (Lens.CaptureCursor) DrawCursorAt(FPicture->DC(), x - l, y - t);
        ColourFromCapture(Lens, *FPicture, *FEffect, *FGdiplus);
    }
    EnlargeAndFrame(Lens, dashPen);
}

void GdiRenderer::Present(const LensState& s, HWND lens) {
    MakeOpaque(*FPicture, s.FormWidth, s.FormHeight);
    POINT pos{s.FormLeft, s.FormTop}, src{0, 0};
    SIZE size{s.FormWidth, s.FormHeight};
    (void)UpdateLayeredWindow(lens, nullptr, &pos, &size, FPicture->DC(), &src, 0, nullptr, ULW_OPAQUE);
}

void GdiRenderer::RenderAbsoluteOutside(LensState& Lens, int32_t x, int32_t y, int32_t screenWidth,
                                        int32_t screenHeight, HPEN dashPen) {
    SourceAroundCursor(Lens, x, y, screenWidth, screenHeight);
    const int32_t l = Lens.SrcLeft, t = Lens.SrcTop, w = Lens.SrcWidth, h = Lens.SrcHeight;
    {
        WindowDC screen(GetDesktopWindow());
        BitBlt(FPicture->DC(), 0, 0, w, h, screen.Get(), l, t, SRCCOPY | CAPTUREBLT);
    }
    // The capture takes in layered windows, the lens too: its own picture area is blacked
    // out; the border stays.
    const int32_t bw = Lens.BorderWide;
    BitBlt(FPicture->DC(), Lens.FormLeft - l + bw, Lens.FormTop - t + bw, Lens.FormWidth - 2 * bw,
           Lens.FormHeight - 2 * bw, nullptr, 0, 0, BLACKNESS);
    if (Lens.CaptureCursor) DrawCursorAt(FPicture->DC(), x - l, y - t);
    if (!ColourFromCapture(Lens, *FPicture, *FEffect, *FGdiplus)) {
        FEffect->SetBrushColor(Lens.MagColor);
        BitBlt(FEffect->DC(), 0, 0, w, h, FPicture->DC(), 0, 0,
               CaptureRopFor(Lens.MagColor, Lens.ColorNegative));
    }
    EnlargeAndFrame(Lens, dashPen);
}

void GdiRenderer::RenderFullscreen(const LensState& Lens, POINT p, int32_t W, int32_t H, HWND lens) {
    const int32_t f = Lens.MagFactor;
    const int32_t l = p.x - p.x / f, t = p.y - p.y / f, w = W / f, h = H / f;
    if (Lens.FilterAlpha == 0) {
        FEffect->SetBrushColor(Lens.MagColor);
        {
            WindowDC screen(GetDesktopWindow());
            BitBlt(FEffect->DC(), 0, 0, w, h, screen.Get(), l, t, CaptureRopFor(Lens.MagColor, Lens.ColorNegative));
        }
    } else {
        {
            WindowDC screen(GetDesktopWindow());
            BitBlt(FPicture->DC(), 0, 0, w, h, screen.Get(), l, t, SRCCOPY);
        }
        if (Lens.ColorNegative) BitBlt(FPicture->DC(), 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
        FEffect->SetBrushColor(0x00FFFF);
        BitBlt(FEffect->DC(), 0, 0, w, h, FPicture->DC(), 0, 0, MERGECOPY);
        AlphaOver(*FEffect, *FPicture, w, h, Lens.FilterAlpha);
    }
    StretchBlt(FPicture->DC(), 0, 0, W, H, FEffect->DC(), 0, 0, w, h, SRCCOPY);
    MakeOpaque(*FPicture, W, H);
    SIZE size{W, H};
    POINT src{0, 0};
    (void)UpdateLayeredWindow(lens, nullptr, nullptr, &size, FPicture->DC(), &src, 0, nullptr, ULW_OPAQUE);
}
