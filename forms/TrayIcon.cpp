// The tray icon and its callback window.
#include "forms/TrayIcon.h"

#include <shellapi.h>

#include "forms/AppMessages.h"
#include "forms/SystemEntries.h"

namespace {
// The structure's size the running shell takes: XP's shell knows the version 3 layout only.
DWORD NotifyIconDataSize() {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    if (GetVersionExW(&v) && v.dwMajorVersion < 6) return NOTIFYICONDATAW_V3_SIZE;
    return sizeof(NOTIFYICONDATAW);
}
}  // namespace

TTrayIcon::TTrayIcon() {
    // A hidden top-level window: message-only windows do not receive the shell's broadcast
    // that the taskbar was re-created.
    CreateHandle(TrayClassName, 0, WS_POPUP, WS_EX_TOOLWINDOW, nullptr);
    FIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    if (!FIcon) FIcon = LoadIconW(nullptr, IDI_APPLICATION);
    FTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    // A program run as administrator hears nothing from the shell's lower level unless the
    // message is let through (Windows 7 on; Vista lets it through itself).
    if (FTaskbarCreated && System().ChangeWindowMessageFilterEx)
        (void)System().ChangeWindowMessageFilterEx(FHandle, FTaskbarCreated, MSGFLT_ALLOW, nullptr);
}

TTrayIcon::~TTrayIcon() {
    OnShownChange = {};  // its owner is going away
    SetVisible(false);
}

bool TTrayIcon::Notify(DWORD message) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = NotifyIconDataSize();
    nid.hWnd = FHandle;
    nid.uID = 1;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_TRAYICON;
    nid.hIcon = FIcon;
    const size_t n = std::min(FHint.size(), std::size(nid.szTip) - 1);
    FHint.copy(nid.szTip, n);
    nid.szTip[n] = 0;
    return System().ShellNotifyIcon(message, &nid) != FALSE;
}

void TTrayIcon::SetShown(bool shown) {
    if (shown == FAdded) return;
    FAdded = shown;
    if (FAdded) ShowPendingBalloon();
    OnShownChange(this);
}

void TTrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text) {
    FBalloonTitle = title;
    FBalloonText = text;
    FBalloonPending = true;
    if (FAdded) ShowPendingBalloon();
}

void TTrayIcon::ShowPendingBalloon() {
    if (!FBalloonPending) return;
    FBalloonPending = false;
    NOTIFYICONDATAW nid{};
    nid.cbSize = NotifyIconDataSize();
    nid.hWnd = FHandle;
    nid.uID = 1;
    nid.uFlags = NIF_INFO;
    nid.dwInfoFlags = NIIF_WARNING;
    const size_t n = std::min(FBalloonText.size(), std::size(nid.szInfo) - 1);
    FBalloonText.copy(nid.szInfo, n);
    nid.szInfo[n] = 0;
    const size_t t = std::min(FBalloonTitle.size(), std::size(nid.szInfoTitle) - 1);
    FBalloonTitle.copy(nid.szInfoTitle, t);
    nid.szInfoTitle[t] = 0;
    (void)System().ShellNotifyIcon(NIM_MODIFY, &nid);
}

void TTrayIcon::Add() {
    if (!FVisible || FAdded) return;
    // An add that timed out may have put the icon there after all; every later add then fails.
    // A try after the first asks the shell to change the icon first: that works only where it
    // is there.
    const bool tried = FAddTried;
    FAddTried = true;
    SetShown((tried && Notify(NIM_MODIFY)) || Notify(NIM_ADD));
    if (FAdded)
        KillTimer(FHandle, TrayRetryTimerId);
    else
        SetTimer(FHandle, TrayRetryTimerId, TrayRetryMilliseconds, nullptr);
}

void TTrayIcon::SetHint(const std::wstring& hint) {
    FHint = hint;
    if (FAdded) Notify(NIM_MODIFY);
}

void TTrayIcon::SetVisible(bool v) {
    FVisible = v;
    if (v) {
        Add();
        return;
    }
    KillTimer(FHandle, TrayRetryTimerId);
    if (FAdded || FAddTried) Notify(NIM_DELETE);
    FAddTried = false;
    SetShown(false);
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
        FAddTried = false;
        SetShown(false);
        Add();
        return 0;
    }
    if (msg == WM_TIMER && wParam == TrayRetryTimerId) {
        Add();
        return 0;
    }
    return DefaultHandler(msg, wParam, lParam);
}
