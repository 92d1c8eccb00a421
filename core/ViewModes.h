// What each view mode is, in one table: what the lens shows and where the source comes from,
// whether the lens itself goes with the point, which renderers offer it. The rules, the lens
// window and the renderers ask the table instead of naming modes; the window's own steps of a
// mode (its mouse, menu entries, entry steps) are its row in lens/ViewModes.cpp. No <windows.h>.
#pragma once
#include <cstdint>

#include "core/LensState.h"

// Where a mode's picture is and what it enlarges.
enum class ViewArea : uint8_t {
    Lens,     // inside the lens's ring: the source around the point, on the monitor under it
    Monitor,  // the lens covers the monitor under the point and shows it enlarged
    Desktop,  // the system enlarges the whole desktop; the lens itself is not seen
};

struct ViewModeTraits {
    TViewModes Mode;
    ViewArea Shows;
    bool LensFollowsPoint;   // the lens goes with the point, onto any monitor, on top
    bool SourceKeepsCentre;  // tracking at the edges, a new zoom keeps the source's centre
    bool AtPointer;          // the user looks at the pointer: a menu from the keyboard opens there
    bool GdiOffers, MagnifierOffers;  // the system full screen also needs the system's magnifier
    bool GdiEffect;          // the GDI renderer's picture can take a colour effect (its own pass)
    bool SourceBesideLens;   // the source never inside the lens (a bar across its monitor)
};

// The mode's row; a mode out of range reads as the outside mode.
const ViewModeTraits& TraitsOf(TViewModes mode);
