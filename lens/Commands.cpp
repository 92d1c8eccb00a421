// What the popup menu's commands do beyond a field of the state, and the tray icon. The marks
// are drawn from the state after each command (MarkMenu).
#include "core/Text.h"
#include "core/TextTables.h"
#include "forms/Application.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/CoveredLens.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "settings/Language.h"

void TLensWindow::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    ApplyColorChoice();
}
void TLensWindow::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    ApplyColorChoice();
}

void TLensWindow::ToggleNegative() {
    Lens.ColorNegative = !Lens.ColorNegative;
    ApplyColorChoice();
}

void TLensWindow::TogglePointer() {
    Lens.CaptureCursor = !Lens.CaptureCursor;
    if (renderer().RestartForPointer(Scene())) SetViewMode(Lens.ViewMode);
}

void TLensWindow::SetCaptureSpeed(int32_t ratio) {
    Lens.RefreshRatio = ratio;
    PaceRefreshClock(ratio);
}

void TLensWindow::ToggleStayOnTop() {
    // The switch follows the window: on where the lens was a normal window.
    FStayOnTop = FormStyle() == fsNormal;
    SetFormStyle(FStayOnTop ? fsStayOnTop : fsNormal);
}

void TLensWindow::HideOrShow() {
    if (!Visible()) {
        SetViewMode(Lens.ViewMode);
        Show();
        return;
    }
    Hide();
    renderer().Hidden(Scene());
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
    MarkMenu();
    TrayIcon.SetHint(Wide(TrayHintText()));
}
