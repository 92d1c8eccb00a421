// The popup menu's commands and the tray icon. Switch commands flip their own check mark and
// take the new value from it; radio groups are re-marked by the routine that applies them.
#include "core/Text.h"
#include "core/TextTables.h"
#include "forms/Application.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/CoveredLens.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "settings/Language.h"

void TLensWindow::ToggleVerticalMirror() {
    Item(MenuEntry::VerticalMirror)->SetChecked(!Item(MenuEntry::VerticalMirror)->Checked());
    Lens.MirrorVertical = Item(MenuEntry::VerticalMirror)->Checked();
    ApplyZoomAndMirrors();
}

void TLensWindow::ToggleHorizontalMirror() {
    Item(MenuEntry::HorizontalMirror)->SetChecked(!Item(MenuEntry::HorizontalMirror)->Checked());
    Lens.MirrorHorizontal = Item(MenuEntry::HorizontalMirror)->Checked();
    ApplyZoomAndMirrors();
}

void TLensWindow::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    ApplyColorChoice();
}
void TLensWindow::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    ApplyColorChoice();
}

void TLensWindow::ToggleNegative() {
    Item(MenuEntry::Negative)->SetChecked(!Item(MenuEntry::Negative)->Checked());
    Lens.ColorNegative = Item(MenuEntry::Negative)->Checked();
    ApplyColorChoice();
}

void TLensWindow::TogglePointer() {
    Item(MenuEntry::Pointer)->SetChecked(!Item(MenuEntry::Pointer)->Checked());
    Lens.CaptureCursor = Item(MenuEntry::Pointer)->Checked();
    if (renderer().RestartForPointer(*this)) SetViewMode(Lens.ViewMode);
}

void TLensWindow::SetCaptureSpeed(int32_t ratio) {
    Mark(MenuGroup::CaptureSpeed, ratio);
    Lens.RefreshRatio = ratio;
    PaceRefreshClock(ratio);
}

void TLensWindow::ToggleStayOnTop() {
    const bool on = FormStyle() == fsNormal;
    SetFormStyle(on ? fsStayOnTop : fsNormal);
    Item(MenuEntry::StayOnTop)->SetChecked(on);
}

void TLensWindow::HideOrShow() {
    if (!Visible()) {
        SetViewMode(Lens.ViewMode);
        Show();
        return;
    }
    Hide();
    renderer().Hidden(*this);
}

// Chosen again while open, the window comes to the front and takes the keyboard: behind the
// topmost lens the user would not find it.
void TLensWindow::ShowHelp() {
    if (HelpForm) {
        HelpForm->BringToFront();
        return;
    }
    Application->CreateForm(HelpForm);
    HelpForm->SayHotkeys(Hotkeys.Bindings());
    HelpForm->Show();
}

void TLensWindow::ShowAbout() {
    if (AboutForm) {
        AboutForm->BringToFront();
        return;
    }
    AboutCompositionEnabled = FCompositionEnabled;
    Application->CreateForm(AboutForm);
    AboutForm->Show();
}

void TLensWindow::OfferHiding(bool lensShown) { Item(MenuEntry::HideShow)->SetEnabled(!lensShown || TrayIcon.Shown()); }

void TLensWindow::OnTrayShownChange(TObject*) { OfferHiding(Visible()); }

void TLensWindow::OnTrayMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (const HWND dialog = BorderColorDialog.Window()) {
        // The colour dialog is open: the menu's commands wait for it (Exit ends it), and the
        // left button brings it forward.
        if (Button == mbRight)
            Menu.Popup().Popup(X, Y);
        else if (Button == mbLeft)
            SetForegroundWindow(dialog);
        return;
    }
    // Asked before anything comes forward.
    const bool covered = Button == mbLeft && Visible() && LensCovered(Handle(), Application->Handle());
    Application->BringToFront();
    if (Button == mbRight) {
        // The menu's popup brings the lens to the front first and posts the null message after.
        Menu.Popup().Popup(X, Y);
    } else if (Button == mbLeft) {
        // A lens the user cannot see comes to the front; only a lens in view is hidden.
        if (covered)
            (void)SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, Placement::ToFront);
        else
            HideOrShow();
    }
}

void TLensWindow::ChooseLanguage(LanguageChoice choice) {
    FLanguageChoice = choice;
    // Kept at once: a choice of language is not worth losing to a crash.
    (void)StoreLanguageChoice(choice);
    (void)SpeakAsChosen(choice);
    SayMenuCaptions();
    Mark(MenuGroup::Language, static_cast<int32_t>(choice));
    TrayIcon.SetHint(Wide(TrayHintText()));
}
