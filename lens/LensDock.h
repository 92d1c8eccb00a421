// The docked bar: the lens along an edge of a monitor, registered with the shell as an
// application desktop toolbar so that maximised windows and the work area leave it free; its
// place asked of the shell whenever it docks, changes edge or thickness, or the shell or the
// display changes; the shell's room given back when it leaves, hides or the program ends.
// Members in lens/Docking.cpp.
#pragma once
#include <windows.h>

#include <optional>

#include "core/Docking.h"
#include "core/LensState.h"

class TLensWindow;
struct LensParts;

class LensDock {
public:
    explicit LensDock(LensParts& parts);

    // Into the bar: the lens's windowed rectangle kept for the way back, the bar registered on
    // the monitor that holds the lens (the primary one at the start) and placed.
    void Enter(bool atStart);
    // Out of it: the shell's room given back, the lens at its windowed rectangle again.
    void Leave();
    // The shell's room given back while the bar is not seen (hidden, the session ending); it
    // is asked for again where the bar docks anew.
    void Unregister();
    // The bar placed where the shell answers, on its monitor (the nearest one where it went),
    // along its edge, at its thickness.
    void Place();
    // The thickness dragged by the inner edge, held to what the monitor allows, and placed.
    void SetThickness(int32_t thickness);
    // Whether the client point (x, y) is on the bar's inner edge, where a drag resizes it.
    bool OnInnerEdge(int32_t x, int32_t y) const;
    DockEdge Edge() const { return DockEdgeWithin(Lens.DockEdge); }
    const MonitorRect& Monitor() const { return FMonitor; }
    bool Docked() const { return FUndocked.has_value(); }
    bool Registered() const { return FRegistered; }
    // The lens's rectangle to store: the windowed one while docked.
    LensRect StoredRect() const { return FUndocked ? *FUndocked : Lens.Rect(); }

    // What the shell and the window tell a toolbar: the shell's notices (WM_APPBARNOTICE), the
    // bar activated (WM_ACTIVATE) and its window moved (WM_WINDOWPOSCHANGED).
    void Notice(WPARAM notice, LPARAM lParam);
    void Activated();
    void WindowMoved();

private:
    // One message to the shell about this bar, with its edge and rectangle.
    UINT_PTR Tell(DWORD message, RECT& rc) const;

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    bool FRegistered = false;
    std::optional<LensRect> FUndocked;  // the lens's windowed rectangle while docked
    MonitorRect FMonitor;               // the monitor the bar lies on
};
