// The displays' sizes, places, density and refresh rates.
#include "forms/Screen.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "forms/Handles.h"
#include "forms/SystemEntries.h"

static TScreen TheScreen;
TScreen* Screen = &TheScreen;

namespace {
MonitorRect RectOf(HMONITOR monitor) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    // A null handle, or a monitor gone meanwhile, gives an all-zero rectangle, which AddMonitor
    // leaves out.
    if (!monitor || !GetMonitorInfoW(monitor, &mi)) return {};
    return {mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right, mi.rcMonitor.bottom};
}

// Monitors() passes its list through data. TRUE keeps the enumeration going, even past a monitor
// that was left out.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    const MonitorRect m = RectOf(monitor);
    if (m.Width() > 0 && m.Height() > 0) reinterpret_cast<std::vector<MonitorRect>*>(data)->push_back(m);
    return TRUE;
}

// The exact rate of the display path that shows this monitor (Windows 7 on); {0, 0} where the
// system cannot say.
RefreshRate PathRefreshRate(const wchar_t* device) {
    const SystemEntries& sys = System();
    if (!sys.GetDisplayConfigBufferSizes || !sys.QueryDisplayConfig || !sys.DisplayConfigGetDeviceInfo) return {0, 0};
    UINT32 pathCount = 0, modeCount = 0;
    if (sys.GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) return {0, 0};
    std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
    std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
    // The call also sets pathCount to the paths it filled in, which is why the loop below counts
    // by it. If the displays grew since the sizes were asked, it fails and the caller falls back
    // to the device context.
    if (sys.QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(), nullptr) !=
        ERROR_SUCCESS)
        return {0, 0};
    for (UINT32 i = 0; i < pathCount; ++i) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
        source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        source.header.size = sizeof source;
        source.header.adapterId = paths[i].sourceInfo.adapterId;
        source.header.id = paths[i].sourceInfo.id;
        // A path without a readable name does not end the search; a later one may still match.
        if (sys.DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS) continue;
        if (lstrcmpiW(source.viewGdiDeviceName, device) != 0) continue;
        // Kept as a fraction: 60000/1001 is about 59.94 Hz, which whole hertz cannot express.
        const DISPLAYCONFIG_RATIONAL rate = paths[i].targetInfo.refreshRate;
        return {rate.Numerator, rate.Denominator};
    }
    return {0, 0};
}

// The system's answer for a monitor: the exact rate of its path, else the whole hertz its
// device context reports (0 or 1: the hardware's default).
RefreshRate SystemRefreshRate(const MonitorRect& m) {
    // The centre lies well inside the monitor, also at negative places: Left -1920 and Width 1920
    // give x = -960.
    const POINT centre{m.Left + m.Width() / 2, m.Top + m.Height() / 2};
    MONITORINFOEXW mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoW(MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST), &mi)) {
        const RefreshRate exact = PathRefreshRate(mi.szDevice);
        // A zero in either part means no usable rate, so the device context is asked next.
        if (exact.Numerator != 0 && exact.Denominator != 0) return exact;
        if (HDC dc = CreateDCW(mi.szDevice, mi.szDevice, nullptr, nullptr)) {
            const int hz = GetDeviceCaps(dc, VREFRESH);
            DeleteDC(dc);
            return {static_cast<uint32_t>(hz > 0 ? hz : 0), 1};
        }
    }
    // The last resort, when the monitor or its device context cannot be had: the rate of the whole
    // screen's context.
    WindowDC desktop(nullptr);
    const int hz = GetDeviceCaps(desktop.Get(), VREFRESH);
    return {static_cast<uint32_t>(hz > 0 ? hz : 0), 1};
}
}  // namespace

int32_t TScreen::Width() const {
    if (FOverride.empty()) return GetSystemMetrics(SM_CXSCREEN);
    MonitorRect primary;
    return MonitorHolding(0, 0, primary) ? primary.Width() : FOverride.front().Width();
}

int32_t TScreen::Height() const {
    if (FOverride.empty()) return GetSystemMetrics(SM_CYSCREEN);
    MonitorRect primary;
    return MonitorHolding(0, 0, primary) ? primary.Height() : FOverride.front().Height();
}

