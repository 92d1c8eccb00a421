// Small owners of Win32 handles: each frees its handle once, none can be copied.
#pragma once
#include <windows.h>

#include <utility>

// A memory DC from CreateCompatibleDC.
class MemoryDC {
public:
    explicit MemoryDC(HDC like = nullptr) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDC() { if (dc_) DeleteDC(dc_); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return dc_; }
private:
    HDC dc_;
};

// A window's DC from GetDC, released with the same window.
class WindowDC {
public:
    explicit WindowDC(HWND wnd) : wnd_(wnd), dc_(GetDC(wnd)) {}
    ~WindowDC() { if (dc_) ReleaseDC(wnd_, dc_); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return dc_; }
private:
    HWND wnd_;
    HDC dc_;
};

// A handle that one call of the system's frees (Free), once, when its owner goes. Moves hand
// the handle over; copies are deleted.
template <class H, class Free>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(H h) : h_(h) {}
    ~OwnedHandle() { Reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    void Reset(H h = nullptr) {
        if (h_) Free{}(h_);
        h_ = h;
    }
    H Get() const { return h_; }
    // For a call that opens into the handle: the old one is freed first.
    H* Put() { Reset(); return &h_; }
    explicit operator bool() const { return h_ != nullptr; }
private:
    H h_ = nullptr;
};
struct CloseKernelObject {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
struct DestroyOwnIcon {
    void operator()(HICON h) const { DestroyIcon(h); }
};
struct FreeLoadedLibrary {
    void operator()(HMODULE h) const { FreeLibrary(h); }
};
struct UnhookEvents {
    void operator()(HWINEVENTHOOK h) const { UnhookWinEvent(h); }
};
// Where a window made with CreateWindowEx (not a form) went already with its parent, it is not
// destroyed again.
struct DestroyOwnWindow {
    void operator()(HWND h) const {
        if (IsWindow(h)) DestroyWindow(h);
    }
};
// A kernel object (event, waitable timer).
using KernelHandle = OwnedHandle<HANDLE, CloseKernelObject>;
// An icon of our own (LoadImage without LR_SHARED).
using IconHandle = OwnedHandle<HICON, DestroyOwnIcon>;
// A loaded library.
using LibraryHandle = OwnedHandle<HMODULE, FreeLoadedLibrary>;
// An accessibility event hook (SetWinEventHook).
using EventHook = OwnedHandle<HWINEVENTHOOK, UnhookEvents>;
// A window of our own that is not a form: a child window, an overlay.
using WindowHandle = OwnedHandle<HWND, DestroyOwnWindow>;

struct DeleteGdiObject {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
// A GDI object (pen, brush, bitmap, region not handed to a window).
template <class H>
using GdiObject = OwnedHandle<H, DeleteGdiObject>;

// Selects an object into a DC and puts the old one back, so the DC is left as it was found.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    ~SelectGuard() { if (old_) SelectObject(dc_, old_); }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
private:
    HDC dc_;
    HGDIOBJ old_;
};

// An open registry key.
struct CloseRegistryKey {
    void operator()(HKEY h) const { RegCloseKey(h); }
};
using KeyHandle = OwnedHandle<HKEY, CloseRegistryKey>;
