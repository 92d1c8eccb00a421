// The lens window's fixed properties, its handlers, and what the menu's items run.
#include "lens/LensWindow.h"

#include "core/Text.h"


namespace {
using E = MenuEntry;
}  // namespace

void TLensWindow::SetUpWindow() {
    // The place, size and stay-on-top style come from the settings when the window is created.
    SetCursor(crHandPoint);
    ActivateOnShow = false;

    Menu.Build(Handle(), Bind(this, &TLensWindow::RunMenuRow));

    OnCreate = Bind(this, &TLensWindow::HandleCreate);
    OnDestroy = Bind(this, &TLensWindow::HandleDestroy);
    OnShow = Bind(this, &TLensWindow::HandleShow);
    OnHide = Bind(this, &TLensWindow::HandleHide);
    OnClose = Bind(this, &TLensWindow::HandleClose);
    OnEndSession = Bind(this, &TLensWindow::HandleEndSession);
    OnMouseUp = Bind(this, &TLensWindow::OnDragEnd);
    OnMouseLeave = Bind(this, &TLensWindow::OnPointerLeave);
    OnMouseWheelDown = Bind(this, &TLensWindow::OnWheelTowardsUser);
    OnMouseWheelUp = Bind(this, &TLensWindow::OnWheelAwayFromUser);
    Pacer.Clock().SetOnTimer(Bind(this, &TLensWindow::OnClockTick));
    TrayIcon.OnMouseDown = Bind(this, &TLensWindow::OnTrayMouseDown);
    TrayIcon.OnShownChange = Bind(this, &TLensWindow::OnTrayShownChange);
}

void TLensWindow::RunMenuRow(TObject* Sender) {
    const LensMenu::Choice row = Menu.ChoiceOf(*static_cast<TMenuItem*>(Sender));
    if (BorderColorDialog.Window()) {
        // The colour dialog is open (the tray's menu still works): a command waits for it, and
        // the dialog comes forward; Exit ends the dialog, then the program.
        if (row.Name == E::Exit) {
            FExitAfterDialog = true;
            BorderColorDialog.Cancel();
        } else {
            SetForegroundWindow(BorderColorDialog.Window());
        }
        return;
    }
    if (row.Command) {
        (this->*row.Command)();
        return;
    }
    switch (row.Group) {
    case MenuGroup::Zoom:
        SetZoomPercent(row.Value);
        ShowZoomTip();
        break;
    case MenuGroup::Filter: SetFilter(row.Value); break;
    case MenuGroup::Effect: SetEffect(row.Value); break;
    case MenuGroup::CaptureSpeed: SetCaptureSpeed(row.Value); break;
    case MenuGroup::ViewMode: EnterViewMode(static_cast<TViewModes>(row.Value)); break;
    case MenuGroup::BorderWide: SetBorderWide(row.Value); break;
    case MenuGroup::Language: ChooseLanguage(static_cast<LanguageChoice>(row.Value)); break;
    case MenuGroup::Brightness: SetBrightness(row.Value); break;
    case MenuGroup::Contrast: SetContrast(row.Value); break;
    case MenuGroup::Tracking: SetTracking(row.Value != 0); break;
    case MenuGroup::PointerSize: SetPointerSize(row.Value); break;
    case MenuGroup::BorderStyle:
    case MenuGroup::None: break;
    }
}

void TLensWindow::Mark(MenuGroup group, int32_t value) { Menu.Mark(group, value); }

void TLensWindow::SayMenuCaptions() { Menu.SayCaptions(FHiddenCaption); }
