// A canvas on a device context: a pen, a brush and the few drawing calls the program uses.
// Each call selects what it needs and puts the DC's own objects back before it returns, so
// a pen can be deleted at any time between two calls.
#pragma once
#include <windows.h>

#include "forms/Handles.h"

enum TPenStyle { psSolid, psDash, psDot, psClear };

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(HDC dc) : FDC(dc) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void SetHandle(HDC dc) { FDC = dc; }
    HDC Handle() const { return FDC; }

    struct TPen {
        COLORREF Color = 0;
        int Width = 1;
        TPenStyle Style = psSolid;
        // A pen made elsewhere (a dashed user-style pen, say); the canvas does not own it.
        HPEN Handle = nullptr;
        bool operator==(const TPen&) const = default;
    } Pen;
    struct TBrush {
        COLORREF Color = 0xFFFFFF;
    } Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const RECT& r);

private:
    HPEN CurrentPen();

    HDC FDC = nullptr;
    GdiObject<HPEN> FOwnPen;
    TPen FOwnPenIs{};  // what FOwnPen was made from
};
