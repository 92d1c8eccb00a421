// The frame around the picture: a solid ring in the chosen colour, or white dashes over a
// black ring. Drawn on the window itself with the magnifier control, into the off-screen
// picture with the GDI renderer.
#include "forms/Screen.h"
#include "lens/BorderLines.h"
#include "lens/MainUnit.h"

namespace {
void Line(HDC dc, const BorderLine& l) {
    MoveToEx(dc, l.X0, l.Y0, nullptr);
    LineTo(dc, l.X1, l.Y1);
}

void DrawRing(TCanvas& canvas, const LensState& s, HPEN dashPen) {
    const int32_t n = s.BorderWide, r = s.FormWidth - 1, b = s.FormHeight - 1;
    const HDC dc = canvas.Handle();
    {
        // The canvas's own pen in the frame's colour, selected once for the whole ring.
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, s.BorderPattern != 0 ? s.BorderColor : 0));
        SelectGuard keep(dc, pen.Get());
        ForEachRingLine(n, r, b, [dc](const BorderLine& l) { Line(dc, l); });
    }
    if (s.BorderPattern != 0) return;
    // Each dash is drawn as its own short line with the dash pen, so the pattern is exactly
    // 2 x the width on every system, whatever unit it gives a user-styled pen. The pen that
    // was in the DC goes back afterwards.
    SelectGuard keep(dc, dashPen);
    ForEachDashedLine(n, r, b, [dc, n](const BorderLine& l) {
        ForEachDash(l, 2 * n, [dc](const BorderLine& d) { Line(dc, d); });
    });
}
}  // namespace

void TMainForm::DrawBorder() {
    if (!MagnifierRuns) {
        DrawBorder_GDI();
        return;
    }
    DrawRing(Canvas(), Lens, DashPen);
}

void TMainForm::DrawBorder_GDI() {
    if (CaptureBitmap) DrawRing(CaptureBitmap->Canvas(), Lens, DashPen);
}

void TMainForm::SetBorderWide(int32_t bw) {
    ChangeBorderWide(Lens, bw, Screen->Width(), Screen->Height());
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    if (MagWindow) {
        // The picture starts inside the new ring; the control owns the region from here on.
        SetMagRegion(Lens.ViewWidth, Lens.ViewHeight, false);
        (void)SetWindowPos(MagWindow, HWND_TOP, bw, bw, 0, 0, SWP_NOSIZE);
    }
    // The dash pattern depends on the width.
    DeleteObject(DashPen);
    DashBrush = {BS_SOLID, 0xFFFFFF, 0};
    DashStyle[0] = DashStyle[1] = static_cast<DWORD>(2 * bw);
    DashPen = ExtCreatePen(PS_USERSTYLE, 1, &DashBrush, 2, DashStyle);
    DrawBorder();
    Mark(MenuGroup::BorderWidth, bw);
}


void TMainForm::UseDashedBorder(TObject*) {
    Lens.BorderPattern = 0;
    Mark(MenuGroup::BorderStyle, 0);
    DrawBorder();
}

void TMainForm::UseSolidBorder(TObject*) {
    Lens.BorderPattern = 1;
    Mark(MenuGroup::BorderStyle, 1);
    DrawBorder();
}

void TMainForm::ChooseBorderColour(TObject*) {
    // The dialog opens with the colour last confirmed in it, not with the border's.
    if (!BorderColourDialog.Execute(Handle())) return;
    Lens.BorderColor = BorderColourDialog.Color;
    Lens.BorderPattern = 1;
    Mark(MenuGroup::BorderStyle, 1);
    DrawBorder();
}
