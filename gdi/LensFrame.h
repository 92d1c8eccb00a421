// Draws the frame around the picture into a device context: a solid ring in the chosen
// colour, or white dashes over a black ring. The lens window draws it on itself when the
// magnifier control shows the picture; the GDI renderer draws it into its picture.
#pragma once
#include <windows.h>

#include "lens/LensState.h"

// dashPen: the lens's white dash pen (the ring's own pen is made here, once per ring).
void DrawLensFrame(HDC dc, const LensState& s, HPEN dashPen);
