// The lens window's fixed properties and the popup menu, built from one table. The order of
// the rows is the order of the menu; code reaches an item by its name, never by its place.
#include "lens/LensWindow.h"

#include "core/Text.h"

#include <iterator>

namespace {
using E = MenuEntry;
using T = TextId;
constexpr MenuEntry Unnamed = MenuEntry::Count;

constexpr MenuGroup None = MenuGroup::None;
}  // namespace

// A menu caption: a text of the texts' table, in the language spoken, or one that reads the
// same in every language (numbers, channel orders, the separator).
struct TLensWindow::MenuCaption {
    constexpr MenuCaption(TextId id) : Id(id) {}
    constexpr MenuCaption(const wchar_t* same) : Same(same) {}
    std::wstring Shown() const { return Same ? std::wstring(Same) : Wide(Say(Id)); }
    TextId Id = TextId::Count;
    const wchar_t* Same = nullptr;
};

// One menu item. A radio group is the rows of one group inside one submenu: choosing a row
// runs the group's command with the row's value, and the mark follows the value (Mark).
struct TLensWindow::MenuRow {
    int Level;              // 0: top level; 1: inside the last top-level submenu
    MenuCaption Caption;    // "-" is a separator
    MenuGroup Group;
    int32_t Value;          // what a radio row sets: zoom level, filter, mode, width, ...
    void (TLensWindow::*Command)();  // switches and single commands; radio rows leave it null
    MenuEntry Name;         // the item's name where code needs it (Unnamed: reached by its group)
};

