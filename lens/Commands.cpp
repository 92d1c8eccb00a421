// The popup menu's commands and the tray icon. Switch commands flip their own check mark and
// take the new value from it; radio groups are re-marked by the routine that applies them.
#include "forms/Application.h"
#include "info/AboutU.h"
#include "info/Help.h"
#include "lens/MainUnit.h"

void TMainForm::N1x1Click(TObject*) { SetZoomLevel(1); }
void TMainForm::N2x1Click(TObject*) { SetZoomLevel(2); }
void TMainForm::N3x1Click(TObject*) { SetZoomLevel(3); }
void TMainForm::N4x1Click(TObject*) { SetZoomLevel(4); }
void TMainForm::N5x1Click(TObject*) { SetZoomLevel(5); }
void TMainForm::N6x1Click(TObject*) { SetZoomLevel(6); }
void TMainForm::N7x1Click(TObject*) { SetZoomLevel(7); }
void TMainForm::N8x1Click(TObject*) { SetZoomLevel(8); }
void TMainForm::N9x1Click(TObject*) { SetZoomLevel(9); }
void TMainForm::N10x1Click(TObject*) { SetZoomLevel(10); }
void TMainForm::N11x1Click(TObject*) { SetZoomLevel(11); }
void TMainForm::N12x1Click(TObject*) { SetZoomLevel(12); }

void TMainForm::VerticalMirror1Click(TObject*) {
    VerticalMirror1->SetChecked(!VerticalMirror1->Checked());
    Lens.MirrorVertical = VerticalMirror1->Checked();
    SetMagLevel(Lens.ZoomLevel);
}

void TMainForm::HorizontalMirror1Click(TObject*) {
    HorizontalMirror1->SetChecked(!HorizontalMirror1->Checked());
    Lens.MirrorHorizontal = HorizontalMirror1->Checked();
    SetMagLevel(Lens.ZoomLevel);
}

void TMainForm::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    SetColorEffect(Lens.MagColor);
}
void TMainForm::None1Click(TObject*) { SetFilter(0); }
void TMainForm::LowBlue031Click(TObject*) { SetFilter(1); }
void TMainForm::LowBlue101Click(TObject*) { SetFilter(2); }
void TMainForm::LowBlue201Click(TObject*) { SetFilter(3); }
void TMainForm::LowBlue301Click(TObject*) { SetFilter(4); }
void TMainForm::LowBlue401Click(TObject*) { SetFilter(5); }
void TMainForm::LowBlue501Click(TObject*) { SetFilter(6); }
void TMainForm::Yellow1Click(TObject*) { SetFilter(7); }
void TMainForm::Violet1Click(TObject*) { SetFilter(8); }
void TMainForm::Cyan1Click(TObject*) { SetFilter(9); }
void TMainForm::Blue1Click(TObject*) { SetFilter(10); }
void TMainForm::Green1Click(TObject*) { SetFilter(11); }
void TMainForm::Red1Click(TObject*) { SetFilter(12); }

void TMainForm::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    SetColorEffect(0xFFFFFF);
}
void TMainForm::None2Click(TObject*) { SetEffect(0); }
void TMainForm::GRB1Click(TObject*) { SetEffect(1); }
void TMainForm::RBG1Click(TObject*) { SetEffect(2); }
void TMainForm::BGR1Click(TObject*) { SetEffect(3); }
void TMainForm::GBR1Click(TObject*) { SetEffect(4); }
void TMainForm::BRG1Click(TObject*) { SetEffect(5); }
void TMainForm::Grayscale1Click(TObject*) { SetEffect(6); }

void TMainForm::N2Click(TObject*) {
    N2->SetChecked(!N2->Checked());
    Lens.ColorNegative = N2->Checked();
    SetColorEffect(0xFFFFFF);
}

void TMainForm::ShowCursor1Click(TObject*) {
    ShowCursor1->SetChecked(!ShowCursor1->Checked());
    Lens.CaptureCursor = ShowCursor1->Checked();
    if (MagnifierRuns) {
        // Whether the control draws the cursor is fixed when it is made: make a new one.
        (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
        FinishMagAPI();
        SetViewMode(Lens.ViewMode);
    }
}

void TMainForm::SetCaptureSpeed(int32_t ratio) {
    CheckOnly(CaptureSpeed1, ratio - 1);
    Lens.RefreshRatio = ratio;
    Lens.TimerInterval = 1000 / DisplayRefreshRate() * ratio;
    Timer1.SetInterval(static_cast<UINT>(Lens.TimerInterval));
}
void TMainForm::Real1Click(TObject*) { SetCaptureSpeed(1); }
void TMainForm::Half1Click(TObject*) { SetCaptureSpeed(2); }
void TMainForm::hird1Click(TObject*) { SetCaptureSpeed(3); }
void TMainForm::Quarter1Click(TObject*) { SetCaptureSpeed(4); }

void TMainForm::Stayontop1Click(TObject*) {
    const bool on = FormStyle() == fsNormal;
    SetFormStyle(on ? fsStayOnTop : fsNormal);
    Stayontop1->SetChecked(on);
}

void TMainForm::Hide1Click(TObject*) {
    if (!Visible()) {
        SetViewMode(Lens.ViewMode);
        Show();
        return;
    }
    Hide();
    if (MagnifierRuns) {
        // No magnifier runs while the lens is hidden, and the screen is left as it was.
        FinishMagAPI();
        if (FullscreenMagnified) ResetFullscreenMagnifier();
        MagApi.Uninitialize();
    }
}

// Chosen again while open, the window comes to the front and takes the keyboard: behind the
// topmost lens the user would not find it.
void TMainForm::Help1Click(TObject*) {
    if (HelpForm) {
        HelpForm->BringToFront();
        return;
    }
    Application->CreateForm(HelpForm);
    HelpForm->Show();
}

void TMainForm::About1Click(TObject*) {
    if (AboutForm) {
        AboutForm->BringToFront();
        return;
    }
    AboutCompositionEnabled = CompositionEnabled;
    Application->CreateForm(AboutForm);
    AboutForm->Show();
}

void TMainForm::TrayIcon1MouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    Application->BringToFront();
    if (Button == mbRight) {
        // The menu's popup brings the lens to the front first and posts the null message after.
        PopupMenu1.Popup(X, Y);
    } else if (Button == mbLeft) {
        Hide1Click(this);
    }
}
