// The lens window's design: its fixed properties and the popup menu, built from one table.
// The order of the rows is the order of the menu, which other code reaches by position too.
#include "lens/LensWindow.h"

#include <iterator>

namespace {
using Item = TMenuItem* TLensWindow::*;

// One menu item. A radio group is the rows of one group inside one submenu: choosing a row
// runs the group's command with the row's value, and the mark follows the value (Mark).
struct MenuRow {
    int Level;              // 0: top level; 1: inside the last top-level submenu
    const wchar_t* Caption;  // "-" is a separator
    const wchar_t* Hint;
    MenuGroup Group;
    int32_t Value;          // what a radio row sets: zoom level, filter, mode, width, ...
    void (TLensWindow::*Command)(TObject*);  // switches and single commands; radio rows leave it null
    Item Name;              // the member that names the item, where code needs it by name
};

constexpr MenuGroup None = MenuGroup::None;

const MenuRow Rows[] = {
    {0, L"缩放", L"", None, 0, nullptr, &TLensWindow::ZoomMenu},
    {1, L"1", L"", MenuGroup::Zoom, 1, nullptr, nullptr},
    {1, L"2", L"", MenuGroup::Zoom, 2, nullptr, nullptr},
    {1, L"3", L"", MenuGroup::Zoom, 3, nullptr, nullptr},
    {1, L"4", L"", MenuGroup::Zoom, 4, nullptr, nullptr},
    {1, L"5", L"", MenuGroup::Zoom, 5, nullptr, nullptr},
    {1, L"6", L"", MenuGroup::Zoom, 6, nullptr, nullptr},
    {1, L"7", L"", MenuGroup::Zoom, 7, nullptr, nullptr},
    {1, L"8", L"", MenuGroup::Zoom, 8, nullptr, nullptr},
    {1, L"9", L"", MenuGroup::Zoom, 9, nullptr, nullptr},
    {1, L"10", L"", MenuGroup::Zoom, 10, nullptr, nullptr},
    {1, L"11", L"", MenuGroup::Zoom, 11, nullptr, nullptr},
    {1, L"12", L"", MenuGroup::Zoom, 12, nullptr, nullptr},
    {0, L"镜像", L"", None, 0, nullptr, &TLensWindow::MirrorMenu},
    {1, L"垂直", L"", None, 0, &TLensWindow::ToggleVerticalMirror, &TLensWindow::VerticalMirrorItem},
    {1, L"水平", L"", None, 0, &TLensWindow::ToggleHorizontalMirror, &TLensWindow::HorizontalMirrorItem},
    {0, L"滤镜", L"", None, 0, nullptr, &TLensWindow::FilterMenu},
    {1, L"无", L"", MenuGroup::Filter, 0, nullptr, nullptr},
    {1, L"低蓝色 3%", L"", MenuGroup::Filter, 1, nullptr, nullptr},
    {1, L"低蓝色 -5%", L"", MenuGroup::Filter, 2, nullptr, nullptr},
    {1, L"低蓝色 -10%", L"", MenuGroup::Filter, 3, nullptr, nullptr},
    {1, L"低蓝色 -15%", L"", MenuGroup::Filter, 4, nullptr, nullptr},
    {1, L"低蓝色 -20%", L"", MenuGroup::Filter, 5, nullptr, nullptr},
    {1, L"低蓝色 -25%", L"", MenuGroup::Filter, 6, nullptr, nullptr},
    {1, L"黄色", L"", MenuGroup::Filter, 7, nullptr, nullptr},
    {1, L"紫色", L"", MenuGroup::Filter, 8, nullptr, nullptr},
    {1, L"青色", L"", MenuGroup::Filter, 9, nullptr, nullptr},
    {1, L"蓝色", L"", MenuGroup::Filter, 10, nullptr, nullptr},
    {1, L"绿色", L"", MenuGroup::Filter, 11, nullptr, nullptr},
    {1, L"红色", L"", MenuGroup::Filter, 12, nullptr, nullptr},
    {0, L"效果", L"", None, 0, nullptr, &TLensWindow::EffectMenu},
    {1, L"无", L"", MenuGroup::Effect, 0, nullptr, nullptr},
    {1, L"G-R-B", L"", MenuGroup::Effect, 1, nullptr, nullptr},
    {1, L"R-B-G", L"", MenuGroup::Effect, 2, nullptr, nullptr},
    {1, L"B-G-R", L"", MenuGroup::Effect, 3, nullptr, nullptr},
    {1, L"G-B-R", L"", MenuGroup::Effect, 4, nullptr, nullptr},
    {1, L"B-R-G", L"", MenuGroup::Effect, 5, nullptr, nullptr},
    {1, L"灰度", L"", MenuGroup::Effect, 6, nullptr, nullptr},
    {0, L"负片", L"", None, 0, &TLensWindow::ToggleNegative, &TLensWindow::NegativeItem},
    {0, L"光标", L"", None, 0, &TLensWindow::TogglePointer, &TLensWindow::PointerItem},
    {0, L"刷新速率", L"", None, 0, nullptr, &TLensWindow::CaptureSpeedMenu},
    {1, L"实际", L"", MenuGroup::CaptureSpeed, 1, nullptr, nullptr},
    {1, L"一半", L"", MenuGroup::CaptureSpeed, 2, nullptr, nullptr},
    {1, L"三次", L"", MenuGroup::CaptureSpeed, 3, nullptr, nullptr},
    {1, L"四分之一", L"", MenuGroup::CaptureSpeed, 4, nullptr, nullptr},
    {0, L"查看模式", L"", None, 0, nullptr, &TLensWindow::ViewModeMenu},
    {1, L"光标", L"", MenuGroup::ViewMode, vmCursor, nullptr, &TLensWindow::CursorModeItem},
    {1, L"内部", L"", MenuGroup::ViewMode, vmInside, nullptr, &TLensWindow::InsideModeItem},
    {1, L"外部", L"", MenuGroup::ViewMode, vmOutside, nullptr, &TLensWindow::OutsideModeItem},
    {1, L"外部（绝对）", L"", MenuGroup::ViewMode, vmOutsidepre, nullptr, &TLensWindow::AbsoluteOutsideModeItem},
    {1, L"全屏", L"", MenuGroup::ViewMode, vmFullscreen, nullptr, &TLensWindow::FullscreenModeItem},
    {1, L"全屏 X", L"高级全屏", MenuGroup::ViewMode, vmFullscreen2, nullptr, &TLensWindow::SystemFullscreenModeItem},
    {0, L"-", L"", None, 0, nullptr, &TLensWindow::SpareSeparator},
    {0, L"边框宽度", L"", None, 0, nullptr, &TLensWindow::BorderWidthMenu},
    {1, L"1", L"", MenuGroup::BorderWidth, 1, nullptr, nullptr},
    {1, L"2", L"", MenuGroup::BorderWidth, 2, nullptr, nullptr},
    {1, L"3", L"", MenuGroup::BorderWidth, 3, nullptr, nullptr},
    {1, L"4", L"", MenuGroup::BorderWidth, 4, nullptr, nullptr},
    {1, L"5", L"", MenuGroup::BorderWidth, 5, nullptr, nullptr},
    {1, L"6", L"", MenuGroup::BorderWidth, 6, nullptr, nullptr},
    {1, L"7", L"", MenuGroup::BorderWidth, 7, nullptr, nullptr},
    {1, L"8", L"", MenuGroup::BorderWidth, 8, nullptr, nullptr},
    {1, L"10", L"", MenuGroup::BorderWidth, 10, nullptr, nullptr},
    {1, L"12", L"", MenuGroup::BorderWidth, 12, nullptr, nullptr},
    {1, L"14", L"", MenuGroup::BorderWidth, 14, nullptr, nullptr},
    {1, L"16", L"", MenuGroup::BorderWidth, 16, nullptr, nullptr},
    {0, L"边框样式", L"", None, 0, nullptr, &TLensWindow::BorderStyleMenu},
    {1, L"虚线", L"", MenuGroup::BorderStyle, 0, &TLensWindow::UseDashedBorder, &TLensWindow::DashedBorderItem},
    {1, L"纯色", L"", MenuGroup::BorderStyle, 1, &TLensWindow::UseSolidBorder, &TLensWindow::SolidBorderItem},
    {1, L"[ 颜色 ]", L"", None, 0, &TLensWindow::ChooseBorderColour, &TLensWindow::BorderColourItem},
    {0, L"固定镜头大小", L"", None, 0, &TLensWindow::FixSizeToZoom, &TLensWindow::FixedSizeItem},
    {0, L"置顶显示", L"", None, 0, &TLensWindow::ToggleStayOnTop, &TLensWindow::StayOnTopItem},
    {0, L"隐藏/显示", L"", None, 0, &TLensWindow::HideOrShow, &TLensWindow::HideShowItem},
    {0, L"-", L"", None, 0, nullptr, &TLensWindow::HelpSeparator},
    {0, L"帮助", L"", None, 0, &TLensWindow::ShowHelp, &TLensWindow::HelpItem},
    {0, L"信息", L"", None, 0, &TLensWindow::ShowAbout, &TLensWindow::AboutItem},
    {0, L"退出", L"", None, 0, &TLensWindow::Exit, &TLensWindow::ExitItem},
};
}  // namespace

