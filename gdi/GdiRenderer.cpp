// The GDI renderer: screen-sized buffers, one frame per tick (capture, cursor, colour,
// enlarge, frame) and its presentation as the picture of the layered lens window.
#include "gdi/GdiRenderer.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "forms/Handles.h"
#include "gdi/GdiplusFrame.h"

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

// Sets the alpha byte of the top-left w x h pixels. The picture is handed over as opaque;
// Windows ignores its alpha byte then, but Wine still reads it (captures and GDI drawing leave
// it 0) and would show a fully transparent lens. Only there is the pass made.
void MakeOpaque(TBitmap32& b, int32_t w, int32_t h) {
    GdiFlush();
    w = std::min(w, b.Width());
    h = std::min(h, b.Height());
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* row = b.Bits() + static_cast<size_t>(y) * static_cast<size_t>(b.Width());
        for (int32_t x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
}
bool PresentationReadsAlpha() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Draws the pointer at its own size into a DC so that its hot spot lands at (x, y).
void DrawPointer(HDC dc, const PointerShape& shape, int32_t x, int32_t y) {
    (void)DrawIconEx(dc, x - shape.HotX, y - shape.HotY, shape.Handle, 0, 0, 0, nullptr, DI_NORMAL);
}
}  // namespace

bool PointerShapes::ShapeOf(HCURSOR pointer, PointerShape& shape) {
    if (!pointer) return false;
    if (pointer != FLast.Handle) {
        // Large pointers (an accessibility setting) keep their size in the picture: the size
        // and hot spot come from the pointer's bitmaps, once per shape.
        ICONINFO ii{};
        if (!GetIconInfo(pointer, &ii)) return false;
        // GetIconInfo hands us its bitmaps to delete.
        GdiObject<HBITMAP> mask(ii.hbmMask), color(ii.hbmColor);
        BITMAP bm{};
        if (!GetObjectW(color ? color.Get() : mask.Get(), sizeof bm, &bm)) return false;
        FLast.Handle = pointer;
        FLast.HotX = static_cast<int32_t>(ii.xHotspot);
        FLast.HotY = static_cast<int32_t>(ii.yHotspot);
        FLast.Width = bm.bmWidth;
        // A monochrome pointer's mask holds the AND and the XOR halves one above the other.
        FLast.Height = color ? bm.bmHeight : bm.bmHeight / 2;
    }
    shape = FLast;
    return true;
}

GdiRenderer::GdiRenderer() = default;
GdiRenderer::~GdiRenderer() { Finish(); }

bool GdiRenderer::Start(int32_t displayWidth, int32_t displayHeight) {
    try {
        FPicture = std::make_unique<TBitmap32>(displayWidth, displayHeight);
        FEffect = std::make_unique<TBitmap32>(displayWidth, displayHeight);
        FPointerPatch = std::make_unique<TBitmap32>(256, 256);
        if (!FPicture->Valid() || !FEffect->Valid() || !FPointerPatch->Valid()) {
            Finish();
            return false;
        }
        FGdiplus = std::make_unique<GdiplusFrame>(*FPicture, *FEffect);
        FLastCapture.reserve(static_cast<size_t>(displayWidth) * static_cast<size_t>(displayHeight));
    } catch (const std::exception&) {  // the reservation or an object: out of memory
        Finish();
        return false;
    }
    FOpaquePass = PresentationReadsAlpha();
    // The screen's DC, in desktop coordinates over every monitor, kept while the renderer
    // runs: asking for it each frame is a round trip to the system.
    FScreen = GetDC(nullptr);
    Invalidate();
    return true;
}

void GdiRenderer::Finish() {
    // The GDI+ objects wrap the buffers' memory: they go first.
    FGdiplus.reset();
    FPicture.reset();
    FEffect.reset();
    FPointerPatch.reset();
    FLastCapture = {};
    if (FScreen) ReleaseDC(nullptr, FScreen);
    FScreen = nullptr;
    Invalidate();
}

