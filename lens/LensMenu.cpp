// The popup menu's table: one row per item, in menu order.
#include "lens/LensMenu.h"

#include <iterator>

#include "core/Text.h"
#include "lens/LensWindow.h"

namespace {
using E = MenuEntry;
using T = TextId;
using W = TLensWindow;
constexpr MenuEntry Unnamed = MenuEntry::Count;
constexpr MenuGroup None = MenuGroup::None;

// A menu caption: a text of the texts' table, in the language spoken, or one that reads the
// same in every language (numbers, channel orders, the separator).
struct MenuCaption {
    constexpr MenuCaption(TextId id) : Id(id) {}
    constexpr MenuCaption(const wchar_t* same) : Same(same) {}
    std::wstring Shown() const { return Same ? std::wstring(Same) : Wide(Say(Id)); }
    TextId Id = TextId::Count;
    const wchar_t* Same = nullptr;
};
}  // namespace

// One menu item. A radio group is the rows of one group inside one submenu: choosing a row
// runs the group's command with the row's value, and the mark follows the value (Mark).
struct LensMenu::Row {
    int Level;              // 0: top level; 1 (2): inside the last submenu one level up
    MenuCaption Caption;    // "-" is a separator
    MenuGroup Group;
    int32_t Value;          // what a radio row sets: zoom in hundredths, filter, mode, width, ...
    void (TLensWindow::*Command)();  // switches and single commands; radio rows leave it null
    MenuEntry Name;         // the item's name where code needs it (Unnamed: reached by its group)
};

// The lens window's commands are its own members, which its friend names here.
const LensMenu::Row* LensMenu::Rows(size_t& count) {
    static const Row Rows[] = {
        {0, T::Zoom, None, 0, nullptr, E::Zoom},
        {1, L"1", MenuGroup::Zoom, 100, nullptr, Unnamed},
        {1, L"2", MenuGroup::Zoom, 200, nullptr, Unnamed},
        {1, L"3", MenuGroup::Zoom, 300, nullptr, Unnamed},
        {1, L"4", MenuGroup::Zoom, 400, nullptr, Unnamed},
        {1, L"5", MenuGroup::Zoom, 500, nullptr, Unnamed},
        {1, L"6", MenuGroup::Zoom, 600, nullptr, Unnamed},
        {1, L"7", MenuGroup::Zoom, 700, nullptr, Unnamed},
        {1, L"8", MenuGroup::Zoom, 800, nullptr, Unnamed},
        {1, L"9", MenuGroup::Zoom, 900, nullptr, Unnamed},
        {1, L"10", MenuGroup::Zoom, 1000, nullptr, Unnamed},
        {1, L"11", MenuGroup::Zoom, 1100, nullptr, Unnamed},
        {1, L"12", MenuGroup::Zoom, 1200, nullptr, Unnamed},
        {1, L"-", None, 0, nullptr, Unnamed},
        {1, L"16", MenuGroup::Zoom, 1600, nullptr, Unnamed},
        {1, L"24", MenuGroup::Zoom, 2400, nullptr, Unnamed},
        {1, L"32", MenuGroup::Zoom, 3200, nullptr, Unnamed},
        {1, L"-", None, 0, nullptr, Unnamed},
        {1, T::MoreZoomLevels, None, 0, &W::ToggleFineSteps, E::MoreZoomLevels},
        {0, T::Mirror, None, 0, nullptr, E::Mirror},
        {1, T::VerticalMirror, None, 0, &W::ToggleVerticalMirror, E::VerticalMirror},
        {1, T::HorizontalMirror, None, 0, &W::ToggleHorizontalMirror, E::HorizontalMirror},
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
        {0, T::Negative, None, 0, &W::ToggleNegative, E::Negative},
        {0, T::Pointer, None, 0, &W::TogglePointer, E::Pointer},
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
        {1, T::Dashed, MenuGroup::BorderStyle, 0, &W::UseDashedBorder, E::DashedBorder},
        {1, T::Solid, MenuGroup::BorderStyle, 1, &W::UseSolidBorder, E::SolidBorder},
        {1, T::BorderColor, None, 0, &W::ChooseBorderColor, E::BorderColor},
        {0, T::FixedSize, None, 0, &W::FixSizeToZoom, E::FixedSize},
        {0, T::StayOnTop, None, 0, &W::ToggleStayOnTop, E::StayOnTop},
        {0, T::HideShow, None, 0, &W::HideOrShow, E::HideShow},
        {0, T::FollowFocus, None, 0, &W::ToggleFollowFocus, E::FollowFocus},
        {0, T::FollowCaret, None, 0, &W::ToggleFollowCaret, E::FollowCaret},
        {0, T::StartWithWindows, None, 0, &W::ToggleStartWithWindows, E::StartWithWindows},
        {0, T::LanguageMenu, None, 0, nullptr, E::Language},
        {1, T::LanguageAsWindows, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::AsWindows), nullptr, Unnamed},
        {1, T::LanguageChinese, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::Chinese), nullptr, Unnamed},
        {1, T::LanguageEnglish, MenuGroup::Language, static_cast<int32_t>(LanguageChoice::English), nullptr, Unnamed},
        {0, T::Picture, None, 0, nullptr, E::Picture},
        {1, T::Smooth, None, 0, &W::ToggleSmooth, E::Smooth},
        {1, L"-", None, 0, nullptr, Unnamed},
        {1, T::Brightness, None, 0, nullptr, E::Brightness},
        {2, L"-50 %", MenuGroup::Brightness, 50, nullptr, Unnamed},
        {2, L"-25 %", MenuGroup::Brightness, 75, nullptr, Unnamed},
        {2, L"0", MenuGroup::Brightness, 100, nullptr, Unnamed},
        {2, L"+25 %", MenuGroup::Brightness, 125, nullptr, Unnamed},
        {2, L"+50 %", MenuGroup::Brightness, 150, nullptr, Unnamed},
        {1, T::Contrast, None, 0, nullptr, E::Contrast},
        {2, L"50 %", MenuGroup::Contrast, 50, nullptr, Unnamed},
        {2, L"75 %", MenuGroup::Contrast, 75, nullptr, Unnamed},
        {2, L"100 %", MenuGroup::Contrast, 100, nullptr, Unnamed},
        {2, L"150 %", MenuGroup::Contrast, 150, nullptr, Unnamed},
        {2, L"200 %", MenuGroup::Contrast, 200, nullptr, Unnamed},
        {1, T::InvertLightness, None, 0, &W::ToggleInvertLightness, E::InvertLightness},
        {0, T::PointerAids, None, 0, nullptr, E::PointerAids},
        {1, T::Crosshair, None, 0, &W::ToggleCrosshair, E::Crosshair},
        {1, T::PointerSize, None, 0, nullptr, E::PointerSize},
        {2, L"1\u00D7", MenuGroup::PointerSize, 100, nullptr, Unnamed},
        {2, L"1.5\u00D7", MenuGroup::PointerSize, 150, nullptr, Unnamed},
        {2, L"2\u00D7", MenuGroup::PointerSize, 200, nullptr, Unnamed},
        {2, L"3\u00D7", MenuGroup::PointerSize, 300, nullptr, Unnamed},
        {1, T::FindPointer, None, 0, &W::FindPointer, E::FindPointer},
        {1, L"-", None, 0, nullptr, Unnamed},
        {1, T::Tracking, None, 0, nullptr, E::Tracking},
        {2, T::Centred, MenuGroup::Tracking, 0, nullptr, Unnamed},
        {2, T::AtTheEdges, MenuGroup::Tracking, 1, nullptr, Unnamed},
        {0, L"-", None, 0, nullptr, Unnamed},
        {0, T::Help, None, 0, &W::ShowHelp, E::Help},
        {0, T::About, None, 0, &W::ShowAbout, E::About},
        {0, T::Exit, None, 0, &W::Exit, E::Exit},
    };
    count = std::size(Rows);
    return Rows;
}

