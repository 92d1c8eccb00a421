// The lens's popup menu, built from one table: the order of the rows is the order of the menu;
// code reaches an item by its name, never by its place. Its marks and captions.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "core/LensState.h"
#include "core/Texts.h"
#include "forms/Events.h"
#include "forms/Menus.h"

// Every command of the lens, once: the menu's rows, the hotkeys, the wheel, the keyboard's
// menu key and the tests run them by this name (the command table, lens/CommandTable.cpp, says
// what each does). A command that takes a value (a zoom, a filter, a mode, ...) is one command
// whose menu rows differ by their value.
enum class Command : uint8_t {
    None, Zoom, ZoomIn, ZoomOut, FineSteps, VerticalMirror, HorizontalMirror, Filter, Effect, Negative, Pointer,
    CaptureSpeed, ViewMode, NextViewMode, Fullscreen, BorderWide, DashedBorder, SolidBorder, BorderColor, FixedSize, StayOnTop,
    HideShow, FollowFocus, FollowCaret, FollowKeyboard, StartWithWindows, Language, Smooth, Brightness, Contrast,
    InvertLightness, Crosshair, PointerSize, FindPointer, Tracking, OpenMenu, Help, About, Exit, DockEdge, ZoomPerMonitor,
    Count
};
// The menu items the program reaches by name: the submenus, the switches and the commands.
enum class MenuEntry : uint8_t {
    Zoom, Mirror, VerticalMirror, HorizontalMirror, Filter, Effect, Negative, Pointer, CaptureSpeed, ViewMode,
    CursorMode, InsideMode, OutsideMode, AbsoluteOutsideMode, FullscreenMode, SystemFullscreenMode,
    BorderWide, BorderStyle, DashedBorder, SolidBorder, BorderColor, FixedSize, StayOnTop, HideShow,
    FollowFocus, FollowCaret, StartWithWindows, Language, Help, About, Exit,
    MoreZoomLevels, Picture, Smooth, Brightness, Contrast, InvertLightness, PointerAids, Crosshair, PointerSize, FindPointer, Tracking,
    ZoomNow, DockedMode, DockAt, ZoomPerMonitor,
    Count
};

class LensMenu {
public:
    // What choosing an item does: its command, with the row's value.
    struct Choice {
        Command Does;
        int32_t Value;
        MenuEntry Name;  // MenuEntry::Count where code never needs the item by name
    };

    // Builds the menu from the table for the owner window; every item that does something runs
    // onClick with itself as the sender.
    void Build(HWND owner, const TNotifyEvent& onClick);
    TPopupMenu& Popup() { return FPopup; }
    TMenuItem* Item(MenuEntry entry) const { return FItems[static_cast<size_t>(entry)]; }
    const std::array<TMenuItem*, static_cast<size_t>(MenuEntry::Count)>& Items() const { return FItems; }
    Choice ChoiceOf(const TMenuItem& item) const;
    // The view mode a view-mode item sets.
    static TViewModes ViewModeOf(const TMenuItem& item);
    // A view mode's name as its menu row says it, in the language spoken.
    static std::u16string ViewModeName(TViewModes mode);
    // Every item's mark as `checked` says for its command and value.
    void MarkFrom(const std::function<bool(Command, int32_t)>& checked);
    // The zoom submenu's first row: the zoom now, checked, where no other row names it; hidden
    // where one does.
    void ShowZoomNow(int32_t percent);
    // Every caption in the language spoken now; the hide/show item as the lens is shown or not.
    void SayCaptions(bool lensHidden);

private:
    struct Row;
    static const Row* Rows(size_t& count);
    static const Row& RowOf(const TMenuItem& item);

    TPopupMenu FPopup;
    std::array<TMenuItem*, static_cast<size_t>(MenuEntry::Count)> FItems{};
};
