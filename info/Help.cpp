// The Help window.
#include "info/Help.h"

#include <algorithm>

#include "forms/Screen.h"
#include "info/About.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm()
    : TForm(Owned, bsDialog), TitleLabel(*this), MenuLine(*this), MoveLine(*this), ResizeLine(*this), ZoomLine(*this),
      HideLine(*this), HotkeysLine(*this), FollowLine(*this), OkButton(*this) {
    Color = GetSysColor(COLOR_BTNFACE);
    SetFormStyle(fsStayOnTop);
    // The design, at 96 dots per inch: left, top and font of each line.
    struct Line { TLabel* label; int32_t top, font; const wchar_t* text; };
    const Line lines[] = {
        {&TitleLabel, 24, -16, L"Tarnwick 是 Windows 系统桌面的屏幕放大镜"},
        {&MenuLine, 56, -13, L"# 右键单击任务栏图标或放大镜窗口以访问 popupmenu 中的选项。"},
        {&MoveLine, 88, -13, L"# 按住鼠标左键并在放大镜窗口上移动以更改位置。"},
        {&ResizeLine, 120, -13, L"# 按住鼠标右键，然后在放大镜窗口上移动以更改大小。"},
        {&ZoomLine, 152, -13, L"# 在放大镜窗口上滚动鼠标滚轮以更改缩放级别。"},
        {&HideLine, 184, -13, L"# 单击弹出菜单上的“隐藏” |“显示项目”以隐藏或显示放大镜窗口。"},
        {&HotkeysLine, 216, -13, L"# 快捷键：Alt+Shift+加号/减号 缩放，Alt+Shift+M 隐藏/显示，Alt+Shift+N 负片，Alt+Shift+V 查看模式。"},
        {&FollowLine, 248, -13, L"# Alt+Shift+K：放大镜跟随键盘焦点和文本光标（菜单中也可分别选择）。"},
    };
    const int32_t ppi = Screen->PixelsPerInch();
    for (const Line& l : lines) {
        l.label->SetFont(l.font);
        l.label->SetBounds(32, l.top, 10, 10);
        l.label->SetCaption(l.text);
        ScaleLabel(*l.label, ppi);
    }
    OkButton.SetCaption(L"确定");
    OkButton.SetBounds(MulDiv(32, ppi, 96), MulDiv(304, ppi, 96), MulDiv(75, ppi, 96), MulDiv(25, ppi, 96));
    OkButton.SetFont(MulDiv(-11, ppi, 96));
    OkButton.OnClick = Bind(this, &THelpForm::CloseOnOk);
    // Return presses OK, Escape closes, Tab shows the focus on OK.
    DialogKeys = true;
    SetDefaultButton(OkButton);
    // As wide as the design, or as the widest line needs.
    int32_t width = MulDiv(566, ppi, 96);
    for (const Line& l : lines) width = std::max(width, l.label->Left() + l.label->Width() + MulDiv(32, ppi, 96));
    SetClientSize(width, MulDiv(348, ppi, 96));
    CenterOnScreen();
    OnCreate = Bind(this, &THelpForm::HandleCreate);
    OnMouseDown = Bind(this, &THelpForm::StartDrag);
    OnClose = Bind(this, &THelpForm::HandleClose);
    OnDestroy = Bind(this, &THelpForm::HandleDestroy);
}

void THelpForm::HandleCreate(TObject*) { SetCaption(L""); }

void THelpForm::StartDrag(TObject*, TMouseButton Button, TShiftState, int32_t, int32_t) {
    if (Button == mbLeft) DragByClientArea(Handle());
}

void THelpForm::HandleClose(TObject*, TCloseAction& Action) { Action = caFree; }

void THelpForm::HandleDestroy(TObject*) { HelpForm = nullptr; }

void THelpForm::CloseOnOk(TObject*) { Close(); }
