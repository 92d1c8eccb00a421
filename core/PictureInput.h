// Everything one picture depends on, besides the screen it captures, as one value that both
// renderers take. The window builds it once per tick from the lens state, the pointer, the
// driving point and the monitor; a renderer makes the picture from it alone, and a GDI tick
// whose value and capture are those of the last one shows the same picture, so nothing is
// made or presented. No <windows.h>.
#pragma once
#include <cstdint>

#include "core/BorderLines.h"
#include "core/LensState.h"
#include "core/MagGeometry.h"
#include "core/PointerMarks.h"

// The renderer's three ways to make a picture.
enum class PicturePath : uint8_t {
    Windowed,         // the lens window shows the enlarged source
    AbsoluteOutside,  // the same, the capture taking in layered windows (the lens blacked out)
    Fullscreen,       // the lens window covers a monitor
    SystemFullscreen, // the system's full-screen magnifier enlarges the whole desktop
};

// The pointer as the window read it: where it is, its shape (an opaque handle; 0 where no
// pointer is shown) and, for an animated one, the step it shows (a new step: a new picture).
struct PointerReading {
    int32_t X = 0, Y = 0;
    uintptr_t Shape = 0;
    int32_t Step = 0;
    bool operator==(const PointerReading&) const = default;
};

struct PictureInput {
    PicturePath Path = PicturePath::Windowed;
    // The desktop area captured, never mirrored.
    SourceRect Source;
    // Where the capture lands in the picture; a negative extent, counted from the far edge,
    // mirrors that axis.
    SourceRect Stretch;
    int32_t ViewWidth = 0, ViewHeight = 0;
    BorderRing Ring;           // the border ring drawn round the picture (windowed paths)
    MonitorRect Window;        // the lens window on the desktop, where the picture is presented
    // The colour choice (the GDI renderer gives the filter its own tint).
    int32_t ColorEffect = 0, ColorFilter = 0;
    bool ColorNegative = false;
    // After the colour choice: contrast and brightness in per cent, the lightness inverted.
    int32_t Brightness = 100, Contrast = 100;
    bool InvertLightness = false;
    // The enlargement filtered instead of every pixel repeated.
    bool Smooth = false;
    // The pointer drawn into the picture, at its desktop place, or none.
    bool PointerDrawn = false;
    PointerReading Pointer;
    // The drawn pointer's size in per cent of its magnified size.
    int32_t PointerSize = 100;
    // The crosshair over the picture through the pointer's tip at (TipX, TipY) on the desktop,
    // after the colour; where it is off, none (and no tip: a move then changes nothing).
    bool CrosshairShown = false;
    CrosshairStyle Crosshair;
    int32_t TipX = 0, TipY = 0;
    // The source as the magnifier control takes it (signed extents mirror; the full-screen
    // source one pixel larger each way).
    SourceRect MagnifierSource;
    // The zoom in hundredths (the magnifier control's, the system full screen's). The system
    // full screen: the point kept in place, the whole desktop, and whether the system is told
    // even where the point rests.
    int32_t Percent = 0;
    int32_t DriveX = 0, DriveY = 0;
    FullscreenOffset Offset;  // the offset the system is given
    MonitorRect Desktop;
    bool Always = false;
    bool operator==(const PictureInput&) const = default;
};

// The part of the picture that shows the source: inside the ring, or the whole covered monitor.
MonitorRect PictureView(const PictureInput& in);

// The border ring of the lens as the state has it.
BorderRing RingOf(const LensState& s);

// A windowed picture (the windowed or the absolute outside path) of the lens as the state has
// it after this tick's source rule; the pointer is drawn where the lens draws it and one is
// shown.
PictureInput WindowedPicture(const LensState& s, PicturePath path, const PointerReading& pointer);
// The lens covering the area `covered` (its window's rectangle), the pointer at (x, y): the
// area whose enlargement keeps the point under the pointer in place, stretched over it all.
PictureInput FullscreenPicture(const LensState& s, int32_t x, int32_t y, const MonitorRect& covered);
// One tick's picture of the lens in its view mode, after this tick's source rule: the pointer
// as read, the point (x, y) that drives the lens, the area the full-screen lens covers and the
// whole desktop (the system full screen's).
PictureInput PictureFor(const LensState& s, const PointerReading& pointer, int32_t x, int32_t y,
                        const MonitorRect& covered, const MonitorRect& desktop);
