// The GDI renderer: buffers of the largest monitor's size, one picture per tick (capture,
// pointer, colour, enlarge, ring) and its presentation on the layered lens window.
#include "gdi/GdiRenderer.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "core/ColorMatrix.h"
#include "core/ColorPass.h"
#include "core/PointerMarks.h"
#include "forms/Handles.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"

namespace {
constexpr DWORD PSna = 0x0030032A;  // brush AND NOT source
DWORD CaptureRopFor(COLORREF tint, bool negative) {
    if (tint == 0xFFFFFF) return negative ? NOTSRCCOPY : SRCCOPY;
    return negative ? PSna : MERGECOPY;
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

// Draws the pointer at `size` per cent of its own size into a DC so that its hot spot lands
// at (x, y).
void DrawPointer(HDC dc, const PointerShape& shape, const PointerReading& reading, int32_t x, int32_t y, int32_t size) {
    const MonitorRect box = LargerPointerBox(x, y, shape.HotX, shape.HotY, shape.Width, shape.Height, size);
    (void)DrawIconEx(dc, box.Left, box.Top, shape.Drawn, box.Width(), box.Height(), static_cast<UINT>(reading.Step),
                     nullptr, DI_NORMAL);
}

// The crosshair's lines over the picture, in the user's colour.
void DrawCrosshair(HDC dc, const PictureInput& in, const MonitorRect& view) {
    if (!in.CrosshairShown) return;
    const CrosshairParts parts =
        CrosshairIn(view, TipInPicture(in.Source, in.Stretch, in.TipX, in.TipY), in.Crosshair.Width, in.Crosshair.Gap);
    if (parts.Count == 0) return;
    // The DC's own brush in the user's colour: nothing made per picture.
    (void)SetDCBrushColor(dc, in.Crosshair.Color & 0xFFFFFFu);
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    for (int i = 0; i < parts.Count; ++i) {
        const MonitorRect& p = parts.Part[i];
        const RECT r{p.Left, p.Top, p.Right, p.Bottom};
        (void)FillRect(dc, &r, brush);
    }
}
}  // namespace

GdiRenderer::GdiRenderer() = default;
GdiRenderer::~GdiRenderer() { Finish(); }

bool GdiRenderer::Start(int32_t displayWidth, int32_t displayHeight) {
    try {
        FPicture = std::make_unique<TBitmap32>(displayWidth, displayHeight);
        FCapture = std::make_unique<TBitmap32>(displayWidth, displayHeight);
        FPointerPatch = std::make_unique<TBitmap32>(256, 256);
        if (!FPicture->Valid() || !FCapture->Valid() || !FPointerPatch->Valid()) {
            Finish();
            return false;
        }
        FLastCapture.reserve(static_cast<size_t>(displayWidth) * static_cast<size_t>(displayHeight));
    } catch (const std::exception&) {  // the reservation or an object: out of memory
        Finish();
        return false;
    }
    FOpaquePass = PresentationReadsAlpha();
    // The screen's DC, in desktop coordinates over every monitor, kept while the renderer
    // runs: asking for it each picture is a round trip to the system.
    FScreen = std::make_unique<WindowDC>(nullptr);
    Invalidate();
    return true;
}

void GdiRenderer::Finish() {
    FPicture.reset();
    FCapture.reset();
    FPointerPatch.reset();
    FLastCapture = {};
    FScreen.reset();
    Invalidate();
}

bool GdiRenderer::CaptureUnchanged(const PictureInput& in, DWORD rop) {
    const int32_t w = std::clamp(in.Source.Width, 0, FCapture->Width());
    const int32_t h = std::clamp(in.Source.Height, 0, FCapture->Height());
    // Where the screen cannot be read (the secure desktop is up), the last picture stays: the
    // buffer still holds the last capture, coloured already, which must not be coloured again.
    if (!System().CaptureScreen(FCapture->DC(), 0, 0, w, h, FScreen->Get(), in.Source.Left, in.Source.Top, rop)) {
        FLastValid = false;  // the first capture that works is made into a picture
        return true;
    }
    GdiFlush();
    ++FCaptured;
    const size_t rowBytes = static_cast<size_t>(w) * 4, stride = static_cast<size_t>(FCapture->Width());
    const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);
    bool same = FLastValid && in == FLastInput && FLastCapture.size() == size;
    FLastCapture.resize(size);  // within the capacity reserved at the start
    int32_t y = 0;
    if (same)
        for (; y < h; ++y)
            if (std::memcmp(FCapture->Bits() + y * stride, FLastCapture.data() + static_cast<size_t>(y) * w, rowBytes) != 0) {
                same = false;
                break;
            }
    // The rows from the first difference on are kept for the next picture.
    for (; y < h; ++y)
        std::memcpy(FLastCapture.data() + static_cast<size_t>(y) * w, FCapture->Bits() + y * stride, rowBytes);
    FLastInput = in;
    FLastValid = true;
    return same;
}

