// The magnifier control and the system's full-screen magnifier.
#include "magapi/MagnifierRenderer.h"

#include <cstring>

#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "core/ViewModes.h"
#include "core/DragRules.h"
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

// The system full screen: the system enlarges the whole desktop, and no control is made.
bool OnDesktop(TViewModes mode) { return TraitsOf(mode).Shows == ViewArea::Desktop; }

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
    FControl.Reset(CreateWindowExW(0, MagnifierClassName, L"MagnifierControl", style, s.BorderWide, s.BorderWide,
                                   largestWidth, largestHeight, lens, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!FControl) return false;
    PassInputToLens(FControl.Get());
    // The control has the largest monitor's size; its region cuts it to the picture, so a
    // resize needs only a new region.
    SetRegion(s.ViewWidth, s.ViewHeight);
    return true;
}

void MagnifierRenderer::DestroyControl() {
    FControl.Reset();
}

void MagnifierRenderer::SetRegion(int32_t w, int32_t h) {
    if (!FControl) return;
    FRegion = CreateRectRgn(0, 0, w, h);
    // The control owns the region from here on and frees the one it replaces.
    (void)SetWindowRgn(FControl.Get(), FRegion, TRUE);
}

void MagnifierRenderer::PlaceControl(int32_t x, int32_t y) {
    if (FControl) (void)SetWindowPos(FControl.Get(), HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
    FMarks.Raise();
}

bool MagnifierRenderer::ApplyTransform(const LensState& s) {
    const float z = static_cast<float>(s.MagPercent) / 100.0f;
    FTransform.v[0][0] = s.MirrorVertical ? -z : z;
    FTransform.v[1][1] = s.MirrorHorizontal ? -z : z;
    FTransform.v[2][2] = 1.0f;
    const bool mirrored = s.MirrorVertical || s.MirrorHorizontal;
    if (MagApi.SetWindowTransform(FControl.Get(), &FTransform) || !FControl || !mirrored) return true;
    // The documented transform has positive factors only. Where a mirrored one is refused
    // and the plain one is taken, the mirrors are off.
    FTransform.v[0][0] = FTransform.v[1][1] = z;
    return !MagApi.SetWindowTransform(FControl.Get(), &FTransform);
}

void MagnifierRenderer::ApplyColor(const LensState& s) {
    MagColorEffect effect = EffectOf(PictureColorMatrix(s.ColorEffect, s.ColorNegative, s.ColorFilter, s.Brightness,
                                                        s.Contrast, s.InvertLightness));
    if (OnDesktop(s.ViewMode)) {
        MagApi.SetFullscreenColorEffect(&effect);
        FFullscreenSet = true;
    } else {
        MagApi.SetColorEffect(FControl.Get(), &effect);
    }
}

void MagnifierRenderer::ApplySmoothing(const LensState& s) {
    if (OnDesktop(s.ViewMode)) {
        MagApi.SetFullscreenSmoothing(s.Smooth);
        FFullscreenSet = true;
    } else if (FControl) {
        MagApi.SetLensSmoothing(FControl.Get(), s.Smooth);
        (void)InvalidateRect(FControl.Get(), nullptr, TRUE);
    }
}

void MagnifierRenderer::ShowSource(const SourceRect& src) {
    // The last two fields carry the signed extents, not edge coordinates.
    MagApi.SetWindowSource(FControl.Get(), RECT{src.Left, src.Top, src.Width, src.Height});
    // The control paints on WM_PAINT only: without this the picture could stay as it was.
    if (FControl) (void)InvalidateRect(FControl.Get(), nullptr, TRUE);
}

void MagnifierRenderer::ResetSystemFullscreen() {
    MagColorEffect identity = EffectOf(IdentityMatrix());
    MagApi.SetFullscreenColorEffect(&identity);
    MagApi.SetFullscreenTransform(1.0f, 0, 0);
    MagApi.SetFullscreenSmoothing(false);
    FFullscreenSet = false;
}

PictureOutcome MagnifierRenderer::Show(const PictureInput& in, HWND lens) {
    if (in.Path == PicturePath::SystemFullscreen) {
        FMarks.ShowOnDesktop(in);
        const POINT p{in.DriveX, in.DriveY};
        const bool moved = p.x != FLastPointer.x || p.y != FLastPointer.y;
        FLastPointer = p;
        // A resting pointer costs no call.
        if (!in.Always && !(in.Percent > 100 && moved)) return PictureOutcome::NothingNew;
        FFullscreenSet = true;
        // Another magnifier may hold the full screen.
        if (!MagApi.SetFullscreenTransform(static_cast<float>(in.Percent) / 100.0f, in.Offset.X, in.Offset.Y))
            return PictureOutcome::FullscreenRefused;
        return PictureOutcome::Shown;
    }
    ShowSource(in.MagnifierSource);
    if (FControl) FMarks.ShowOverControl(in, lens, PictureView(in));
    return PictureOutcome::Shown;
}

void MagnifierRenderer::DrawRing(HDC window, const BorderRing& ring) { FRing.Draw(window, ring); }

namespace {
// The lens window's own picture cleared (the control's last picture, or the ring round it).
void ClearWindow(const LensScene& lens) {
    RECT client{};
    GetClientRect(lens.Window, &client);
    const GdiObject<HBRUSH> white(CreateSolidBrush(0xFFFFFF));
    (void)FillRect(lens.WindowDC, &client, white.Get());
}
}  // namespace

void MagnifierRenderer::Finish(const LensScene& lens) {
    FMarks.Hide();
    DestroyControl();
    ClearWindow(lens);
}

void MagnifierRenderer::Release(const LensScene& lens) {
    Finish(lens);
    FMarks.Destroy();
    if (FFullscreenSet) ResetSystemFullscreen();
    Uninitialize();
}

bool MagnifierRenderer::RestartForPointer(const LensScene& lens) {
    // Whether the control draws the pointer is fixed when it is made: a new one is made.
    (void)SetLayeredWindowAttributes(lens.Window, 0, 0, LWA_ALPHA);
    Finish(lens);
    return true;
}

bool MagnifierRenderer::StartControl(const LensScene& lens, bool drawPointer) {
    if (FControl) return true;
    ClearWindow(lens);  // the old picture goes
    const LensState& s = lens.State;
    if (OnDesktop(s.ViewMode)) return true;  // the system's full-screen magnifier needs no control
    if (CreateControl(lens.Window, s, drawPointer, Screen->LargestWidth(), Screen->LargestHeight())) return true;
    // No control: the API goes (the library stays loaded for a later composition change), and
    // the answer tells the lens window to hand over to another renderer.
    Uninitialize();
    return false;
}

StepAnswer MagnifierRenderer::BeginModeChange(const LensScene& lens, TViewModes from, TViewModes to) {
    if (!lens.Visible) Initialize();
    (void)SetLayeredWindowAttributes(lens.Window, 0, 0, LWA_ALPHA);  // transparent while it changes
    if (to == from) return {};
    if (OnDesktop(from)) LeaveSystemFullscreen();
    if (TraitsOf(from).Shows == ViewArea::Monitor) return LeaveFullscreen(lens, to);
    return {};
}

StepAnswer MagnifierRenderer::EnterMode(const LensScene& lens, TViewModes from) {
    const ViewModeTraits& mode = TraitsOf(lens.State.ViewMode);
    if (!mode.MagnifierOffers) return {};  // the GDI renderer's alone
    switch (mode.Shows) {
    case ViewArea::Lens: return StartWindowed(lens);
    case ViewArea::Monitor: return EnterFullscreen(lens);
    case ViewArea::Desktop: EnterSystemFullscreen(lens, from); return {};
    }
    return {};
}

StepAnswer MagnifierRenderer::ApplyPicture(const LensState& s) {
    StepAnswer answer;
    ApplySmoothing(s);
    ApplyColor(s);
    answer.MirrorsRefused = !ApplyTransform(s);
    return answer;
}

StepAnswer MagnifierRenderer::StartWindowed(const LensScene& lens) {
    if (!StartControl(lens, ControlDrawsPointer(lens.State))) return {.ControlRefused = true};
    const StepAnswer answer = ApplyPicture(lens.State);
    FRing.Draw(lens.WindowDC, RingOf(lens.State));
    return answer;
}

StepAnswer MagnifierRenderer::EnterFullscreen(const LensScene& lens) {
    // The real cursor stays visible above the lens; the control draws none.
    if (ControlDrawsPointer(lens.State)) Finish(lens);
    if (!StartControl(lens, false)) return {.ControlRefused = true};
    SetRegion(lens.Covered.Width(), lens.Covered.Height());
    PlaceControl(0, 0);
    return ApplyPicture(lens.State);
}

StepAnswer MagnifierRenderer::LeaveFullscreen(const LensScene& lens, TViewModes to) {
    if (OnDesktop(to)) return {};
    const LensState& s = lens.State;
    if (ControlDrawsPointer(s)) {
        // Made again so that the control draws the magnified cursor again.
        Finish(lens);
        if (!StartControl(lens, true)) return {.ControlRefused = true};
    }
    SetRegion(s.ViewWidth, s.ViewHeight);
    PlaceControl(s.BorderWide, s.BorderWide);
    return {};
}

void MagnifierRenderer::EnterSystemFullscreen(const LensScene& lens, TViewModes from) {
    if (OnDesktop(from))
        ResetSystemFullscreen();
    else
        Finish(lens);
    Uninitialize();
    Initialize();
    // The first picture (the transform for the driving point) is the lens window's next frame.
    ApplySmoothing(lens.State);
    ApplyColor(lens.State);
}

void MagnifierRenderer::LeaveSystemFullscreen() {
    FMarks.Hide();
    ResetSystemFullscreen();
    Uninitialize();
    Initialize();
}

ResizePlan MagnifierRenderer::PlanResize(const LensState& s, int32_t x, int32_t y) const {
    // The control shows the new source before its region reveals it; the window's size and the
    // ring follow in the order that never shows a gap between the picture and the ring.
    ResizePlan plan;
    const ResizeTask picture{ResizeTask::Picture}, size{ResizeTask::Size}, ring{ResizeTask::Ring};
    const ResizeTask area{ResizeTask::Area, s.ViewWidth, s.ViewHeight};
    const ResizeOrder order = ResizeUpdateOrder(x, y, s.DragPrevX, s.DragPrevY);
    switch (order) {
    case ResizeOrder::RegionBorder:
        for (const ResizeTask& step : {picture, area, ring}) plan.Add(step);
        break;
    case ResizeOrder::SizeBorderRegion:
        for (const ResizeTask& step : {size, ring, picture, area}) plan.Add(step);
        break;
    case ResizeOrder::RegionBorderSize:
        for (const ResizeTask& step : {picture, area, ring, size}) plan.Add(step);
        break;
    case ResizeOrder::OverlapWidthSizeBorderRegion:
    case ResizeOrder::OverlapHeightSizeBorderRegion: {
        // First the overlap of the old and the new picture.
        const bool width = order == ResizeOrder::OverlapWidthSizeBorderRegion;
        const ResizeTask overlap{ResizeTask::Area, width ? s.DragPrevViewWidth : s.ViewWidth,
                                 width ? s.ViewHeight : s.DragPrevViewHeight};
        for (const ResizeTask& step : {picture, overlap, size, ring, picture, area}) plan.Add(step);
        break;
    }
    }
    return plan;
}
