// The GDI renderer: it captures the source from the screen, draws the pointer into it, colours
// it, enlarges the result into its picture, draws the crosshair and the ring round it and
// presents the picture as the content of the layered lens window. It owns its buffers (picture and capture buffers of
// the largest monitor's size, the pointer patch), the ring's lines and pens and the colour
// matrix made ready for its pass, and the tint it gives a filter. It reads the picture's input it
// is given and the screen.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "core/ColorPass.h"
#include "core/PictureInput.h"
#include "core/Scaler.h"
#include "core/ViewModes.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "render/BorderRingPainter.h"
#include "render/PointerShapes.h"
#include "render/Renderer.h"

class GdiRenderer final : public Renderer {
public:
    GdiRenderer();
    ~GdiRenderer() override;
    GdiRenderer(const GdiRenderer&) = delete;
    GdiRenderer& operator=(const GdiRenderer&) = delete;

    // Buffers of the largest monitor's size; Finish frees them. Running: the buffers exist.
    // False where the system could not give them (memory): the renderer stays stopped.
    bool Start(int32_t displayWidth, int32_t displayHeight);
    void Finish();
    bool Running() const override { return FPicture != nullptr; }
    // Buffers of the largest monitor's size where there are none.
    void StartDrawing();
    // The picture handed to the lens window; null when stopped.
    TBitmap32* Picture() const { return FPicture.get(); }
    // The next picture is made and presented whatever it shows (a window shown again, a
    // layered style set afresh).
    void Invalidate() override { FLastValid = false; }
    // Pictures looked at (one capture each) and pictures presented since the start: a still
    // scene adds to the first only.
    uint64_t Captured() const { return FCaptured; }
    uint64_t Presented() const { return FPresented; }

    // Makes the picture the input describes, from the screen as it is now, and presents it as
    // the content of the layered lens window. False where the input and the capture are those
    // of the last picture: nothing is made, and the picture shown stays.
    bool Render(const PictureInput& in, HWND lens);

    // The face: the picture is the layered window's content, placed and sized with it.
    bool PresentsTheWindow() const override { return true; }
    void Prepare() override { StartDrawing(); }
    // The colour effect needs the program's own pass, which the cursor and full-screen
    // pictures do without.
    bool ColorEffectIn(TViewModes mode) const override { return TraitsOf(mode).GdiEffect; }
    StepAnswer BeginModeChange(const LensScene&, TViewModes, TViewModes) override {
        StartDrawing();
        return {};
    }
    StepAnswer EnterMode(const LensScene&, TViewModes) override { return {}; }
    void Finish(const LensScene&) override { Finish(); }
    void Release(const LensScene&) override { Finish(); }
    void Hidden(const LensScene&) override {}
    bool RestartForPointer(const LensScene&) override { return false; }  // read with every picture
    PictureOutcome Show(const PictureInput& in, HWND lens) override;
    bool ApplyTransform(const LensState&) override { return true; }  // the stretch mirrors
    void ApplyColor(const LensState&) override {}                    // read from the input
    bool SmoothsIn(TViewModes) const override { return true; }       // its own scaler
    void ApplySmoothing(const LensState&) override {}                // read from the input
    void FitPicture(int32_t, int32_t) override {}
    void PlacePicture(int32_t, int32_t) override {}
    // A resize step is one picture: the layered window takes its new size with it.
    ResizePlan PlanResize(const LensState&, int32_t, int32_t) const override {
        ResizePlan plan;
        plan.Add({ResizeTask::Picture});
        return plan;
    }
    // Draws the border ring into the picture again (a border style or colour chosen), or on
    // the window where there is no picture to draw into.
    void DrawRing(HDC window, const BorderRing& ring) override;

private:
    // The colour passes of the three paths, the capture in its buffer: each leaves the
    // coloured capture (with the pointer, where it is drawn) ready to be enlarged.
    void ColorWindowed(const PictureInput& in, const PointerShape* pointer);
    // The pointer's patch at least as large as its box: a system pointer can be 256 pixels by
    // itself, and larger again at a pointer size above 1x. One that cannot be made leaves the
    // patch as it was (the pointer then cut to it).
    void FitPointerPatch(int32_t width, int32_t height);
    void ColorAbsoluteOutside(const PictureInput& in, const PointerShape* pointer);
    void ColorFullscreen(const PictureInput& in);
    // The colour-matrix or low-blue pass over the capture in its buffer, in place;
    // false for the raster choices, which colour in one blit.
    bool ColorPass(const PictureInput& in);
    // The raster choices (tint, negative) over the capture in its buffer, in one blit.
    void ColorByRaster(const PictureInput& in);
    // Brightness, contrast and the lightness inverted, after a colour choice that did not
    // take them into its matrix.
    void Adjust(const PictureInput& in);
    // The coloured capture enlarged into the picture: stretched, or filtered where smooth.
    void Enlarge(const PictureInput& in);
    // Hands the top-left of the picture to the layered lens window, placed over area.
    void PresentAt(HWND lens, const MonitorRect& area);
    // Captures the input's source into the capture buffer (top left), as the screen shows it;
    // true when the capture and the input are those of the last picture, or where the screen
    // could not be read.
    bool CaptureUnchanged(const PictureInput& in, DWORD rop);

    std::unique_ptr<TBitmap32> FPicture, FCapture, FPointerPatch;
    std::vector<uint32_t> FLastCapture;  // the last picture's capture, row after row
    PictureInput FLastInput;
    bool FLastValid = false;
    uint64_t FCaptured = 0, FPresented = 0;
    bool FOpaquePass = false;  // the presented picture's alpha must be set (Wine reads it)
    std::unique_ptr<MatrixPass> FMatrixPass;  // the colour matrix made ready, kept while it stays
    ColorMatrix FMatrix{};
    std::unique_ptr<MatrixPass> FAdjustPass;  // the adjustments made ready, kept while they stay
    ColorMatrix FAdjustment{};
    Scaler FScaler;
    std::unique_ptr<WindowDC> FScreen;  // the whole desktop, kept while running (a DC asked for each picture costs)
    BorderRingPainter FRing;
    PointerShapes FPointer;
};
