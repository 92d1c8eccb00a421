// The Help window.
#include "info/Help.h"

#include <algorithm>
#include <utility>

#include "core/Hotkeys.h"
#include "core/Text.h"
#include "core/Texts.h"
#include "forms/Screen.h"
#include "info/About.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm()
    : TForm(Owned, bsDialog), TitleLabel(*this), MenuLine(*this), MoveLine(*this), ResizeLine(*this), ZoomLine(*this),
      HideLine(*this), HotkeysLine(*this), FollowLine(*this), OkButton(*this) {
    Color = GetSysColor(COLOR_BTNFACE);
    SetFormStyle(fsStayOnTop);
    const HotkeyBindings defaults = DefaultBindings();
    const std::pair<TLabel*, std::u16string> captions[] = {
        {&TitleLabel, Say(TextId::HelpTitle)},
        {&MenuLine, Say(TextId::HelpMenu)},
        {&MoveLine, Say(TextId::HelpMove)},
        {&ResizeLine, Say(TextId::HelpResize)},
        {&ZoomLine, Say(TextId::HelpZoom)},
        {&HideLine, Say(TextId::HelpHide)},
        {&HotkeysLine, HotkeysHelpLine(defaults)},
        {&FollowLine, FollowHelpLine(defaults[static_cast<size_t>(HotkeyAction::FollowKeyboard)])},
    };
    for (const auto& [label, text] : captions) label->SetCaption(Wide(text));
    OkButton.SetCaption(Wide(Say(TextId::Ok)));
    OkButton.OnClick = Bind(this, &THelpForm::CloseOnOk);
    // Return presses OK, Escape closes, Tab shows the focus on OK.
    DialogKeys = true;
    SetDefaultButton(OkButton);
    LayOut(Screen->PixelsPerInch());
    CenterOnScreen();
    OnCreate = Bind(this, &THelpForm::HandleCreate);
    OnMouseDown = Bind(this, &THelpForm::StartDrag);
    OnClose = Bind(this, &THelpForm::HandleClose);
    OnDestroy = Bind(this, &THelpForm::HandleDestroy);
}

void THelpForm::LayOut(int32_t ppi) {
    // The design, at 96 dots per inch: the top and font of each line, all at the left of 32.
    FPpi = ppi;
    struct Line { TLabel* label; int32_t top, font; };
    const Line lines[] = {
        {&TitleLabel, 24, -16}, {&MenuLine, 56, -13},  {&MoveLine, 88, -13},     {&ResizeLine, 120, -13},
        {&ZoomLine, 152, -13},  {&HideLine, 184, -13}, {&HotkeysLine, 216, -13}, {&FollowLine, 248, -13},
    };
    for (const Line& l : lines) {
        l.label->SetFont(l.font);
        l.label->SetBounds(32, l.top, 10, 10);
        ScaleLabel(*l.label, ppi);
    }
    OkButton.SetBounds(MulDiv(32, ppi, 96), MulDiv(304, ppi, 96), MulDiv(75, ppi, 96), MulDiv(25, ppi, 96));
    OkButton.SetFont(MulDiv(-11, ppi, 96));
    FitWidth();
}

void THelpForm::FitWidth() {
    // As wide as the design, or as the widest line needs.
    const int32_t ppi = FPpi;
    int32_t width = MulDiv(566, ppi, 96);
    for (const TLabel* l : {&TitleLabel, &MenuLine, &MoveLine, &ResizeLine, &ZoomLine, &HideLine, &HotkeysLine, &FollowLine})
        width = std::max(width, l->Left() + l->Width() + MulDiv(32, ppi, 96));
    SetClientSize(width, MulDiv(348, ppi, 96));
}

void THelpForm::SayHotkeys(const HotkeyBindings& bindings) {
    HotkeysLine.SetCaption(Wide(HotkeysHelpLine(bindings)));
    FollowLine.SetCaption(Wide(FollowHelpLine(bindings[static_cast<size_t>(HotkeyAction::FollowKeyboard)])));
    for (TLabel* l : {&HotkeysLine, &FollowLine}) l->AutoSize();
    FitWidth();
    CenterOnScreen();
}

void THelpForm::HandleCreate(TObject*) { SetCaption(L""); }

void THelpForm::StartDrag(TObject*, TMouseButton Button, TShiftState, int32_t, int32_t) {
    if (Button == mbLeft) DragByClientArea(Handle());
}

void THelpForm::HandleClose(TObject*, TCloseAction& Action) { Action = caFree; }

void THelpForm::HandleDestroy(TObject*) { HelpForm = nullptr; }

void THelpForm::CloseOnOk(TObject*) { Close(); }

LRESULT THelpForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DPICHANGED) {
        // Moved onto a monitor of another density: laid out again there, where the system says.
        LayOut(LOWORD(wParam));
        MoveToSuggestedPlace(Handle(), lParam);
        return 0;
    }
    return TForm::WndProc(msg, wParam, lParam);
}
