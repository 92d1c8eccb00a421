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

// Commands as the menu runs them, to a given state: a switch turned only where it differs.
inline void DrawPointer(bool on) {
    if (Probe().Lens().CaptureCursor != on) LensWindow->RunCommand(Command::Pointer);
}
inline void ChooseSmooth(bool on) {
    if (Probe().Lens().Smooth != on) LensWindow->RunCommand(Command::Smooth);
}
inline void ChooseColors(int32_t effect, int32_t filter, bool negative) {
    LensWindow->RunCommand(Command::Effect, effect);
    LensWindow->RunCommand(Command::Filter, filter);
    if (Probe().Lens().ColorNegative != negative) LensWindow->RunCommand(Command::Negative);
}
inline void ChooseMirrors(bool vertical, bool horizontal) {
    if (Probe().Lens().MirrorVertical != vertical) LensWindow->RunCommand(Command::VerticalMirror);
    if (Probe().Lens().MirrorHorizontal != horizontal) LensWindow->RunCommand(Command::HorizontalMirror);
}
