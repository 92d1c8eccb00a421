// The tray icon and its callback window.
#include "forms/TrayIcon.h"

#include <shellapi.h>

#include "forms/AppMessages.h"

TTrayIcon::TTrayIcon() {
    // A hidden top-level window: message-only windows do not receive the shell's broadcast
    // that the taskbar was re-created.
    CreateHandle(TrayClassName, 0, WS_POPUP, WS_EX_TOOLWINDOW, nullptr);
    FIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    if (!FIcon) FIcon = LoadIconW(nullptr, IDI_APPLICATION);
    FTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
}

TTrayIcon::~TTrayIcon() { SetVisible(false); }

bool TTrayIcon::Notify(DWORD message) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = FHandle;
    nid.uID = 1;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_TRAYICON;
    nid.hIcon = FIcon;
    const size_t n = std::min(FHint.size(), std::size(nid.szTip) - 1);
    FHint.copy(nid.szTip, n);
    nid.szTip[n] = 0;
    return Shell_NotifyIconW(message, &nid) != FALSE;
}

void TTrayIcon::SetHint(const std::wstring& hint) {
    FHint = hint;
    if (FAdded) Notify(NIM_MODIFY);
}

void TTrayIcon::SetIcon(HICON icon) {
    FIcon = icon;
    if (FAdded) Notify(NIM_MODIFY);
}

void TTrayIcon::SetVisible(bool v) {
    FVisible = v;
    if (v && !FAdded) FAdded = Notify(NIM_ADD);
    else if (!v && FAdded) {
        Notify(NIM_DELETE);
        FAdded = false;
    }
}

LRESULT TTrayIcon::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TRAYICON) {
        TMouseButton button;
        switch (LOWORD(lParam)) {
        case WM_LBUTTONDOWN: button = mbLeft; break;
        case WM_RBUTTONDOWN: button = mbRight; break;
        case WM_MBUTTONDOWN: button = mbMiddle; break;
        default: return 0;
        }
        POINT p{};
        GetCursorPos(&p);
        OnMouseDown(this, button, 0, p.x, p.y);
        return 0;
    }
    if (msg == FTaskbarCreated && FTaskbarCreated != 0) {
        // The shell restarted and forgot the icon: without it a hidden lens can't be reached.
        // Deleting first makes the add succeed also where the shell kept the icon after all.
        if (FAdded) Notify(NIM_DELETE);
        FAdded = FVisible && Notify(NIM_ADD);
        return 0;
    }
    return DefaultHandler(msg, wParam, lParam);
}