int32_t TScreen::PixelsPerInch() const {
    if (FPpi > 0) return FPpi;
    WindowDC dc(nullptr);
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

uint32_t TScreen::PixelsPerInchAt(int64_t x, int64_t y) const {
    UINT dpi = 0, unused = 0;
    const POINT p{static_cast<LONG>(x), static_cast<LONG>(y)};
    // A stood-in density goes before the monitor's own. A missing entry, a failed call or a
    // density of 0 ends at PixelsPerInch().
    if (FPpi <= 0 && System().GetDpiForMonitor &&
        SUCCEEDED(System().GetDpiForMonitor(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), 0, &dpi, &unused)) && dpi > 0)
        return dpi;  // 0: the effective density
    return static_cast<uint32_t>(PixelsPerInch());
}

void TScreen::OverrideSize(int32_t width, int32_t height) {
    OverrideMonitors(width > 0 && height > 0 ? std::vector<MonitorRect>{{0, 0, width, height}} : std::vector<MonitorRect>{});
}

void TScreen::OverrideMonitors(const std::vector<MonitorRect>& monitors) {
    FOverride = monitors;
    // Rates kept for the old set must go as well, since an equal rectangle in the new set would
    // find them.
    Refresh();
}

void TScreen::OverrideRefreshRates(RateReporter reporter) {
    FRateReporter = reporter;
    FRates.clear();
}

const std::vector<MonitorRect>& TScreen::Monitors() const {
    if (!FOverride.empty()) return FOverride;
    // An empty list means not read yet. The fallback below puts in the primary size if the
    // enumeration yields nothing, so the result has at least one monitor, which Desktop() relies
    // on for front().
    if (FMonitors.empty()) {
        EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&FMonitors));
        if (FMonitors.empty()) FMonitors.push_back(MonitorRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    }
    return FMonitors;
}

MonitorRect TScreen::MonitorAt(int64_t x, int64_t y) const {
    const std::vector<MonitorRect>& all = Monitors();
    return NearestMonitor(all.data(), all.size(), x, y);
}

bool TScreen::MonitorHolding(int64_t x, int64_t y, MonitorRect& m) const {
    // Right and bottom edges are excluded, so of two monitors side by side only one holds a point
    // on their border. When none does, m is left as it was.
    for (const MonitorRect& each : Monitors())
        if (each.Contains(x, y)) {
            m = each;
            return true;
        }
    return false;
}

std::wstring TScreen::DeviceName(const MonitorRect& m) const {
    if (!FOverride.empty()) {
        for (size_t i = 0; i < FOverride.size(); ++i)
            if (FOverride[i] == m) return L"Monitor " + std::to_wstring(i + 1);
        return L"";
    }
    const RECT r{m.Left, m.Top, m.Right, m.Bottom};
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return L"";
    return info.szDevice;
}

MonitorRect TScreen::Desktop() const {
    // Starts from a real monitor, not from zeros, so that (0, 0) is not drawn in. Monitors
    // spanning -1280 to 0 and 0 to 1920 give Left -1280 and Right 1920, a width of 3200.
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
    int32_t w = 0;
    // Width and height are sought separately and may come from different monitors: 1920x1080
    // beside 1080x1920 gives 1920 for both.
    for (const MonitorRect& m : Monitors()) w = std::max(w, m.Width());
    return w;
}

int32_t TScreen::LargestHeight() const {
    int32_t h = 0;
    for (const MonitorRect& m : Monitors()) h = std::max(h, m.Height());
    return h;
}

RefreshRate TScreen::RefreshRateOf(const MonitorRect& m) const {
    for (const KnownRate& known : FRates)
        if (known.Monitor == m) return known.Rate;
    const RefreshRate rate = FRateReporter ? FRateReporter(m) : SystemRefreshRate(m);
    // Unknown rates are kept too, so the system is not asked again before the next Refresh().
    FRates.push_back({m, rate});
    return rate;
}

int32_t SystemFontPixels(SystemFont font, uint32_t dpi) {
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    int32_t height = 12;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) {
        const LONG h = (font == SystemFont::Menu ? m.lfMenuFont : m.lfMessageFont).lfHeight;
        // lfHeight is negative when it gives the character height; only its size counts here. Zero
        // leaves the default of 12.
        if (h != 0) height = std::abs(h);
    }
    const HDC screen = GetDC(nullptr);
    const int systemDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // Scales from the system's density to the one asked for, rounded to the nearest: 15 pixels at
    // 96 become 23 at 144 (22.5 rounded up). A dpi of 0 counts as 96.
    return MulDiv(height, static_cast<int>(dpi ? dpi : 96), systemDpi > 0 ? systemDpi : 96);
}
