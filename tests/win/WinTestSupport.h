// What the Wine tests share: message pumping and registry fixtures.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

// The GDI objects this process holds now: the system's count, or where that answers 0 (Wine
// 8's stub) the live entries of the process's own GDI handle table.
DWORD ProcessGdiObjects();
// Where the system's count comes from; a test stands in a real Windows's answer.
extern DWORD(WINAPI* GuiResourcesEntry)(HANDLE, DWORD);

// A topmost window at (x, y), w x h, that paints pixel(x, y) (0x00RRGGBB) at each of its
// pixels; shown and painted when it returns. DestroyWindow ends it.
HWND ShowPattern(int x, int y, int w, int h, uint32_t (*pixel)(int x, int y));

// An animated pointer as Windows loads one from its .ani file: two steps of 32 x 32, all of
// `first`, then all of `second` (0x00RRGGBB), each shown for `jiffies`; hot spot (16, 16).
// DestroyCursor ends it.
HCURSOR TwoStepPointer(uint32_t first, uint32_t second, uint32_t jiffies);

// Densities as Windows reports them, for the system's two entry points: each window and each
// monitor its own (96 where none was given), `GetDpiForMonitor` honouring the kind asked for
// (effective, angular, raw: the effective one given, the raw one the panel's 96 x 1.25, the
// angular one 10 % below it) and refusing an unknown kind, a null pointer or a null monitor
// with E_INVALIDARG; `GetDpiForWindow` answers 0 for a handle that is no window. Used while it
// lives: point System().GetDpiForWindow and GetDpiForMonitor at PlayedDensities::ForWindow and
// ForMonitor.
struct PlayedDensities {
    PlayedDensities();
    ~PlayedDensities();
    void Window(HWND window, UINT dpi);
    void Monitor(HMONITOR monitor, UINT dpi);
    static UINT WINAPI ForWindow(HWND window);
    static HRESULT WINAPI ForMonitor(HMONITOR monitor, int kind, UINT* x, UINT* y);
};

// Handles this thread's messages for about ms milliseconds.
void PumpFor(DWORD ms);

// Deletes a key below HKEY_CURRENT_USER with everything in it; a missing key is fine.
void DeleteUserKey(const std::wstring& path);
// Writes one raw value below HKEY_CURRENT_USER, creating the key.
void SetUserValue(const std::wstring& path, const std::wstring& name, DWORD type, const void* data, DWORD size);
void SetUserDword(const std::wstring& path, const std::wstring& name, DWORD v);
void SetUserString(const std::wstring& path, const std::wstring& name, const std::wstring& v);
bool UserKeyExists(const std::wstring& path);
// The number of values in a key, or -1 when the key is missing.
int UserValueCount(const std::wstring& path);
bool ReadUserDword(const std::wstring& path, const std::wstring& name, DWORD& v);

// Runs an action and tells whether a popup menu opened during it (closing it again); the
// top-level menu's screen rectangle goes to `where`.
bool MenuOpensDuring(void (*action)(void*), void* context, RECT* where = nullptr);
// The place of a window in the z-order from the top (0: the topmost), or -1.
int ZIndex(HWND h);
template <class F>
bool MenuOpens(F action, RECT* where = nullptr) {
    return MenuOpensDuring([](void* c) { (*static_cast<F*>(c))(); }, &action, where);
}

// Acts inside the modal loop that the next call opens: every 50 ms it looks for the dialog
// (find); the first time it is there the action runs with it. Where the dialog is not there
// within 5 s, or is still there 5 s after the action, the test fails and the dialog is
// cancelled: the loop always ends, and the call that opened it returns.
void ActInsideModal(std::function<HWND()> find, std::function<void(HWND)> action);
