// The mark windows: one class, painting a colour or the pointer's picture, letting the mouse
// through to what lies below.
#include "magapi/MarksOverControl.h"

#include <algorithm>

#include "core/ColorMatrix.h"
#include "core/ColorPass.h"
#include "forms/Handles.h"
#include "forms/Window.h"

namespace {
constexpr const wchar_t* MarkClass = L"TarnwickPointerMark";
constexpr const wchar_t* DesktopMarkClass = L"TarnwickDesktopMark";
constexpr UINT QuietPlacement = SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// Hidden where shown (a tick with nothing to show costs no call); a child of a hidden lens
// counts as shown, as it would be with the lens.
void HideShown(HWND window) {
    if (window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE)) ShowWindow(window, SW_HIDE);
}

bool SameParts(const CrosshairParts& a, const CrosshairParts& b) {
    if (a.Count != b.Count) return false;
    for (int i = 0; i < a.Count; ++i)
        if (!(a.Part[i] == b.Part[i])) return false;
    return true;
}

// One pixel of the pointer drawn on black (b) and on white (w): whether it shows, and its
// colour. The pointer drawn is one that inverts nothing (its copy for any ground); a pixel that
// inverts all the same (no copy could be made) shows black, as over a light page.
bool ShownPixel(uint32_t b, uint32_t w, uint32_t& colour) {
    b &= 0xFFFFFFu;
    w &= 0xFFFFFFu;
    if (b == w) {
        colour = b;
        return true;
    }
    const int32_t bg = (b >> 8) & 0xFF, wg = (w >> 8) & 0xFF;
    if (wg < bg) {  // inverted
        colour = 0;
        return true;
    }
    // Blended: the white that came through tells how much of the pointer covers the pixel.
    const int32_t alpha = 255 - (wg - bg);
    if (alpha < 128) return false;
    colour = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = std::min<uint32_t>(255, ((b >> shift) & 0xFF) * 255u / static_cast<uint32_t>(alpha));
        colour |= c << shift;
    }
    return true;
}
}  // namespace

MarksOverControl::~MarksOverControl() { Destroy(); }

LRESULT CALLBACK MarksOverControl::Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;  // the lens below takes the mouse
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        const auto* paint = reinterpret_cast<const Paint*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        RECT client{};
        GetClientRect(window, &client);
        if (paint && paint->Picture) {
            (void)SetStretchBltMode(dc, COLORONCOLOR);
            (void)StretchBlt(dc, 0, 0, client.right, client.bottom, paint->Picture->DC(), 0, 0, paint->Picture->Width(),
                             paint->Picture->Height(), SRCCOPY);
        } else if (paint) {
            const GdiObject<HBRUSH> brush(CreateSolidBrush(paint->Color));
            (void)FillRect(dc, &client, brush.Get());
        }
        EndPaint(window, &ps);
        return 0;
    }
    default: return DefWindowProcW(window, msg, wParam, lParam);
    }
}

HWND MarksOverControl::MakeWindow(HWND parent, Paint* paint) {
    HWND window = nullptr;
    if (parent) {
        RegisterProcClass(MarkClass, Proc);
        window = CreateWindowExW(0, MarkClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    } else {
        // On the desktop: over everything, the mouse passing through it, never the focus.
        window = CreateOverlayWindow(DesktopMarkClass, Proc, nullptr, true);
    }
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(paint));
    return window;
}

void MarksOverControl::SetLines(HWND window, const CrosshairParts& parts, POINT origin) {
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < parts.Count; ++i) {
        const MonitorRect& p = parts.Part[i];
        const GdiObject<HRGN> part(CreateRectRgn(p.Left - origin.x, p.Top - origin.y, p.Right - origin.x, p.Bottom - origin.y));
        (void)CombineRgn(region, region, part.Get(), RGN_OR);
    }
    // The window owns the region from here on.
    (void)SetWindowRgn(window, region, TRUE);
}

