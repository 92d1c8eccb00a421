// Menu items mirrored into menu handles.
#include "forms/Menus.h"

#include "forms/Application.h"

namespace {
UINT NextCommand() {
    static UINT next = 100;
    return next++;
}
}  // namespace

TMenuItem::TMenuItem(std::wstring caption) : FCaption(std::move(caption)), FCommand(NextCommand()) {}

TMenuItem::~TMenuItem() {
    if (FHandle) {
        // Submenus are owned by their items, so detach them before the handle goes.
        while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
        DestroyMenu(FHandle);
    }
}

TMenuItem* TMenuItem::Add(const std::wstring& caption) {
    FItems.push_back(std::make_unique<TMenuItem>(caption));
    TMenuItem* item = FItems.back().get();
    item->FParent = this;
    EnsureSubmenu();
    Rebuild();
    return item;
}

void TMenuItem::EnsureSubmenu() {
    if (FHandle) return;
    FHandle = CreatePopupMenu();
    if (FParent) FParent->Rebuild();  // this item now opens a submenu
}

int TMenuItem::MenuIndex() const {
    if (!FParent) return -1;
    for (size_t i = 0; i < FParent->FItems.size(); ++i)
        if (FParent->FItems[i].get() == this) return static_cast<int>(i);
    return -1;
}

TMenuItem* TMenuItem::Find(UINT command) {
    if (FCommand == command) return this;
    for (auto& c : FItems)
        if (TMenuItem* found = c->Find(command)) return found;
    return nullptr;
}

namespace {
constexpr const wchar_t* KeyTextGap = L"   ";
}  // namespace

void TMenuItem::FillInfo(MENUITEMINFOW& mi, std::wstring& shown) const {
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    mi.fType = IsLine() ? MFT_SEPARATOR : MFT_STRING;
    mi.fState = (FChecked ? MFS_CHECKED : MFS_UNCHECKED) | (FEnabled ? MFS_ENABLED : MFS_DISABLED);
    mi.wID = FCommand;
    mi.hSubMenu = FHandle;
    // After a tab the menu shows keys, in a column of their own; a few spaces keep them apart
    // from the widest caption, which the column starts right after on some systems.
    shown = FShortcut.empty() ? FCaption : FCaption + L"\t" + KeyTextGap + FShortcut;
    mi.dwTypeData = shown.data();
}

void TMenuItem::Rebuild() {
    if (!FHandle) return;
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
    UINT pos = 0;
    for (auto& c : FItems) {
        if (!c->FVisible) continue;
        MENUITEMINFOW mi{};
        std::wstring shown;
        c->FillInfo(mi, shown);
        InsertMenuItemW(FHandle, pos++, TRUE, &mi);
    }
}

void TMenuItem::UpdateInParent() {
    if (!FParent || !FParent->FHandle || !FVisible) return;
    MENUITEMINFOW mi{};
    std::wstring shown;
    FillInfo(mi, shown);
    SetMenuItemInfoW(FParent->FHandle, FCommand, FALSE, &mi);
}

void TMenuItem::SetCaption(const std::wstring& caption) {
    FCaption = caption;
    UpdateInParent();
}

void TMenuItem::SetShortcutText(const std::wstring& text) {
    FShortcut = text;
    UpdateInParent();
}

void TMenuItem::SetChecked(bool v) {
    FChecked = v;
    UpdateInParent();
}

void TMenuItem::SetEnabled(bool v) {
    FEnabled = v;
    UpdateInParent();
}

void TMenuItem::SetVisible(bool v) {
    if (FVisible == v) return;
    FVisible = v;
    if (FParent) FParent->Rebuild();
}

TPopupMenu::TPopupMenu() { FRoot.EnsureSubmenu(); }

void TPopupMenu::Popup(int x, int y) {
    HWND owner = Owner ? Owner : Application->Handle();
    // The owner must be in front while the menu is open, or the menu stays open when the
    // user clicks elsewhere; the null message afterwards lets the menu close properly.
    SetForegroundWindow(owner);
    const UINT command = static_cast<UINT>(TrackPopupMenuEx(
        Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    if (command == 0) return;
    if (TMenuItem* item = FRoot.Find(command)) item->Click();
}
