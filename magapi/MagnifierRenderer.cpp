// The magnifier control and the system's full-screen magnifier.
#include "magapi/MagnifierRenderer.h"

#include <cstring>

#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "core/DragRules.h"
#include "forms/AppMessages.h"
#include "forms/Screen.h"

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
    // Clipped by its siblings: the crosshair and the larger pointer lie above it.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (drawPointer ? MS_SHOWMAGNIFIEDCURSOR : 0);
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
    FMarks.Raise();
}

bool MagnifierRenderer::ApplyTransform(const LensState& s) {
    const float z = static_cast<float>(s.MagPercent) / 100.0f;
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

void MagnifierRenderer::ApplyColor(const LensState& s) {
    MagColorEffect effect = EffectOf(PictureColorMatrix(s.ColorEffect, s.ColorNegative, s.ColorFilter, s.Brightness,
                                                        s.Contrast, s.InvertLightness));
    if (s.ViewMode == vmFullscreen2) {
        MagApi.SetFullscreenColorEffect(&effect);
        FFullscreenSet = true;
    } else {
        MagApi.SetColorEffect(FControl, &effect);
    }
}

void MagnifierRenderer::ApplySmoothing(const LensState& s) {
    if (s.ViewMode == vmFullscreen2) {
        MagApi.SetFullscreenSmoothing(s.Smooth);
        FFullscreenSet = true;
    } else if (FControl) {
        MagApi.SetLensSmoothing(FControl, s.Smooth);
        (void)InvalidateRect(FControl, nullptr, TRUE);
    }
}

void MagnifierRenderer::ShowSource(const SourceRect& src) {
    // The last two fields carry the signed extents, not edge coordinates.
    MagApi.SetWindowSource(FControl, RECT{src.Left, src.Top, src.Width, src.Height});
    // The control paints on WM_PAINT only: without this the picture could stay as it was.
    if (FControl) (void)InvalidateRect(FControl, nullptr, TRUE);
}

void MagnifierRenderer::ResetSystemFullscreen() {
    MagColorEffect identity = EffectOf(IdentityMatrix());
    MagApi.SetFullscreenColorEffect(&identity);
    MagApi.SetFullscreenTransform(1.0f, 0, 0);
    MagApi.SetFullscreenSmoothing(false);
    FFullscreenSet = false;
}

MagnifierRenderer::Binding MagnifierRenderer::Bind(const OSVERSIONINFOW& version) {
    const HMODULE library = SystemLibrary(L"magnification.dll");
    if (!library) return Binding::Missing;
    Resolve(library, "MagInitialize", MagApi.MagInitialize);
    Resolve(library, "MagUninitialize", MagApi.MagUninitialize);
    Resolve(library, "MagSetColorEffect", MagApi.MagSetColorEffect);
    Resolve(library, "MagSetWindowSource", MagApi.MagSetWindowSource);
    Resolve(library, "MagSetWindowTransform", MagApi.MagSetWindowTransform);
    Resolve(library, "MagSetLensUseBitmapSmoothing", MagApi.MagSetLensUseBitmapSmoothing);
    // Windows 8 and later report 6.2 to a program without a supported-OS list.
    if (version.dwMinorVersion >= 2 || version.dwMajorVersion == 10) {
        Resolve(library, "MagSetFullscreenTransform", MagApi.MagSetFullscreenTransform);
        Resolve(library, "MagSetFullscreenColorEffect", MagApi.MagSetFullscreenColorEffect);
        FSystemFullscreenFound = MagApi.MagSetFullscreenTransform || MagApi.MagSetFullscreenColorEffect;
        Resolve(library, "MagSetFullscreenUseBitmapSmoothing", MagApi.MagSetFullscreenUseBitmapSmoothing);
    }
    return MagApi.WindowedBound() ? Binding::Bound : Binding::Incomplete;
}

bool MagnifierRenderer::Show(const PictureInput& in, HWND lens) {
    if (in.Path == PicturePath::SystemFullscreen) {
        FMarks.ShowOnDesktop(in);
        const POINT p{in.DriveX, in.DriveY};
        const bool moved = p.x != FLastPointer.x || p.y != FLastPointer.y;
        FLastPointer = p;
        // A resting pointer costs no call.
        if (!in.Always && !(in.Percent > 100 && moved)) return false;
        FFullscreenSet = true;
        if (!MagApi.SetFullscreenTransform(static_cast<float>(in.Percent) / 100.0f, in.Offset.X, in.Offset.Y)) {
            // Another magnifier may hold the full screen: the lens window is told after this
            // step, and fills the screen itself.
            (void)PostMessageW(lens, WM_FULLSCREENREFUSED, 0, 0);
            return false;
        }
        return true;
    }
    ShowSource(in.MagnifierSource);
    if (FControl) FMarks.ShowOverControl(in, lens, PictureView(in));
    return true;
}

void MagnifierRenderer::DrawRing(HDC window, const BorderRing& ring) { FRing.Draw(window, ring); }

void MagnifierRenderer::Finish(RendererHost& host) {
    host.RunClock(false);
    FMarks.Hide();
    DestroyControl();
    host.ClearWindow();
}

void MagnifierRenderer::Release(RendererHost& host) {
    Finish(host);
    FMarks.Destroy();
    if (FFullscreenSet) ResetSystemFullscreen();
    Uninitialize();
}

bool MagnifierRenderer::RestartForPointer(RendererHost& host) {
    // Whether the control draws the pointer is fixed when it is made: a new one is made.
    (void)SetLayeredWindowAttributes(host.LensHandle(), 0, 0, LWA_ALPHA);
    Finish(host);
    return true;
}

bool MagnifierRenderer::StartControl(RendererHost& host, bool drawPointer) {
    if (FControl) return true;
    host.ClearWindow();  // the old picture goes
    const LensState& s = host.State();
    if (s.ViewMode == vmFullscreen2) return true;  // the system's full-screen magnifier needs no control
    if (CreateControl(host.LensHandle(), s, drawPointer, Screen->LargestWidth(), Screen->LargestHeight())) return true;
    // No control: the GDI renderer takes over for real, as when composition goes off (the
    // library stays loaded for a later composition change).
    Uninitialize();
    host.ControlRefused();
    return false;
}

void MagnifierRenderer::BeginModeChange(RendererHost& host, TViewModes from, TViewModes to) {
    if (!host.LensVisible()) Initialize();
    (void)SetLayeredWindowAttributes(host.LensHandle(), 0, 0, LWA_ALPHA);  // transparent while it changes
    if (to == from) return;
    if (from == vmFullscreen) LeaveFullscreen(host, to);
    if (from == vmFullscreen2) LeaveSystemFullscreen();
}

void MagnifierRenderer::EnterMode(RendererHost& host, TViewModes mode, TViewModes from) {
    switch (mode) {
    case vmCursor:
    case vmInside:
    case vmOutside: StartWindowed(host); break;
    case vmFullscreen: EnterFullscreen(host); break;
    case vmFullscreen2: EnterSystemFullscreen(host, from); break;
    case vmOutsidepre: break;  // the GDI renderer's alone
    }
}

void MagnifierRenderer::StartWindowed(RendererHost& host) {
    if (!StartControl(host, ControlDrawsPointer(host.State()))) return;
    ApplySmoothing(host.State());
    host.ApplyColor();
    host.ApplyZoomAndMirrors();
    host.DrawRing();
}

void MagnifierRenderer::EnterFullscreen(RendererHost& host) {
    // The real cursor stays visible above the lens; the control draws none.
    if (ControlDrawsPointer(host.State())) Finish(host);
    if (!StartControl(host, false)) return;
    const MonitorRect m = host.CoveredMonitor();
    SetRegion(m.Width(), m.Height());
    PlaceControl(0, 0);
    ApplySmoothing(host.State());
    host.ApplyColor();
    host.ApplyZoomAndMirrors();
}

void MagnifierRenderer::LeaveFullscreen(RendererHost& host, TViewModes to) {
    if (to == vmFullscreen2) return;
    const LensState& s = host.State();
    if (ControlDrawsPointer(s)) {
        // Made again so that the control draws the magnified cursor again.
        Finish(host);
        if (!StartControl(host, true)) return;
    }
    SetRegion(s.ViewWidth, s.ViewHeight);
    PlaceControl(s.BorderWide, s.BorderWide);
}

void MagnifierRenderer::EnterSystemFullscreen(RendererHost& host, TViewModes from) {
    if (from == vmFullscreen2)
        ResetSystemFullscreen();
    else
        Finish(host);
    Uninitialize();
    Initialize();
    host.FollowInSystemFullscreen();
    ApplySmoothing(host.State());
    host.ApplyColor();
    host.KeepPaceWithMonitor();
}

void MagnifierRenderer::LeaveSystemFullscreen() {
    FMarks.Hide();
    ResetSystemFullscreen();
    Uninitialize();
    Initialize();
}

void MagnifierRenderer::FollowResize(RendererHost& host, int32_t x, int32_t y) {
    const LensState& s = host.State();
    const auto tick = [&host] { host.Tick(); };
    switch (ResizeUpdateOrder(x, y, s.DragPrevX, s.DragPrevY)) {
    case ResizeOrder::RegionBorder:
        SetRegion(s.ViewWidth, s.ViewHeight, tick);
        host.DrawRing();
        break;
    case ResizeOrder::SizeBorderRegion:
        host.SizeWindow();
        host.DrawRing();
        SetRegion(s.ViewWidth, s.ViewHeight, tick);
        break;
    case ResizeOrder::RegionBorderSize:
        SetRegion(s.ViewWidth, s.ViewHeight, tick);
        host.DrawRing();
        host.SizeWindow();
        break;
    case ResizeOrder::OverlapWidthSizeBorderRegion:
    case ResizeOrder::OverlapHeightSizeBorderRegion: {
        // First the overlap of the old and the new picture.
        const bool width = ResizeUpdateOrder(x, y, s.DragPrevX, s.DragPrevY) == ResizeOrder::OverlapWidthSizeBorderRegion;
        SetRegion(width ? s.DragPrevViewWidth : s.ViewWidth, width ? s.ViewHeight : s.DragPrevViewHeight, tick);
        host.SizeWindow();
        host.DrawRing();
        SetRegion(s.ViewWidth, s.ViewHeight, tick);
        break;
    }
    }
}
