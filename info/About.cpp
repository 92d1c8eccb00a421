// The About window.
#include "info/About.h"

#include <shellapi.h>

#include <algorithm>

#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "forms/Application.h"
#include "forms/Screen.h"

// Shows a small dialog of text lines and icons that stays on top until it loses activation. The
// constructor only binds handlers and keeps the labels hidden; HandleCreate sets the texts, has
// LayOut measure and place them, then shows them. AboutCompositionEnabled is read there, so it
// must be set before the window is created. LayOut runs again on WM_DPICHANGED and records the
// density in FPpi, which PaintIcons uses to line the icons up with the text.
TAboutForm* AboutForm = nullptr;
bool AboutCompositionEnabled = false;

// The button press may have captured the mouse, and the system's move loop needs it released
// first. HTCAPTION in the low bits of SC_MOVE starts the move as if the title bar were held; the
// call returns when the move ends.
void DragByClientArea(HWND window) {
    ReleaseCapture();
    SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

void TakeSuggestedRect(HWND window, LPARAM suggested) {
    // Place and size as the system gives them: its frame is measured at the new density, and a
    // window of another size could fall back onto the monitor it came from.
    if (const auto* r = reinterpret_cast<const RECT*>(suggested))
        (void)SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    (void)InvalidateRect(window, nullptr, TRUE);
}

// Scales the values the label holds now, so call it once on a label set for 96: at 144, a font of
// -16 becomes -24 and a left of 64 becomes 96. Width and height are passed unscaled because
// AutoSize measures them again in the new font.
void ScaleLabel(TLabel& label, int32_t ppi) {
    label.SetFont(MulDiv(label.FontHeight(), ppi, 96));
    label.SetBounds(MulDiv(label.Left(), ppi, 96), MulDiv(label.Top(), ppi, 96), label.Width(), label.Height());
    label.AutoSize();
}

TAboutForm::TAboutForm() : TForm(Owned, bsDialog), ProductLabel(*this), MakerLabel(*this), CopyrightLabel(*this) {
    Color = GetSysColor(COLOR_BTNFACE);
    SetFormStyle(fsStayOnTop);
    for (TLabel* l : {&ProductLabel, &MakerLabel, &CopyrightLabel}) {
        l->SetFont(-16);
        l->SetVisible(false);
    }
    MakerLabel.Cursor = crHandPoint;
    MakerLabel.SetHint(Wide(Say(TextId::OpenWebsiteHint)));
    MakerLabel.OnClick = Bind(this, &TAboutForm::OpenMakersPage);
    DialogKeys = true;  // Escape closes
    OnCreate = Bind(this, &TAboutForm::HandleCreate);
    OnPaint = Bind(this, &TAboutForm::PaintIcons);
    OnMouseDown = Bind(this, &TAboutForm::StartDrag);
    OnClose = Bind(this, &TAboutForm::HandleClose);
    OnDestroy = Bind(this, &TAboutForm::HandleDestroy);
}

TAboutForm::~TAboutForm() = default;

namespace {
// Glass over the whole window, through dwmapi where it is loaded.
void SheetOfGlass(HWND window) {
    // Looks the library up without loading it or adding a reference, so there is nothing to free;
    // without it the window keeps its plain background.
    HMODULE dwm = GetModuleHandleW(L"dwmapi.dll");
    if (!dwm) return;
    // The field order must match the MARGINS structure of dwmapi: left, right, top, bottom.
    struct Margins { int l, r, t, b; };
    using Extend = HRESULT(WINAPI*)(HWND, const Margins*);
    auto extend = reinterpret_cast<Extend>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmExtendFrameIntoClientArea")));
    const Margins all{-1, -1, -1, -1};
    if (extend) extend(window, &all);
}
}  // namespace

void TAboutForm::HandleCreate(TObject*) {
    SetCaption(L"");
    ProductLabel.SetCaption(Wide(AboutLine1Text()));
    MakerLabel.SetCaption(Wide(AboutLine2Text(Spoken())));
    CopyrightLabel.SetCaption(Wide(CopyrightText()));
    MakerLabel.FontColor = RGB(0x80, 0x00, 0x80);  // purple
    CopyrightLabel.FontColor = RGB(0x00, 0x00, 0x80);  // navy
    LayOut(Screen->PixelsPerInch());
    for (TLabel* l : {&ProductLabel, &MakerLabel, &CopyrightLabel}) l->SetVisible(true);
    if (AboutCompositionEnabled) {
        SheetOfGlass(Handle());
        for (TLabel* l : {&ProductLabel, &MakerLabel, &CopyrightLabel}) l->SetOpaqueOnGlass(true);
    }
    // Loaded without LR_SHARED, the icon belongs to this form; MakerIcon holds it until
    // HandleDestroy.
    MakerIcon.Reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"BRACKENMOORSYS", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    CenterOnScreen();
}

// Starts each time from the fonts and places for 96, so repeated calls don't scale a scaled
// layout. With labels 20 high the tops are 16, 52 and 104; at 144 they become 24, 78 and 156. If
// the labels then measure 30, the height is 144 + 90 = 234, which leaves 48 below the last line,
// the scaled 32.
void TAboutForm::LayOut(int32_t ppi) {
    // The design at 96 dots per inch, then the density's.
    FPpi = ppi;
    for (TLabel* l : {&ProductLabel, &MakerLabel, &CopyrightLabel}) {
        l->SetFont(-16);
        l->AutoSize();
    }
    ProductLabel.SetBounds(64, 16, ProductLabel.Width(), ProductLabel.Height());
    MakerLabel.SetBounds(64, ProductLabel.Top() + ProductLabel.Height() + 16, MakerLabel.Width(), MakerLabel.Height());
    CopyrightLabel.SetBounds(64, MakerLabel.Top() + MakerLabel.Height() + 32, CopyrightLabel.Width(), CopyrightLabel.Height());
    // Margins of 64 (icons) + 32 across and 16 + 16 + 32 + 32 down, at the screen's density.
    int32_t cw = MulDiv(96, ppi, 96), ch = MulDiv(96, ppi, 96);
    for (TLabel* l : {&ProductLabel, &MakerLabel, &CopyrightLabel}) ScaleLabel(*l, ppi);
    cw += std::max({ProductLabel.Width(), MakerLabel.Width(), CopyrightLabel.Width()});
    ch += ProductLabel.Height() + MakerLabel.Height() + CopyrightLabel.Height();
    SetClientSize(cw, ch);
}

void TAboutForm::PaintIcons(TObject*) {
    const int32_t x = FPpi * 16 / 96;
    // LoadIconW returns a shared icon, so it can be fetched at every paint and must not be
    // destroyed.
    HICON appIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    if (appIcon) DrawIcon(Canvas().Handle(), x, ProductLabel.Top(), appIcon);
    if (MakerIcon.Get()) DrawIcon(Canvas().Handle(), x, MakerLabel.Top(), MakerIcon.Get());
}

void TAboutForm::OpenMakersPage(TObject*) {
    const std::wstring address = Wide(WebAddressText());
    (void)ShellExecuteW(Handle(), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TAboutForm::StartDrag(TObject*, TMouseButton Button, TShiftState, int32_t, int32_t) {
    if (Button == mbLeft) DragByClientArea(Handle());
}

void TAboutForm::HandleClose(TObject*, TCloseAction& Action) { Action = caFree; }

// Clears the global pointer so that nobody reaches the form through it once it is freed.
void TAboutForm::HandleDestroy(TObject*) {
    MakerIcon.Reset();
    AboutForm = nullptr;
}

LRESULT TAboutForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Only the low word tells the activation state; the high word says whether the window is
    // minimized.
    if (msg == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        // Another window was activated: the About window goes.
        Close();
        return 0;
    }
    if (msg == WM_DPICHANGED) {
        // Moved onto a monitor of another density: laid out again there, in the rectangle the
        // system suggests.
        LayOut(LOWORD(wParam));
        // Must follow LayOut, which sets a client size of its own: the system's rectangle has to
        // be the last one applied.
        TakeSuggestedRect(Handle(), lParam);
        return 0;
    }
    return TForm::WndProc(msg, wParam, lParam);
}