void TLensWindow::CreateDesign() {
    SetCursor(crHandPoint);
    ActivateOnShow = false;
    SetFormStyle(fsStayOnTop);
    SetBounds(0, 0, 240, 240);

    TMenuItem* submenu = nullptr;
    for (size_t i = 0; i < std::size(Rows); ++i) {
        const MenuRow& row = Rows[i];
        TMenuItem* item = row.Level == 0 ? Menu.Items().Add(row.Caption, row.Hint) : submenu->Add(row.Caption, row.Hint);
        if (row.Level == 0) submenu = item;
        item->Data = static_cast<int32_t>(i);
        if (row.Name) this->*row.Name = item;
        if (row.Command || row.Group != None) item->OnClick = Bind(this, &TLensWindow::RunMenuRow);
    }
    // The separator after the view modes is kept in its place, unseen.
    SpareSeparator->SetVisible(false);
    Menu.Owner = Handle();

    OnCreate = Bind(this, &TLensWindow::HandleCreate);
    OnDestroy = Bind(this, &TLensWindow::HandleDestroy);
    OnShow = Bind(this, &TLensWindow::HandleShow);
    OnHide = Bind(this, &TLensWindow::HandleHide);
    OnClose = Bind(this, &TLensWindow::HandleClose);
    OnEndSession = Bind(this, &TLensWindow::HandleEndSession);
    OnMouseUp = Bind(this, &TLensWindow::OnDragEnd);
    OnMouseLeave = Bind(this, &TLensWindow::OnPointerLeave);
    OnMouseWheelDown = Bind(this, &TLensWindow::OnWheelTowardsUser);
    OnMouseWheelUp = Bind(this, &TLensWindow::OnWheelAwayFromUser);
    RefreshTimer.SetOnTimer(Bind(this, &TLensWindow::OnClockTick));
    TrayIcon.OnMouseDown = Bind(this, &TLensWindow::OnTrayMouseDown);
    TrayIcon.OnShownChange = Bind(this, &TLensWindow::OnTrayShownChange);
}

