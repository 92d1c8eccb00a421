// The popup menu's table: one row per item, in menu order.
#include "lens/LensMenu.h"

#include <iterator>

#include "core/Text.h"
#include "core/Zoom.h"
#include "lens/LensWindow.h"

namespace {
using E = MenuEntry;
using T = TextId;
using C = Command;
constexpr MenuEntry Unnamed = MenuEntry::Count;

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

// One menu item: the command it runs, with a value where the command takes one. A radio group
// is the rows of one command inside one submenu: choosing a row runs the command with the
// row's value, and the mark follows the state (MarkFrom).
struct LensMenu::Row {
    int Level;              // 0: top level; 1 (2): inside the last submenu one level up
    MenuCaption Caption;    // "-" is a separator
    Command Does;           // Command::None: a submenu or a separator
    int32_t Value;          // what a radio row sets: zoom in hundredths, filter, mode, width, ...
    MenuEntry Name;         // the item's name where code needs it (Unnamed: reached by its command)
};

const LensMenu::Row* LensMenu::Rows(size_t& count) {
    static const Row Rows[] = {
        {0, T::Zoom, C::None, 0, E::Zoom},
        {1, L"", C::None, 0, E::ZoomNow},  // the zoom now, where no row below names it
        {1, L"1", C::Zoom, 100, Unnamed},
        {1, L"2", C::Zoom, 200, Unnamed},
        {1, L"3", C::Zoom, 300, Unnamed},
        {1, L"4", C::Zoom, 400, Unnamed},
        {1, L"5", C::Zoom, 500, Unnamed},
        {1, L"6", C::Zoom, 600, Unnamed},
        {1, L"7", C::Zoom, 700, Unnamed},
        {1, L"8", C::Zoom, 800, Unnamed},
        {1, L"9", C::Zoom, 900, Unnamed},
        {1, L"10", C::Zoom, 1000, Unnamed},
        {1, L"11", C::Zoom, 1100, Unnamed},
        {1, L"12", C::Zoom, 1200, Unnamed},
        {1, L"-", C::None, 0, Unnamed},
        {1, L"16", C::Zoom, 1600, Unnamed},
        {1, L"24", C::Zoom, 2400, Unnamed},
        {1, L"32", C::Zoom, 3200, Unnamed},
        {1, L"-", C::None, 0, Unnamed},
        {1, T::MoreZoomLevels, C::FineSteps, 0, E::MoreZoomLevels},
        {1, T::ZoomPerMonitor, C::ZoomPerMonitor, 0, E::ZoomPerMonitor},
        {0, T::Mirror, C::None, 0, E::Mirror},
        {1, T::VerticalMirror, C::VerticalMirror, 0, E::VerticalMirror},
        {1, T::HorizontalMirror, C::HorizontalMirror, 0, E::HorizontalMirror},
        {0, T::Filter, C::None, 0, E::Filter},
        {1, T::NoFilter, C::Filter, 0, Unnamed},
        {1, T::LowBlue3, C::Filter, 1, Unnamed},
        {1, T::LowBlue5, C::Filter, 2, Unnamed},
        {1, T::LowBlue10, C::Filter, 3, Unnamed},
        {1, T::LowBlue15, C::Filter, 4, Unnamed},
        {1, T::LowBlue20, C::Filter, 5, Unnamed},
        {1, T::LowBlue25, C::Filter, 6, Unnamed},
        {1, T::Yellow, C::Filter, 7, Unnamed},
        {1, T::Violet, C::Filter, 8, Unnamed},
        {1, T::Cyan, C::Filter, 9, Unnamed},
        {1, T::Blue, C::Filter, 10, Unnamed},
        {1, T::Green, C::Filter, 11, Unnamed},
        {1, T::Red, C::Filter, 12, Unnamed},
        {0, T::Effect, C::None, 0, E::Effect},
        {1, T::NoEffect, C::Effect, 0, Unnamed},
        {1, L"G-R-B", C::Effect, 1, Unnamed},
        {1, L"R-B-G", C::Effect, 2, Unnamed},
        {1, L"B-G-R", C::Effect, 3, Unnamed},
        {1, L"G-B-R", C::Effect, 4, Unnamed},
        {1, L"B-R-G", C::Effect, 5, Unnamed},
        {1, T::Grayscale, C::Effect, 6, Unnamed},
        {0, T::Negative, C::Negative, 0, E::Negative},
        {0, T::Pointer, C::Pointer, 0, E::Pointer},
        {0, T::CaptureSpeed, C::None, 0, E::CaptureSpeed},
        {1, T::EveryRefresh, C::CaptureSpeed, 1, Unnamed},
        {1, T::Half, C::CaptureSpeed, 2, Unnamed},
        {1, T::Third, C::CaptureSpeed, 3, Unnamed},
        {1, T::Quarter, C::CaptureSpeed, 4, Unnamed},
        {0, T::ViewMode, C::None, 0, E::ViewMode},
        {1, T::CursorMode, C::ViewMode, vmCursor, E::CursorMode},
        {1, T::InsideMode, C::ViewMode, vmInside, E::InsideMode},
        {1, T::OutsideMode, C::ViewMode, vmOutside, E::OutsideMode},
        {1, T::AbsoluteOutsideMode, C::ViewMode, vmOutsidepre, E::AbsoluteOutsideMode},
        {1, T::FullscreenMode, C::ViewMode, vmFullscreen, E::FullscreenMode},
        {1, T::SystemFullscreenMode, C::ViewMode, vmFullscreen2, E::SystemFullscreenMode},
        {1, T::DockedMode, C::ViewMode, vmDocked, E::DockedMode},
        {0, T::DockAt, C::None, 0, E::DockAt},  // shown while docked
        {1, T::DockTop, C::DockEdge, 0, Unnamed},
        {1, T::DockBottom, C::DockEdge, 1, Unnamed},
        {1, T::DockLeft, C::DockEdge, 2, Unnamed},
        {1, T::DockRight, C::DockEdge, 3, Unnamed},
        {0, T::BorderWide, C::None, 0, E::BorderWide},
        {1, L"1", C::BorderWide, 1, Unnamed},
        {1, L"2", C::BorderWide, 2, Unnamed},
        {1, L"3", C::BorderWide, 3, Unnamed},
        {1, L"4", C::BorderWide, 4, Unnamed},
        {1, L"5", C::BorderWide, 5, Unnamed},
        {1, L"6", C::BorderWide, 6, Unnamed},
        {1, L"7", C::BorderWide, 7, Unnamed},
        {1, L"8", C::BorderWide, 8, Unnamed},
        {1, L"10", C::BorderWide, 10, Unnamed},
        {1, L"12", C::BorderWide, 12, Unnamed},
        {1, L"14", C::BorderWide, 14, Unnamed},
        {1, L"16", C::BorderWide, 16, Unnamed},
        {0, T::BorderStyle, C::None, 0, E::BorderStyle},
        {1, T::Dashed, C::DashedBorder, 0, E::DashedBorder},
        {1, T::Solid, C::SolidBorder, 1, E::SolidBorder},
        {1, T::BorderColor, C::BorderColor, 0, E::BorderColor},
        {0, T::FixedSize, C::FixedSize, 0, E::FixedSize},
        {0, T::StayOnTop, C::StayOnTop, 0, E::StayOnTop},
        {0, T::HideShow, C::HideShow, 0, E::HideShow},
        {0, T::FollowFocus, C::FollowFocus, 0, E::FollowFocus},
        {0, T::FollowCaret, C::FollowCaret, 0, E::FollowCaret},
        {0, T::StartWithWindows, C::StartWithWindows, 0, E::StartWithWindows},
        {0, T::LanguageMenu, C::None, 0, E::Language},
        {1, T::LanguageAsWindows, C::Language, static_cast<int32_t>(LanguageChoice::AsWindows), Unnamed},
        {1, T::LanguageChinese, C::Language, static_cast<int32_t>(LanguageChoice::Chinese), Unnamed},
        {1, T::LanguageEnglish, C::Language, static_cast<int32_t>(LanguageChoice::English), Unnamed},
        {0, T::Picture, C::None, 0, E::Picture},
        {1, T::Smooth, C::Smooth, 0, E::Smooth},
        {1, L"-", C::None, 0, Unnamed},
        {1, T::Brightness, C::None, 0, E::Brightness},
        {2, L"-50 %", C::Brightness, 50, Unnamed},
        {2, L"-25 %", C::Brightness, 75, Unnamed},
        {2, L"0", C::Brightness, 100, Unnamed},
        {2, L"+25 %", C::Brightness, 125, Unnamed},
        {2, L"+50 %", C::Brightness, 150, Unnamed},
        {1, T::Contrast, C::None, 0, E::Contrast},
        {2, L"50 %", C::Contrast, 50, Unnamed},
        {2, L"75 %", C::Contrast, 75, Unnamed},
        {2, L"100 %", C::Contrast, 100, Unnamed},
        {2, L"150 %", C::Contrast, 150, Unnamed},
        {2, L"200 %", C::Contrast, 200, Unnamed},
        {1, T::InvertLightness, C::InvertLightness, 0, E::InvertLightness},
        {0, T::PointerAids, C::None, 0, E::PointerAids},
        {1, T::Crosshair, C::Crosshair, 0, E::Crosshair},
        {1, T::PointerSize, C::None, 0, E::PointerSize},
        {2, L"1\u00D7", C::PointerSize, 100, Unnamed},
        {2, L"1.5\u00D7", C::PointerSize, 150, Unnamed},
        {2, L"2\u00D7", C::PointerSize, 200, Unnamed},
        {2, L"3\u00D7", C::PointerSize, 300, Unnamed},
        {1, T::FindPointer, C::FindPointer, 0, E::FindPointer},
        {1, L"-", C::None, 0, Unnamed},
        {1, T::Tracking, C::None, 0, E::Tracking},
        {2, T::Centred, C::Tracking, 0, Unnamed},
        {2, T::AtTheEdges, C::Tracking, 1, Unnamed},
        {0, L"-", C::None, 0, Unnamed},
        {0, T::Help, C::Help, 0, E::Help},
        {0, T::About, C::About, 0, E::About},
        {0, T::Exit, C::Exit, 0, E::Exit},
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
        if (row.Does != Command::None) item->OnClick = onClick;
    }
    FPopup.Owner = owner;
    Item(E::ZoomNow)->SetVisible(false);  // until a zoom no row names
    Item(E::DockAt)->SetVisible(false);   // until the lens docks
}

LensMenu::Choice LensMenu::ChoiceOf(const TMenuItem& item) const {
    const Row& row = RowOf(item);
    return {row.Does, row.Value, row.Name};
}

TViewModes LensMenu::ViewModeOf(const TMenuItem& item) { return static_cast<TViewModes>(RowOf(item).Value); }

std::u16string LensMenu::ViewModeName(TViewModes mode) {
    size_t count = 0;
    const Row* const rows = Rows(count);
    for (size_t i = 0; i < count; ++i)
        if (rows[i].Does == Command::ViewMode && rows[i].Value == mode) return Say(rows[i].Caption.Id);
    return u"";
}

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

void LensMenu::MarkFrom(const std::function<bool(Command, int32_t)>& checked) {
    // Every item that runs a command, found through the row it was built from; an item is
    // written only where its mark changes.
    EveryItem(FPopup.Items(), [&](TMenuItem& item) {
        const Row& row = RowOf(item);
        if (row.Does == Command::None) return;
        const bool on = checked(row.Does, row.Value);
        if (item.Checked() != on) item.SetChecked(on);
    });
}

void LensMenu::ShowZoomNow(int32_t percent) {
    size_t count = 0;
    const Row* const rows = Rows(count);
    bool named = false;
    for (size_t i = 0; i < count; ++i) named = named || (rows[i].Does == Command::Zoom && rows[i].Value == percent);
    TMenuItem& now = *Item(E::ZoomNow);
    const std::wstring caption = named ? L"" : L"×" + Wide(ZoomText(percent));
    if (now.Caption() != caption) now.SetCaption(caption);
    if (now.Visible() == named) now.SetVisible(!named);
    if (now.Checked() == named) now.SetChecked(!named);
}

void LensMenu::SayCaptions(bool lensHidden) {
    // Every item of the tree, found through the row it was built from.
    // The zoom now reads the same in every language.
    const TMenuItem* zoomNow = Item(E::ZoomNow);
    EveryItem(FPopup.Items(), [zoomNow](TMenuItem& item) {
        if (&item != zoomNow) item.SetCaption(RowOf(item).Caption.Shown());
    });
    // The one caption that tells the lens's state.
    Item(E::HideShow)->SetCaption(Wide(Say(lensHidden ? TextId::ShowHide : TextId::HideShow)));
}
