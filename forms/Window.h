// The base of every object that owns a window: registers its class once and hands each
// message to the object's WndProc.
#pragma once
#include <windows.h>

#include "forms/Events.h"

class TWindowObject : public TObject {
public:
    TWindowObject() = default;
    ~TWindowObject() override;
    TWindowObject(const TWindowObject&) = delete;
    TWindowObject& operator=(const TWindowObject&) = delete;

    HWND Handle() const { return FHandle; }

protected:
    // Creates the window; `this` reaches the window procedure through lpCreateParams.
    void CreateHandle(const wchar_t* className, UINT classStyle, DWORD style, DWORD exStyle, HWND parent);
    void DestroyHandle();
    virtual LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam);

    HWND FHandle = nullptr;

public:
    static LRESULT CALLBACK StaticWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
};

// Registers a window class of this module once; later calls do nothing.
void RegisterFormsClass(const wchar_t* name, UINT style = 0);

// Registers a window class of this module with its own procedure (later calls do nothing).
void RegisterProcClass(const wchar_t* name, WNDPROC proc);

// A window over everything that never takes the mouse or the keyboard (layered and
// click-through, topmost, without a taskbar button), hidden, of a class of its own with that
// procedure (registered on first use). Opaque: shown whole at once (its alpha set); else its
// owner hands it a picture with its own alpha.
HWND CreateOverlayWindow(const wchar_t* className, WNDPROC proc, HWND owner, bool opaque);
