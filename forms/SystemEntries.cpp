// The run-time entry points of the window layer.
#include "forms/SystemEntries.h"

#include <map>
#include <memory>
#include <string>

#include "forms/Handles.h"

namespace {
template <class F>
void Resolve(const wchar_t* module, const char* name, F& target) {
    Resolve(GetModuleHandleW(module), name, target);
}

SystemEntries Resolved() {
    SystemEntries e;
    Resolve(L"kernel32.dll", "CreateWaitableTimerExW", e.CreateWaitableTimerExW);
    Resolve(L"user32.dll", "GetDisplayConfigBufferSizes", e.GetDisplayConfigBufferSizes);
    Resolve(L"user32.dll", "QueryDisplayConfig", e.QueryDisplayConfig);
    Resolve(L"user32.dll", "DisplayConfigGetDeviceInfo", e.DisplayConfigGetDeviceInfo);
    Resolve(L"user32.dll", "ChangeWindowMessageFilterEx", e.ChangeWindowMessageFilterEx);
    Resolve(L"user32.dll", "GetDpiForWindow", e.GetDpiForWindow);
    Resolve(L"user32.dll", "LogicalToPhysicalPoint", e.LogicalToPhysicalPoint);
    Resolve(L"user32.dll", "PhysicalToLogicalPoint", e.PhysicalToLogicalPoint);
    Resolve(L"user32.dll", "LogicalToPhysicalPointForPerMonitorDPI", e.LogicalToPhysicalPointForPerMonitorDPI);
    Resolve(L"user32.dll", "PhysicalToLogicalPointForPerMonitorDPI", e.PhysicalToLogicalPointForPerMonitorDPI);
    Resolve(L"user32.dll", "GetCursorFrameInfo", e.GetCursorFrameInfo);
    Resolve(L"user32.dll", "RegisterPowerSettingNotification", e.RegisterPowerSettingNotification);
    Resolve(L"user32.dll", "UnregisterPowerSettingNotification", e.UnregisterPowerSettingNotification);
    ::Resolve(SystemLibrary(L"wtsapi32.dll"), "WTSRegisterSessionNotification", e.WTSRegisterSessionNotification);
    ::Resolve(SystemLibrary(L"shcore.dll"), "GetDpiForMonitor", e.GetDpiForMonitor);
    e.TimeBeginPeriod = timeBeginPeriod;
    e.TimeEndPeriod = timeEndPeriod;
    e.ShellNotifyIcon = Shell_NotifyIconW;
    e.AppBarMessage = SHAppBarMessage;
    e.RegisterHotKey = ::RegisterHotKey;
    e.GetUserDefaultUILanguage = ::GetUserDefaultUILanguage;
    e.CreateDIBSection = ::CreateDIBSection;
    e.CaptureScreen = ::BitBlt;
    e.GetIconInfo = ::GetIconInfo;
    return e;
}
}  // namespace

SystemEntries& System() {
    static SystemEntries entries = Resolved();
    return entries;
}

HMODULE(WINAPI* LoadLibraryExEntry)(LPCWSTR, HANDLE, DWORD) = LoadLibraryExW;

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (HMODULE m = LoadLibraryExEntry(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return m;
    // XP, Vista and 7 without the loader update refuse the flag itself: the same DLL then by
    // its full path in the system folder, its own imports looked up from there too.
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(folder, n);
    path += L'\\';
    path += name;
    return LoadLibraryExEntry(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE SystemLibrary(const wchar_t* name) {
    // The process owns them: freed once, when it ends.
    static std::map<std::wstring, LibraryHandle> loaded;
    LibraryHandle& library = loaded[name];
    if (!library) library.Reset(LoadSystemLibrary(name));
    return library.Get();
}

DwmEntries Dwm;

bool DwmEntries::Bind() {
    const HMODULE dwm = SystemLibrary(L"dwmapi.dll");
    if (!dwm) return false;
    // A query already in place is kept: a test plays a system whose composition is off.
    if (!DwmIsCompositionEnabled) ::Resolve(dwm, "DwmIsCompositionEnabled", DwmIsCompositionEnabled);
    ::Resolve(dwm, "DwmGetWindowAttribute", DwmGetWindowAttribute);
    return true;
}

bool DwmEntries::Cloaked(HWND w) const {
    constexpr DWORD CloakedAttribute = 14;  // DWMWA_CLOAKED, Windows 8 and later
    DWORD cloaked = 0;
    return DwmGetWindowAttribute && DwmGetWindowAttribute(w, CloakedAttribute, &cloaked, sizeof cloaked) == S_OK &&
           cloaked != 0;
}
