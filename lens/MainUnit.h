// TMainForm: the lens window. It owns the lens state, the popup menu, the tray icon, the
// timer and the border pen. Its members are spread over lens/*.cpp by concern.
#pragma once
#include <windows.h>

#include <memory>

#include "forms/Bitmap.h"
#include "forms/ColorDialog.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "forms/TrayIcon.h"
#include "lens/LensState.h"
#include "magapi/MagApi.h"

class GdiplusFrame;

class TMainForm : public TForm {
public:
    TMainForm();
    ~TMainForm() override;

    // Components.
    TPopupMenu PopupMenu1;
    TTrayIcon TrayIcon1;
    TTimer Timer1;
    TColorDialog ColorDialog1;

    // The menu tree, addressed by position (see MainDesign.cpp).
    TMenuItem *ZoomLevels1, *N1x1, *N2x1, *N3x1, *N4x1, *N5x1, *N6x1, *N7x1, *N8x1, *N9x1, *N10x1, *N11x1, *N12x1;
    TMenuItem *Mirror1, *VerticalMirror1, *HorizontalMirror1;
    TMenuItem *ColorFilter1, *None1, *LowBlue031, *LowBlue101, *LowBlue201, *LowBlue301, *LowBlue401, *LowBlue501,
        *Yellow1, *Violet1, *Cyan1, *Blue1, *Green1, *Red1;
    TMenuItem *ColorEffect1, *None2, *GRB1, *RBG1, *BGR1, *GBR1, *BRG1, *Grayscale1;
    TMenuItem *N2, *ShowCursor1;
    TMenuItem *CaptureSpeed1, *Real1, *Half1, *hird1, *Quarter1;
    TMenuItem *ViewModes1, *Cursor1, *InsideFreezed1, *Outside1, *Outsidepre1, *Fullscreen1, *FullscreenCursor1;
    TMenuItem* N5;
    TMenuItem *BorderWides1, *N11, *N21, *N31, *N41, *N51, *N61, *N71, *N81, *N101, *N121, *N141, *N161;
    TMenuItem *N1, *DashLine1, *SolidColor1, *N6;
    TMenuItem *FixWindowSize1, *Stayontop1, *Hide1, *N3, *Help1, *About1, *Exit1;

    // The lens state, shared by every part of the window.
    LensState Lens;
    OSVERSIONINFOW VersionInfo{};
    // Whether desktop composition is reported on, and which renderer draws the picture: the
    // magnifier control (MagnifierRuns) or the GDI renderer. They differ where no control
    // could be made, or where composition is on but the magnification API was never bound.
    bool CompositionEnabled = false;
    bool MagnifierRuns = false;
    // Set while the system's full-screen magnifier holds a transform or colour effect of ours:
    // it is put back to normal before the API is released (MagUninitialize does not promise to).
    bool FullscreenMagnified = false;
    // The system's full-screen magnifier was found (Windows 8 and later); the advanced
    // full-screen mode is offered where it was and the magnifier renderer runs.
    bool FullscreenApiFound = false;
    HMODULE DwmLibrary = nullptr, MagLibrary = nullptr;
    HPEN DashPen = nullptr;
    LOGBRUSH DashBrush{};
    DWORD DashStyle[2] = {};

    // The magnification API renderer. The region belongs to the control once handed over.
    HWND MagWindow = nullptr;
    HRGN MagRegion = nullptr;
    MagTransformMatrix MagTransform{};
    POINT LastCursorPos{};

    // The GDI renderer's buffers, and the GDI+ objects of the colour-matrix path, which live
    // as long as the buffers.
    std::unique_ptr<TBitmap32> CaptureBitmap, EffectBitmap, CursorPatch;
    std::unique_ptr<GdiplusFrame> GpFrame;

    // Life cycle.
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Exit1Click(TObject* Sender);
    // The end of the Windows session: the exit path (transparent lens, renderer released,
    // settings saved) runs before the system ends the process.
    void FormEndSession(TObject* Sender);

    // View modes (ViewModes.cpp).
    void SetViewMode(TViewModes aMode);
    void Cursor1Click(TObject* Sender);
    void InsideFreezed1Click(TObject* Sender);
    void Outside1Click(TObject* Sender);
    void Outsidepre1Click(TObject* Sender);
    void Fullscreen1Click(TObject* Sender);
    void FullscreenCursor1Click(TObject* Sender);

    // Windowed magnification through the magnifier control (magapi/WindowedMag.cpp).
    void StartMagAPI();
    void FinishMagAPI();
    void SetMagLevel(int32_t aLevel);
    void SetZoomLevel(int32_t z);
    void Magnify(int32_t x, int32_t y);
    void Timer1Timer(TObject* Sender);

    // Colour transforms (magapi/ColorTransforms.cpp).
    void SetMagColor(COLORREF aColor);
    void SetColorEffect(COLORREF c);

    // Full-screen magnification (magapi/FullscreenMag.cpp).
    void Timer1Timer_Fullscreen(TObject* Sender);
    void Timer1Timer_Fullscreen2(TObject* Sender);
    void Magnify_Fullscreen();
    void Magnify_Fullscreen2();
    void Magnify_Fullscreen2_Forced();
    // The normal screen again: identity colour effect and factor 1 at (0, 0).
    void ResetFullscreenMagnifier();

