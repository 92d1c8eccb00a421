// The tip: a tracking tool tip.
#include "forms/Tip.h"

#include <commctrl.h>

TTip::~TTip() {
    if (FWindow) DestroyWindow(FWindow);
}

void TTip::Show(HWND owner, const std::wstring& text, int x, int y) {
    FText = text;
    FOwner = owner;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = 1;
    tool.lpszText = FText.data();
    if (!FWindow) {
        FWindow = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TRANSPARENT, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                  0, 0, 0, 0, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!FWindow) return;
        SendMessageW(FWindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(FWindow, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(FWindow, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(FWindow, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    (void)SetWindowPos(FWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TTip::Hide() {
    if (!FWindow) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = FOwner;
    tool.uId = 1;
    SendMessageW(FWindow, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}
