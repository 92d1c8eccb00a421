// Labels and buttons.
#include "forms/Controls.h"

#include <commctrl.h>

#include <vector>

#include "forms/Bitmap.h"

// Wraps native child windows as labels and buttons. The window itself holds the caption and
// position, which are read back from it on demand, while the object keeps the font and its height
// for measuring and rescaling. A label fits its size to its text after a caption or density
// change, and can draw itself with opaque pixels when its owner passes on the draw request.
TControl::TControl(TForm& parent, const wchar_t* className, DWORD style) {
    FHandle = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent.Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetFont(-11);
    parent.AddChild(this);
}

TControl::~TControl() {
    // The window goes before the members do, so the font outlives the control that uses it.
    if (FHandle) DestroyWindow(FHandle);
}

std::wstring TControl::Caption() const {
    const int n = GetWindowTextLengthW(FHandle);
    // One character more than the text for the terminating null, cut off again below.
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    GetWindowTextW(FHandle, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

void TControl::SetCaption(const std::wstring& text) { SetWindowTextW(FHandle, text.c_str()); }

namespace {
RECT ChildRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child in its parent's
    // client area; the two points of the rectangle are converted together.
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return r;
}
}  // namespace

int32_t TControl::Left() const { return ChildRect(FHandle).left; }
int32_t TControl::Top() const { return ChildRect(FHandle).top; }
int32_t TControl::Width() const { RECT r = ChildRect(FHandle); return r.right - r.left; }
int32_t TControl::Height() const { RECT r = ChildRect(FHandle); return r.bottom - r.top; }

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    MoveWindow(FHandle, left, top, width, height, TRUE);
}

void TControl::SetFont(int32_t height) {
    FFontHeight = height;
    FFont.Reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Get()), TRUE);
}

void TControl::Command(WORD code) {
    if (code == BN_CLICKED || code == STN_CLICKED) OnClick(this);
}

void TButton::MakeDefault() {
    // Dialog key handling turns Enter into the command IDOK, so the button carries that id; the
    // style below only changes its look.
    SetWindowLongPtrW(FHandle, GWLP_ID, IDOK);
    SendMessageW(FHandle, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Without SS_NOTIFY a static control sends no STN_CLICKED, and OnClick would never run.
TLabel::TLabel(TForm& parent) : TControl(parent, L"STATIC", SS_LEFT | SS_NOTIFY) {}

void TLabel::SetCaption(const std::wstring& text) {
    TControl::SetCaption(text);
    AutoSize();
}

void TLabel::AutoSize(int32_t maxWidth) {
    HDC dc = GetDC(FHandle);
    // A fresh DC holds the system font, so the label's own must be selected or the measured size
    // would be wrong.
    HGDIOBJ old = SelectObject(dc, FFont.Get());
    RECT r{0, 0, maxWidth, 0};
    const std::wstring text = Caption();
    // DT_CALCRECT draws nothing and only adjusts the rectangle: a positive maxWidth wraps the text
    // and lets it grow downwards, zero measures it unwrapped.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_LEFT | DT_NOPREFIX | (maxWidth > 0 ? DT_WORDBREAK : 0));
    SelectObject(dc, old);
    ReleaseDC(FHandle, dc);
    SetBounds(Left(), Top(), r.right, r.bottom);
}

void TLabel::SetOpaqueOnGlass(bool on) {
    // The static type is a number in the low bits, not a set of flags, so the old one is cleared
    // before the new one is put in; SS_NOTIFY lies outside the mask and survives.
    const LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    (void)SetWindowLongPtrW(FHandle, GWL_STYLE, style | (on ? SS_OWNERDRAW : SS_LEFT));
    (void)InvalidateRect(FHandle, nullptr, TRUE);
}

void TLabel::DrawItem(const DRAWITEMSTRUCT& item, COLORREF background) {
    const RECT& r = item.rcItem;
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    // Drawn off screen, made opaque pixel by pixel, then copied with its alpha.
    TBitmap32 picture(w, h);
    RECT all{0, 0, w, h};
    GdiObject<HBRUSH> brush(CreateSolidBrush(background));
    ::FillRect(picture.DC(), &all, brush.Get());
    SelectGuard font(picture.DC(), FFont.Get());
    (void)SetBkMode(picture.DC(), TRANSPARENT);
    (void)SetTextColor(picture.DC(), FontColor);
    const std::wstring text = Caption();
    DrawTextW(picture.DC(), text.c_str(), static_cast<int>(text.size()), &all, DT_LEFT | DT_NOPREFIX);
    // GDI may still hold drawing calls in its batch; they must reach the bitmap before its pixels
    // are touched directly.
    GdiFlush();
    // GDI's fill and text leave the top byte at zero, which glass would show as transparent;
    // setting it to 255 makes the pixel opaque and keeps its colour.
    for (int32_t i = 0; i < w * h; ++i) picture.Bits()[i] |= 0xFF000000u;
    (void)BitBlt(item.hDC, r.left, r.top, w, h, picture.DC(), 0, 0, SRCCOPY);
}

void TLabel::SetHint(const std::wstring& hint) {
    FHint = hint;
    if (!FTip) FTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                      GetParent(FHandle), nullptr, GetModuleHandleW(nullptr), nullptr);
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // The tool is named by the label's window handle, and the tip subclasses that window to see
    // the mouse itself, so no messages need relaying.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = GetParent(FHandle);
    ti.uId = reinterpret_cast<UINT_PTR>(FHandle);
    ti.lpszText = FHint.data();
    SendMessageW(FTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void TControl::ScaleDensity(int32_t from, int32_t to) {
    if (from <= 0 || to <= 0 || from == to) return;
    SetFont(MulDiv(FFontHeight, to, from));
    // All four old bounds are read before the window moves: from 96 to 144 a left edge of 10
    // becomes 15.
    SetBounds(MulDiv(Left(), to, from), MulDiv(Top(), to, from), MulDiv(Width(), to, from), MulDiv(Height(), to, from));
}

void TLabel::ScaleDensity(int32_t from, int32_t to) {
    TControl::ScaleDensity(from, to);
    // Text does not grow exactly in proportion to its font, so the scaled size is replaced by a
    // measured one.
    AutoSize();
}
