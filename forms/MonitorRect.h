// A monitor's rectangle on the virtual desktop: left and top may be negative (a monitor left
// of or above the primary one); right and bottom are the first column and row past it.
// No <windows.h>: the pure rules take it.
#pragma once
#include <cstdint>

struct MonitorRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool Contains(int64_t x, int64_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const MonitorRect&) const = default;
};
