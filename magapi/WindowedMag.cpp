// Windowed magnification through the magnifier control: its life, its scale and mirrors, and
// the source it looks at on every tick.
#include "forms/Screen.h"
#include "lens/MainUnit.h"
#include "magapi/MagGeometry.h"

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
}  // namespace

void TMainForm::PassControlInputToLens() {
    const LONG_PTR original = GetWindowLongPtrW(MagWindow, GWLP_WNDPROC);
    if (!original || !SetPropW(MagWindow, ControlProcProperty, reinterpret_cast<HANDLE>(original))) return;
    (void)SetWindowLongPtrW(MagWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlInputProc));
}

void TMainForm::StartMagAPI() {
    if (MagWindow) return;
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);  // clears the old picture
    if (Lens.ViewMode == vmFullscreen2) return;  // the system's full-screen magnifier needs no control

    const DWORD style = WS_CHILD | WS_VISIBLE | (Lens.CaptureCursor ? MS_SHOWMAGNIFIEDCURSOR : 0);
    MagWindow = CreateWindowExW(0, MagnifierClassName, L"MagnifierControl", style, Lens.BorderWide, Lens.BorderWide,
                                Screen->Width(), Screen->Height(), Handle(), nullptr, GetModuleHandleW(nullptr),
                                nullptr);
    if (MagWindow) {
        PassControlInputToLens();
        // The control is screen-sized; its region cuts it to the picture, so a resize needs
        // only a new region. The control owns the region from here on.
        MagRegion = CreateRectRgn(0, 0, Lens.ViewWidth, Lens.ViewHeight);
        (void)SetWindowRgn(MagWindow, MagRegion, TRUE);
    } else {
        // No control: the GDI renderer takes over for real, as when composition goes off (the
        // API stays loaded for a later composition change), in the absolute outside mode.
        MagApi.Uninitialize();
        MagnifierRuns = false;
        StartMagGDI();
        Lens.ViewMode = vmOutsidepre;
        AbsoluteOutsideModeItem->SetEnabled(true);
        AbsoluteOutsideModeItem->SetVisible(true);
        SystemFullscreenModeItem->SetEnabled(false);
        SystemFullscreenModeItem->SetVisible(false);
    }
}

void TMainForm::FinishMagAPI() {
    RefreshTimer.SetEnabled(false);
    if (MagWindow) DestroyWindow(MagWindow);
    MagWindow = nullptr;
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);
}

void TMainForm::SetMagLevel(int32_t aLevel) {
    Lens.ZoomLevel = aLevel;
    if (MagnifierRuns) {
        const float z = static_cast<float>(Lens.ZoomLevel);
        MagTransform.v[0][0] = Lens.MirrorVertical ? -z : z;
        MagTransform.v[1][1] = Lens.MirrorHorizontal ? -z : z;
        MagTransform.v[2][2] = 1.0f;
        const bool mirrored = Lens.MirrorVertical || Lens.MirrorHorizontal;
        if (!MagApi.SetWindowTransform(MagWindow, &MagTransform) && MagWindow && mirrored) {
            // The documented transform has positive factors only. Where a mirrored one is
            // refused and the plain one is taken, the mirrors are off: no mark claims a
            // mirror that is not shown.
            MagTransform.v[0][0] = MagTransform.v[1][1] = z;
            if (MagApi.SetWindowTransform(MagWindow, &MagTransform)) {
                Lens.MirrorVertical = Lens.MirrorHorizontal = false;
                VerticalMirrorItem->SetChecked(false);
                HorizontalMirrorItem->SetChecked(false);
            }
        }
    }
    if (Lens.ViewMode == vmFullscreen2) {
        Magnify_Fullscreen2_Forced();
        RefreshTimer.SetEnabled(false);
        if (Lens.MagFactor > 1 && Visible()) RefreshTimer.SetEnabled(true);
    }
}

void TMainForm::SetZoomLevel(int32_t z) {
    Lens.ZoomLevel = z;
    Lens.MagFactor = z;
    SetMagLevel(z);
    ApplyZoomGeometry(Lens);
    Mark(MenuGroup::Zoom, z);
}

void TMainForm::Magnify(int32_t x, int32_t y) {
    Lens.MagnifyBusy = true;
    const SourceRect src = WindowedSource(Lens, x, y, Screen->Width(), Screen->Height());
    // The last two fields carry the signed extents, not edge coordinates.
    MagApi.SetWindowSource(MagWindow, RECT{src.Left, src.Top, src.Width, src.Height});
    // The control paints on WM_PAINT only: without this the picture could stay as it was.
    if (MagWindow) (void)InvalidateRect(MagWindow, nullptr, TRUE);
    if (Lens.ViewMode == vmCursor)
        (void)SetWindowPos(Handle(), HWND_TOPMOST, Lens.FormLeft, Lens.FormTop, 0, 0,
                           SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOSENDCHANGING |
                               SWP_DEFERERASE);
    Lens.MagnifyBusy = false;
}

void TMainForm::EndResizeOutside(POINT p) {
    // Over the picture the point may name the control or the lens: both are the lens's.
    if (!Lens.Resizing) return;
    const HWND under = WindowFromPoint(p);
    if (under && GetAncestor(under, GA_ROOT) == Handle()) return;
    if (MagnifierRuns) DrawBorder();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    SetCursor(crHandPoint);
}

void TMainForm::OnWindowedTick(TObject*) {
    POINT p{};
    GetCursorPos(&p);
    EndResizeOutside(p);
    if (!Lens.MagnifyBusy) Magnify(p.x, p.y);
}
