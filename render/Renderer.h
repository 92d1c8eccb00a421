// The one face of the two renderers (the magnifier control and the GDI renderer). A renderer is
// passive: it is told what to show and what to do (a mode to enter or leave, a zoom, a colour,
// a picture) and answers what happened; it never calls the lens window, never writes the lens
// state and never asks for a picture. The lens window's frame loop is the one place a picture
// is asked for; which renderer runs is decided where the renderer is chosen (creation,
// composition change, a control the system would not make), never in a handler.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/DragRules.h"
#include "core/LensState.h"
#include "core/PictureInput.h"

// What a renderer is told of the lens for a step: its window (and the window's own DC, where
// a ring is drawn round a picture the renderer does not present), the state as it stands, the
// monitor the full-screen lens covers, and whether the lens is shown.
struct LensScene {
    HWND Window = nullptr;
    HDC WindowDC = nullptr;
    const LensState& State;
    MonitorRect Covered;
    bool Visible = false;
};

// What came of one picture.
enum class PictureOutcome : uint8_t {
    Shown,             // a new picture went to the screen
    NothingNew,        // the same input and capture as the last one, or nothing to draw with
    FullscreenRefused  // the system would not enlarge the whole screen for us
};

// What came of a step that makes or unmakes the renderer's own resources.
struct StepAnswer {
    bool ControlRefused = false;  // the system made no magnifier control: another renderer must draw
    bool MirrorsRefused = false;  // the mirrors were refused: the plain picture is shown
};

// One step of a resize drag, in the order a renderer needs them: a picture of the state as it
// is, the picture's area made w x h, the lens window sized to the state, the ring drawn.
struct ResizeTask {
    enum Kind : uint8_t { Picture, Area, Size, Ring } What = Picture;
    int32_t Width = 0, Height = 0;
};
struct ResizePlan {
    ResizeTask Steps[6];
    int Count = 0;
    void Add(ResizeTask s) { Steps[Count++] = s; }
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Whether it presents the lens window itself (its place, size and content, as a layered
    // window's picture), or draws into the window, which shows the ring and moves by itself.
    virtual bool PresentsTheWindow() const = 0;
    // Whether it has what a picture needs (the GDI renderer's buffers), and what it needs made
    // ready when it takes over or the system changed (buffers, the API initialised).
    virtual bool Running() const = 0;
    virtual void Prepare() = 0;
    // Whether it colours with an effect in a mode, and can enlarge smoothly in it.
    virtual bool ColorEffectIn(TViewModes mode) const = 0;
    virtual bool SmoothsIn(TViewModes mode) const = 0;

    // A view-mode change: before the window's styles are set afresh (ready to draw, the old
    // mode's own steps undone), and once the state holds the new mode (its own steps). The
    // refresh clock is stopped before either.
    virtual StepAnswer BeginModeChange(const LensScene& lens, TViewModes from, TViewModes to) = 0;
    virtual StepAnswer EnterMode(const LensScene& lens, TViewModes from) = 0;
    // The picture's resources go (a display change); everything goes (exit, session end); the
    // lens was hidden. The clock is stopped first.
    virtual void Finish(const LensScene& lens) = 0;
    virtual void Release(const LensScene& lens) = 0;
    virtual void Hidden(const LensScene& lens) = 0;
    // The pointer's switch changed: true where the mode must be entered afresh for it.
    virtual bool RestartForPointer(const LensScene& lens) = 0;

    // One picture, from the input the frame loop built.
    virtual PictureOutcome Show(const PictureInput& in, HWND lens) = 0;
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
    // A resize drag's step to (x, y): what the window does, in order, for the state as the
    // drag rules left it.
    virtual ResizePlan PlanResize(const LensState& s, int32_t x, int32_t y) const = 0;
    // The border ring drawn again, with the lens window's DC at hand.
    virtual void DrawRing(HDC window, const BorderRing& ring) = 0;
};
