// The crosshair and the larger pointer where the system's magnifier makes the picture: the
// program cannot draw into the control's picture, so they are windows of their own above it,
// children of the lens (never in a source the control enlarges apart from the lens itself,
// never enlarged twice). In the system's full screen the crosshair is a window on the desktop
// instead, which the system enlarges with the rest; it is drawn thinner by the zoom.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/PictureInput.h"
#include "core/PointerMarks.h"
#include "forms/Bitmap.h"
#include "render/PointerShapes.h"

class MarksOverControl {
public:
    MarksOverControl() = default;
    ~MarksOverControl();
    MarksOverControl(const MarksOverControl&) = delete;
    MarksOverControl& operator=(const MarksOverControl&) = delete;

    // Over the control in the lens window, as the picture's input has them: the crosshair
    // where it is on and its tip lies in the view; the pointer where the picture draws it
    // larger than the control would. `view` is the control's visible area in the window.
    void ShowOverControl(const PictureInput& in, HWND lens, const MonitorRect& view);
    // The crosshair on the desktop that the system's full screen enlarges.
    void ShowOnDesktop(const PictureInput& in);
    // Above the control again (it was placed on top of its siblings).
    void Raise();
    void Hide();
    // The windows go (the lens goes, or another renderer takes over).
    void Destroy();

    // For tests: the windows, null where there is none.
    HWND CrosshairWindow() const { return FCross.Get(); }
    HWND PointerWindow() const { return FPointer.Get(); }
    HWND DesktopCrosshairWindow() const { return FDesktop.Get(); }

private:
    // What a mark window paints: its colour, or the pointer's picture stretched over it.
    struct Paint {
        COLORREF Color = 0;
        const TBitmap32* Picture = nullptr;
    };
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    HWND MakeWindow(HWND parent, Paint* paint);
    void ShowCrosshair(const PictureInput& in, const ControlLayout& layout, HWND lens, const MonitorRect& view);
    void ShowPointer(const PictureInput& in, const ControlLayout& layout, HWND lens, const MonitorRect& view);
    // The pointer's picture at its drawn size (coloured, mirrored as the picture is) and which
    // of its pixels show; false where the pointer cannot be read.
    bool PreparePointer(const PictureInput& in, const ControlLayout& layout);
    // The lines' window over `area` (made where there is none: in `parent`, or on the desktop
    // without one), showing `parts` in `colour`, or hidden where there are none; nothing is
    // done where they are those `shown` already.
    void ShowLines(WindowHandle& window, HWND parent, Paint& paint, CrosshairParts& shown, const CrosshairParts& parts,
                   uint32_t colour, const MonitorRect& area);
    // The lines as a region of the window whose top-left is `origin`.
    static void SetLines(HWND window, const CrosshairParts& parts, POINT origin);

    // The crosshair's and the larger pointer's child windows in the lens, the crosshair's window
    // on the desktop.
    WindowHandle FCross, FPointer, FDesktop;
    HWND FParent = nullptr;
    Paint FCrossPaint, FPointerPaint, FDesktopPaint;
    CrosshairParts FLastLines, FLastDesktopLines;
    MonitorRect FLastPointerBox, FLastPointerView;

    // The prepared pointer and what it was made from.
    struct PointerKey {
        uintptr_t Shape = 0;
        int32_t Step = 0, Size = 0, ColorEffect = 0, ColorFilter = 0, Brightness = 0, Contrast = 0;
        bool Negative = false, InvertLightness = false, MirrorX = false, MirrorY = false;
        bool operator==(const PointerKey&) const = default;
    };
    PointerKey FPointerKey;
    std::unique_ptr<TBitmap32> FPointerPicture;
    std::vector<RECT> FPointerRuns;  // its shown pixels, row by row, at the picture's own size
    PointerShapes FShapes;
    PointerShape FShape;  // the shape the picture was made from
};