bool GdiRenderer::ColorPass(const PictureInput& in) {
    // The colour-matrix and low-blue choices go through the program's own pass over the
    // capture in its buffer, in place; the raster choices colour in one blit instead.
    const int32_t w = std::min(in.Source.Width, FCapture->Width()), h = std::min(in.Source.Height, FCapture->Height());
    const size_t stride = static_cast<size_t>(FCapture->Width());
    if (in.ColorEffect != 0) {
        // The adjustments ride in the same matrix.
        const ColorMatrix m = PictureColorMatrix(in.ColorEffect, in.ColorNegative, in.ColorFilter, in.Brightness,
                                                 in.Contrast, in.InvertLightness);
        if (!FMatrixPass || !(FMatrix == m)) {
            FMatrixPass = std::make_unique<MatrixPass>(m);
            FMatrix = m;
        }
        GdiFlush();  // what GDI drew into the buffer is in its memory before the pass reads it
        FMatrixPass->Apply(FCapture->Bits(), stride, w, h);
        return true;
    }
    if (const int32_t alpha = GdiTintFor(in.ColorFilter).FilterAlpha; alpha > 0) {
        GdiFlush();
        LowBluePass(FCapture->Bits(), stride, w, h, alpha, in.ColorNegative);
        return true;
    }
    return false;
}

void GdiRenderer::DrawRing(HDC window, const BorderRing& ring) {
    FRing.Draw(FPicture ? FPicture->DC() : window, ring);
}

void GdiRenderer::StartDrawing() {
    if (Running()) return;
    // Without its buffers (memory ran out) the renderer stays stopped (not Running): the view
    // mode then shows the ring round an empty picture, and the next view-mode or display
    // change tries again.
    (void)Start(Screen->LargestWidth(), Screen->LargestHeight());
}

PictureOutcome GdiRenderer::Show(const PictureInput& in, HWND lens) {
    // The system's full-screen magnifier is not the GDI renderer's.
    if (in.Path == PicturePath::SystemFullscreen) return PictureOutcome::NothingNew;
    return Render(in, lens) ? PictureOutcome::Shown : PictureOutcome::NothingNew;
}

bool GdiRenderer::Render(const PictureInput& in, HWND lens) {
    if (!FPicture) return false;
    PointerShape shape;
    const bool pointer = in.PointerDrawn && FPointer.ShapeOf(reinterpret_cast<HCURSOR>(in.Pointer.Shape), shape);
    const DWORD rop = in.Path == PicturePath::AbsoluteOutside ? SRCCOPY | CAPTUREBLT : SRCCOPY;
    if (CaptureUnchanged(in, rop)) return false;
    switch (in.Path) {
    case PicturePath::Windowed: ColorWindowed(in, pointer ? &shape : nullptr); break;
    case PicturePath::AbsoluteOutside: ColorAbsoluteOutside(in, pointer ? &shape : nullptr); break;
    case PicturePath::Fullscreen: ColorFullscreen(in); break;
    case PicturePath::SystemFullscreen: return false;  // not this renderer's
    }
    if (in.ColorEffect == 0) Adjust(in);
    // The colour-processed capture, enlarged (and mirrored) into the picture, then the
    // crosshair in its own colour and the ring.
    Enlarge(in);
    DrawCrosshair(FPicture->DC(), in, PictureView(in));
    if (in.Path != PicturePath::Fullscreen) FRing.Draw(FPicture->DC(), in.Ring);
    PresentAt(lens, in.Window);
    return true;
}

void GdiRenderer::Adjust(const PictureInput& in) {
    const ColorMatrix m = AdjustmentMatrix(in.Brightness, in.Contrast, in.InvertLightness);
    if (IsIdentity(m)) return;
    if (!FAdjustPass || !(FAdjustment == m)) {
        FAdjustPass = std::make_unique<MatrixPass>(m);
        FAdjustment = m;
    }
    GdiFlush();
    const int32_t w = std::min(in.Source.Width, FCapture->Width()), h = std::min(in.Source.Height, FCapture->Height());
    FAdjustPass->Apply(FCapture->Bits(), static_cast<size_t>(FCapture->Width()), w, h);
}

void GdiRenderer::Enlarge(const PictureInput& in) {
    const SourceRect& d = in.Stretch;
    if (!in.Smooth) {
        StretchBlt(FPicture->DC(), d.Left, d.Top, d.Width, d.Height, FCapture->DC(), 0, 0, in.Source.Width,
                   in.Source.Height, SRCCOPY);
        return;
    }
    // Only the view is filtered: the stretch may reach a little past it.
    const MonitorRect view = PictureView(in);
    GdiFlush();
    const auto area = [](TBitmap32& b) {
        return PixelArea{b.Bits(), static_cast<size_t>(b.Width()), b.Width(), b.Height()};
    };
    FScaler.Scale(area(*FCapture), in.Source.Width, in.Source.Height, area(*FPicture), d, view, ScaleFilter::Smooth);
}

