// The border ring around the picture: a solid one in the chosen colour, or white dashes over a
// black ring. Drawn on the window itself with the magnifier control, into the off-screen
// picture with the GDI renderer.
#include "lens/LensWindow.h"

void TLensWindow::DrawRing() { renderer().DrawRing(Canvas().Handle(), RingOf(Lens)); }

void TLensWindow::SetBorderWide(int32_t bw) {
    ChangeBorderWide(Lens, bw, LensMonitor());
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    // The picture starts inside the new ring.
    renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
    renderer().PlacePicture(bw, bw);
    DrawRing();
    MarkMenu();
}


void TLensWindow::UseDashedBorder() {
    Lens.BorderPattern = 0;
    DrawRing();
}

void TLensWindow::UseSolidBorder() {
    Lens.BorderPattern = 1;
    DrawRing();
}

void TLensWindow::ChooseBorderColor() {
    // The dialog opens with the border's colour.
    BorderColorDialog.Color = Lens.BorderColor;
    const bool confirmed = BorderColorDialog.Execute(Handle());
    if (FExitAfterDialog) {
        // Exit was chosen from the tray while the dialog was open: it ended the dialog.
        FExitAfterDialog = false;
        Exit();
        return;
    }
    if (!confirmed) return;
    Lens.BorderColor = BorderColorDialog.Color;
    Lens.BorderPattern = 1;
    DrawRing();
}
