// Hands on the keyboard: the global hotkeys registered and shown in the menu, the tip that shows a new zoom level, the
// options of following the focus and the caret, and starting with Windows.
#include "core/Text.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "settings/RegistryKey.h"
#include "settings/StartWithWindows.h"

namespace {
constexpr UINT_PTR ZoomTipTimerId = 0x7A01;
constexpr UINT ZoomTipMilliseconds = 1000;
}  // namespace

// Hotkeys.

void TLensWindow::RegisterHotkeys() {
    const std::wstring problems = Hotkeys.Register(Handle(), FKeyboard.HotkeyTexts);
    ShowHotkeysInMenu();
    if (!problems.empty()) TrayIcon.ShowBalloon(Wide(Say(TextId::HotkeysBalloonTitle)), problems);
}

void TLensWindow::ShowHotkeysInMenu() {
    auto text = [this](HotkeyAction a) { return Wide(HotkeyText(Hotkeys.Registered(a))); };
    Item(MenuEntry::HideShow)->SetShortcutText(text(HotkeyAction::ShowHide));
    Item(MenuEntry::Negative)->SetShortcutText(text(HotkeyAction::Negative));
    Item(MenuEntry::ViewMode)->SetShortcutText(text(HotkeyAction::NextViewMode));
    Item(MenuEntry::FollowFocus)->SetShortcutText(text(HotkeyAction::FollowKeyboard));
    Item(MenuEntry::FollowCaret)->SetShortcutText(text(HotkeyAction::FollowKeyboard));
    Item(MenuEntry::Smooth)->SetShortcutText(text(HotkeyAction::Smooth));
    Item(MenuEntry::FindPointer)->SetShortcutText(text(HotkeyAction::FindPointer));
    Item(MenuEntry::Crosshair)->SetShortcutText(text(HotkeyAction::Crosshair));
}

void TLensWindow::EnterNextViewMode() {
    // The modes the menu offers now (the running renderer's), in menu order, wrapping.
    const TMenuItem* modes = Item(MenuEntry::ViewMode);
    std::vector<TViewModes> offered;
    for (int i = 0; i < modes->Count(); ++i) {
        const TMenuItem* m = modes->Items(i);
        if (m->Visible() && m->Enabled()) offered.push_back(LensMenu::ViewModeOf(*m));
    }
    if (offered.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i] == Lens.ViewMode) next = (i + 1) % offered.size();
    EnterViewMode(offered[next]);
}

void TLensWindow::ShowZoomTip() {
    if (!Visible()) return;
    // Below the lens, or above it where the monitor ends; inside a full-screen lens at its top;
    // large, and its distances, at the monitor's density.
    const MonitorRect m = LensMonitor();
    const uint32_t dpi = Screen->PixelsPerInchAt(int64_t{m.Left} + m.Width() / 2, int64_t{m.Top} + m.Height() / 2);
    const auto scaled = [dpi](int32_t v) { return MulDiv(v, static_cast<int>(dpi), 96); };
    const std::wstring text = L"×" + Wide(ZoomText(Lens.MagPercent));
    const SIZE size = ZoomTip.SizeFor(text, dpi);
    const bool full = Mode().Shows != ViewArea::Lens;
    int32_t x = full ? m.Left + scaled(16) : Lens.FormLeft;
    int32_t y = full ? m.Top + scaled(16) : Lens.FormTop + Lens.FormHeight + scaled(4);
    if (!full && y + size.cy > m.Bottom) y = Lens.FormTop - scaled(4) - size.cy;
    ZoomTip.Show(Handle(), text, x, y, dpi);
    SetTimer(Handle(), ZoomTipTimerId, ZoomTipMilliseconds, nullptr);
}

bool TLensWindow::KeyboardMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_HOTKEY) {
        RunHotkey(static_cast<int>(wParam));
        return true;
    }
    // Shift+F10 or the menu key while the lens has the keyboard (a right click comes with
    // its place and opens the menu by itself).
    if (msg == WM_CONTEXTMENU && lParam == -1) {
        OpenMenuFromKeyboard();
        return true;
    }
    if (msg == WM_TIMER && wParam == ZoomTipTimerId) {
        KillTimer(Handle(), ZoomTipTimerId);
        ZoomTip.Hide();
        return true;
    }
    return false;
}

void TLensWindow::OpenMenuFromKeyboard() {
    // Where the user looks: at the pointer where the lens follows it or covers the screen (or
    // is hidden), else in the middle of the lens. The menu takes the keyboard.
    POINT at{Lens.FormLeft + Lens.FormWidth / 2, Lens.FormTop + Lens.FormHeight / 2};
    if (!Visible() || Mode().AtPointer) GetCursorPos(&at);
    Menu.Popup().Popup(at.x, at.y);
}

// Following the keyboard focus and the text caret.

void TLensWindow::SetFollowing(bool focus, bool caret) {
    FKeyboard.FollowFocus = focus;
    FKeyboard.FollowCaret = caret;
    Follower.Follow(focus, caret);
    MarkMenu();
}

ScreenPoint TLensWindow::DrivingPointFor(const PointerReading& pointer) {
    return Follower.DrivingPointFor(pointer, GetTickCount());
}

// Starting with Windows.

void TLensWindow::ToggleStartWithWindows() { FStartsWithWindows = ::ToggleStartWithWindows(); }

// The keyboard's options with the other settings.

void TLensWindow::LoadKeyboardOptions() {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::LoadKeyboardOptions(hotkeys, follow, FKeyboard);
    SetFollowing(FKeyboard.FollowFocus, FKeyboard.FollowCaret);
    FStartsWithWindows = ::StartsWithWindows();
    RegisterHotkeys();
}

void TLensWindow::SaveKeyboardOptions() {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::SaveKeyboardOptions(hotkeys, follow, FKeyboard);
}

void TLensWindow::StopKeyboard() {
    Hotkeys.Unregister(Handle());
    Follower.Stop();
    Finder.Stop();
    KillTimer(Handle(), ZoomTipTimerId);
    ZoomTip.Hide();
}
