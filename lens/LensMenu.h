// The lens's popup menu, built from one table: the order of the rows is the order of the menu;
// code reaches an item by its name, never by its place. Its marks and captions.
#pragma once
#include <array>
#include <cstdint>

#include "core/LensState.h"
#include "core/Texts.h"
#include "forms/Events.h"
#include "forms/Menus.h"

class TLensWindow;

// The radio groups of the menu: the rows of one group set one value.
enum class MenuGroup { None, Zoom, Filter, Effect, CaptureSpeed, ViewMode, BorderWide, BorderStyle, Language, Brightness, Contrast, Tracking, PointerSize };
// The menu items the program reaches by name: the submenus, the switches and the commands.
enum class MenuEntry : uint8_t {
    Zoom, Mirror, VerticalMirror, HorizontalMirror, Filter, Effect, Negative, Pointer, CaptureSpeed, ViewMode,
    CursorMode, InsideMode, OutsideMode, AbsoluteOutsideMode, FullscreenMode, SystemFullscreenMode,
    BorderWide, BorderStyle, DashedBorder, SolidBorder, BorderColor, FixedSize, StayOnTop, HideShow,
    FollowFocus, FollowCaret, StartWithWindows, Language, Help, About, Exit,
    MoreZoomLevels, Picture, Smooth, Brightness, Contrast, InvertLightness, PointerAids, Crosshair, PointerSize, FindPointer, Tracking,
    Count
};

class LensMenu {
public:
    // What choosing an item does: a switch's or a single command of the lens window, or a radio
    // row's group and value.
    struct Choice {
        void (TLensWindow::*Command)();
        MenuGroup Group;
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
    // Marks the row of a radio group that holds the value and clears the others (none where no
    // row holds it).
    void Mark(MenuGroup group, int32_t value);
    // Every caption in the language spoken now; the hide/show item as the lens is shown or not.
    void SayCaptions(bool lensHidden);

private:
    struct Row;
    static const Row* Rows(size_t& count);
    static const Row& RowOf(const TMenuItem& item);

    TPopupMenu FPopup;
    std::array<TMenuItem*, static_cast<size_t>(MenuEntry::Count)> FItems{};
};