void GdiRenderer::ColorWindowed(const PictureInput& in, const PointerShape* shape) {
    const int32_t l = in.Source.Left, t = in.Source.Top, w = in.Source.Width, h = in.Source.Height;
    const int32_t x = in.Pointer.X, y = in.Pointer.Y;
    const GdiTint tint = GdiTintFor(in.ColorFilter);
    if (in.ColorEffect == 0 && tint.FilterAlpha == 0) {
        // The raster path colours the capture in place, in one blit.
        const DWORD rop = CaptureRopFor(tint.MagColor, in.ColorNegative);
        FCapture->SetBrushColor(tint.MagColor);
        if (rop != SRCCOPY) BitBlt(FCapture->DC(), 0, 0, w, h, FCapture->DC(), 0, 0, rop);
        if (shape) {
            // The capture is coloured already, so the pointer's own rectangle goes through the
            // same operation on a patch; pixels it does not cover come back unchanged.
            const MonitorRect box =
                LargerPointerBox(x - l, y - t, shape->HotX, shape->HotY, shape->Width, shape->Height, in.PointerSize);
            FitPointerPatch(box.Width(), box.Height());
            const int32_t cw = std::min(box.Width(), FPointerPatch->Width());
            const int32_t ch = std::min(box.Height(), FPointerPatch->Height());
            BitBlt(FPointerPatch->DC(), 0, 0, cw, ch, FCapture->DC(), box.Left, box.Top, rop);
            DrawPointer(FPointerPatch->DC(), *shape, in.Pointer, x - l - box.Left, y - t - box.Top, in.PointerSize);
            BitBlt(FCapture->DC(), box.Left, box.Top, cw, ch, FPointerPatch->DC(), 0, 0, rop);
        }
    } else {
        if (shape) DrawPointer(FCapture->DC(), *shape, in.Pointer, x - l, y - t, in.PointerSize);
        (void)ColorPass(in);
    }
}

void GdiRenderer::FitPointerPatch(int32_t width, int32_t height) {
    if (width <= FPointerPatch->Width() && height <= FPointerPatch->Height()) return;
    try {
        auto larger = std::make_unique<TBitmap32>(std::max(width, FPointerPatch->Width()),
                                                  std::max(height, FPointerPatch->Height()));
        if (larger->Valid()) FPointerPatch = std::move(larger);
    } catch (const std::exception&) {  // out of memory: the patch stays as it was
    }
}

void GdiRenderer::ColorAbsoluteOutside(const PictureInput& in, const PointerShape* shape) {
    const int32_t l = in.Source.Left, t = in.Source.Top;
    // The capture takes in layered windows, the lens too: its own picture area is blacked
    // out; the ring stays.
    const int32_t bw = in.Ring.Width;
    BitBlt(FCapture->DC(), in.Window.Left - l + bw, in.Window.Top - t + bw, in.Window.Width() - 2 * bw,
           in.Window.Height() - 2 * bw, nullptr, 0, 0, BLACKNESS);
    if (shape) DrawPointer(FCapture->DC(), *shape, in.Pointer, in.Pointer.X - l, in.Pointer.Y - t, in.PointerSize);
    if (!ColorPass(in)) ColorByRaster(in);
}

void GdiRenderer::ColorFullscreen(const PictureInput& in) {
    // The full-screen lens offers no effect (its view mode drops it): low blue or raster.
    if (!ColorPass(in)) ColorByRaster(in);
}

void GdiRenderer::ColorByRaster(const PictureInput& in) {
    // The filter's tint, which the raster operations take as their brush.
    const GdiTint tint = GdiTintFor(in.ColorFilter);
    const DWORD rop = CaptureRopFor(tint.MagColor, in.ColorNegative);
    FCapture->SetBrushColor(tint.MagColor);
    if (rop != SRCCOPY)
        BitBlt(FCapture->DC(), 0, 0, in.Source.Width, in.Source.Height, FCapture->DC(), 0, 0, rop);
}

void GdiRenderer::PresentAt(HWND lens, const MonitorRect& area) {
    if (FOpaquePass) MakeOpaque(*FPicture, area.Width(), area.Height());
    POINT pos{area.Left, area.Top}, src{0, 0};
    SIZE size{area.Width(), area.Height()};
    (void)UpdateLayeredWindow(lens, nullptr, &pos, &size, FPicture->DC(), &src, 0, nullptr, ULW_OPAQUE);
    ++FPresented;
}
