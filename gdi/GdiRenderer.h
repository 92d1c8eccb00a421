// The GDI renderer: it captures the source from the screen, draws the pointer into it, applies
// the colour path, enlarges the result into its picture, frames it and presents the picture as
// the content of the layered lens window. It owns its buffers (display-sized capture and
// effect buffers, the pointer patch) and the GDI+ objects of the colour-matrix path; it reads
// the lens state it is given and writes back only the source rectangle it follows.
#pragma once
#include <windows.h>

#include <memory>

#include "forms/Bitmap.h"
#include "lens/LensState.h"

class GdiplusFrame;

class GdiRenderer {
public:
    GdiRenderer();
    ~GdiRenderer();
    GdiRenderer(const GdiRenderer&) = delete;
    GdiRenderer& operator=(const GdiRenderer&) = delete;

    // Buffers of the display's size; Finish frees them. Running: the buffers exist.
    void Start(int32_t displayWidth, int32_t displayHeight);
    void Finish();
    bool Running() const { return FPicture != nullptr; }
    // The picture handed to the lens window (the capture buffer, reused); null when stopped.
    TBitmap32* Picture() const { return FPicture.get(); }

    // One windowed frame with the pointer at (x, y): the source follows it as the view mode
    // wants (cursor and outside modes), then capture, pointer, colour, enlargement and frame.
    void RenderWindowed(LensState& s, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight, HPEN dashPen);
    // The absolute outside mode: the capture takes in layered windows; the lens's own picture
    // area in it is blacked out.
    void RenderAbsoluteOutside(LensState& s, int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight,
                               HPEN dashPen);
    // Hands the picture, with the lens's place and size, to the layered lens window.
    void Present(const LensState& s, HWND lens);
    // The whole screen: the area around the pointer enlarged so that the point under it stays
    // in place, presented over the lens window's whole size (width x height).
    void RenderFullscreen(const LensState& s, POINT pointer, int32_t width, int32_t height, HWND lens);

private:
    void EnlargeAndFrame(const LensState& s, HPEN dashPen);

    std::unique_ptr<TBitmap32> FPicture, FEffect, FPointerPatch;
    std::unique_ptr<GdiplusFrame> FGdiplus;
};
