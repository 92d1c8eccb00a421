// A tip that shows a short text large at a screen point until it is hidden: the zoom level
// after it changed. Three times the menu font's height at the monitor's density, white on black
// (the system's colours where high contrast is on), over everything, never taking the mouse or
// the keyboard.
#pragma once
#include <windows.h>

#include <string>

#include "forms/Handles.h"

class TTip {
public:
    TTip() = default;
    ~TTip();
    TTip(const TTip&) = delete;
    TTip& operator=(const TTip&) = delete;

    // The size the text needs at a density (dots per inch), with its margin.
    SIZE SizeFor(const std::wstring& text, uint32_t dpi);
    // Shows the text with the tip's top-left corner at (x, y), at a density; made on first use,
    // owned by `owner`.
    void Show(HWND owner, const std::wstring& text, int x, int y, uint32_t dpi);
    void Hide();
    bool Shown() const { return FWindow && IsWindowVisible(FWindow); }
    const std::wstring& Text() const { return FText; }
    HWND Window() const { return FWindow; }
    // The text's height in pixels at a density: three times the menu font's.
    static int32_t TextHeight(uint32_t dpi);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    // The font for a density, made again only where the density changed.
    HFONT FontFor(uint32_t dpi);
    void Paint(HDC dc, const RECT& area);

    HWND FWindow = nullptr;
    std::wstring FText;
    GdiObject<HFONT> FFont;
    uint32_t FFontDpi = 0;
};
