// A small tip that shows a short text at a screen point until it is hidden (a tool tip that
// follows no control): the zoom level after a hotkey changed it.
#pragma once
#include <windows.h>

#include <string>

class TTip {
public:
    TTip() = default;
    ~TTip();
    TTip(const TTip&) = delete;
    TTip& operator=(const TTip&) = delete;

    // Shows the text with its top-left corner at (x, y); made on first use, owned by `owner`.
    void Show(HWND owner, const std::wstring& text, int x, int y);
    void Hide();
    bool Shown() const { return FWindow && IsWindowVisible(FWindow); }
    const std::wstring& Text() const { return FText; }

private:
    HWND FWindow = nullptr, FOwner = nullptr;
    std::wstring FText;
};
