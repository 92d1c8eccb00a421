// The frame around the picture: a solid ring in the chosen colour, or white dashes over a
// black ring. Drawn on the window itself with the magnifier control, into the off-screen
// picture with the GDI renderer.
#include "forms/Screen.h"
#include "gdi/LensFrame.h"
#include "lens/LensWindow.h"

void TLensWindow::DrawFrame() {
    if (MagnifierRuns)
        DrawLensFrame(Canvas().Handle(), Lens, DashPen);
    else if (Gdi.Picture())
        DrawLensFrame(Gdi.Picture()->DC(), Lens, DashPen);
}

void TLensWindow::SetBorderWide(int32_t bw) {
    ChangeBorderWide(Lens, bw, Screen->Width(), Screen->Height());
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    // The picture starts inside the new ring.
    SetPictureRegion(Lens.ViewWidth, Lens.ViewHeight, false);
    Magnifier.PlaceControl(bw, bw);
    // The dash pattern depends on the width.
    DeleteObject(DashPen);
    DashBrush = {BS_SOLID, 0xFFFFFF, 0};
    DashStyle[0] = DashStyle[1] = static_cast<DWORD>(2 * bw);
    DashPen = ExtCreatePen(PS_USERSTYLE, 1, &DashBrush, 2, DashStyle);
    DrawFrame();
    Mark(MenuGroup::BorderWidth, bw);
}


void TLensWindow::UseDashedBorder(TObject*) {
    Lens.BorderPattern = 0;
    Mark(MenuGroup::BorderStyle, 0);
    DrawFrame();
}

void TLensWindow::UseSolidBorder(TObject*) {
    Lens.BorderPattern = 1;
    Mark(MenuGroup::BorderStyle, 1);
    DrawFrame();
}

void TLensWindow::ChooseBorderColour(TObject*) {
    // The dialog opens with the colour last confirmed in it, not with the border's.
    if (!BorderColourDialog.Execute(Handle())) return;
    Lens.BorderColor = BorderColourDialog.Color;
    Lens.BorderPattern = 1;
    Mark(MenuGroup::BorderStyle, 1);
    DrawFrame();
}
