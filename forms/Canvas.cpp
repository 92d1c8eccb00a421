// Canvas drawing with the pen and brush of the moment.
#include "forms/Canvas.h"

// Picks the pen at the moment of drawing: a foreign handle in Pen wins, otherwise an own pen is
// kept and remade only once Pen differs from what it was made from.
HPEN TCanvas::CurrentPen() {
    if (Pen.Handle) return Pen.Handle;
    if (!FOwnPen || !(FOwnPenIs == Pen)) {
        static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_NULL};
        FOwnPen.Reset(CreatePen(styles[Pen.Style], Pen.Width, Pen.Color));
        FOwnPenIs = Pen;
    }
    return FOwnPen.Get();
}

void TCanvas::MoveTo(int x, int y) { MoveToEx(FDC, x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
    SelectGuard pen(FDC, CurrentPen());
    ::LineTo(FDC, x, y);
}

void TCanvas::FillRect(const RECT& r) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(Brush.Color));
    ::FillRect(FDC, &r, brush.Get());
}
