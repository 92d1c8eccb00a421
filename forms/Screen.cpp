// The primary display's size and density.
#include "forms/Screen.h"

#include <windows.h>

#include "forms/Handles.h"

static TScreen TheScreen;
TScreen* Screen = &TheScreen;

int32_t TScreen::Width() const { return FWidth > 0 ? FWidth : GetSystemMetrics(SM_CXSCREEN); }
int32_t TScreen::Height() const { return FHeight > 0 ? FHeight : GetSystemMetrics(SM_CYSCREEN); }

int32_t TScreen::PixelsPerInch() const {
    if (FPpi > 0) return FPpi;
    WindowDC dc(nullptr);
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}
