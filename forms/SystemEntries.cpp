// The run-time entry points of the window layer.
#include "forms/SystemEntries.h"

namespace {
template <class F>
void Resolve(const wchar_t* module, const char* name, F& target) {
    const HMODULE m = GetModuleHandleW(module);
    target = m ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name))) : nullptr;
}

SystemEntries Resolved() {
    SystemEntries e;
    Resolve(L"kernel32.dll", "CreateWaitableTimerExW", e.CreateWaitableTimerExW);
    Resolve(L"user32.dll", "GetDisplayConfigBufferSizes", e.GetDisplayConfigBufferSizes);
    Resolve(L"user32.dll", "QueryDisplayConfig", e.QueryDisplayConfig);
    Resolve(L"user32.dll", "DisplayConfigGetDeviceInfo", e.DisplayConfigGetDeviceInfo);
    Resolve(L"user32.dll", "ChangeWindowMessageFilterEx", e.ChangeWindowMessageFilterEx);
    e.TimeBeginPeriod = timeBeginPeriod;
    e.TimeEndPeriod = timeEndPeriod;
    e.ShellNotifyIcon = Shell_NotifyIconW;
    e.RegisterHotKey = ::RegisterHotKey;
    e.GetUserDefaultUILanguage = ::GetUserDefaultUILanguage;
    e.CreateDIBSection = ::CreateDIBSection;
    return e;
}
}  // namespace

SystemEntries& System() {
    static SystemEntries entries = Resolved();
    return entries;
}
