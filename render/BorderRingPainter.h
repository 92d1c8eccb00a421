// Draws the border ring around the picture into a device context: a solid ring in the chosen
// colour, or white dashes over a black ring. The lens window draws it on itself when the
// magnifier control shows the picture; the GDI renderer draws it into its picture.
#pragma once
#include <windows.h>

#include <vector>

#include "core/BorderLines.h"
#include "forms/Handles.h"

class BorderRingPainter {
public:
    // Two calls for a ring, whatever its width: the ring's lines in one, the dashes in the
    // other. The lines and pens are made again only when the ring's size, width, style or
    // colour changed.
    void Draw(HDC dc, const BorderRing& ring);

private:
    void Prepare(const BorderRing& ring);

    struct Shape {
        int32_t Width = -1, Right = -1, Bottom = -1, Pattern = -1;
        bool operator==(const Shape&) const = default;
    } FShape;
    std::vector<POINT> FRing, FDashes;  // two points a line
    std::vector<DWORD> FRingCounts, FDashCounts;
    GdiObject<HPEN> FRingPen, FDashPen;
    COLORREF FRingColor = CLR_INVALID;
};
