// The displays' sizes, places and density.
#include "forms/Screen.h"

#include <windows.h>

#include <algorithm>

#include "forms/Handles.h"

static TScreen TheScreen;
TScreen* Screen = &TheScreen;

namespace {
MonitorRect RectOf(HMONITOR monitor) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (!monitor || !GetMonitorInfoW(monitor, &mi)) return {};
    return {mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right, mi.rcMonitor.bottom};
}
}  // namespace

int32_t TScreen::Width() const { return FWidth > 0 ? FWidth : GetSystemMetrics(SM_CXSCREEN); }
int32_t TScreen::Height() const { return FHeight > 0 ? FHeight : GetSystemMetrics(SM_CYSCREEN); }

int32_t TScreen::PixelsPerInch() const {
    if (FPpi > 0) return FPpi;
    WindowDC dc(nullptr);
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

namespace {
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    const MonitorRect m = RectOf(monitor);
    if (m.Width() > 0 && m.Height() > 0) reinterpret_cast<std::vector<MonitorRect>*>(data)->push_back(m);
    return TRUE;
}
}  // namespace

const std::vector<MonitorRect>& TScreen::Monitors() const {
    if (FMonitors.empty()) {
        EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&FMonitors));
        if (FMonitors.empty()) FMonitors.push_back(MonitorRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    }
    return FMonitors;
}

MonitorRect TScreen::MonitorAt(int64_t x, int64_t y) const {
    if (Overridden()) return Primary();
    const std::vector<MonitorRect>& all = Monitors();
    return NearestMonitor(all.data(), all.size(), x, y);
}

bool TScreen::MonitorHolding(int64_t x, int64_t y, MonitorRect& m) const {
    if (Overridden()) {
        m = Primary();
        return m.Contains(x, y);
    }
    for (const MonitorRect& each : Monitors())
        if (each.Contains(x, y)) {
            m = each;
            return true;
        }
    return false;
}

MonitorRect TScreen::Desktop() const {
    if (Overridden()) return Primary();
    MonitorRect all = Monitors().front();
    for (const MonitorRect& m : Monitors()) {
        all.Left = std::min(all.Left, m.Left);
        all.Top = std::min(all.Top, m.Top);
        all.Right = std::max(all.Right, m.Right);
        all.Bottom = std::max(all.Bottom, m.Bottom);
    }
    return all;
}

int32_t TScreen::LargestWidth() const {
    if (Overridden()) return FWidth;
    int32_t w = 0;
    for (const MonitorRect& m : Monitors()) w = std::max(w, m.Width());
    return w;
}

int32_t TScreen::LargestHeight() const {
    if (Overridden()) return FHeight;
    int32_t h = 0;
    for (const MonitorRect& m : Monitors()) h = std::max(h, m.Height());
    return h;
}