    // The GDI renderer (gdi/).
    void StartMagGDI();
    void FinishMagGDI();
    void Magnify_GDI(int32_t x, int32_t y);
    void Flip();
    void Timer1Timer_GDI(TObject* Sender);
    void Magnify_GDI_Pre(int32_t x, int32_t y);
    void Timer1Timer_GDI_Pre(TObject* Sender);
    void Magnify_GDI_Fullscreen();
    void Timer1Timer_Fullscreen_GDI(TObject* Sender);

    // The frame around the picture (Border.cpp).
    void DrawBorder();
    void DrawBorder_GDI();
    void SetBorderWide(int32_t bw);
    void N11Click(TObject* Sender);
    void N21Click(TObject* Sender);
    void N31Click(TObject* Sender);
    void N41Click(TObject* Sender);
    void N51Click(TObject* Sender);
    void N61Click(TObject* Sender);
    void N71Click(TObject* Sender);
    void N81Click(TObject* Sender);
    void N101Click(TObject* Sender);
    void N121Click(TObject* Sender);
    void N141Click(TObject* Sender);
    void N161Click(TObject* Sender);
    void DashLine1Click(TObject* Sender);
    void SolidColor1Click(TObject* Sender);
    void N6Click(TObject* Sender);

    // The mouse (Mouse.cpp): the down and move handlers are installed per view mode, the
    // others stay bound.
    void FormMouseDown_(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void FormMouseMove_(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void FormMouseMove_GDI(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void FormMouseLeave(TObject* Sender);
    void FormMouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FormMouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FixWindowSize1Click(TObject* Sender);
    // Runs the installed timer handler now, so a change shows at once.
    void Tick();
    // A new region (0, 0, w, h) for the magnifier control, with a tick before it is handed
    // over; nothing is made where no control exists.
    void SetMagRegion(int32_t w, int32_t h, bool tick);

    // Menu commands and the tray icon (Commands.cpp).
    void N1x1Click(TObject* Sender);
    void N2x1Click(TObject* Sender);
    void N3x1Click(TObject* Sender);
    void N4x1Click(TObject* Sender);
    void N5x1Click(TObject* Sender);
    void N6x1Click(TObject* Sender);
    void N7x1Click(TObject* Sender);
    void N8x1Click(TObject* Sender);
    void N9x1Click(TObject* Sender);
    void N10x1Click(TObject* Sender);
    void N11x1Click(TObject* Sender);
    void N12x1Click(TObject* Sender);
    void VerticalMirror1Click(TObject* Sender);
    void HorizontalMirror1Click(TObject* Sender);
    void None1Click(TObject* Sender);
    void LowBlue031Click(TObject* Sender);
    void LowBlue101Click(TObject* Sender);
    void LowBlue201Click(TObject* Sender);
    void LowBlue301Click(TObject* Sender);
    void LowBlue401Click(TObject* Sender);
    void LowBlue501Click(TObject* Sender);
    void Yellow1Click(TObject* Sender);
    void Violet1Click(TObject* Sender);
    void Cyan1Click(TObject* Sender);
    void Blue1Click(TObject* Sender);
    void Green1Click(TObject* Sender);
    void Red1Click(TObject* Sender);
    void None2Click(TObject* Sender);
    void GRB1Click(TObject* Sender);
    void RBG1Click(TObject* Sender);
    void BGR1Click(TObject* Sender);
    void GBR1Click(TObject* Sender);
    void BRG1Click(TObject* Sender);
    void Grayscale1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void ShowCursor1Click(TObject* Sender);
    void Real1Click(TObject* Sender);
    void Half1Click(TObject* Sender);
    void hird1Click(TObject* Sender);
    void Quarter1Click(TObject* Sender);
    void Stayontop1Click(TObject* Sender);
    void Hide1Click(TObject* Sender);
    void Help1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void TrayIcon1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    // Display and composition changes (MainUnit.cpp).
    void DisplayChanged();
    void CompositionChanged();

    // Clears every mark of a radio group and marks one item (none for -1).
    static void CheckOnly(TMenuItem* group, int index);
    // The display's refresh rate as the timer uses it: 0 or 1 Hz counts as 60.
    static int32_t DisplayRefreshRate();
    // Where the reported rate comes from: the desktop's device context; tests stand in others.
    static int32_t (*ReportedRefreshRate)();
    // Ends a resize drag when the pointer has left the lens (timer upkeep).
    void EndResizeOutside(POINT p);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateDesign();
    void SetFilter(int32_t filter);
    void SetEffect(int32_t effect);
    void SetCaptureSpeed(int32_t ratio);
    void EnlargeAndFrame();
    void SelectRenderer();
    void RestoreTimerPeriod();
    // Releases the renderer that runs and writes the settings: once, at exit or session end.
    void ReleaseAndSave();
    // Makes the magnifier control's mouse input the lens's own.
    void PassControlInputToLens();
    bool TimerPeriodRaised = false;
    bool Released = false;
};

extern TMainForm* MainForm;
