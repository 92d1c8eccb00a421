// The lens window's life: creation with the stored settings, show, hide, close, destruction.
#include "lens/MainUnit.h"

#include "app/TextTables.h"
#include "forms/Application.h"
#include "forms/Handles.h"
#include "forms/Screen.h"
#include "settings/RegistryKey.h"

TMainForm* MainForm = nullptr;

// A free form, so that the stay-on-top switch can really take the lens out of the top band.
TMainForm::TMainForm() : TForm(Free) { CreateDesign(); }

TMainForm::~TMainForm() {
    // The pen normally goes in FormDestroy; a window torn down without it still frees it.
    if (DashPen) DeleteObject(DashPen);
}

void TMainForm::CheckOnly(TMenuItem* group, int index) {
    for (int i = 0; i < group->Count(); ++i) group->Items(i)->SetChecked(i == index);
}

void TMainForm::FormCreate(TObject*) {
    DwmLibrary = nullptr;
    MagLibrary = nullptr;
    VersionInfo = {};
    VersionInfo.dwOSVersionInfoSize = sizeof VersionInfo;
    (void)GetVersionExW(&VersionInfo);
    CompositionEnabled = false;

    FullscreenCursor1->SetEnabled(false);
    FullscreenCursor1->SetVisible(false);

    // The lens at creation: a quarter of the screen in the top-right corner.
    SetCreationValues(Lens, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Screen->Width());
    const LensRect atCreation = Lens.Rect();
    (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetFormStyle(fsStayOnTop);
    Stayontop1->SetChecked(true);

    LoadedExtras stored;
    stored.StayOnTop = Stayontop1->Checked();
    stored.StoredViewMode = 2;
    RegistrySettingsKey key;
    LoadSettings(key, Lens, stored);
    Stayontop1->SetChecked(stored.StayOnTop);

    FitStoredRect(Lens, atCreation, Screen->Width(), Screen->Height());
    SetTop(Lens.FormTop);
    SetLeft(Lens.FormLeft);
    SetWidth(Lens.FormWidth);
    SetHeight(Lens.FormHeight);

    Lens.BorderWide = RepairedBorderWide(Lens.BorderWide);
    CheckOnly(BorderWides1, BorderWideItem(Lens.BorderWide));
    Lens.BorderPattern = RepairedBorderPattern(Lens.BorderPattern);
    DashLine1->SetChecked(Lens.BorderPattern == 0);
    SolidColor1->SetChecked(Lens.BorderPattern == 1);

    DashBrush = {BS_SOLID, 0xFFFFFF, 0};
    DashStyle[0] = DashStyle[1] = static_cast<DWORD>(2 * Lens.BorderWide);
    DashPen = ExtCreatePen(PS_USERSTYLE, 1, &DashBrush, 2, DashStyle);

    Lens.ViewWidth = Width() - 2 * Lens.BorderWide;
    Lens.ViewHeight = Height() - 2 * Lens.BorderWide;

    Lens.ZoomLevel = RepairedZoomLevel(Lens.ZoomLevel);
    Lens.MagFactor = Lens.ZoomLevel;
    CheckOnly(ZoomLevels1, Lens.ZoomLevel - 1);

    Lens.ViewMode = RepairedViewMode(stored.StoredViewMode, CompositionEnabled);
    if (CompositionEnabled) {
        // The absolute outside mode exists only for the GDI renderer.
        Outsidepre1->SetEnabled(false);
        Outsidepre1->SetVisible(false);
    }

    VerticalMirror1->SetChecked(Lens.MirrorVertical);
    HorizontalMirror1->SetChecked(Lens.MirrorHorizontal);
    ShowCursor1->SetChecked(Lens.CaptureCursor);

    Lens.RefreshRatio = RepairedRefreshRatio(Lens.RefreshRatio);
    int32_t rate;
    {
        WindowDC desktop(GetDesktopWindow());
        rate = GetDeviceCaps(desktop.Get(), VREFRESH);
    }
    Lens.TimerInterval = TimerIntervalFor(rate, Lens.RefreshRatio);
    CheckOnly(CaptureSpeed1, Lens.RefreshRatio - 1);
    Timer1.SetInterval(static_cast<UINT>(Lens.TimerInterval));

    N2->SetChecked(Lens.ColorNegative);
    Lens.ColorEffect = RepairedColorEffect(Lens.ColorEffect);
    CheckOnly(ColorEffect1, Lens.ColorEffect);
    Lens.ColorFilter = RepairedColorFilter(Lens.ColorFilter);
    CheckOnly(ColorFilter1, Lens.ColorFilter);

    Lens.Moving = Lens.Resizing = Lens.DragChanged = false;
    ApplySourceRect(Lens);

    TrayIcon1.SetHint(Wide(TrayHintText()));
    SetCaption(Wide(CaptionText()));
    TrayIcon1.SetVisible(true);

    SetFormStyle(Stayontop1->Checked() ? fsStayOnTop : fsNormal);
}

void TMainForm::FormShow(TObject*) {
    // The application's own window stays hidden: no taskbar button; the lens and the tray
    // icon are the way in.
    ShowWindow(Application->Handle(), SW_HIDE);
    Hide1->SetCaption(L"隐藏/显示");
    Timer1.OnTimer()(this);
}

void TMainForm::FormHide(TObject*) {
    Timer1.SetEnabled(false);
    Hide1->SetCaption(L"显示/隐藏");
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    // The lens vanishes at once, before the renderer is released and the settings written.
    (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
}

void TMainForm::Exit1Click(TObject*) { Close(); }

void TMainForm::FormDestroy(TObject*) {
    DeleteObject(DashPen);
    DashPen = nullptr;
    RegistrySettingsKey key;
    SaveSettings(key, Lens, FormStyle() == fsStayOnTop);
}
