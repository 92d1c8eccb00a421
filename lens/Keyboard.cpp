// Hands on the keyboard: the global hotkeys registered and shown in the menu, the tip that
// shows a new zoom level, the menu opened from the keyboard, following the focus and the caret,
// and the keyboard's options with the other settings.
#include <windows.h>
#include <windowsx.h>

#include "core/Text.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "settings/RegistryKey.h"

namespace {
constexpr UINT_PTR ZoomTipTimerId = 0x7A01;
constexpr UINT ZoomTipMilliseconds = 1000;
}  // namespace

LensKeyboard::LensKeyboard(LensParts& parts)
    : P(parts), Window(parts.Window), Lens(parts.Lens), FFollower(parts.Lens) {}

// Hotkeys.

void LensKeyboard::RegisterHotkeys(bool firstStart) {
    const std::wstring problems = FHotkeys.Register(Window.Handle(), FOptions.HotkeyTexts);
    ShowHotkeysInMenu();
    // One balloon: a second would take the first one's place at once.
    if (firstStart)
        P.TrayIcon.ShowBalloon(Wide(Say(TextId::FirstStartTitle)),
                               Wide(FirstStartHint(FHotkeys.Bindings())) + (problems.empty() ? L"" : L"\n" + problems));
    else if (!problems.empty())
        P.TrayIcon.ShowBalloon(Wide(Say(TextId::HotkeysBalloonTitle)), problems);
}

void LensKeyboard::ShowHotkeysInMenu() {
    auto text = [this](HotkeyAction a) { return Wide(HotkeyText(FHotkeys.Registered(a))); };
    const auto show = [&](MenuEntry e, HotkeyAction a) { Window.Item(e)->SetShortcutText(text(a)); };
    show(MenuEntry::HideShow, HotkeyAction::ShowHide);
    show(MenuEntry::Negative, HotkeyAction::Negative);
    show(MenuEntry::ViewMode, HotkeyAction::NextViewMode);
    // One key turns both ways of following: each row says so.
    const std::u16string follow = HotkeyText(FHotkeys.Registered(HotkeyAction::FollowKeyboard));
    for (MenuEntry e : {MenuEntry::FollowFocus, MenuEntry::FollowCaret})
        Window.Item(e)->SetShortcutText(follow.empty() ? L"" : Wide(Fill(Say(TextId::KeysForBoth), follow)));
    show(MenuEntry::Smooth, HotkeyAction::Smooth);
    show(MenuEntry::FindPointer, HotkeyAction::FindPointer);
    show(MenuEntry::Crosshair, HotkeyAction::Crosshair);
}

void LensKeyboard::ShowZoomTip() { ShowTip(L"×" + Wide(ZoomText(Lens.MagPercent))); }

void LensKeyboard::ShowTip(const std::wstring& text) {
    if (!Window.Visible()) return;
    // Below the lens, or above it where the monitor ends; inside a full-screen lens at its top;
    // large, and its distances, at the monitor's density.
    const MonitorRect m = P.Picture.LensMonitor();
    const uint32_t dpi = Screen->PixelsPerInchAt(int64_t{m.Left} + m.Width() / 2, int64_t{m.Top} + m.Height() / 2);
    const auto scaled = [dpi](int32_t v) { return MulDiv(v, static_cast<int>(dpi), 96); };
    const SIZE size = FZoomTip.SizeFor(text, dpi);
    const bool full = P.Modes.Mode().Shows != ViewArea::Lens;
    int32_t x = full ? m.Left + scaled(16) : Lens.FormLeft;
    int32_t y = full ? m.Top + scaled(16) : Lens.FormTop + Lens.FormHeight + scaled(4);
    if (!full && y + size.cy > m.Bottom) y = Lens.FormTop - scaled(4) - size.cy;
    FZoomTip.Show(Window.Handle(), text, x, y, dpi);
    SetTimer(Window.Handle(), ZoomTipTimerId, ZoomTipMilliseconds, nullptr);
}

bool LensKeyboard::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_HOTKEY) {
        if (const std::optional<HotkeyAction> action = GlobalHotkeys::ActionOf(static_cast<int>(wParam)))
            P.Commands.RunHotkey(*action);
        return true;
    }
    // Shift+F10 or the menu key while the lens has the keyboard: both words of the place -1
    // (a right click comes with its place and opens the menu by itself).
    if (msg == WM_CONTEXTMENU && GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1) {
        P.Commands.Run(Command::OpenMenu);
        return true;
    }
    if (msg == WM_TIMER && wParam == ZoomTipTimerId) {
        KillTimer(Window.Handle(), ZoomTipTimerId);
        FZoomTip.Hide();
        return true;
    }
    return false;
}

void LensKeyboard::OpenMenu() {
    // Where the user looks: at the pointer where the lens follows it or covers the screen (or
    // is hidden), else in the middle of the lens. The menu takes the keyboard.
    POINT at{Lens.FormLeft + Lens.FormWidth / 2, Lens.FormTop + Lens.FormHeight / 2};
    if (!Window.Visible() || P.Modes.Mode().AtPointer) GetCursorPos(&at);
    P.Menu.Popup().Popup(at.x, at.y);
}

// Following the keyboard focus and the text caret.

void LensKeyboard::SetFollowing(bool focus, bool caret) {
    FOptions.FollowFocus = focus;
    FOptions.FollowCaret = caret;
    FFollower.Follow(focus, caret);
    P.Commands.MarkMenu();
}

ScreenPoint LensKeyboard::DrivingPointFor(const PointerReading& pointer) {
    return FFollower.DrivingPointFor(pointer, GetTickCount());
}

// The keyboard's options with the other settings.

void LensKeyboard::Load(bool firstStart) {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::LoadKeyboardOptions(hotkeys, follow, FOptions);
    SetFollowing(FOptions.FollowFocus, FOptions.FollowCaret);
    P.Commands.ReadStartWithWindows();
    RegisterHotkeys(firstStart);
}

void LensKeyboard::Save() {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::SaveKeyboardOptions(hotkeys, follow, FOptions);
}

void LensKeyboard::Stop() {
    FHotkeys.Unregister(Window.Handle());
    FFollower.Stop();
    P.Finder.Stop();
    KillTimer(Window.Handle(), ZoomTipTimerId);
    FZoomTip.Hide();
}
