// The GDI renderer: it captures the source from the screen, draws the pointer into it, applies
// the colour path, enlarges the result into its picture, frames it and presents the picture as
// the content of the layered lens window. It owns its buffers (display-sized capture, picture
// and effect buffers, the pointer patch), the frame's lines and pens and the GDI+ objects of
// the colour-matrix path; it reads the lens state it is given and writes back only the source
// rectangle it follows.
//
// A frame whose capture, pointer and settings are those of the last one is not made again:
// the render calls answer false and the picture already shown stays.
#pragma once
#include <windows.h>

#include <array>
#include <memory>
#include <vector>

#include "core/LensState.h"
#include "forms/Bitmap.h"
#include "gdi/LensFrame.h"

class GdiplusFrame;

// The pointer as it is shown now: its handle, hot spot and own size, found once per shape.
struct PointerShape {
    HCURSOR Handle = nullptr;
    int32_t HotX = 0, HotY = 0, Width = 0, Height = 0;
};
class PointerShapes {
public:
    // The shape of the pointer with that handle; false for none.
    bool ShapeOf(HCURSOR pointer, PointerShape& shape);

private:
    PointerShape FLast;  // the last shape found (no handle: none yet)
};

class GdiRenderer {
public:
    GdiRenderer();
    ~GdiRenderer();
    GdiRenderer(const GdiRenderer&) = delete;
    GdiRenderer& operator=(const GdiRenderer&) = delete;

    // Buffers of the largest monitor's size; Finish frees them. Running: the buffers exist.
    // False where the system could not give them (memory): the renderer stays stopped.
    bool Start(int32_t displayWidth, int32_t displayHeight);
    void Finish();
    bool Running() const { return FPicture != nullptr; }
    // The picture handed to the lens window; null when stopped.
    TBitmap32* Picture() const { return FPicture.get(); }
    // The next frame is made and presented whatever it shows (a window shown again, a
    // layered style set afresh).
    void Invalidate() { FLastValid = false; }
    // Frames looked at (one capture each) and frames presented since the start: a still
    // scene adds to the first only.
    uint64_t Captured() const { return FCaptured; }
    uint64_t Presented() const { return FPresented; }

    // One windowed frame with the pointer at (x, y): the source follows it as the view mode
    // wants (cursor and outside modes), then capture, pointer, colour, enlargement and frame.
    // pointer: the pointer shown, to be drawn into the picture (null: none). False when the
    // frame would be the last one again.
    bool RenderWindowed(LensState& s, int32_t x, int32_t y, HCURSOR pointer, const MonitorRect& monitor);
    // The absolute outside mode: the capture takes in layered windows; the lens's own picture
    // area in it is blacked out.
    bool RenderAbsoluteOutside(LensState& s, int32_t x, int32_t y, HCURSOR pointer, const MonitorRect& monitor);
    // Redraws the frame into the picture (a border style or colour chosen).
    void DrawFrame(const LensState& s);
    // Hands the picture, with the lens's place and size, to the layered lens window.
    void Present(const LensState& s, HWND lens);
    // A whole monitor: the area around the pointer enlarged so that the point under it stays
    // in place, presented over the lens window's whole rectangle (covered).
    void RenderFullscreen(const LensState& s, POINT pointer, const MonitorRect& covered, HWND lens);

private:
    void EnlargeAndFrame(const LensState& s);
    // Hands the top-left of the picture to the layered lens window, placed over area.
    void PresentAt(HWND lens, const MonitorRect& area);
    // Captures w x h of the screen at (l, t) into the capture buffer; true when the capture
    // and every setting of the frame (key) are those of the last frame.
    // The capture goes into the effect buffer (top left), as the screen shows it.
    using FrameKey = std::array<int64_t, 32>;
    static FrameKey KeyFor(const LensState& s, int64_t path, int32_t x, int32_t y, HCURSOR pointer,
                           const MonitorRect& covered = {});
    bool CaptureUnchanged(int32_t l, int32_t t, int32_t w, int32_t h, DWORD rop, const FrameKey& key);

    std::unique_ptr<TBitmap32> FPicture, FEffect, FPointerPatch;
    std::vector<uint32_t> FLastCapture;  // the last frame's capture, row after row
    FrameKey FLastKey{};
    bool FLastValid = false;
    uint64_t FCaptured = 0, FPresented = 0;
    bool FOpaquePass = false;  // the presented picture's alpha must be set (Wine reads it)
    std::unique_ptr<GdiplusFrame> FGdiplus;
    HDC FScreen = nullptr;  // the whole desktop, kept while running (a DC asked for each frame costs)
    LensFramePainter FFrame;
    PointerShapes FPointer;
};