// Everything besides the capture that decides what a frame shows: the renderer's path, the
// lens's place and size, frame, colour, mirrors, source, the pointer where it is drawn, and
// the rectangle a full-screen lens covers.
GdiRenderer::FrameKey GdiRenderer::KeyFor(const LensState& s, int64_t path, int32_t x, int32_t y, HCURSOR pointer,
                                          const MonitorRect& covered) {
    return FrameKey{path,           s.FormLeft,      s.FormTop,        s.FormWidth,     s.FormHeight,
                    s.BorderWide,   s.BorderPattern, s.BorderColor,    s.ColorEffect,   s.ColorFilter,
                    s.ColorNegative, s.MirrorVertical, s.MirrorHorizontal, s.CaptureCursor, s.MagFactor,
                    s.ViewWidth,    s.ViewHeight,    s.SrcLeft,        s.SrcTop,        s.SrcWidth,
                    s.SrcHeight,    s.SrcSpanX,      s.SrcSpanY,       s.MagColor,      s.FilterAlpha,
                    x,              y,               reinterpret_cast<intptr_t>(pointer), covered.Left, covered.Top,
                    covered.Right,  covered.Bottom};
}

bool GdiRenderer::CaptureUnchanged(int32_t l, int32_t t, int32_t w, int32_t h, DWORD rop, const FrameKey& key) {
    w = std::clamp(w, 0, FEffect->Width());
    h = std::clamp(h, 0, FEffect->Height());
    BitBlt(FEffect->DC(), 0, 0, w, h, FScreen, l, t, rop);
    GdiFlush();
    ++FCaptured;
    const size_t rowBytes = static_cast<size_t>(w) * 4, stride = static_cast<size_t>(FEffect->Width());
    const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);
    bool same = FLastValid && key == FLastKey && FLastCapture.size() == size;
    FLastCapture.resize(size);  // within the capacity reserved at the start
    int32_t y = 0;
    if (same)
        for (; y < h; ++y)
            if (std::memcmp(FEffect->Bits() + y * stride, FLastCapture.data() + static_cast<size_t>(y) * w, rowBytes) != 0) {
                same = false;
                break;
            }
    // The rows from the first difference on are kept for the next frame.
    for (; y < h; ++y)
        std::memcpy(FLastCapture.data() + static_cast<size_t>(y) * w, FEffect->Bits() + y * stride, rowBytes);
    FLastKey = key;
    FLastValid = true;
    return same;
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
// colour-matrix and low-blue paths; the raster path colours in one blit instead.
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

void GdiRenderer::EnlargeAndFrame(const LensState& s) {
    // The colour-processed capture, enlarged (and mirrored) into the picture, then the frame.
    const Stretch d = StretchFor(s);
    StretchBlt(FPicture->DC(), d.DestLeft, d.DestTop, d.DestWidth, d.DestHeight, FEffect->DC(), 0, 0, s.SrcWidth,
               s.SrcHeight, SRCCOPY);
    FFrame.Draw(FPicture->DC(), s);
}

void GdiRenderer::DrawFrame(const LensState& s) {
    if (FPicture) FFrame.Draw(FPicture->DC(), s);
}

bool GdiRenderer::RenderWindowed(LensState& Lens, int32_t x, int32_t y, HCURSOR shown, const MonitorRect& monitor) {
    FollowCursor(Lens, x, y, monitor);
    const int32_t l = Lens.SrcLeft, t = Lens.SrcTop, w = Lens.SrcWidth, h = Lens.SrcHeight;
    PointerShape shape;
    const bool pointer = Lens.CaptureCursor && FPointer.ShapeOf(shown, shape);
    if (CaptureUnchanged(l, t, w, h, SRCCOPY, KeyFor(Lens, 0, pointer ? x : 0, pointer ? y : 0, shape.Handle)))
        return false;
    if (Lens.ColorEffect == 0 && Lens.FilterAlpha == 0) {
        // The raster path colours the capture in place, in one blit.
        const DWORD rop = CaptureRopFor(Lens.MagColor, Lens.ColorNegative);
        FEffect->SetBrushColor(Lens.MagColor);
        if (rop != SRCCOPY) BitBlt(FEffect->DC(), 0, 0, w, h, FEffect->DC(), 0, 0, rop);
        if (pointer) {
            // The capture is coloured already, so the pointer's own rectangle goes through the
            // same operation on a patch; pixels it does not cover come back unchanged.
            const int32_t cw = std::min(shape.Width, FPointerPatch->Width());
            const int32_t ch = std::min(shape.Height, FPointerPatch->Height());
            const int32_t px = x - l - shape.HotX, py = y - t - shape.HotY;
            BitBlt(FPointerPatch->DC(), 0, 0, cw, ch, FEffect->DC(), px, py, rop);
            DrawPointer(FPointerPatch->DC(), shape, shape.HotX, shape.HotY);
            BitBlt(FEffect->DC(), px, py, cw, ch, FPointerPatch->DC(), 0, 0, rop);
        }
    } else {
        BitBlt(FPicture->DC(), 0, 0, w, h, FEffect->DC(), 0, 0, SRCCOPY);
        if (pointer) DrawPointer(FPicture->DC(), shape, x - l, y - t);
        ColourFromCapture(Lens, *FPicture, *FEffect, *FGdiplus);
    }
    EnlargeAndFrame(Lens);
    return true;
}

