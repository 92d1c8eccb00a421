// Window class registration and the message thunk.
#include "forms/Window.h"

// The derived part is already gone here, so no message of the closing window may reach WndProc;
// DestroyHandle sees to that.
TWindowObject::~TWindowObject() { DestroyHandle(); }

void RegisterFormsClass(const wchar_t* name, UINT style) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // A class that is already registered keeps its first style; the style passed by a later call
    // has no effect.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
    wc.style = style;
    wc.lpfnWndProc = &TWindowObject::StaticWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    (void)RegisterClassExW(&wc);
}

void TWindowObject::CreateHandle(const wchar_t* className, UINT classStyle, DWORD style, DWORD exStyle, HWND parent) {
    RegisterFormsClass(className, classStyle);
    // FHandle is set by the thunk at WM_NCCREATE, so even the first messages reach WndProc.
    (void)CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr,
                          GetModuleHandleW(nullptr), this);
}

void TWindowObject::DestroyHandle() {
    if (!FHandle) return;
    HWND h = FHandle;
    // Cleared before DestroyWindow, which sends WM_DESTROY and WM_NCDESTROY before it returns:
    // StaticWndProc then finds no object and gives them to DefWindowProcW. It also makes a second
    // call do nothing.
    FHandle = nullptr;
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    DestroyWindow(h);
}

LRESULT TWindowObject::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefaultHandler(msg, wParam, lParam);
}

LRESULT TWindowObject::DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(FHandle, msg, wParam, lParam);
}

LRESULT CALLBACK TWindowObject::StaticWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    // Here the object given to CreateHandle is tied to its window. A message that comes earlier
    // finds no object and gets the default handling.
    if (msg == WM_NCCREATE) {
        auto* created = static_cast<TWindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->FHandle = wnd;
        SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<TWindowObject*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    // The pointer was read just above, so the object still gets this last message if the window is
    // destroyed other than through DestroyHandle; nothing later can reach it.
    if (msg == WM_NCDESTROY) SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
    if (!self || self->FHandle != wnd) return DefWindowProcW(wnd, msg, wParam, lParam);
    return self->WndProc(msg, wParam, lParam);
}

void RegisterProcClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // This procedure gets no object from the class: whoever creates the window stores a pointer
    // itself, as TTip::Show does, and must expect messages before that.
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    (void)RegisterClassExW(&wc);  // a later call finds it registered
}

HWND CreateOverlayWindow(const wchar_t* className, WNDPROC proc, HWND owner, bool opaque) {
    RegisterProcClass(className, proc);
    const HWND window = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_TOOLWINDOW |
                                            WS_EX_NOACTIVATE,
                                        className, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    // A layered window stays invisible until it has attributes or a picture. The attributes are
    // set only for a window that paints through WM_PAINT, because UpdateLayeredWindow fails once
    // they are set.
    if (window && opaque) (void)SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
    return window;
}
