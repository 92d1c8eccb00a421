// The lens window of the test, looked into through its probe, and what the tests read of the
// renderer that draws (nothing where the other renderer draws).
#pragma once
#include "gdi/GdiRenderer.h"
#include "lens/LensWindowProbe.h"
#include "magapi/MagnifierRenderer.h"

inline LensWindowProbe Probe() { return LensWindowProbe(*LensWindow); }

inline GdiRenderer* DrawingGdi() { return dynamic_cast<GdiRenderer*>(&Probe().DrawingRenderer()); }
inline MagnifierRenderer* DrawingMagnifier() { return dynamic_cast<MagnifierRenderer*>(&Probe().DrawingRenderer()); }

// The GDI renderer's picture, whether it has its buffers, and its pictures captured and
// presented so far.
inline TBitmap32* GdiPicture() { return DrawingGdi() ? DrawingGdi()->Picture() : nullptr; }
inline bool GdiRunning() { return DrawingGdi() && DrawingGdi()->Running(); }
inline uint64_t GdiCaptured() { return DrawingGdi() ? DrawingGdi()->Captured() : 0; }
inline uint64_t GdiPresented() { return DrawingGdi() ? DrawingGdi()->Presented() : 0; }
// The magnifier control, and the windows of the marks above it (or on the desktop).
inline HWND MagnifierControl() { return DrawingMagnifier() ? DrawingMagnifier()->Control() : nullptr; }
inline HWND CrosshairWindow() { return DrawingMagnifier() ? DrawingMagnifier()->Marks().CrosshairWindow() : nullptr; }
inline HWND DesktopCrosshairWindow() {
    return DrawingMagnifier() ? DrawingMagnifier()->Marks().DesktopCrosshairWindow() : nullptr;
}
