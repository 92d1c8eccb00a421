// The Help window.
#include "info/Help.h"

#include <algorithm>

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
    // The design, at 96 dots per inch: left, top and font of each line.
    struct Line { TLabel* label; int32_t top, font; const char16_t* text; };
    const HotkeyBindings defaults = DefaultBindings();
    const std::u16string hotkeys = HotkeysHelpLine(defaults),
                         follow = FollowHelpLine(defaults[static_cast<size_t>(HotkeyAction::FollowKeyboard)]);
    const Line lines[] = {
        {&TitleLabel, 24, -16, Say(TextId::HelpTitle)},
        {&MenuLine, 56, -13, Say(TextId::HelpMenu)},
        {&MoveLine, 88, -13, Say(TextId::HelpMove)},
        {&ResizeLine, 120, -13, Say(TextId::HelpResize)},
        {&ZoomLine, 152, -13, Say(TextId::HelpZoom)},
        {&HideLine, 184, -13, Say(TextId::HelpHide)},
        {&HotkeysLine, 216, -13, hotkeys.c_str()},
        {&FollowLine, 248, -13, follow.c_str()},
    };
    const int32_t ppi = Screen->PixelsPerInch();
    for (const Line& l : lines) {
        l.label->SetFont(l.font);
        l.label->SetBounds(32, l.top, 10, 10);
        l.label->SetCaption(Wide(l.text));
        ScaleLabel(*l.label, ppi);
    }
    OkButton.SetCaption(Wide(Say(TextId::Ok)));
    OkButton.SetBounds(MulDiv(32, ppi, 96), MulDiv(304, ppi, 96), MulDiv(75, ppi, 96), MulDiv(25, ppi, 96));
    OkButton.SetFont(MulDiv(-11, ppi, 96));
    OkButton.OnClick = Bind(this, &THelpForm::CloseOnOk);
    // Return presses OK, Escape closes, Tab shows the focus on OK.
    DialogKeys = true;
    SetDefaultButton(OkButton);
    FitWidth();
    CenterOnScreen();
    OnCreate = Bind(this, &THelpForm::HandleCreate);
    OnMouseDown = Bind(this, &THelpForm::StartDrag);
    OnClose = Bind(this, &THelpForm::HandleClose);
    OnDestroy = Bind(this, &THelpForm::HandleDestroy);
}

void THelpForm::FitWidth() {
    // As wide as the design, or as the widest line needs.
    const int32_t ppi = Screen->PixelsPerInch();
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
