// The tests' and the benchmark's way into the lens window beside its public face: they read
// the state, the parts and the renderer that draws here, and run commands through the window's
// command table; the few named steps below leave the state as a dialog or a drag would, where
// no command does.
#pragma once
#include "lens/LensWindow.h"

class LensWindowProbe {
public:
    explicit LensWindowProbe(TLensWindow& w) : W(w) {}

    const LensState& Lens() const { return W.Lens; }
    // The renderer that draws (the tests look at the concrete one they expect).
    Renderer& DrawingRenderer() const { return W.renderer(); }
    TPopupMenu& Menu() const { return W.Menu.Popup(); }
    TTimer& Clock() const { return W.Pacer.Clock(); }
    TTrayIcon& TrayIcon() const { return W.TrayIcon; }
    TTip& ZoomTip() const { return W.ZoomTip; }
    PointerFinder& Finder() const { return W.Finder; }
    const Hotkey& RegisteredHotkey(HotkeyAction a) const { return W.Hotkeys.Registered(a); }
    KeyboardFollower& Follower() const { return W.Follower; }
    RefreshRate LensRefreshRate() const { return W.LensRefreshRate(); }
    // The handlers a view mode installs for the mouse.
    TMouseEvent DragStartHandler() const { return Bind(&W, &TLensWindow::OnDragStart); }
    TMouseMoveEvent DragMoveHandler() const { return Bind(&W, &TLensWindow::OnDragMove); }

    void TickWith(const PointerReading& pointer) const { W.TickWith(pointer); }
    ScreenPoint DrivingPointFor(const PointerReading& pointer) const { return W.DrivingPointFor(pointer); }
    void DrawRing() const { W.DrawRing(); }
    static PointerReading ReadPointer() { return TLensWindow::ReadPointer(); }

    // What a confirmed colour dialog leaves (the ring is drawn at the next occasion).
    void SetBorderColor(uint32_t color) const { W.Lens.BorderColor = color; }
    // The lens's rectangle as a drag would leave it, with all its geometry; the window takes it
    // at the next view-mode change.
    void SetLensRect(const LensRect& r) const {
        W.Lens.SetRect(r);
        ApplyFullGeometry(W.Lens);
    }
    // A resize drag under way whose button the lens never heard go down.
    void SetResizing(bool resizing) const { W.Lens.Resizing = resizing; }

private:
    TLensWindow& W;
};