const TLensWindow::MenuRow* TLensWindow::MenuRows(size_t& count) {
    static const MenuRow Rows[] = {
        {0, T::Zoom, None, 0, nullptr, E::Zoom},
        {1, L"1", MenuGroup::Zoom, 1, nullptr, Unnamed},
        {1, L"2", MenuGroup::Zoom, 2, nullptr, Unnamed},
        {1, L"3", MenuGroup::Zoom, 3, nullptr, Unnamed},
        {1, L"4", MenuGroup::Zoom, 4, nullptr, Unnamed},
        {1, L"5", MenuGroup::Zoom, 5, nullptr, Unnamed},
        {1, L"6", MenuGroup::Zoom, 6, nullptr, Unnamed},
        {1, L"7", MenuGroup::Zoom, 7, nullptr, Unnamed},
        {1, L"8", MenuGroup::Zoom, 8, nullptr, Unnamed},
        {1, L"9", MenuGroup::Zoom, 9, nullptr, Unnamed},
        {1, L"10", MenuGroup::Zoom, 10, nullptr, Unnamed},
        {1, L"11", MenuGroup::Zoom, 11, nullptr, Unnamed},
        {1, L"12", MenuGroup::Zoom, 12, nullptr, Unnamed},
        {0, T::Mirror, None, 0, nullptr, E::Mirror},
        {1, T::VerticalMirror, None, 0, &TLensWindow::ToggleVerticalMirror, E::VerticalMirror},
        {1, T::HorizontalMirror, None, 0, &TLensWindow::ToggleHorizontalMirror, E::HorizontalMirror},
        {0, T::Filter, None, 0, nullptr, E::Filter},
        {1, T::NoFilter, MenuGroup::Filter, 0, nullptr, Unnamed},
        {1, T::LowBlue3, MenuGroup::Filter, 1, nullptr, Unnamed},
        {1, T::LowBlue5, MenuGroup::Filter, 2, nullptr, Unnamed},
        {1, T::LowBlue10, MenuGroup::Filter, 3, nullptr, Unnamed},
        {1, T::LowBlue15, MenuGroup::Filter, 4, nullptr, Unnamed},
        {1, T::LowBlue20, MenuGroup::Filter, 5, nullptr, Unnamed},
        {1, T::LowBlue25, MenuGroup::Filter, 6, nullptr, Unnamed},
        {1, T::Yellow, MenuGroup::Filter, 7, nullptr, Unnamed},
        {1, T::Violet, MenuGroup::Filter, 8, nullptr, Unnamed},
        {1, T::Cyan, MenuGroup::Filter, 9, nullptr, Unnamed},
        {1, T::Blue, MenuGroup::Filter, 10, nullptr, Unnamed},
        {1, T::Green, MenuGroup::Filter, 11, nullptr, Unnamed},
        {1, T::Red, MenuGroup::Filter, 12, nullptr, Unnamed},
        {0, T::Effect, None, 0, nullptr, E::Effect},
        {1, T::NoEffect, MenuGroup::Effect, 0, nullptr, Unnamed},
        {1, L"G-R-B", MenuGroup::Effect, 1, nullptr, Unnamed},
        {1, L"R-B-G", MenuGroup::Effect, 2, nullptr, Unnamed},
        {1, L"B-G-R", MenuGroup::Effect, 3, nullptr, Unnamed},
        {1, L"G-B-R", MenuGroup::Effect, 4, nullptr, Unnamed},
        {1, L"B-R-G", MenuGroup::Effect, 5, nullptr, Unnamed},
        {1, T::Grayscale, MenuGroup::Effect, 6, nullptr, Unnamed},
        {0, T::Negative, None, 0, &TLensWindow::ToggleNegative, E::Negative},
        {0, T::Pointer, None, 0, &TLensWindow::TogglePointer, E::Pointer},
        {0, T::CaptureSpeed, None, 0, nullptr, E::CaptureSpeed},
        {1, T::EveryRefresh, MenuGroup::CaptureSpeed, 1, nullptr, Unnamed},
        {1, T::Half, MenuGroup::CaptureSpeed, 2, nullptr, Unnamed},
        {1, T::Third, MenuGroup::CaptureSpeed, 3, nullptr, Unnamed},
        {1, T::Quarter, MenuGroup::CaptureSpeed, 4, nullptr, Unnamed},
        {0, T::ViewMode, None, 0, nullptr, E::ViewMode},
        {1, T::CursorMode, MenuGroup::ViewMode, vmCursor, nullptr, E::CursorMode},
        {1, T::InsideMode, MenuGroup::ViewMode, vmInside, nullptr, E::InsideMode},
        {1, T::OutsideMode, MenuGroup::ViewMode, vmOutside, nullptr, E::OutsideMode},
        {1, T::AbsoluteOutsideMode, MenuGroup::ViewMode, vmOutsidepre, nullptr, E::AbsoluteOutsideMode},
        {1, T::FullscreenMode, MenuGroup::ViewMode, vmFullscreen, nullptr, E::FullscreenMode},
        {1, T::SystemFullscreenMode, MenuGroup::ViewMode, vmFullscreen2, nullptr, E::SystemFullscreenMode},
        {0, T::BorderWide, None, 0, nullptr, E::BorderWide},
        {1, L"1", MenuGroup::BorderWide, 1, nullptr, Unnamed},
        {1, L"2", MenuGroup::BorderWide, 2, nullptr, Unnamed},
        {1, L"3", MenuGroup::BorderWide, 3, nullptr, Unnamed},
        {1, L"4", MenuGroup::BorderWide, 4, nullptr, Unnamed},
        {1, L"5", MenuGroup::BorderWide, 5, nullptr, Unnamed},
        {1, L"6", MenuGroup::BorderWide, 6, nullptr, Unnamed},
        {1, L"7", MenuGroup::BorderWide, 7, nullptr, Unnamed},
        {1, L"8", MenuGroup::BorderWide, 8, nullptr, Unnamed},
        {1, L"10", MenuGroup::BorderWide, 10, nullptr, Unnamed},
        {1, L"12", MenuGroup::BorderWide, 12, nullptr, Unnamed},
        {1, L"14", MenuGroup::BorderWide, 14, nullptr, Unnamed},
        {1, L"16", MenuGroup::BorderWide, 16, nullptr, Unnamed},
        {0, T::BorderStyle, None, 0, nullptr, E::BorderStyle},
        {1, T::Dashed, MenuGroup::BorderStyle, 0, &TLensWindow::UseDashedBorder, E::DashedBorder},
        {1, T::Solid, MenuGroup::BorderStyle, 1, &TLensWindow::UseSolidBorder, E::SolidBorder},
        {1, T::BorderColour, None, 0, &TLensWindow::ChooseBorderColour, E::BorderColour},
        {0, T::FixedSize, None, 0, &TLensWindow::FixSizeToZoom, E::FixedSize},
        {0, T::StayOnTop, None, 0, &TLensWindow::ToggleStayOnTop, E::StayOnTop},
        {0, T::HideShow, None, 0, &TLensWindow::HideOrShow, E::HideShow},
        {0, T::FollowFocus, None, 0, &TLensWindow::ToggleFollowFocus, E::FollowFocus},
        {0, T::FollowCaret, None, 0, &TLensWindow::ToggleFollowCaret, E::FollowCaret},
        {0, T::StartWithWindows, None, 0, &TLensWindow::ToggleStartWithWindows, E::StartWithWindows},
        {0, T::LanguageMenu, None, 0, nullptr, E::Language},
        {1, T::LanguageAsWindows, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::AsWindows), nullptr, Unnamed},
        {1, T::LanguageChinese, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::Chinese), nullptr, Unnamed},
        {1, T::LanguageEnglish, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::English), nullptr, Unnamed},
        {0, L"-", None, 0, nullptr, Unnamed},
        {0, T::Help, None, 0, &TLensWindow::ShowHelp, E::Help},
        {0, T::About, None, 0, &TLensWindow::ShowAbout, E::About},
        {0, T::Exit, None, 0, &TLensWindow::Exit, E::Exit},
    };
    count = std::size(Rows);
    return Rows;
}

