// Popup menus: a tree of items addressed by position, kept in step with real menu handles so
// that what the program sets is what the platform shows.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/Events.h"

class TMenuItem : public TObject {
public:
    explicit TMenuItem(std::wstring caption = L"");
    ~TMenuItem() override;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& caption);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    // Keys shown right-aligned after the caption (a hotkey's text); empty: none.
    const std::wstring& ShortcutText() const { return FShortcut; }
    void SetShortcutText(const std::wstring& text);
    TNotifyEvent OnClick;
    // A number the program keeps with the item (the lens's menu: its row in the menu table).
    int32_t Data = 0;

    // Adds a child at the end and returns it; the item owns its children.
    TMenuItem* Add(const std::wstring& caption);
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    bool IsLine() const { return FCaption == L"-"; }

    // The command id of this item in the menu handles, and the handle of its submenu
    // (null for an item without children).
    UINT Command() const { return FCommand; }
    HMENU Handle() const { return FHandle; }
    // Finds the item with a command id in this tree.
    TMenuItem* Find(UINT command);

    void Click() { OnClick(this); }
    // Gives the item a submenu handle even before it has children.
    void EnsureSubmenu();

private:
    void Rebuild();           // re-inserts the visible children into the submenu handle
    void UpdateInParent();    // writes caption, check and enabled state into the parent's handle
    // The item's info; `shown` holds the text it points to.
    void FillInfo(MENUITEMINFOW& mi, std::wstring& shown) const;

    std::wstring FCaption, FShortcut;
    bool FChecked = false, FEnabled = true, FVisible = true;
    TMenuItem* FParent = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> FItems;
    HMENU FHandle = nullptr;
    UINT FCommand = 0;
};

class TPopupMenu : public TObject {
public:
    TPopupMenu();
    // The root item: its children are the menu's top-level items.
    TMenuItem& Items() { return FRoot; }
    HMENU Handle() const { return FRoot.Handle(); }
    // Opens the menu at a screen point, waits for the choice and runs that item's OnClick.
    void Popup(int x, int y);
    // The window that receives the menu's messages.
    HWND Owner = nullptr;

private:
    TMenuItem FRoot;
};
