// The displays as the program sees them, read each time they are asked: the primary one, the
// monitor at a point, the whole virtual desktop and the largest monitor.
#pragma once
#include <cstdint>
#include <vector>

#include "forms/MonitorRect.h"

class TScreen {
public:
    // The primary monitor's size.
    int32_t Width() const;
    int32_t Height() const;
    int32_t PixelsPerInch() const;
    MonitorRect Primary() const { return {0, 0, Width(), Height()}; }
    // The monitor that holds the point, or the nearest one when none does.
    MonitorRect MonitorAt(int64_t x, int64_t y) const;
    // The monitor that holds the point, or none (false).
    bool MonitorHolding(int64_t x, int64_t y, MonitorRect& m) const;
    // Every monitor (the one stood in by a test where it overrides the size).
    std::vector<MonitorRect> All() const { return Overridden() ? std::vector<MonitorRect>{Primary()} : Monitors(); }
    // All monitors together (their bounding rectangle).
    MonitorRect Desktop() const;
    // The largest width and the largest height of any monitor.
    int32_t LargestWidth() const;
    int32_t LargestHeight() const;
    // The monitors are read once and kept (each question to the system costs); a display
    // change makes them be read again.
    void Refresh() { FMonitors.clear(); }
    // Tests stand in a display size (one monitor of that size); 0 reads the real ones again.
    void OverrideSize(int32_t width, int32_t height) { FWidth = width; FHeight = height; }
    void OverridePixelsPerInch(int32_t ppi) { FPpi = ppi; }

private:
    bool Overridden() const { return FWidth > 0 && FHeight > 0; }
    const std::vector<MonitorRect>& Monitors() const;
    mutable std::vector<MonitorRect> FMonitors;
    int32_t FWidth = 0, FHeight = 0, FPpi = 0;
};

extern TScreen* Screen;
