// The view modes as the lens window carries them out: one row per mode (the mouse, clicks, the
// top band, the mirrors, the menu entries it takes away, the geometry and the window's own
// steps on entry), and the one place that moves the lens from any mode to any other. What each
// mode is lives in core/ViewModes; the renderer adds its own steps. Members in
// lens/ViewModes.cpp.
#pragma once
#include <optional>
#include <vector>

#include "core/LensState.h"
#include "core/ViewModes.h"

class TLensWindow;
struct LensParts;

class LensModes {
public:
    explicit LensModes(LensParts& parts);

    // What the mode the lens is in is.
    const ViewModeTraits& Mode() const;
    // Into a mode (from any, or the same afresh); the menu's command also shows the lens; the
    // next mode the menu offers (the hotkey's round, which takes the lens back home where it
    // goes on from the cursor mode to a windowed one).
    void SetViewMode(TViewModes mode);
    void EnterViewMode(TViewModes mode);
    void EnterNextViewMode();
    // Into the in-window full screen from a windowed mode; out of either full screen into the
    // windowed mode the lens was in before it (the outside mode where it started full).
    void ToggleFullscreen();
    // A mode was entered: frames run. The mode's row is marked (not while a mode out of range
    // was asked for).
    bool Entered() const { return FEntered; }
    bool Marked() const { return FMarked; }

private:
    struct Row;
    static const Row* RowFor(TViewModes mode);
    // The modes the menu offers now (the running renderer's), in menu order; whether it offers
    // one.
    std::vector<TViewModes> OfferedModes() const;
    bool Offered(TViewModes mode) const;
    // The window's own steps on entry: into the top band; over the monitor under the pointer;
    // the system full screen set for the point at once and the clock at every refresh; the bar
    // docked, and left.
    void EnterCursorMode();
    void EnterFullscreen();
    void EnterDocked();
    void LeaveDocked();
    void EnteredSystemFullscreen();

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    bool FEntered = false;
    bool FMarked = false;
    // Where the lens was before the hotkey's round entered the cursor mode, while it is there;
    // whether a mode change is the round's.
    std::optional<LensRect> FRoundHome;
    bool FRoundStep = false;
    // The last windowed mode the lens left for a full screen.
    TViewModes FWindowedBefore = vmOutside;
};
