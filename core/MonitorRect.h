// A monitor's rectangle on the virtual desktop: left and top may be negative (a monitor left
// of or above the primary one); right and bottom are the first column and row past it.
// No <windows.h>: the pure rules take it.
#pragma once
#include <cstddef>
#include <cstdint>

struct MonitorRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool Contains(int64_t x, int64_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const MonitorRect&) const = default;
};

// The monitor of the list that holds the point or, where none does, the nearest one (by the
// distance from the point to its rectangle; the first of equals). None in the list: an empty
// rectangle.
inline MonitorRect NearestMonitor(const MonitorRect* monitors, size_t count, int64_t x, int64_t y) {
    MonitorRect best{};
    double bestDistance = -1;  // squares of distances beyond 2^32 do not fit an int64_t
    for (size_t i = 0; i < count; ++i) {
        const MonitorRect& m = monitors[i];
        if (m.Width() <= 0 || m.Height() <= 0) continue;
        const int64_t dx = x < m.Left ? m.Left - x : x >= m.Right ? x - (m.Right - 1) : 0;
        const int64_t dy = y < m.Top ? m.Top - y : y >= m.Bottom ? y - (m.Bottom - 1) : 0;
        const double distance = static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
        if (bestDistance < 0 || distance < bestDistance) {
            best = m;
            bestDistance = distance;
        }
    }
    return best;
}