void MarksOverControl::ShowOverControl(const PictureInput& in, HWND lens, const MonitorRect& view) {
    HideShown(FDesktop.Get());
    FLastDesktopLines = {};
    if (FParent != lens) {
        // Another lens window (made again): the marks are made again in it.
        FCross.Reset();
        FPointer.Reset();
        FParent = lens;
    }
    // Where the control puts each source pixel.
    const ControlLayout layout = ControlLayoutOf(in.MagnifierSource, in.Percent, view);
    ShowCrosshair(in, layout, lens, view);
    ShowPointer(in, layout, lens, view);
}

void MarksOverControl::ShowCrosshair(const PictureInput& in, const ControlLayout& layout, HWND lens,
                                     const MonitorRect& view) {
    CrosshairParts parts;
    if (in.CrosshairShown)
        parts = CrosshairIn(view, TipInPicture(layout.Source, layout.Stretch, in.TipX, in.TipY), in.Crosshair.Width,
                            in.Crosshair.Gap);
    ShowLines(FCross, lens, FCrossPaint, FLastLines, parts, in.Crosshair.Color, view);
}

void MarksOverControl::ShowLines(WindowHandle& owned, HWND parent, Paint& paint, CrosshairParts& shown,
                                 const CrosshairParts& parts, uint32_t colour, const MonitorRect& area) {
    if (parts.Count == 0) {
        HideShown(owned.Get());
        shown = {};
        return;
    }
    if (!owned) owned.Reset(MakeWindow(parent, &paint));
    const HWND window = owned.Get();
    if (!window) return;
    const bool recoloured = (colour & 0xFFFFFFu) != paint.Color;
    paint.Color = colour & 0xFFFFFFu;
    if (SameParts(parts, shown) && !recoloured && IsWindowVisible(window)) return;
    shown = parts;
    SetLines(window, parts, POINT{area.Left, area.Top});
    // Above the control in the lens; on the desktop, above everything.
    (void)SetWindowPos(window, parent ? HWND_TOP : HWND_TOPMOST, area.Left, area.Top, area.Width(), area.Height(),
                       QuietPlacement | SWP_SHOWWINDOW);
    (void)InvalidateRect(window, nullptr, FALSE);
}

bool MarksOverControl::PreparePointer(const PictureInput& in, const ControlLayout& layout) {
    const PointerKey key{in.Pointer.Shape, in.Pointer.Step, in.PointerSize, in.ColorEffect, in.ColorFilter, in.Brightness, in.Contrast,
                         in.ColorNegative, in.InvertLightness, layout.Stretch.Width < 0, layout.Stretch.Height < 0};
    if (FPointerPicture && key == FPointerKey) return true;
    FPointerPicture.reset();
    FPointerPaint.Picture = nullptr;
    FLastPointerBox = {};
    const auto pointer = reinterpret_cast<HCURSOR>(in.Pointer.Shape);
    if (!FShapes.ShapeOf(pointer, FShape)) return false;
    const MonitorRect box = LargerPointerBox(0, 0, 0, 0, FShape.Width, FShape.Height, in.PointerSize);
    const int32_t w = box.Width(), h = box.Height();
    if (w <= 0 || h <= 0) return false;
    // Drawn on black and on white, the two tell which pixels show and in what colour.
    TBitmap32 onBlack(w, h), onWhite(w, h);
    auto picture = std::make_unique<TBitmap32>(w, h);
    if (!picture->Valid() || !DrawOnBlackAndWhite(FShape.Drawn, onBlack, onWhite, static_cast<UINT>(key.Step)))
        return false;
    std::vector<uint8_t> shown(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Mirrored as the picture is: the pixel comes from the other side.
            const int32_t sx = key.MirrorX ? w - 1 - x : x, sy = key.MirrorY ? h - 1 - y : y;
            uint32_t colour = 0;
            const size_t at = static_cast<size_t>(y) * w + x;
            shown[at] = ShownPixel(onBlack.Pixel(sx, sy), onWhite.Pixel(sx, sy), colour) ? 1 : 0;
            picture->Bits()[at] = colour;
        }
    // The colour choice of the picture, as the control applies it to what it shows.
    const ColorMatrix m = PictureColorMatrix(in.ColorEffect, in.ColorNegative, in.ColorFilter, in.Brightness,
                                             in.Contrast, in.InvertLightness);
    if (!IsIdentity(m)) MatrixPass(m).Apply(picture->Bits(), static_cast<size_t>(w), w, h);
    FPointerRuns.clear();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w;) {
            if (!shown[static_cast<size_t>(y) * w + x]) {
                ++x;
                continue;
            }
            const int32_t start = x;
            while (x < w && shown[static_cast<size_t>(y) * w + x]) ++x;
            FPointerRuns.push_back(RECT{start, y, x, y + 1});
        }
    FPointerPicture = std::move(picture);
    FPointerPaint.Picture = FPointerPicture.get();
    FPointerKey = key;
    return true;
}

