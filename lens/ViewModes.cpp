// The view modes: the one place that moves the lens from any mode to any other, assigns the
// timer and mouse handlers for the active renderer, and keeps the menu in step.
#include "forms/Handles.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"

namespace {
constexpr UINT QuietZOrder = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS;

void SetExStyle(HWND h, LONG_PTR bits, bool on) {
    const LONG_PTR ex = GetWindowLongPtrW(h, GWL_EXSTYLE);
    SetWindowLongPtrW(h, GWL_EXSTYLE, on ? (ex | bits) : (ex & ~bits));
}

}  // namespace

void TLensWindow::SetViewMode(TViewModes aMode) {
    const TViewModes old = Lens.ViewMode;
    // What a view mode may take away: every mode starts from all of them offered; the full
    // screens offer none of the lens's own (mirror, pointer, border, size, stay on top).
    TMenuItem* const modeDependent[] = {MirrorMenu,      FilterMenu,      EffectMenu,    PointerItem, CaptureSpeedMenu,
                                        BorderWidthMenu, BorderStyleMenu, FixedSizeItem, StayOnTopItem};
    TMenuItem* const lensOwn[] = {MirrorMenu, PointerItem, BorderWidthMenu, BorderStyleMenu, FixedSizeItem, StayOnTopItem};

    RefreshTimer.SetEnabled(false);
    // The layered style is set afresh below, which drops the picture shown.
    Gdi.Invalidate();
    for (TMenuItem* item : modeDependent) item->SetEnabled(true);
    Mark(MenuGroup::ViewMode, -1);

    if (MagnifierRuns) {
        if (!Visible()) MagApi.Initialize();
        (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);  // transparent while it changes
        if (old == vmFullscreen && aMode != vmFullscreen && aMode != vmFullscreen2) {
            if (Lens.CaptureCursor) {
                // Recreated so that the control draws the magnified cursor again.
                FinishMagnifierControl();
                StartMagnifierControl();
            }
            SetPictureRegion(Lens.ViewWidth, Lens.ViewHeight, false);
            Magnifier.PlaceControl(Lens.BorderWide, Lens.BorderWide);
        }
        if (old == vmFullscreen2 && aMode != vmFullscreen2) {
            Magnifier.ResetSystemFullscreen();
            MagApi.Uninitialize();
            MagApi.Initialize();
        }
    } else {
        if (!Gdi.Running()) StartGdiRenderer();
        if ((aMode == vmFullscreen || aMode == vmCursor) && Lens.ColorEffect != 0) {
            Lens.ColorEffect = 0;
            ApplyColourChoice(0xFFFFFF);
            EffectMenu->SetEnabled(false);
        }
    }

    SetExStyle(Handle(), WS_EX_TRANSPARENT, false);
    SetExStyle(Handle(), WS_EX_LAYERED, false);
    SetExStyle(Handle(), WS_EX_LAYERED, true);
    if (MagnifierRuns) (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    PaceRefreshClock(Lens.RefreshRatio);

    const bool api = MagnifierRuns;
    auto clearMirrors = [this] {
        VerticalMirrorItem->SetChecked(false);
        HorizontalMirrorItem->SetChecked(false);
        Lens.MirrorHorizontal = false;
        Lens.MirrorVertical = false;
    };
    auto keepOnScreen = [this] {
        KeepOnScreen(Lens, LensMonitor());
        (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    };
    auto startWindowedApi = [this] {
        FTick = &TLensWindow::MagnifierWindowedTick;
        StartMagnifierControl();
        if (!MagnifierRuns) return;
        ApplyColour(Lens.MagColor);
        ApplyZoomAndMirrors(Lens.ZoomLevel);
        DrawFrame();
    };

    switch (aMode) {
    case vmCursor:
        Lens.ViewMode = vmCursor;
        Mark(MenuGroup::ViewMode, vmCursor);
        clearMirrors();
        MirrorMenu->SetEnabled(false);
        StayOnTopItem->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        SetExStyle(Handle(), WS_EX_TRANSPARENT, true);  // clicks pass through the lens
        (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietZOrder);
        ApplyViewModeGeometry(Lens, SourceSteps::ToCursorOffset);
        if (api) {
            startWindowedApi();
        } else {
            FTick = &TLensWindow::GdiWindowedTick;
            EffectMenu->SetEnabled(false);
        }
        break;
    case vmInside:
    case vmOutside:
        Lens.ViewMode = aMode;
        Mark(MenuGroup::ViewMode, aMode);
        keepOnScreen();
        ApplyViewModeGeometry(Lens, aMode == vmInside ? SourceSteps::ToSpan : SourceSteps::ToCursorOffset);
        OnMouseDown = Bind(this, &TLensWindow::OnDragStart);
        if (api) {
            OnMouseMove = Bind(this, &TLensWindow::OnDragMove);
            startWindowedApi();
        } else {
            OnMouseMove = Bind(this, &TLensWindow::OnDragMoveGdi);
            FTick = &TLensWindow::GdiWindowedTick;
        }
        break;
    case vmOutsidepre:
        keepOnScreen();
        ApplyViewModeGeometry(Lens, SourceSteps::ToHalfSize);
        Lens.ViewMode = vmOutsidepre;
        Mark(MenuGroup::ViewMode, vmOutsidepre);
        OnMouseDown = Bind(this, &TLensWindow::OnDragStart);
        OnMouseMove = Bind(this, &TLensWindow::OnDragMoveGdi);
        FTick = &TLensWindow::GdiWindowedTick;
        break;
    case vmFullscreen:
        Lens.ViewMode = vmFullscreen;
        Mark(MenuGroup::ViewMode, vmFullscreen);
        clearMirrors();
        for (TMenuItem* item : lensOwn) item->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        SetExStyle(Handle(), WS_EX_TRANSPARENT, true);
        // The stored lens rectangle is kept for the way back; the lens covers the monitor under
        // the pointer.
        {
            POINT p{};
            GetCursorPos(&p);
            CoverMonitor(Screen->MonitorAt(p.x, p.y));
        }
        if (api) {
            if (Lens.CaptureCursor) {
                // The real cursor stays visible above the lens; the control draws none.
                FinishMagnifierControl();
                Lens.CaptureCursor = false;
                StartMagnifierControl();
                Lens.CaptureCursor = true;
            } else {
                StartMagnifierControl();
            }
            if (!MagnifierRuns) break;
            SetPictureRegion(FullscreenMonitor.Width(), FullscreenMonitor.Height(), false);
            Magnifier.PlaceControl(0, 0);
            ApplyColour(Lens.MagColor);
            ApplyZoomAndMirrors(Lens.ZoomLevel);
            FTick = &TLensWindow::MagnifierFullscreenTick;
        } else {
            FTick = &TLensWindow::GdiFullscreenTick;
            EffectMenu->SetEnabled(false);
        }
        break;
    case vmFullscreen2:
        if (old == vmFullscreen2)
            Magnifier.ResetSystemFullscreen();
        else
            FinishMagnifierControl();
        MagApi.Uninitialize();
        Lens.ViewMode = vmFullscreen2;
        Mark(MenuGroup::ViewMode, vmFullscreen2);
        clearMirrors();
        for (TMenuItem* item : lensOwn) item->SetEnabled(false);
        OnMouseDown = {};
        OnMouseMove = {};
        MagApi.Initialize();
        FollowInSystemFullscreen();
        ApplyColour(Lens.MagColor);
        CaptureSpeedMenu->SetEnabled(false);
        PaceRefreshClock(1);
        FTick = &TLensWindow::SystemFullscreenTick;
        break;
    }

    if (api && !MagnifierRuns) {
        // No magnifier control could be made: the GDI renderer has taken over, and the lens
        // enters its mode afresh, as a layered window of the GDI renderer.
        SetViewMode(Lens.ViewMode);
        return;
    }

    RefreshTimer.SetEnabled(true);
    if (Lens.ViewMode == vmFullscreen2) {
        // The lens itself stays fully transparent; at factor 1 nothing needs to follow.
        if (Lens.MagFactor == 1) RefreshTimer.SetEnabled(false);
    } else {
        Tick();
        if (MagnifierRuns)
            (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
        else if (!Gdi.Running())
            ShowEmptyLens();
    }

    if (StayOnTopItem->Checked() || Lens.ViewMode == vmFullscreen || Lens.ViewMode == vmCursor) {
        SetFormStyle(fsStayOnTop);
    } else {
        (void)SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, QuietZOrder | SWP_NOSENDCHANGING | SWP_DEFERERASE);
        SetFormStyle(fsNormal);
    }
}

void TLensWindow::EnterViewMode(TViewModes aMode) {
    SetViewMode(aMode);
    Show();
}
