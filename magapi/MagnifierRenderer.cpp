// The magnifier control and the system's full-screen magnifier.
#include "magapi/MagnifierRenderer.h"

#include <cstring>

#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"

namespace {
constexpr const wchar_t* ControlProcProperty = L"TarnwickControlProc";

// The control's own procedure, wrapped: whatever the control does with the mouse, hit tests
// over it fall through to the lens, whose drag, menu and wheel handlers need them.
LRESULT CALLBACK ControlInputProc(HWND control, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(control, ControlProcProperty));
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    if (msg == WM_NCDESTROY) {
        (void)RemovePropW(control, ControlProcProperty);
        (void)SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    return original ? CallWindowProcW(original, control, msg, wParam, lParam) : DefWindowProcW(control, msg, wParam, lParam);
}

void PassInputToLens(HWND control) {
    const LONG_PTR original = GetWindowLongPtrW(control, GWLP_WNDPROC);
    if (!original || !SetPropW(control, ControlProcProperty, reinterpret_cast<HANDLE>(original))) return;
    (void)SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlInputProc));
}

MagColorEffect EffectOf(const ColorMatrix& m) {
    MagColorEffect effect;
    static_assert(sizeof effect.transform == sizeof m.m);
    std::memcpy(effect.transform, m.m, sizeof m.m);
    return effect;
}
}  // namespace

MagnifierRenderer::~MagnifierRenderer() { DestroyControl(); }

bool MagnifierRenderer::CreateControl(HWND lens, const LensState& s, bool drawPointer, int32_t largestWidth,
                                      int32_t largestHeight) {
    const DWORD style = WS_CHILD | WS_VISIBLE | (drawPointer ? MS_SHOWMAGNIFIEDCURSOR : 0);
    FControl = CreateWindowExW(0, MagnifierClassName, L"MagnifierControl", style, s.BorderWide, s.BorderWide,
                               largestWidth, largestHeight, lens, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!FControl) return false;
    PassInputToLens(FControl);
    // The control has the largest monitor's size; its region cuts it to the picture, so a
    // resize needs only a new region.
    SetRegion(s.ViewWidth, s.ViewHeight);
    return true;
}

void MagnifierRenderer::DestroyControl() {
    if (FControl) DestroyWindow(FControl);
    FControl = nullptr;
}

void MagnifierRenderer::SetRegion(int32_t w, int32_t h, const std::function<void()>& beforeHandOver) {
    if (!FControl) {
        if (beforeHandOver) beforeHandOver();
        return;
    }
    FRegion = CreateRectRgn(0, 0, w, h);
    if (beforeHandOver) beforeHandOver();
    // The control owns the region from here on and frees the one it replaces.
    (void)SetWindowRgn(FControl, FRegion, TRUE);
}

void MagnifierRenderer::PlaceControl(int32_t x, int32_t y) {
    if (FControl) (void)SetWindowPos(FControl, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

bool MagnifierRenderer::ApplyTransform(const LensState& s) {
    const float z = static_cast<float>(s.ZoomLevel);
    FTransform.v[0][0] = s.MirrorVertical ? -z : z;
    FTransform.v[1][1] = s.MirrorHorizontal ? -z : z;
    FTransform.v[2][2] = 1.0f;
    const bool mirrored = s.MirrorVertical || s.MirrorHorizontal;
    if (MagApi.SetWindowTransform(FControl, &FTransform) || !FControl || !mirrored) return true;
    // The documented transform has positive factors only. Where a mirrored one is refused
    // and the plain one is taken, the mirrors are off.
    FTransform.v[0][0] = FTransform.v[1][1] = z;
    return !MagApi.SetWindowTransform(FControl, &FTransform);
}

void MagnifierRenderer::ApplyColour(const LensState& s) {
    MagColorEffect effect = EffectOf(ComposeColorMatrix(s.ColorEffect, s.ColorNegative, s.ColorFilter));
    if (s.ViewMode == vmFullscreen2) {
        MagApi.SetFullscreenColorEffect(&effect);
        FFullscreenSet = true;
    } else {
        MagApi.SetColorEffect(FControl, &effect);
    }
}

void MagnifierRenderer::ShowSource(const SourceRect& src) {
    // The last two fields carry the signed extents, not edge coordinates.
    MagApi.SetWindowSource(FControl, RECT{src.Left, src.Top, src.Width, src.Height});
    // The control paints on WM_PAINT only: without this the picture could stay as it was.
    if (FControl) (void)InvalidateRect(FControl, nullptr, TRUE);
}

void MagnifierRenderer::FollowInSystemFullscreen(const LensState& s, POINT p, const MonitorRect& desktop,
                                                 bool always) {
    const bool moved = p.x != FLastPointer.x || p.y != FLastPointer.y;
    FLastPointer = p;
    if (!always && !(s.MagFactor > 1 && moved)) return;
    const FullscreenOffset o = SystemFullscreenOffset(p.x, p.y, s.MagFactor, desktop);
    MagApi.SetFullscreenTransform(static_cast<float>(s.MagFactor), o.X, o.Y);
    FFullscreenSet = true;
}

void MagnifierRenderer::ResetSystemFullscreen() {
    MagColorEffect identity = EffectOf(IdentityMatrix());
    MagApi.SetFullscreenColorEffect(&identity);
    MagApi.SetFullscreenTransform(1.0f, 0, 0);
    FFullscreenSet = false;
}
