// The magnifier-control renderer: the system's magnifier draws the picture in a child window
// of the lens (the control), or enlarges the whole screen itself. It binds magnification.dll,
// initialises and releases the API, and owns the control, the region that cuts the control to
// the picture, the control's transform, the crosshair and the larger pointer above it, and
// whether the system's full-screen magnifier holds a transform or colour effect of ours. It calls the entry points gathered in MagApi and reads
// the lens state it is given.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "core/MagGeometry.h"
#include "core/ViewModes.h"
#include "render/BorderRingPainter.h"
#include "magapi/MagApi.h"
#include "magapi/MarksOverControl.h"
#include "render/Renderer.h"

class MagnifierRenderer final : public Renderer {
public:
    MagnifierRenderer() = default;
    ~MagnifierRenderer() override;
    MagnifierRenderer(const MagnifierRenderer&) = delete;
    MagnifierRenderer& operator=(const MagnifierRenderer&) = delete;

    // The API initialised (once at a time) and released; the entry points are bound before
    // the renderer is made (MagApi.Bind).
    void Initialize() { MagApi.Initialize(); }
    void Uninitialize() { MagApi.Uninitialize(); }

    // The face.
    bool PresentsTheWindow() const override { return false; }
    bool Running() const override { return true; }
    void Prepare() override { Initialize(); }
    bool ColorEffectIn(TViewModes) const override { return true; }
    bool SmoothsIn(TViewModes mode) const override {
        return TraitsOf(mode).Shows == ViewArea::Desktop ? MagApi.MagSetFullscreenUseBitmapSmoothing != nullptr
                                     : MagApi.MagSetLensUseBitmapSmoothing != nullptr;
    }
    StepAnswer BeginModeChange(const LensScene& lens, TViewModes from, TViewModes to) override;
    StepAnswer EnterMode(const LensScene& lens, TViewModes from) override;
    // The control gone and the window's picture cleared.
    void Finish(const LensScene& lens) override;
    // Also the system's full screen normal again and the API released.
    void Release(const LensScene& lens) override;
    // No magnifier runs while the lens is hidden, and the screen is left as it was.
    void Hidden(const LensScene& lens) override { Release(lens); }
    bool RestartForPointer(const LensScene& lens) override;
    PictureOutcome Show(const PictureInput& in, HWND lens) override;
    void Invalidate() override {}
    bool ApplyTransform(const LensState& s) override;
    void ApplyColor(const LensState& s) override;
    void ApplySmoothing(const LensState& s) override;
    void FitPicture(int32_t w, int32_t h) override { SetRegion(w, h); }
    void PlacePicture(int32_t x, int32_t y) override { PlaceControl(x, y); }
    ResizePlan PlanResize(const LensState& s, int32_t x, int32_t y) const override;
    void DrawRing(HDC window, const BorderRing& ring) override;

    // The control, null when there is none.
    HWND Control() const { return FControl.Get(); }
    // The crosshair and the larger pointer above it (or on the desktop in the system's full
    // screen).
    const MarksOverControl& Marks() const { return FMarks; }
    // Whether the control draws the magnified pointer itself: the pointer is shown, at the
    // control's own size (a larger one is drawn above it instead).
    static bool ControlDrawsPointer(const LensState& s) { return s.CaptureCursor && s.PointerSize == 100; }

    // Makes the control in the lens window: screen-sized at (border, border), cut to the
    // picture by its region, drawing the magnified pointer if asked; the lens gets the mouse
    // over it. False where the system makes none.
    bool CreateControl(HWND lens, const LensState& s, bool drawPointer, int32_t largestWidth, int32_t largestHeight);
    void DestroyControl();
    // A new region (0, 0, w, h) for the control. Without a control nothing is made (nobody
    // would own it).
    void SetRegion(int32_t w, int32_t h);
    // The control's top-left corner in the lens window.
    void PlaceControl(int32_t x, int32_t y);

    // Scale and mirrors of the control (ApplyTransform): a mirrored transform the system
    // refuses is taken back and the plain one shown, and the answer is false. The colour
    // matrix (ApplyColor) goes on the control, or on the whole screen in the system full
    // screen.

    // The control shows the source (signed extents mirror) and is asked to repaint.
    void ShowSource(const SourceRect& source);
    // The normal screen again (identity colour effect, factor 1 at (0, 0)), before the API is
    // released: MagUninitialize does not promise to undo them.
    void ResetSystemFullscreen();
    bool SystemFullscreenSet() const { return FFullscreenSet; }

private:
    // The control made where there is none (drawing the magnified pointer if asked); where the
    // system makes none, the API is released and the answer is false.
    bool StartControl(const LensScene& lens, bool drawPointer);
    // The picture's zoom, mirrors, colour and smoothing on the new control; the ring round it.
    StepAnswer StartWindowed(const LensScene& lens);
    StepAnswer EnterFullscreen(const LensScene& lens);
    StepAnswer LeaveFullscreen(const LensScene& lens, TViewModes to);
    void EnterSystemFullscreen(const LensScene& lens, TViewModes from);
    void LeaveSystemFullscreen();
    // The state's zoom, mirrors and colour on the control, in the order the control takes them.
    StepAnswer ApplyPicture(const LensState& s);

    BorderRingPainter FRing;  // the ring is drawn on the window, round the control
    WindowHandle FControl;  // the magnifier control, a child of the lens
    HRGN FRegion = nullptr;  // the last region handed over; the control owns it
    MagTransformMatrix FTransform{};
    MarksOverControl FMarks;
    POINT FLastPointer{};
    bool FFullscreenSet = false;
};
