// The primary display as the program sees it, read each time it is asked.
#pragma once
#include <cstdint>

class TScreen {
public:
    int32_t Width() const;
    int32_t Height() const;
    int32_t PixelsPerInch() const;
    // Tests stand in a display size; 0 reads the real one again.
    void OverrideSize(int32_t width, int32_t height) { FWidth = width; FHeight = height; }
    void OverridePixelsPerInch(int32_t ppi) { FPpi = ppi; }

private:
    int32_t FWidth = 0, FHeight = 0, FPpi = 0;
};

extern TScreen* Screen;
