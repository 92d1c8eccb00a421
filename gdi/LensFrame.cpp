// The frame's lines, drawn with GDI.
#include "gdi/LensFrame.h"

#include "forms/Handles.h"
#include "gdi/BorderLines.h"

namespace {
void Line(HDC dc, const BorderLine& l) {
    MoveToEx(dc, l.X0, l.Y0, nullptr);
    LineTo(dc, l.X1, l.Y1);
}
}  // namespace

void DrawLensFrame(HDC dc, const LensState& s, HPEN dashPen) {
    const int32_t n = s.BorderWide, r = s.FormWidth - 1, b = s.FormHeight - 1;
    {
        // A pen in the frame's colour, selected once for the whole ring.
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
