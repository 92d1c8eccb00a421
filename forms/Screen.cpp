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
POINT Clamped(int64_t x, int64_t y) {
    auto c = [](int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return POINT{c(x), c(y)};
}
}  // namespace

int32_t TScreen::Width() const { return FWidth > 0 ? FWidth : GetSystemMetrics(SM_CXSCREEN); }
int32_t TScreen::Height() const { return FHeight > 0 ? FHeight : GetSystemMetrics(SM_CYSCREEN); }

int32_t TScreen::PixelsPerInch() const {
    if (FPpi > 0) return FPpi;
    WindowDC dc(nullptr);
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

MonitorRect TScreen::MonitorAt(int64_t x, int64_t y) const {
    if (Overridden()) return Primary();
    const MonitorRect m = RectOf(MonitorFromPoint(Clamped(x, y), MONITOR_DEFAULTTONEAREST));
    return m.Width() > 0 && m.Height() > 0 ? m : Primary();
}

bool TScreen::MonitorHolding(int64_t x, int64_t y, MonitorRect& m) const {
    if (Overridden()) {
        m = Primary();
        return m.Contains(x, y);
    }
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return false;
    HMONITOR monitor = MonitorFromPoint(Clamped(x, y), MONITOR_DEFAULTTONULL);
    if (!monitor) return false;
    m = RectOf(monitor);
    return m.Width() > 0 && m.Height() > 0;
}

MonitorRect TScreen::Desktop() const {
    if (Overridden()) return Primary();
    const int32_t l = GetSystemMetrics(SM_XVIRTUALSCREEN), t = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int32_t w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (w <= 0 || h <= 0) return Primary();
    return {l, t, l + w, t + h};
}

namespace {
BOOL CALLBACK Widest(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* largest = reinterpret_cast<SIZE*>(data);
    const MonitorRect m = RectOf(monitor);
    largest->cx = std::max<LONG>(largest->cx, m.Width());
    largest->cy = std::max<LONG>(largest->cy, m.Height());
    return TRUE;
}
SIZE LargestMonitor(int32_t primaryWidth, int32_t primaryHeight) {
    SIZE largest{primaryWidth, primaryHeight};
    EnumDisplayMonitors(nullptr, nullptr, Widest, reinterpret_cast<LPARAM>(&largest));
    return largest;
}
}  // namespace

int32_t TScreen::LargestWidth() const { return Overridden() ? FWidth : LargestMonitor(Width(), Height()).cx; }
int32_t TScreen::LargestHeight() const { return Overridden() ? FHeight : LargestMonitor(Width(), Height()).cy; }
