// The displays as the program sees them: the primary one, the monitor at a point, the whole
// virtual desktop, the largest monitor and each monitor's refresh rate. The monitors are read
// once and kept (each question to the system costs); a display change makes them be read again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/MonitorRect.h"
#include "core/RefreshRate.h"

class TScreen {
public:
    // The primary monitor's size.
    int32_t Width() const;
    int32_t Height() const;
    int32_t PixelsPerInch() const;
    // The density of the monitor at a point (Windows 8.1 on; before, or where a test stands
    // one in, the system's).
    uint32_t PixelsPerInchAt(int64_t x, int64_t y) const;
    MonitorRect Primary() const { return {0, 0, Width(), Height()}; }
    // The monitor that holds the point, or the nearest one when none does.
    MonitorRect MonitorAt(int64_t x, int64_t y) const;
    // The monitor that holds the point, or none (false).
    bool MonitorHolding(int64_t x, int64_t y, MonitorRect& m) const;
    // Every monitor.
    const std::vector<MonitorRect>& All() const { return Monitors(); }
    // The system's name of a monitor ("\\.\DISPLAY1"), which stays while the monitors move;
    // a monitor the tests stood in is named by its place in their list ("Monitor 1").
    std::wstring DeviceName(const MonitorRect& m) const;
    // All monitors together (their bounding rectangle).
    MonitorRect Desktop() const;
    // The largest width and the largest height of any monitor.
    int32_t LargestWidth() const;
    int32_t LargestHeight() const;
    // The refresh rate of a monitor, exact where the system says it (Windows 7 on).
    RefreshRate RefreshRateOf(const MonitorRect& m) const;
    void Refresh() {
        FMonitors.clear();
        FRates.clear();
    }
    // Tests stand in a display size (one monitor of that size) or a set of monitors (the
    // primary among them at (0, 0)); 0 or none reads the real ones again.
    void OverrideSize(int32_t width, int32_t height);
    void OverrideMonitors(const std::vector<MonitorRect>& monitors);
    void OverridePixelsPerInch(int32_t ppi) { FPpi = ppi; }
    // Where the rates come from: the system; tests stand in others (null: the system again).
    using RateReporter = RefreshRate (*)(const MonitorRect& m);
    void OverrideRefreshRates(RateReporter reporter);

private:
    const std::vector<MonitorRect>& Monitors() const;
    std::vector<MonitorRect> FOverride;
    mutable std::vector<MonitorRect> FMonitors;
    struct KnownRate {
        MonitorRect Monitor;
        RefreshRate Rate;
    };
    mutable std::vector<KnownRate> FRates;
    RateReporter FRateReporter = nullptr;
    int32_t FPpi = 0;
};

extern TScreen* Screen;

// The height in pixels of the system's menu font or message font (as the user set them, at the
// system's density) at a density.
enum class SystemFont { Menu, Message };
int32_t SystemFontPixels(SystemFont font, uint32_t dpi);
