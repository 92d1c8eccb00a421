// The border ring's lines, drawn with GDI.
#include "render/BorderRingPainter.h"

#include "core/BorderLines.h"

namespace {
void Add(std::vector<POINT>& points, std::vector<DWORD>& counts, const BorderLine& l) {
    points.push_back(POINT{l.X0, l.Y0});
    points.push_back(POINT{l.X1, l.Y1});
    counts.push_back(2);
}
}  // namespace

void BorderRingPainter::Prepare(const BorderRing& ring) {
    const Shape shape{ring.Width, ring.WindowWidth - 1, ring.WindowHeight - 1, ring.Pattern};
    if (!(shape == FShape)) {
        FShape = shape;
        FRing.clear();
        FRingCounts.clear();
        FDashes.clear();
        FDashCounts.clear();
        const int32_t n = shape.Width, r = shape.Right, b = shape.Bottom;
        ForEachRingLine(n, r, b, [this](const BorderLine& l) { Add(FRing, FRingCounts, l); });
        // Each dash is a short line of its own, so the pattern is exactly 2 x the width on
        // every system, whatever a styled pen would make of it.
        if (shape.Pattern == 0)
            ForEachDashedLine(n, r, b, [this, n](const BorderLine& l) {
                ForEachDash(l, 2 * n, [this](const BorderLine& d) { Add(FDashes, FDashCounts, d); });
            });
    }
    const COLORREF colour = ring.Pattern != 0 ? ring.Colour : 0;
    if (colour != FRingColor || !FRingPen.Get()) {
        FRingPen.Reset(CreatePen(PS_SOLID, 1, colour));
        FRingColor = colour;
    }
    if (!FDashPen.Get()) FDashPen.Reset(CreatePen(PS_SOLID, 1, 0xFFFFFF));
}

void BorderRingPainter::Draw(HDC dc, const BorderRing& ring) {
    Prepare(ring);
    // The lines are drawn in their order, so where they cross the later one decides, as
    // with one line at a time. The pen that was in the DC goes back afterwards.
    SelectGuard keep(dc, FRingPen.Get());
    if (!FRingCounts.empty())
        (void)PolyPolyline(dc, FRing.data(), FRingCounts.data(), static_cast<DWORD>(FRingCounts.size()));
    if (!FDashCounts.empty()) {
        SelectObject(dc, FDashPen.Get());
        (void)PolyPolyline(dc, FDashes.data(), FDashCounts.data(), static_cast<DWORD>(FDashCounts.size()));
    }
}
