// The system functions the window layer needs that Windows XP x64 lacks, resolved at run time
// and gathered here (null where the running system has none), and the few older ones tests
// stand in (the timer resolution, the tray): a test points an entry at a recorder or a
// refusing fake to play what another Windows version does.
#pragma once
#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>

#include "forms/Handles.h"

struct SystemEntries {
    // kernel32, Vista on; Windows before 10 1803 refuses CREATE_WAITABLE_TIMER_HIGH_RESOLUTION.
    HANDLE(WINAPI* CreateWaitableTimerExW)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD) = nullptr;
    // user32, Windows 7 on: the display paths with their exact refresh rates.
    LONG(WINAPI* GetDisplayConfigBufferSizes)(UINT32, UINT32*, UINT32*) = nullptr;
    LONG(WINAPI* QueryDisplayConfig)(UINT32, UINT32*, DISPLAYCONFIG_PATH_INFO*, UINT32*, DISPLAYCONFIG_MODE_INFO*,
                                     DISPLAYCONFIG_TOPOLOGY_ID*) = nullptr;
    LONG(WINAPI* DisplayConfigGetDeviceInfo)(DISPLAYCONFIG_DEVICE_INFO_HEADER*) = nullptr;
    // user32, Windows 7 on: lets a message from a less trusted process through to a window.
    BOOL(WINAPI* ChangeWindowMessageFilterEx)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT) = nullptr;
    // On every version; stood in by tests.
    MMRESULT(WINAPI* TimeBeginPeriod)(UINT) = nullptr;
    MMRESULT(WINAPI* TimeEndPeriod)(UINT) = nullptr;
    BOOL(WINAPI* ShellNotifyIcon)(DWORD, PNOTIFYICONDATAW) = nullptr;
    // The shell's application desktop toolbars (the docked bar): registered, placed, removed.
    UINT_PTR(WINAPI* AppBarMessage)(DWORD, PAPPBARDATA) = nullptr;
    // Windows before 7 refuses MOD_NOREPEAT; another program may hold the keys.
    BOOL(WINAPI* RegisterHotKey)(HWND, int, UINT, UINT) = nullptr;
    // The user's interface language: tests play a Chinese or an English Windows.
    LANGID(WINAPI* GetUserDefaultUILanguage)() = nullptr;
    // Fails where memory or the GDI's share of it runs out (display-sized buffers of several
    // 4K monitors or one 8K one).
    HBITMAP(WINAPI* CreateDIBSection)(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD) = nullptr;
    // The density a window draws at (user32, Windows 10 1607 on) and a monitor's (shcore,
    // Windows 8.1 on): a caret of a program the system scales is found on the screen by them.
    UINT(WINAPI* GetDpiForWindow)(HWND) = nullptr;
    HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
    // A window's own points and the screen's before Windows 10 (user32): Vista to 8 scale a
    // program unaware of densities at 150 % and more (the plain pair, which does nothing from
    // 8.1 on), 8.1 per monitor (the pair for per-monitor densities).
    BOOL(WINAPI* LogicalToPhysicalPoint)(HWND, LPPOINT) = nullptr;
    BOOL(WINAPI* PhysicalToLogicalPoint)(HWND, LPPOINT) = nullptr;
    BOOL(WINAPI* LogicalToPhysicalPointForPerMonitorDPI)(HWND, LPPOINT) = nullptr;
    BOOL(WINAPI* PhysicalToLogicalPointForPerMonitorDPI)(HWND, LPPOINT) = nullptr;
    // Who can see the lens: the display's state (user32, Vista on), the session's changes
    // (wtsapi32, which refuses before the terminal service is ready at sign-in).
    HANDLE(WINAPI* RegisterPowerSettingNotification)(HANDLE, const GUID*, DWORD) = nullptr;
    BOOL(WINAPI* UnregisterPowerSettingNotification)(HANDLE) = nullptr;
    BOOL(WINAPI* WTSRegisterSessionNotification)(HWND, DWORD) = nullptr;
    // The screen's capture: it fails while the secure desktop is up (a UAC prompt,
    // Ctrl+Alt+Del).
    BOOL(WINAPI* CaptureScreen)(HDC, int, int, int, int, HDC, int, int, DWORD) = nullptr;
    // A pointer's bitmaps: Windows gives a pointer a new picture under the same handle when its
    // size or colour changes in its settings.
    BOOL(WINAPI* GetIconInfo)(HICON, PICONINFO) = nullptr;
    // An animated pointer's steps and how long step `istep` shows, in jiffies (user32, every
    // version, not in the headers): the frame at that step, null where the pointer is none.
    HCURSOR(WINAPI* GetCursorFrameInfo)(HCURSOR, DWORD reserved, DWORD istep, DWORD* jiffies, DWORD* steps) = nullptr;
};

// The entries, resolved on first use.
SystemEntries& System();

// Desktop composition (dwmapi, Vista on), bound where the renderer is chosen: whether it is on,
// and whether the system keeps a window out of sight. Tests play a system whose composition is
// off by pointing the query at a fake before the lens is made.
struct DwmEntries {
    HRESULT(WINAPI* DwmIsCompositionEnabled)(BOOL*) = nullptr;
    HRESULT(WINAPI* DwmGetWindowAttribute)(HWND, DWORD, PVOID, DWORD) = nullptr;
    // Binds what is not bound yet; false where the system has no dwmapi.dll.
    bool Bind();
    // Whether the system keeps a visible window out of sight (cloaked: another virtual desktop,
    // an app suspended in the background); never where the system does not say.
    bool Cloaked(HWND w) const;
};
extern DwmEntries Dwm;

// A registration for notices of a power setting (an HPOWERNOTIFY), ended once by its owner.
struct EndPowerNotice {
    void operator()(HANDLE h) const {
        if (System().UnregisterPowerSettingNotification) (void)System().UnregisterPowerSettingNotification(h);
    }
};
using PowerNotice = OwnedHandle<HANDLE, EndPowerNotice>;

// Loads a system library from system32 only: a file of that name beside the exe or in the
// current folder is never taken instead. The caller frees it.
HMODULE LoadSystemLibrary(const wchar_t* name);
// The loader LoadSystemLibrary calls; tests stand in one that refuses the search flag, as
// Vista and 7 without the loader update do.
extern HMODULE(WINAPI* LoadLibraryExEntry)(LPCWSTR, HANDLE, DWORD);
// A system library loaded once for the process (null where missing; asked again next time) and
// freed when the process ends: the entry points bound from it stay valid for the whole run,
// whichever window bound them.
HMODULE SystemLibrary(const wchar_t* name);

// Resolves an entry point into a typed pointer; null when missing (or no module).
template <class F>
void Resolve(HMODULE module, const char* name, F& target) {
    target = module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
