// The frame around the picture: a solid ring in the chosen colour, or white dashes over a
// black ring. Drawn on the window itself with the magnifier control, into the off-screen
// picture with the GDI renderer.
#include "lens/BorderLines.h"
#include "lens/MainUnit.h"

namespace {
void DrawRing(TCanvas& canvas, const LensState& s, HPEN dashPen) {
    const int32_t n = s.BorderWide, r = s.FormWidth - 1, b = s.FormHeight - 1;
    canvas.Pen.Handle = nullptr;
    canvas.Pen.Color = s.BorderPattern != 0 ? s.BorderColor : 0;
    ForEachRingLine(n, r, b, [&](const BorderLine& l) {
        canvas.MoveTo(l.X0, l.Y0);
        canvas.LineTo(l.X1, l.Y1);
    });
    if (s.BorderPattern != 0) return;
    // Each dash is drawn as its own short line with the dash pen, so the pattern is exactly
    // 2 x the width on every system, whatever unit it gives a user-styled pen.
    canvas.Pen.Handle = dashPen;
    ForEachDashedLine(n, r, b, [&](const BorderLine& l) {
        ForEachDash(l, 2 * n, [&](const BorderLine& d) {
            canvas.MoveTo(d.X0, d.Y0);
            canvas.LineTo(d.X1, d.Y1);
        });
    });
    canvas.Pen.Handle = nullptr;
}
}  // namespace

void TMainForm::DrawBorder() {
    if (!CompositionEnabled) {
        DrawBorder_GDI();
        return;
    }
    DrawRing(Canvas(), Lens, DashPen);
}

void TMainForm::DrawBorder_GDI() {
    if (CaptureBitmap) DrawRing(CaptureBitmap->Canvas(), Lens, DashPen);
}
