// The lens window of the test, looked into through its probe, and what the tests read of the
// renderer that draws (nothing where the other renderer draws).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "gdi/GdiRenderer.h"
#include "lens/LensWindowProbe.h"
#include "magapi/MagnifierRenderer.h"
#include "tests/win/WinTestSupport.h"

inline LensWindowProbe Probe() { return LensWindowProbe(*LensWindow); }
// The zoom submenu's rows below its first, which shows a zoom no other row names: 1 to 12, a
// line, 16, 24, 32, a line, more zoom levels.
inline TMenuItem* ZoomLevelRow(int i) { return LensWindow->Item(MenuEntry::Zoom)->Items(i + 1); }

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

// The colour dialogs the lens has open, and the first of them.
inline std::vector<HWND> ColorDialogs() {
    std::vector<HWND> found;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 16);
        if (IsWindowVisible(w) && std::wstring(cls) == L"#32770" && GetWindow(w, GW_OWNER) == LensWindow->Handle())
            found.push_back(w);
    }
    return found;
}
inline HWND FirstColorDialog() {
    const std::vector<HWND> open = ColorDialogs();
    return open.empty() ? nullptr : open[0];
}
// The ring's colour chosen in the colour dialog as a user would: its red, green and blue
// fields filled in and confirmed (the ring is solid then).
inline void ConfirmBorderColor(COLORREF colour) {
    ActInsideModal(FirstColorDialog, [colour](HWND dialog) {
        SetDlgItemInt(dialog, 706, GetRValue(colour), FALSE);
        SetDlgItemInt(dialog, 707, GetGValue(colour), FALSE);
        SetDlgItemInt(dialog, 708, GetBValue(colour), FALSE);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    });
    LensWindow->RunCommand(Command::BorderColor);
    PumpFor(100);  // the screen where the dialog was settles
}
