// The tests' and the benchmark's way into the lens window beside its public face: they read
// the state, the parts and the renderer that draws here, and run commands through the window's
// command table. One named step leaves the lens's rectangle as a drag would, for tests and
// benchmark runs that need many places quickly.
#pragma once
#include "lens/LensWindow.h"

class LensWindowProbe {
public:
    explicit LensWindowProbe(TLensWindow& w) : P(w.FParts) {}

    const LensState& Lens() const { return P.Lens; }
    // The renderer that draws (the tests look at the concrete one they expect).
    Renderer& DrawingRenderer() const { return P.Picture.renderer(); }
    TPopupMenu& Menu() const { return P.Menu.Popup(); }
    TTimer& Clock() const { return P.Pacer.Clock(); }
    TTrayIcon& TrayIcon() const { return P.TrayIcon; }
    TTip& ZoomTip() const { return P.Keyboard.ZoomTip(); }
    PointerFinder& Finder() const { return P.Finder; }
    const Hotkey& RegisteredHotkey(HotkeyAction a) const { return P.Keyboard.Hotkeys().Registered(a); }
    KeyboardFollower& Follower() const { return P.Keyboard.Follower(); }
    RefreshRate LensRefreshRate() const { return P.Picture.LensRefreshRate(); }
    // The handlers a view mode installs for the mouse.
    TMouseEvent DragStartHandler() const { return Bind(&P.Mouse, &LensMouse::OnDragStart); }
    TMouseMoveEvent DragMoveHandler() const { return Bind(&P.Mouse, &LensMouse::OnDragMove); }

    void TickWith(const PointerReading& pointer) const { P.Picture.TickWith(pointer); }
    ScreenPoint DrivingPointFor(const PointerReading& pointer) const { return P.Keyboard.DrivingPointFor(pointer); }
    void DrawRing() const { P.Picture.DrawRing(); }
    static PointerReading ReadPointer() { return LensPicture::ReadPointer(); }

    // The lens's rectangle as a drag would leave it, with all its geometry; the window takes it
    // at the next view-mode change.
    void SetLensRect(const LensRect& r) const {
        P.Lens.SetRect(r);
        ApplyFullGeometry(P.Lens);
    }

private:
    LensParts& P;
};