void TLensWindow::RunMenuRow(TObject* Sender) {
    const auto* item = static_cast<TMenuItem*>(Sender);
    const MenuRow& row = Rows[item->Data];
    if (row.Command) {
        (this->*row.Command)(Sender);
        return;
    }
    switch (row.Group) {
    case MenuGroup::Zoom: SetZoomLevel(row.Value); break;
    case MenuGroup::Filter: SetFilter(row.Value); break;
    case MenuGroup::Effect: SetEffect(row.Value); break;
    case MenuGroup::CaptureSpeed: SetCaptureSpeed(row.Value); break;
    case MenuGroup::ViewMode: EnterViewMode(static_cast<TViewModes>(row.Value)); break;
    case MenuGroup::BorderWidth: SetBorderWide(row.Value); break;
    case MenuGroup::BorderStyle:
    case MenuGroup::None: break;
    }
}

void TLensWindow::Mark(MenuGroup group, int32_t value) {
    // Every submenu holds at most one group; its rows are found by the item's row number.
    for (TMenuItem* top : {ZoomMenu, FilterMenu, EffectMenu, CaptureSpeedMenu, ViewModeMenu, BorderWidthMenu,
                           BorderStyleMenu})
        for (int i = 0; i < top->Count(); ++i) {
            TMenuItem* item = top->Items(i);
            const MenuRow& row = Rows[item->Data];
            if (row.Group == group) item->SetChecked(row.Value == value);
        }
}
