// TMainForm: the lens window. It owns the lens state, the popup menu, the tray icon, the
// timer and the border pen. Its members are spread over lens/*.cpp by concern.
#pragma once
#include <windows.h>

#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "forms/TrayIcon.h"
#include "lens/LensState.h"

class TMainForm : public TForm {
public:
    TMainForm();
    ~TMainForm() override;

    // Components.
    TPopupMenu PopupMenu1;
    TTrayIcon TrayIcon1;
    TTimer Timer1;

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
    bool CompositionEnabled = false;
    HMODULE DwmLibrary = nullptr, MagLibrary = nullptr;
    HPEN DashPen = nullptr;
    LOGBRUSH DashBrush{};
    DWORD DashStyle[2] = {};

    // Life cycle.
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Exit1Click(TObject* Sender);

    // Clears every mark of a radio group and marks one item (none for -1).
    static void CheckOnly(TMenuItem* group, int index);

private:
    void CreateDesign();
};

extern TMainForm* MainForm;
