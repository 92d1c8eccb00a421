// The tip: a window of its own that paints its text large.
#include "forms/Tip.h"

#include <algorithm>

#include "forms/Screen.h"
#include "forms/Window.h"

namespace {
constexpr const wchar_t* TipClass = L"TwZoomTip";

// The colours: white on black, or the system's window colours where high contrast is on.
void TipColours(COLORREF& text, COLORREF& back) {
    HIGHCONTRASTW hc{};
    hc.cbSize = sizeof hc;
    // The flags count only if the query succeeds; a failed one falls through to white on black.
    // Paint asks anew each time, so a changed setting shows at the next paint.
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON)) {
        text = GetSysColor(COLOR_WINDOWTEXT);
        back = GetSysColor(COLOR_WINDOW);
        return;
    }
    text = RGB(255, 255, 255);
    back = RGB(0, 0, 0);
}
}  // namespace

TTip::~TTip() {
    if (FWindow) DestroyWindow(FWindow);
}

// A menu font of 12 pixels gives 36. FontFor and SizeFor both start from this number, so glyphs
// and margin grow together.
int32_t TTip::TextHeight(uint32_t dpi) {
    // The menu font's height three times, at the monitor's density.
    return 3 * SystemFontPixels(SystemFont::Menu, dpi);
}

HFONT TTip::FontFor(uint32_t dpi) {
    if (FFont && dpi == FFontDpi) return FFont.Get();
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    LOGFONTW lf{};
    // If the query fails, lf stays zeroed and the font mapper picks a face for the height and
    // weight set below.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) lf = m.lfMenuFont;
    // A negative height asks for the character height; a positive one would be the whole cell's,
    // with its internal leading, and give smaller letters.
    lf.lfHeight = -TextHeight(dpi);
    lf.lfWidth = 0;
    lf.lfWeight = FW_BOLD;
    lf.lfQuality = CLEARTYPE_QUALITY;
    FFont.Reset(CreateFontIndirectW(&lf));
    FFontDpi = dpi;
    return FFont.Get();
}

SIZE TTip::SizeFor(const std::wstring& text, uint32_t dpi) {
    SIZE s{0, 0};
    const HDC screen = GetDC(nullptr);
    // Without a screen DC the size is 0 x 0, with no margin added.
    if (!screen) return s;
    const HGDIOBJ old = SelectObject(screen, FontFor(dpi));
    (void)GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &s);
    // The font must not stay selected in a DC: GDI does not delete a selected font, and FontFor
    // replaces it when the density changes.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // A margin of a quarter of the text's height all round, and a frame.
    const int32_t margin = TextHeight(dpi) / 4;
    // At a text height of 36 the margin is 9, so a text measured at 100 x 48 gives a tip of 118 x
    // 66.
    s.cx += 2 * margin;
    s.cy += 2 * margin;
    return s;
}

LRESULT CALLBACK TTip::Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    // Null until Show has stored the pointer, which is after CreateOverlayWindow returns; messages
    // sent during creation must do without it.
    auto* self = reinterpret_cast<TTip*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Says the background is erased: Paint fills the whole client area itself, and erasing first
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Begun and ended even without an object, as this marks the area as painted; otherwise
        // WM_PAINT would keep coming.
        const HDC dc = BeginPaint(window, &ps);
        RECT area{};
        GetClientRect(window, &area);
        if (self) self->Paint(dc, area);
        EndPaint(window, &ps);
        return 0;
    }
    default: return DefWindowProcW(window, msg, wParam, lParam);
    }
}

void TTip::Paint(HDC dc, const RECT& area) {
    COLORREF text = 0, back = 0;
    TipColours(text, back);
    const GdiObject<HBRUSH> fill(CreateSolidBrush(back)), frame(CreateSolidBrush(text));
    (void)FillRect(dc, &area, fill.Get());
    (void)FrameRect(dc, &area, frame.Get());
    // Takes the font as it is, without asking for a density: Show has made it through SizeFor
    // before the window can appear.
    const HGDIOBJ old = SelectObject(dc, FFont.Get());
    (void)SetBkMode(dc, TRANSPARENT);
    (void)SetTextColor(dc, text);
    RECT r = area;
    (void)DrawTextW(dc, FText.c_str(), static_cast<int>(FText.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void TTip::Show(HWND owner, const std::wstring& text, int x, int y, uint32_t dpi) {
    FText = text;
    // Measured first for a second reason too: it leaves in FFont the font for this density, which
    // Paint then uses.
    const SIZE size = SizeFor(text, dpi);
    if (!FWindow) {
        FWindow = CreateOverlayWindow(TipClass, Proc, owner, true);
        // FWindow stays null here, so the next Show tries to create the window again.
        if (!FWindow) return;
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    (void)SetWindowPos(FWindow, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    (void)InvalidateRect(FWindow, nullptr, FALSE);
    (void)UpdateWindow(FWindow);
}

void TTip::Hide() {
    // The window and the font are kept, so the next Show only measures, moves and repaints.
    if (FWindow) ShowWindow(FWindow, SW_HIDE);
}
