// Labels and buttons: child windows of a form, with a font, a text colour, a cursor, a click
// handler and, for labels, a tool tip.
#pragma once
#include <windows.h>

#include <string>

#include "forms/Events.h"
#include "forms/Form.h"
#include "forms/Handles.h"

class TControl : public TObject {
public:
    TControl(TForm& parent, const wchar_t* className, DWORD style);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return FHandle; }
    std::wstring Caption() const;
    virtual void SetCaption(const std::wstring& text);
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    void SetVisible(bool v) { ShowWindow(FHandle, v ? SW_SHOWNA : SW_HIDE); }
    bool Visible() const { return IsWindowVisible(FHandle) != FALSE; }
    // Tahoma at a pixel height (negative: the character height), as the designs give it.
    void SetFont(int32_t height);
    int32_t FontHeight() const { return FFontHeight; }
    // Another density (the form moved to a monitor of another DPI): font, place and size
    // scaled by to / from.
    virtual void ScaleDensity(int32_t from, int32_t to);

    COLORREF FontColor = GetSysColor(COLOR_WINDOWTEXT);
    TCursor Cursor = crDefault;
    TNotifyEvent OnClick;

    // The parent hands on the control's notifications, and its drawing where the control
    // leaves that to the parent (background: the parent's colour).
    void Command(WORD code);
    virtual void DrawItem(const DRAWITEMSTRUCT&, COLORREF) {}

protected:
    HWND FHandle = nullptr;
    GdiObject<HFONT> FFont;
    int32_t FFontHeight = -11;
};

// Static text that sizes itself to its caption.
class TLabel : public TControl {
public:
    explicit TLabel(TForm& parent);
    void SetCaption(const std::wstring& text) override;
    void SetHint(const std::wstring& hint);  // shown on hover
    // The size of its text, every line of it; lines wider than maxWidth (where given) wrap at
    // its words.
    void AutoSize(int32_t maxWidth = 0);
    void ScaleDensity(int32_t from, int32_t to) override;  // and sized to its text again
    // On glass, text drawn by GDI is left with alpha 0 and shows through or vanishes: the
    // label then draws itself, text and background, fully opaque.
    void SetOpaqueOnGlass(bool on);
    void DrawItem(const DRAWITEMSTRUCT& item, COLORREF background) override;

private:
    HWND FTip = nullptr;
    std::wstring FHint;
};

class TButton : public TControl {
public:
    explicit TButton(TForm& parent) : TControl(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP) {}
    // Drawn as the default button and numbered as a dialog's OK button.
    void MakeDefault();
};