void GdiRenderer::Present(const LensState& s, HWND lens) {
    if (!FPicture) return;
    PresentAt(lens, MonitorRect{s.FormLeft, s.FormTop, s.FormLeft + s.FormWidth, s.FormTop + s.FormHeight});
}

void GdiRenderer::PresentAt(HWND lens, const MonitorRect& area) {
    if (FOpaquePass) MakeOpaque(*FPicture, area.Width(), area.Height());
    POINT pos{area.Left, area.Top}, src{0, 0};
    SIZE size{area.Width(), area.Height()};
    (void)UpdateLayeredWindow(lens, nullptr, &pos, &size, FPicture->DC(), &src, 0, nullptr, ULW_OPAQUE);
    ++FPresented;
}

bool GdiRenderer::RenderAbsoluteOutside(LensState& Lens, int32_t x, int32_t y, HCURSOR shown,
                                        const MonitorRect& monitor) {
    SourceAroundCursor(Lens, x, y, monitor);
    const int32_t l = Lens.SrcLeft, t = Lens.SrcTop, w = Lens.SrcWidth, h = Lens.SrcHeight;
    PointerShape shape;
    const bool pointer = Lens.CaptureCursor && FPointer.ShapeOf(shown, shape);
    if (CaptureUnchanged(l, t, w, h, SRCCOPY | CAPTUREBLT,
                         KeyFor(Lens, 1, pointer ? x : 0, pointer ? y : 0, shape.Handle)))
        return false;
    BitBlt(FPicture->DC(), 0, 0, w, h, FEffect->DC(), 0, 0, SRCCOPY);
    // The capture takes in layered windows, the lens too: its own picture area is blacked
    // out; the border stays.
    const int32_t bw = Lens.BorderWide;
    BitBlt(FPicture->DC(), Lens.FormLeft - l + bw, Lens.FormTop - t + bw, Lens.FormWidth - 2 * bw,
           Lens.FormHeight - 2 * bw, nullptr, 0, 0, BLACKNESS);
    if (pointer) DrawPointer(FPicture->DC(), shape, x - l, y - t);
    if (!ColourFromCapture(Lens, *FPicture, *FEffect, *FGdiplus)) {
        FEffect->SetBrushColor(Lens.MagColor);
        BitBlt(FEffect->DC(), 0, 0, w, h, FPicture->DC(), 0, 0, CaptureRopFor(Lens.MagColor, Lens.ColorNegative));
    }
    EnlargeAndFrame(Lens);
    return true;
}

void GdiRenderer::RenderFullscreen(const LensState& Lens, POINT p, const MonitorRect& covered, HWND lens) {
    // The source's place by the rule the magnifier control follows; its size exactly the
    // covered area's over the factor, since the stretch fills the picture to the pixel.
    const SourceRect src = FullscreenSource(p.x, p.y, Lens.MagFactor, covered);
    const int32_t W = covered.Width(), H = covered.Height();
    const int32_t l = src.Left, t = src.Top, w = W / Lens.MagFactor, h = H / Lens.MagFactor;
    if (CaptureUnchanged(l, t, w, h, SRCCOPY, KeyFor(Lens, 2, p.x, p.y, nullptr, covered))) return;
    if (Lens.FilterAlpha == 0) {
        FEffect->SetBrushColor(Lens.MagColor);
        const DWORD rop = CaptureRopFor(Lens.MagColor, Lens.ColorNegative);
        if (rop != SRCCOPY) BitBlt(FEffect->DC(), 0, 0, w, h, FEffect->DC(), 0, 0, rop);
    } else {
        BitBlt(FPicture->DC(), 0, 0, w, h, FEffect->DC(), 0, 0, SRCCOPY);
        if (Lens.ColorNegative) BitBlt(FPicture->DC(), 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
        FEffect->SetBrushColor(0x00FFFF);
        BitBlt(FEffect->DC(), 0, 0, w, h, FPicture->DC(), 0, 0, MERGECOPY);
        AlphaOver(*FEffect, *FPicture, w, h, Lens.FilterAlpha);
    }
    StretchBlt(FPicture->DC(), 0, 0, W, H, FEffect->DC(), 0, 0, w, h, SRCCOPY);
    PresentAt(lens, covered);
}