void MarksOverControl::ShowPointer(const PictureInput& in, const ControlLayout& layout, HWND lens,
                                   const MonitorRect& view) {
    const bool larger = in.PointerDrawn && in.PointerSize != 100 && in.Path != PicturePath::SystemFullscreen;
    MonitorRect box;
    if (larger && PreparePointer(in, layout))
        box = PictureAreaOf(layout.Source, layout.Stretch,
                            LargerPointerBox(in.Pointer.X, in.Pointer.Y, FShape.HotX, FShape.HotY, FShape.Width,
                                             FShape.Height, in.PointerSize));
    if (box.Width() <= 0 || box.Height() <= 0) {
        HideShown(FPointer.Get());
        FLastPointerBox = {};
        return;
    }
    if (!FPointer) FPointer.Reset(MakeWindow(lens, &FPointerPaint));
    const HWND pointer = FPointer.Get();
    if (!pointer) return;
    if (box == FLastPointerBox && view == FLastPointerView && IsWindowVisible(pointer)) return;
    FLastPointerBox = box;
    FLastPointerView = view;
    // The shown pixels enlarged to the box, cut to the view (never over the ring).
    const int32_t pw = FPointerPicture->Width(), ph = FPointerPicture->Height();
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : FPointerRuns) {
        const auto at = [](int32_t v, int32_t to, int32_t from) { return static_cast<int32_t>(int64_t{v} * to / from); };
        const GdiObject<HRGN> run(CreateRectRgn(at(r.left, box.Width(), pw), at(r.top, box.Height(), ph),
                                                at(r.right, box.Width(), pw), at(r.bottom, box.Height(), ph)));
        (void)CombineRgn(region, region, run.Get(), RGN_OR);
    }
    const GdiObject<HRGN> inView(
        CreateRectRgn(view.Left - box.Left, view.Top - box.Top, view.Right - box.Left, view.Bottom - box.Top));
    (void)CombineRgn(region, region, inView.Get(), RGN_AND);
    (void)SetWindowRgn(pointer, region, TRUE);  // the window owns it from here on
    (void)SetWindowPos(pointer, HWND_TOP, box.Left, box.Top, box.Width(), box.Height(), QuietPlacement | SWP_SHOWWINDOW);
    (void)InvalidateRect(pointer, nullptr, FALSE);
}

void MarksOverControl::ShowOnDesktop(const PictureInput& in) {
    HideShown(FCross.Get());
    HideShown(FPointer.Get());
    FLastLines = {};
    FLastPointerBox = {};
    const MonitorRect& d = in.Desktop;
    CrosshairParts parts;
    if (in.CrosshairShown) {
        const CrosshairStyle style = DesktopCrosshair(in.Crosshair, in.Percent);
        parts = CrosshairIn(d, CrossPoint{in.TipX, in.TipY}, style.Width, style.Gap);
    }
    ShowLines(FDesktop, nullptr, FDesktopPaint, FLastDesktopLines, parts, in.Crosshair.Color, d);
}

void MarksOverControl::Raise() {
    for (HWND w : {FCross.Get(), FPointer.Get()})
        if (w && IsWindowVisible(w)) (void)SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, QuietPlacement | SWP_NOMOVE | SWP_NOSIZE);
}

void MarksOverControl::Hide() {
    for (HWND w : {FCross.Get(), FPointer.Get(), FDesktop.Get()}) HideShown(w);
    FLastLines = FLastDesktopLines = {};
    FLastPointerBox = {};
}

void MarksOverControl::Destroy() {
    for (WindowHandle* w : {&FCross, &FPointer, &FDesktop}) w->Reset();
    FParent = nullptr;
    FLastLines = FLastDesktopLines = {};
    FLastPointerBox = {};
}
