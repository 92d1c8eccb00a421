// Everything one picture of the GDI renderer depends on, besides the screen it captures, as one
// value. The window builds it once per tick from the lens state and the pointer; the renderer
// makes the picture from it alone, and a tick whose value and capture are those of the last
// one shows the same picture, so nothing is made or presented. No <windows.h>.
#pragma once
#include <cstdint>

#include "core/BorderLines.h"
#include "core/LensState.h"
#include "core/MagGeometry.h"

// The renderer's three ways to make a picture.
enum class PicturePath : uint8_t {
    Windowed,         // the lens window shows the enlarged source
    AbsoluteOutside,  // the same, the capture taking in layered windows (the lens blacked out)
    Fullscreen,       // the lens window covers a monitor
};

// The pointer as the window read it: where it is, and its shape (an opaque handle; 0 where
// no pointer is shown).
struct PointerReading {
    int32_t X = 0, Y = 0;
    uintptr_t Shape = 0;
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
    // The colour choice, with the GDI renderer's tint for the filter.
    int32_t ColorEffect = 0, ColorFilter = 0;
    bool ColorNegative = false;
    uint32_t Tint = 0xFFFFFF;
    int32_t FilterAlpha = 0;
    // The pointer drawn into the picture, at its desktop place, or none.
    bool PointerDrawn = false;
    PointerReading Pointer;
    bool operator==(const PictureInput&) const = default;
};

// The border ring of the lens as the state has it.
BorderRing RingOf(const LensState& s);

// A windowed picture (the windowed or the absolute outside path) of the lens as the state has
// it after this tick's source rule; the pointer is drawn where the lens draws it and one is
// shown.
PictureInput WindowedPicture(const LensState& s, PicturePath path, const PointerReading& pointer);
// The lens covering the area `covered` (its window's rectangle), the pointer at (x, y): the
// area whose enlargement keeps the point under the pointer in place, stretched over it all.
PictureInput FullscreenPicture(const LensState& s, int32_t x, int32_t y, const MonitorRect& covered);
