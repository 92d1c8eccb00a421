// The one face of the two renderers (the magnifier control and the GDI renderer): what a tick
// and a command need of whichever draws the lens's picture. The lens window holds one and asks
// it; which one runs is decided where the renderer is chosen (creation, composition change, a
// control the system would not make), never in a handler.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "core/PictureInput.h"

// What a renderer asks of the lens window while it carries out a step: the lens window alone
// writes the lens state, moves and sizes its window and runs its clock.
class RendererHost {
public:
    virtual HWND LensHandle() const = 0;
    virtual const LensState& State() const = 0;
    virtual bool LensVisible() const = 0;
    // The monitor the full-screen lens covers.
    virtual MonitorRect CoveredMonitor() const = 0;
    virtual void Tick() = 0;
    virtual void RunClock(bool on) = 0;
    virtual void KeepPaceWithMonitor() = 0;
    // The lens window's own picture cleared; its size set to the state's; the ring drawn again.
    virtual void ClearWindow() = 0;
    virtual void SizeWindow() = 0;
    virtual void DrawRing() = 0;
    // The state's zoom, mirrors and colour handed to the renderer that runs (and marked).
    virtual void ApplyZoomAndMirrors() = 0;
    virtual void ApplyColor() = 0;
    // The system's full-screen magnifier set for the driving point now.
    virtual void FollowInSystemFullscreen() = 0;
    // The system made no magnifier control: the GDI renderer takes over.
    virtual void ControlRefused() = 0;

protected:
    ~RendererHost() = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Whether it presents the lens window itself (its place, size and content, as a layered
    // window's picture), or draws into the window, which shows the ring and moves by itself.
    virtual bool PresentsTheWindow() const = 0;
    // Whether it has what a picture needs (the GDI renderer's buffers).
    virtual bool Running() const = 0;
    // The view modes it offers, and whether it colours with an effect in a mode.
    virtual bool OffersMode(TViewModes mode) const = 0;
    virtual bool ColorEffectIn(TViewModes mode) const = 0;
    // Whether it can enlarge smoothly in a mode.
    virtual bool SmoothsIn(TViewModes mode) const = 0;

    // A view-mode change: before the window's styles are set afresh (ready to draw, the old
    // mode's own steps undone), and once the state holds the new mode (its own steps).
    virtual void BeginModeChange(RendererHost& host, TViewModes from, TViewModes to) = 0;
    virtual void EnterMode(RendererHost& host, TViewModes mode, TViewModes from) = 0;
    // The picture's resources go (a display change); everything goes (exit, session end).
    virtual void Finish(RendererHost& host) = 0;
    virtual void Release(RendererHost& host) = 0;
    // The lens was hidden.
    virtual void Hidden(RendererHost& host) = 0;
    // The pointer's switch changed: true where the mode must be entered afresh for it.
    virtual bool RestartForPointer(RendererHost& host) = 0;

    // One tick's picture; false where nothing new was shown.
    virtual bool Show(const PictureInput& in, HWND lens) = 0;
    // The next picture is made and presented whatever it shows.
    virtual void Invalidate() = 0;
    // Zoom and mirrors of the state; false where the mirrors were refused (the plain picture
    // is shown).
    virtual bool ApplyTransform(const LensState& s) = 0;
    virtual void ApplyColor(const LensState& s) = 0;
    // Smooth or crisp, as the state has it.
    virtual void ApplySmoothing(const LensState& s) = 0;
    // The picture's area (w x h) and its top-left corner in the lens window.
    virtual void FitPicture(int32_t w, int32_t h) = 0;
    virtual void PlacePicture(int32_t x, int32_t y) = 0;
    // A resize drag's step: the picture, the window's size and the ring follow the state.
    virtual void FollowResize(RendererHost& host, int32_t x, int32_t y) = 0;
    // The border ring drawn again, with the lens window's DC at hand.
    virtual void DrawRing(HDC window, const BorderRing& ring) = 0;
};
