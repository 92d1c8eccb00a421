// The view modes: the one place that moves the lens from any mode to any other, assigns the
// timer and mouse handlers for the active renderer, and keeps the menu in step.
#include "forms/Handles.h"
#include "forms/Screen.h"
#include "lens/MainUnit.h"

namespace {
constexpr UINT QuietZOrder = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS;

void SetExStyle(HWND h, LONG_PTR bits, bool on) {
    const LONG_PTR ex = GetWindowLongPtrW(h, GWL_EXSTYLE);
    SetWindowLongPtrW(h, GWL_EXSTYLE, on ? (ex | bits) : (ex & ~bits));
}

}  // namespace

static int32_t DesktopRefreshRate() {
    WindowDC desktop(GetDesktopWindow());
    return GetDeviceCaps(desktop.Get(), VREFRESH);
}
int32_t (*TMainForm::ReportedRefreshRate)() = DesktopRefreshRate;

int32_t TMainForm::DisplayRefreshRate() { return EffectiveRefreshRate(ReportedRefreshRate()); }

void TMainForm::SetViewMode(TViewModes aMode) {
    const TViewModes old = Lens.ViewMode;
    TMenuItem& top = PopupMenu1.Items();
    auto item = [&top](int i) { return top.Items(i); };

    Timer1.SetEnabled(false);
    for (int i : {1, 2, 3, 5, 6, 9, 10, 11, 12}) item(i)->SetEnabled(true);
    CheckOnly(ViewModes1, -1);

    if (MagnifierRuns) {
        if (!Visible()) MagApi.Initialize();
        (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);  // transparent while it changes
        if (old == vmFullscreen && aMode != vmFullscreen && aMode != vmFullscreen2) {
            if (Lens.CaptureCursor) {
                // Recreated so that the control draws the magnified cursor again.
                FinishMagAPI();
                StartMagAPI();
            }
            SetMagRegion(Lens.ViewWidth, Lens.ViewHeight, false);
            if (MagWindow) (void)SetWindowPos(MagWindow, HWND_TOP, Lens.BorderWide, Lens.BorderWide, 0, 0, SWP_NOSIZE);
        }
        if (old == vmFullscreen2 && aMode != vmFullscreen2) {
            ResetFullscreenMagnifier();
            MagApi.Uninitialize();
            MagApi.Initialize();
        }
    } else {
        if (!CaptureBitmap) StartMagGDI();
        if ((aMode == vmFullscreen || aMode == vmCursor) && Lens.ColorEffect != 0) {
            Lens.ColorEffect = 0;
            SetColorEffect(0xFFFFFF);
            ColorEffect1->SetEnabled(false);
        }
    }

    SetExStyle(Handle(), WS_EX_TRANSPARENT, false);
    SetExStyle(Handle(), WS_EX_LAYERED, false);
    SetExStyle(Handle(), WS_EX_LAYERED, true);
    if (MagnifierRuns) (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    Timer1.SetInterval(static_cast<UINT>(Lens.TimerInterval));

    const bool api = MagnifierRuns;
    auto clearMirrors = [this] {
        VerticalMirror1->SetChecked(false);
        HorizontalMirror1->SetChecked(false);
        Lens.MirrorHorizontal = false;
        Lens.MirrorVertical = false;
    };
    auto keepOnScreen = [this] {
        KeepOnScreen(Lens, Screen->Width(), Screen->Height());
        (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    };
    auto startWindowedApi = [this] {
        Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer));
        StartMagAPI();
        if (!MagnifierRuns) return;
        SetMagColor(Lens.MagColor);
        SetMagLevel(Lens.ZoomLevel);
        DrawBorder();
    };

    switch (aMode) {
    case vmCursor:
        Lens.ViewMode = vmCursor;
        Cursor1->SetChecked(true);
        clearMirrors();
        Mirror1->SetEnabled(false);
        Stayontop1->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        SetExStyle(Handle(), WS_EX_TRANSPARENT, true);  // clicks pass through the lens
        (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietZOrder);
        ApplyViewModeGeometry(Lens, SourceSteps::ToCursorOffset);
        if (api) {
            startWindowedApi();
        } else {
            Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_GDI));
            ColorEffect1->SetEnabled(false);
        }
        break;
    case vmInside:
    case vmOutside:
        Lens.ViewMode = aMode;
        (aMode == vmInside ? InsideFreezed1 : Outside1)->SetChecked(true);
        keepOnScreen();
        ApplyViewModeGeometry(Lens, aMode == vmInside ? SourceSteps::ToSpan : SourceSteps::ToCursorOffset);
        OnMouseDown = Bind(this, &TMainForm::FormMouseDown_);
        if (api) {
            OnMouseMove = Bind(this, &TMainForm::FormMouseMove_);
            startWindowedApi();
        } else {
            OnMouseMove = Bind(this, &TMainForm::FormMouseMove_GDI);
            Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_GDI));
        }
        break;
    case vmOutsidepre:
        keepOnScreen();
        ApplyViewModeGeometry(Lens, SourceSteps::ToHalfSize);
        Lens.ViewMode = vmOutsidepre;
        Outsidepre1->SetChecked(true);
        OnMouseDown = Bind(this, &TMainForm::FormMouseDown_);
        OnMouseMove = Bind(this, &TMainForm::FormMouseMove_GDI);
        Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_GDI_Pre));
        break;
    case vmFullscreen:
        Lens.ViewMode = vmFullscreen;
        Fullscreen1->SetChecked(true);
        clearMirrors();
        for (int i : {1, 5, 9, 10, 11, 12}) item(i)->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        SetExStyle(Handle(), WS_EX_TRANSPARENT, true);
        // The stored lens rectangle is kept for the way back.
        (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, Screen->Width(), Screen->Height(),
                           SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        if (api) {
            if (Lens.CaptureCursor) {
                // The real cursor stays visible above the lens; the control draws none.
                FinishMagAPI();
                Lens.CaptureCursor = false;
                StartMagAPI();
                Lens.CaptureCursor = true;
            } else {
                StartMagAPI();
            }
            if (!MagnifierRuns) break;
            SetMagRegion(Screen->Width(), Screen->Height(), false);
            (void)SetWindowPos(MagWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
            SetMagColor(Lens.MagColor);
            SetMagLevel(Lens.ZoomLevel);
            Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_Fullscreen));
        } else {
            Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_Fullscreen_GDI));
            ColorEffect1->SetEnabled(false);
        }
        break;
    case vmFullscreen2:
        if (old == vmFullscreen2)
            ResetFullscreenMagnifier();
        else
            FinishMagAPI();
        MagApi.Uninitialize();
        Lens.ViewMode = vmFullscreen2;
        FullscreenCursor1->SetChecked(true);
        clearMirrors();
        for (int i : {1, 5, 9, 10, 11, 12}) item(i)->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        MagApi.Initialize();
        Magnify_Fullscreen2_Forced();
        SetMagColor(Lens.MagColor);
        CaptureSpeed1->SetEnabled(false);
        Timer1.SetInterval(static_cast<UINT>(1000 / DisplayRefreshRate()));
        Timer1.SetOnTimer(Bind(this, &TMainForm::Timer1Timer_Fullscreen2));
        break;
    }

    if (api && !MagnifierRuns) {
        // No magnifier control could be made: the GDI renderer has taken over, and the lens
        // enters its mode afresh, as a layered window of the GDI renderer.
        SetViewMode(Lens.ViewMode);
        return;
    }

    Timer1.SetEnabled(true);
    if (Lens.ViewMode == vmFullscreen2) {
        // The lens itself stays fully transparent; at factor 1 nothing needs to follow.
        if (Lens.MagFactor == 1) Timer1.SetEnabled(false);
    } else {
        Timer1.OnTimer()(this);
        if (MagnifierRuns) (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    }

    if (Stayontop1->Checked() || Lens.ViewMode == vmFullscreen || Lens.ViewMode == vmCursor) {
        SetFormStyle(fsStayOnTop);
    } else {
        (void)SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, QuietZOrder | SWP_NOSENDCHANGING | SWP_DEFERERASE);
        SetFormStyle(fsNormal);
    }
}

void TMainForm::Cursor1Click(TObject*) { SetViewMode(vmCursor); Show(); }
void TMainForm::InsideFreezed1Click(TObject*) { SetViewMode(vmInside); Show(); }
void TMainForm::Outside1Click(TObject*) { SetViewMode(vmOutside); Show(); }
void TMainForm::Outsidepre1Click(TObject*) { SetViewMode(vmOutsidepre); Show(); }
void TMainForm::Fullscreen1Click(TObject*) { SetViewMode(vmFullscreen); Show(); }
void TMainForm::FullscreenCursor1Click(TObject*) { SetViewMode(vmFullscreen2); Show(); }