void TLensWindow::SetUpWindow() {
    // The place, size and stay-on-top style come from the settings when the window is created.
    SetCursor(crHandPoint);
    ActivateOnShow = false;

    size_t count = 0;
    const MenuRow* const rows = MenuRows(count);
    TMenuItem* submenu = nullptr;
    for (size_t i = 0; i < count; ++i) {
        const MenuRow& row = rows[i];
        const std::wstring caption = row.Caption.Shown();
        TMenuItem* item = row.Level == 0 ? Menu.Items().Add(caption) : submenu->Add(caption);
        if (row.Level == 0) submenu = item;
        item->Data = static_cast<int32_t>(i);
        if (row.Name != Unnamed) FItems[static_cast<size_t>(row.Name)] = item;
        if (row.Command || row.Group != None) item->OnClick = Bind(this, &TLensWindow::RunMenuRow);
    }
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
    RefreshClock.SetOnTimer(Bind(this, &TLensWindow::OnClockTick));
    TrayIcon.OnMouseDown = Bind(this, &TLensWindow::OnTrayMouseDown);
    TrayIcon.OnShownChange = Bind(this, &TLensWindow::OnTrayShownChange);
}

void TLensWindow::RunMenuRow(TObject* Sender) {
    const auto* item = static_cast<TMenuItem*>(Sender);
    size_t count = 0;
    const MenuRow& row = MenuRows(count)[item->Data];
    if (BorderColourDialog.Window()) {
        // The colour dialog is open (the tray's menu still works): a command waits for it, and
        // the dialog comes forward; Exit ends the dialog, then the program.
        if (row.Name == E::Exit) {
            FExitAfterDialog = true;
            BorderColourDialog.Cancel();
        } else {
            SetForegroundWindow(BorderColourDialog.Window());
        }
        return;
    }
    if (row.Command) {
        (this->*row.Command)();
        return;
    }
    switch (row.Group) {
    case MenuGroup::Zoom: SetZoomLevel(row.Value); break;
    case MenuGroup::Filter: SetFilter(row.Value); break;
    case MenuGroup::Effect: SetEffect(row.Value); break;
    case MenuGroup::CaptureSpeed: SetCaptureSpeed(row.Value); break;
    case MenuGroup::ViewMode: EnterViewMode(static_cast<TViewModes>(row.Value)); break;
    case MenuGroup::BorderWide: SetBorderWide(row.Value); break;
    case MenuGroup::Language: ChooseLanguage(static_cast<LanguageChoice>(row.Value)); break;
    case MenuGroup::BorderStyle:
    case MenuGroup::None: break;
    }
}

TViewModes TLensWindow::ViewModeOfItem(const TMenuItem& item) {
    size_t count = 0;
    return static_cast<TViewModes>(MenuRows(count)[item.Data].Value);
}

void TLensWindow::Mark(MenuGroup group, int32_t value) {
    // Every submenu holds at most one group; its rows are found by the item's row number.
    size_t count = 0;
    const MenuRow* const rows = MenuRows(count);
    for (E e : {E::Zoom, E::Filter, E::Effect, E::CaptureSpeed, E::ViewMode, E::BorderWide, E::BorderStyle, E::Language}) {
        const TMenuItem* top = Item(e);
        for (int i = 0; i < top->Count(); ++i) {
            TMenuItem* item = top->Items(i);
            const MenuRow& row = rows[item->Data];
            if (row.Group == group) item->SetChecked(row.Value == value);
        }
    }
}

void TLensWindow::SayMenuCaptions() {
    size_t count = 0;
    const MenuRow* const rows = MenuRows(count);
    // Every item of the tree, found through the row it was built from.
    for (int i = 0; i < Menu.Items().Count(); ++i) {
        TMenuItem* top = Menu.Items().Items(i);
        top->SetCaption(rows[top->Data].Caption.Shown());
        for (int j = 0; j < top->Count(); ++j) top->Items(j)->SetCaption(rows[top->Items(j)->Data].Caption.Shown());
    }
    // The one caption that tells the lens's state.
    Item(E::HideShow)->SetCaption(Wide(Say(FHiddenCaption ? TextId::ShowHide : TextId::HideShow)));
}
