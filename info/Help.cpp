// The Help window.
#include "info/Help.h"

#include <algorithm>
#include <utility>

#include "core/Hotkeys.h"
#include "core/Text.h"
#include "core/Texts.h"
#include "forms/Screen.h"
#include "info/About.h"  // dragging by the client area, the place the system suggests

// Shows the usage text as a column of labels above an OK button, sized to the monitor. The
// constructor sets the fixed lines and then calls SayHotkeys, which writes the lines that depend
// on the key bindings and lays the window out; it can be called again when the bindings change.
// LayOut measures every label at the given density, and runs again on WM_DPICHANGED. Closing frees
// the form, and HandleDestroy clears HelpForm.
THelpForm* HelpForm = nullptr;

THelpForm::THelpForm()
    : TForm(Owned, bsDialog), TitleLabel(*this), MenuLine(*this), MoveLine(*this), ResizeLine(*this), ZoomLine(*this),
      HideLine(*this), HotkeysLine(*this), FollowLine(*this), GuideLines(*this), OkButton(*this) {
    Color = GetSysColor(COLOR_BTNFACE);
    SetFormStyle(fsStayOnTop);
    const std::pair<TLabel*, std::u16string> captions[] = {
        {&TitleLabel, Say(TextId::HelpTitle)},
        {&MenuLine, Say(TextId::HelpMenu)},
        {&MoveLine, Say(TextId::HelpMove)},
        {&ResizeLine, Say(TextId::HelpResize)},
        {&ZoomLine, Say(TextId::HelpZoom)},
        {&HideLine, Say(TextId::HelpHide)},
    };
    for (const auto& [label, text] : captions) label->SetCaption(Wide(text));
    OkButton.SetCaption(Wide(Say(TextId::Ok)));
    OkButton.OnClick = Bind(this, &THelpForm::CloseOnOk);
    // Return presses OK, Escape closes, Tab shows the focus on OK.
    DialogKeys = true;
    SetDefaultButton(OkButton);
    SayHotkeys(DefaultBindings());  // lays the window out
    OnCreate = Bind(this, &THelpForm::HandleCreate);
    OnMouseDown = Bind(this, &THelpForm::StartDrag);
    OnClose = Bind(this, &THelpForm::HandleClose);
    OnDestroy = Bind(this, &THelpForm::HandleDestroy);
}

// One and a half times the system's message font, rounded up, but no less than 13 pixels at 96: a
// message font of 15 gives (45 + 1) / 2 = 23.
int32_t THelpForm::TextPixels(int32_t ppi) {
    return std::max((3 * SystemFontPixels(SystemFont::Message, static_cast<uint32_t>(ppi)) + 1) / 2, MulDiv(13, ppi, 96));
}

void THelpForm::LayOut(int32_t ppi) {
    FPpi = ppi;
    const auto at = [ppi](int32_t v) { return MulDiv(v, ppi, 96); };
    // The title is a quarter larger than the text, rounded up: a text of 18 gives 93 / 4 = 23.
    const int32_t text = TextPixels(ppi), title = (text * 5 + 3) / 4, margin = at(32);
    // The monitor the window opens on: no line wider than its work area allows.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The whole screen stands in for the work area if the monitor can't be queried.
    RECT work{0, 0, Screen->Width(), Screen->Height()};
    if (GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor)) work = monitor.rcWork;
    RECT frame{0, 0, 0, 0};
    // Growing an empty rectangle by the window's styles leaves just the thickness of its borders
    // and caption, needed because the work area limits the outer size while labels are placed in
    // the client area.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    const int32_t frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    const int32_t widest = work.right - work.left - frameWidth - 2 * margin;

    TLabel* const lines[] = {&TitleLabel, &MenuLine,    &MoveLine,   &ResizeLine, &ZoomLine,
                             &HideLine,   &HotkeysLine, &FollowLine, &GuideLines};
    int32_t top = at(24), right = 0;
    for (TLabel* l : lines) {
        l->SetFont(-(l == &TitleLabel ? title : text));
        // The 10 by 10 is a placeholder; AutoSize finds the real size, wrapped at the widest line
        // allowed, and the next top depends on it.
        l->SetBounds(margin, top, 10, 10);
        l->AutoSize(widest);
        top += l->Height() + text / 2;
        right = std::max(right, l->Left() + l->Width());
    }
    // Taller than the monitor: the guide goes beside the rest where there is room for it.
    const int32_t buttonHeight = text + at(12);
    const int32_t guideLeft = right + margin;
    // The second column needs a width of at least 20 text heights, 360 pixels for a text of 18;
    // otherwise the guide stays below. It is the last label in the column, so moving it leaves no
    // gap, and the button then goes under the taller column.
    if (top + buttonHeight + at(20) + frameHeight > work.bottom - work.top &&
        work.right - work.left - frameWidth - margin - guideLeft >= 20 * text) {
        GuideLines.SetBounds(guideLeft, MenuLine.Top(), 10, 10);
        GuideLines.AutoSize(work.right - work.left - frameWidth - margin - guideLeft);
        top = std::max(FollowLine.Top() + FollowLine.Height(), GuideLines.Top() + GuideLines.Height()) + text / 2;
        right = GuideLines.Left() + GuideLines.Width();
    }
    OkButton.SetFont(-text);
    OkButton.SetBounds(margin, top + at(8), std::max(at(75), 4 * text), buttonHeight);
    // At least 566 wide at 96, more where the rightmost column needs it.
    SetClientSize(std::max(at(566), right + margin), OkButton.Top() + buttonHeight + at(20));
}

void THelpForm::SayHotkeys(const HotkeyBindings& bindings) {
    // The captions come before LayOut, which measures them, and centring comes last because it
    // needs the final size.
    HotkeysLine.SetCaption(Wide(HotkeysHelpLine(bindings)));
    FollowLine.SetCaption(Wide(FollowHelpLine(bindings[static_cast<size_t>(HotkeyAction::FollowKeyboard)])));
    GuideLines.SetCaption(Wide(GuideHelpLines(bindings)));
    LayOut(Screen->PixelsPerInch());
    CenterOnScreen();
    // A window taller than the screen would be centred with its caption above the top edge, out of
    // reach of the mouse.
    if (Top() < 0) SetBounds(Left(), 0, Width(), Height());
}

void THelpForm::HandleCreate(TObject*) { SetCaption(Wide(Say(TextId::HelpWindowTitle))); }

void THelpForm::StartDrag(TObject*, TMouseButton Button, TShiftState, int32_t, int32_t) {
    if (Button == mbLeft) DragByClientArea(Handle());
}

void THelpForm::HandleClose(TObject*, TCloseAction& Action) { Action = caFree; }

void THelpForm::HandleDestroy(TObject*) { HelpForm = nullptr; }

void THelpForm::CloseOnOk(TObject*) { Close(); }

LRESULT THelpForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DPICHANGED) {
        // Moved onto a monitor of another density: laid out again there, in the rectangle the
        // system suggests.
        LayOut(LOWORD(wParam));
        // Applied after LayOut, whose own client size would otherwise replace the size the system
        // suggests.
        TakeSuggestedRect(Handle(), lParam);
        return 0;
    }
    return TForm::WndProc(msg, wParam, lParam);
}
