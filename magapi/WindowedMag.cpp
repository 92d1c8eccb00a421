// Windowed magnification through the magnifier control: its life, its scale and mirrors, and
// the source it looks at on every tick.
#include "forms/Screen.h"
#include "lens/MainUnit.h"
#include "magapi/MagGeometry.h"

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
        // The control is screen-sized; its region cuts it to the picture, so a resize needs
        // only a new region. The control owns the region from here on.
        MagRegion = CreateRectRgn(0, 0, Lens.ViewWidth, Lens.ViewHeight);
        (void)SetWindowRgn(MagWindow, MagRegion, TRUE);
    } else {
        // No control: the GDI renderer's own capture takes over in the absolute outside mode.
        MagApi.Uninitialize();
        StartMagGDI();
        Lens.ViewMode = vmOutsidepre;
    }
}

void TMainForm::FinishMagAPI() {
    Timer1.SetEnabled(false);
    if (MagWindow) DestroyWindow(MagWindow);
    MagWindow = nullptr;
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);
}

void TMainForm::SetMagLevel(int32_t aLevel) {
    Lens.ZoomLevel = aLevel;
    if (CompositionEnabled) {
        const float z = static_cast<float>(Lens.ZoomLevel);
        MagTransform.v[0][0] = Lens.MirrorVertical ? -z : z;
        MagTransform.v[1][1] = Lens.MirrorHorizontal ? -z : z;
        MagTransform.v[2][2] = 1.0f;
        MagApi.SetWindowTransform(MagWindow, &MagTransform);
    }
    if (Lens.ViewMode == vmFullscreen2) {
        Magnify_Fullscreen2_Forced();
        Timer1.SetEnabled(false);
        if (Lens.MagFactor > 1 && Visible()) Timer1.SetEnabled(true);
    }
}

void TMainForm::SetZoomLevel(int32_t z) {
    Lens.ZoomLevel = z;
    Lens.MagFactor = z;
    SetMagLevel(z);
    ApplyZoomGeometry(Lens);
    CheckOnly(ZoomLevels1, z - 1);
}

void TMainForm::Magnify(int32_t x, int32_t y) {
    Lens.MagnifyBusy = true;
    const SourceRect src = WindowedSource(Lens, x, y, Screen->Width(), Screen->Height());
    // The last two fields carry the signed extents, not edge coordinates.
    MagApi.SetWindowSource(MagWindow, RECT{src.Left, src.Top, src.Width, src.Height});
    if (Lens.ViewMode == vmCursor)
        (void)SetWindowPos(Handle(), HWND_TOPMOST, Lens.FormLeft, Lens.FormTop, 0, 0,
                           SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOSENDCHANGING |
                               SWP_DEFERERASE);
    Lens.MagnifyBusy = false;
}

void TMainForm::EndResizeOutside(POINT p) {
    // Over the picture the control lets the mouse through, so the lens itself is found there.
    if (WindowFromPoint(p) == Handle() || !Lens.Resizing) return;
    if (CompositionEnabled) DrawBorder();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    SetCursor(crHandPoint);
}

void TMainForm::Timer1Timer(TObject*) {
    POINT p{};
    GetCursorPos(&p);
    EndResizeOutside(p);
    if (!Lens.MagnifyBusy) Magnify(p.x, p.y);
}
