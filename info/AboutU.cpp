// The About window.
#include "info/AboutU.h"

#include <shellapi.h>

#include <algorithm>

#include "app/TextTables.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "settings/RegistryKey.h"

// Shows a dialog of three text lines and two icons that closes as soon as another window is
// activated. The constructor sets the fonts and binds the handlers with the labels hidden;
// FormCreate then does the whole layout once, from places meant for 96 dots per inch to the
// screen's density, and shows the labels. AboutCompositionEnabled is read in FormCreate, so it
// must be set before that. AboutIcon is shared by FormCreate, which loads it, FormPaint, which
// draws it, and FormDestroy, which frees it.
TAboutForm* AboutForm = nullptr;
bool AboutCompositionEnabled = false;
HICON AboutIcon = nullptr;

// The mouse capture has to go before the system's move loop can take the mouse. SC_MOVE with
// HTCAPTION in its low bits moves the window as if by its title bar.
void DragByClientArea(HWND window) {
    ReleaseCapture();
    SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

// Works on the label's present values, so a second call would scale it twice. At 120 dots per inch
// a font of -16 becomes -20 and a left of 64 becomes 80; AutoSize then finds the width and height
// for that font.
void ScaleLabel(TLabel& label, int32_t ppi) {
    label.SetFont(MulDiv(label.FontHeight(), ppi, 96));
    label.SetBounds(MulDiv(label.Left(), ppi, 96), MulDiv(label.Top(), ppi, 96), label.Width(), label.Height());
    label.AutoSize();
}

TAboutForm::TAboutForm() : TForm(Owned, bsDialog), Label1(*this), Label2(*this), Label3(*this) {
    Color = GetSysColor(COLOR_BTNFACE);
    SetFormStyle(fsStayOnTop);
    for (TLabel* l : {&Label1, &Label2, &Label3}) {
        l->SetFont(-16);
        l->SetVisible(false);
    }
    Label2.Cursor = crHandPoint;
    Label2.SetHint(L"单击以打开网站。");
    Label2.OnClick = Bind(this, &TAboutForm::Label2Click);
    OnCreate = Bind(this, &TAboutForm::FormCreate);
    OnPaint = Bind(this, &TAboutForm::FormPaint);
    OnMouseDown = Bind(this, &TAboutForm::FormMouseDown);
    OnClose = Bind(this, &TAboutForm::FormClose);
    OnDestroy = Bind(this, &TAboutForm::FormDestroy);
}

TAboutForm::~TAboutForm() = default;

namespace {
// Glass over the whole window, through dwmapi where it is loaded.
void SheetOfGlass(HWND window) {
    // Only finds a library already in the process; no reference is taken, so none is released.
    HMODULE dwm = GetModuleHandleW(L"dwmapi.dll");
    if (!dwm) return;
    struct Margins { int l, r, t, b; };
    using Extend = HRESULT(WINAPI*)(HWND, const Margins*);
    auto extend = reinterpret_cast<Extend>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmExtendFrameIntoClientArea")));
    // Margins of -1 ask for the frame to cover the whole client area.
    const Margins all{-1, -1, -1, -1};
    if (extend) extend(window, &all);
}
}  // namespace

void TAboutForm::FormCreate(TObject*) {
    SetCaption(L"");
    Label1.SetCaption(Wide(AboutLine1Text()));
    Label2.SetCaption(Wide(AboutLine2Text()));
    Label3.SetCaption(Wide(CopyrightText()));
    Label2.FontColor = RGB(0x80, 0x00, 0x80);  // purple
    Label3.FontColor = RGB(0x00, 0x00, 0x80);  // navy
    // These places are for 96 dots per inch and each top builds on the label above, so the order
    // matters, and all three must be set before ScaleLabel multiplies them.
    Label1.SetBounds(64, 16, Label1.Width(), Label1.Height());
    Label2.SetBounds(64, Label1.Top() + Label1.Height() + 16, Label2.Width(), Label2.Height());
    Label3.SetBounds(64, Label2.Top() + Label2.Height() + 32, Label3.Width(), Label3.Height());
    const int32_t ppi = Screen->PixelsPerInch();
    // Margins of 64 (icons) + 32 across and 16 + 16 + 32 + 32 down, at the screen's density.
    int32_t cw = MulDiv(96, ppi, 96), ch = MulDiv(96, ppi, 96);
    for (TLabel* l : {&Label1, &Label2, &Label3}) ScaleLabel(*l, ppi);
    // Label sizes are added after scaling, as they are already in screen pixels. At 120 the
    // margins are 120 each way, so a widest label of 200 gives a client width of 320.
    cw += std::max({Label1.Width(), Label2.Width(), Label3.Width()});
    ch += Label1.Height() + Label2.Height() + Label3.Height();
    SetClientSize(cw, ch);
    for (TLabel* l : {&Label1, &Label2, &Label3}) l->SetVisible(true);
    if (AboutCompositionEnabled) {
        SheetOfGlass(Handle());
        for (TLabel* l : {&Label1, &Label2, &Label3}) l->SetOpaqueOnGlass(true);
    }
    AboutIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"BRACKENMOORSYS", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    CenterOnScreen();
}

void TAboutForm::FormPaint(TObject*) {
    // Uses the same density as FormCreate, so the icons keep to the left of the labels: 16 at 96,
    // 20 at 120.
    const int32_t x = Screen->PixelsPerInch() * 16 / 96;
    HICON appIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    if (appIcon) DrawIcon(Canvas().Handle(), x, Label1.Top(), appIcon);
    if (AboutIcon) DrawIcon(Canvas().Handle(), x, Label2.Top(), AboutIcon);
}

void TAboutForm::Label2Click(TObject*) {
    const std::wstring address = Wide(WebAddressText());
    (void)ShellExecuteW(Handle(), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TAboutForm::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t, int32_t) {
    if (Button == mbLeft) DragByClientArea(Handle());
}

void TAboutForm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TAboutForm::FormDestroy(TObject*) {
    // The icon was loaded without LR_SHARED and has to be destroyed here; the application icon in
    // FormPaint comes from LoadIconW, is shared, and is left alone.
    if (AboutIcon) DestroyIcon(AboutIcon);
    AboutIcon = nullptr;
    AboutForm = nullptr;
}

LRESULT TAboutForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        // Another window was activated: the About window goes.
        Close();
        return 0;
    }
    return TForm::WndProc(msg, wParam, lParam);
}
