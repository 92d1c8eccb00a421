// The popup menu's commands and the tray icon. Switch commands flip their own check mark and
// take the new value from it; radio groups are re-marked by the routine that applies them.
#include "forms/Application.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/LensWindow.h"


void TLensWindow::ToggleVerticalMirror() {
    Item(MenuEntry::VerticalMirror)->SetChecked(!Item(MenuEntry::VerticalMirror)->Checked());
    Lens.MirrorVertical = Item(MenuEntry::VerticalMirror)->Checked();
    ApplyZoomAndMirrors(Lens.ZoomLevel);
}

void TLensWindow::ToggleHorizontalMirror() {
    Item(MenuEntry::HorizontalMirror)->SetChecked(!Item(MenuEntry::HorizontalMirror)->Checked());
    Lens.MirrorHorizontal = Item(MenuEntry::HorizontalMirror)->Checked();
    ApplyZoomAndMirrors(Lens.ZoomLevel);
}

void TLensWindow::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    ApplyColourChoice();
}
void TLensWindow::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    ApplyColourChoice();
}

void TLensWindow::ToggleNegative() {
    Item(MenuEntry::Negative)->SetChecked(!Item(MenuEntry::Negative)->Checked());
    Lens.ColorNegative = Item(MenuEntry::Negative)->Checked();
    ApplyColourChoice();
}

void TLensWindow::TogglePointer() {
    Item(MenuEntry::Pointer)->SetChecked(!Item(MenuEntry::Pointer)->Checked());
    Lens.CaptureCursor = Item(MenuEntry::Pointer)->Checked();
    if (MagnifierRuns()) {
        // Whether the control draws the cursor is fixed when it is made: make a new one.
        (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
        FinishMagnifierControl();
        SetViewMode(Lens.ViewMode);
    }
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
    if (MagnifierRuns()) {
        // No magnifier runs while the lens is hidden, and the screen is left as it was.
        ReleaseMagnifier();
    }
}

// Chosen again while open, the window comes to the front and takes the keyboard: behind the
// topmost lens the user would not find it.
void TLensWindow::ShowHelp() {
    if (HelpForm) {
        HelpForm->BringToFront();
        return;
    }
    Application->CreateForm(HelpForm);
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
    Application->BringToFront();
    if (Button == mbRight) {
        // The menu's popup brings the lens to the front first and posts the null message after.
        Menu.Popup(X, Y);
    } else if (Button == mbLeft) {
        HideOrShow();
    }
}