const LensMenu::Row& LensMenu::RowOf(const TMenuItem& item) {
    size_t count = 0;
    return Rows(count)[item.Data];
}

void LensMenu::Build(HWND owner, const TNotifyEvent& onClick) {
    size_t count = 0;
    const Row* const rows = Rows(count);
    // The last item of each level: a row one level deeper goes into it.
    TMenuItem* last[3] = {&FPopup.Items(), nullptr, nullptr};
    for (size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        TMenuItem* item = last[row.Level]->Add(row.Caption.Shown());
        if (row.Level < 2) last[row.Level + 1] = item;
        item->Data = static_cast<int32_t>(i);
        if (row.Name != Unnamed) FItems[static_cast<size_t>(row.Name)] = item;
        if (row.Command || row.Group != None) item->OnClick = onClick;
    }
    FPopup.Owner = owner;
}

LensMenu::Choice LensMenu::ChoiceOf(const TMenuItem& item) const {
    const Row& row = RowOf(item);
    return {row.Command, row.Group, row.Value, row.Name};
}

TViewModes LensMenu::ViewModeOf(const TMenuItem& item) { return static_cast<TViewModes>(RowOf(item).Value); }

namespace {
// Runs `visit` on every item below `parent`, at every depth.
template <typename Visit>
void EveryItem(TMenuItem& parent, const Visit& visit) {
    for (int i = 0; i < parent.Count(); ++i) {
        visit(*parent.Items(i));
        EveryItem(*parent.Items(i), visit);
    }
}
}  // namespace

void LensMenu::Mark(MenuGroup group, int32_t value) {
    // The group's rows are found by each item's row number.
    EveryItem(FPopup.Items(), [&](TMenuItem& item) {
        const Row& row = RowOf(item);
        if (row.Group == group) item.SetChecked(row.Value == value);
    });
}

void LensMenu::SayCaptions(bool lensHidden) {
    // Every item of the tree, found through the row it was built from.
    EveryItem(FPopup.Items(), [](TMenuItem& item) { item.SetCaption(RowOf(item).Caption.Shown()); });
    // The one caption that tells the lens's state.
    Item(E::HideShow)->SetCaption(Wide(Say(lensHidden ? TextId::ShowHide : TextId::HideShow)));
}
