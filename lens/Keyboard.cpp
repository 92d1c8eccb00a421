// Hands on the keyboard: global hotkeys, the lens following the keyboard focus and the text
// caret, and starting with Windows.
#include <oleacc.h>

#include "core/Text.h"
#include "core/Texts.h"
#include "forms/Registry.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "settings/RegistryKey.h"

namespace {
constexpr UINT NoRepeat = 0x4000;  // MOD_NOREPEAT, Windows 7 on
constexpr UINT_PTR ZoomTipTimerId = 0x7A01;
constexpr UINT ZoomTipMilliseconds = 1000;
constexpr uint32_t GlideMilliseconds = 150;
constexpr const wchar_t* RunKeyPath = L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* RunValueName = L"Tarnwick";

// The hotkey ids: two per action (Plus and Minus are two keys each), from 1.
int HotkeyId(size_t action, size_t key) { return static_cast<int>(1 + action * 2 + key); }

// How the tray's balloon names an action.
std::u16string ActionName(HotkeyAction a) {
    switch (a) {
    case HotkeyAction::ZoomIn: return Say(TextId::ZoomInAction);
    case HotkeyAction::ZoomOut: return Say(TextId::ZoomOutAction);
    case HotkeyAction::ShowHide: return Say(TextId::ShowHideAction);
    case HotkeyAction::Negative: return Say(TextId::NegativeAction);
    case HotkeyAction::NextViewMode: return Say(TextId::NextViewModeAction);
    case HotkeyAction::FollowKeyboard: return Say(TextId::FollowKeyboardAction);
    case HotkeyAction::Count: break;
    }
    return u"";
}

std::wstring ExePath() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(n);
    return path;
}

// The window whose focus event came: its follower, the one lens of the process.
TLensWindow* FocusFollower = nullptr;
}  // namespace

// Hotkeys.

void TLensWindow::RegisterHotkeys() {
    std::wstring problems;
    for (const HotkeyRow& row : HotkeyRows()) {
        const size_t i = static_cast<size_t>(row.Action);
        const std::u16string& text = FKeyboard.HotkeyTexts[i];
        Hotkey h;
        if (!ParseHotkey(text, h)) {
            problems += Wide(Fill(Say(TextId::HotkeyNotUnderstood), ActionName(row.Action), text)) + L"\n";
            continue;
        }
        FHotkeys[i] = h;
        if (h.Empty()) continue;
        bool any = false;
        const std::vector<uint32_t> codes = KeyCodes(h.Key);
        for (size_t k = 0; k < codes.size(); ++k) {
            // Without repeats where the system offers that (Windows 7 on), else as it can.
            const bool taken = System().RegisterHotKey(Handle(), HotkeyId(i, k), h.Modifiers | NoRepeat, codes[k]) ||
                               System().RegisterHotKey(Handle(), HotkeyId(i, k), h.Modifiers, codes[k]);
            any = any || taken;
        }
        if (!any) {
            problems += Wide(Fill(Say(TextId::HotkeyTaken), ActionName(row.Action), HotkeyText(h))) + L"\n";
            FHotkeys[i] = {};
        }
    }
    ShowHotkeysInMenu();
    if (!problems.empty()) {
        problems.pop_back();
        TrayIcon.ShowBalloon(Wide(Say(TextId::HotkeysBalloonTitle)), problems);
    }
}

void TLensWindow::UnregisterHotkeys() {
    for (size_t i = 0; i < HotkeyActionCount; ++i)
        for (size_t k = 0; k < 2; ++k) (void)UnregisterHotKey(Handle(), HotkeyId(i, k));
}

void TLensWindow::ShowHotkeysInMenu() {
    auto text = [this](HotkeyAction a) { return Wide(HotkeyText(FHotkeys[static_cast<size_t>(a)])); };
    Item(MenuEntry::HideShow)->SetShortcutText(text(HotkeyAction::ShowHide));
    Item(MenuEntry::Negative)->SetShortcutText(text(HotkeyAction::Negative));
    Item(MenuEntry::ViewMode)->SetShortcutText(text(HotkeyAction::NextViewMode));
    Item(MenuEntry::FollowFocus)->SetShortcutText(text(HotkeyAction::FollowKeyboard));
    Item(MenuEntry::FollowCaret)->SetShortcutText(text(HotkeyAction::FollowKeyboard));
}

void TLensWindow::RunHotkey(int id) {
    if (id < 1 || id > static_cast<int>(2 * HotkeyActionCount)) return;
    switch (static_cast<HotkeyAction>((id - 1) / 2)) {
    case HotkeyAction::ZoomIn:
        ZoomBy(+1);
        ShowZoomTip();
        break;
    case HotkeyAction::ZoomOut:
        ZoomBy(-1);
        ShowZoomTip();
        break;
    case HotkeyAction::ShowHide:
        // As the menu item: hidden only where the tray icon can bring it back.
        if (Item(MenuEntry::HideShow)->Enabled()) HideOrShow();
        break;
    case HotkeyAction::Negative: ToggleNegative(); break;
    case HotkeyAction::NextViewMode: EnterNextViewMode(); break;
    case HotkeyAction::FollowKeyboard: {
        const bool on = !(FKeyboard.FollowFocus || FKeyboard.FollowCaret);
        SetFollowing(on, on);
        break;
    }
    case HotkeyAction::Count: break;
    }
}

void TLensWindow::EnterNextViewMode() {
    // The modes the menu offers now (the running renderer's), in menu order, wrapping.
    const TMenuItem* modes = Item(MenuEntry::ViewMode);
    std::vector<TViewModes> offered;
    for (int i = 0; i < modes->Count(); ++i) {
        const TMenuItem* m = modes->Items(i);
        if (m->Visible() && m->Enabled()) offered.push_back(ViewModeOfItem(*m));
    }
    if (offered.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i] == Lens.ViewMode) next = (i + 1) % offered.size();
    EnterViewMode(offered[next]);
}

void TLensWindow::ShowZoomTip() {
    if (!Visible()) return;
    // Below the lens, or above it where the monitor ends; inside a full-screen lens at its top.
    const MonitorRect m = LensMonitor();
    const bool full = Lens.ViewMode == vmFullscreen || Lens.ViewMode == vmFullscreen2;
    int32_t x = full ? m.Left + 16 : Lens.FormLeft, y = full ? m.Top + 16 : Lens.FormTop + Lens.FormHeight + 4;
    if (!full && y + 32 > m.Bottom) y = Lens.FormTop - 32;
    ZoomTip.Show(Handle(), L"×" + std::to_wstring(Lens.ZoomLevel), x, y);
    SetTimer(Handle(), ZoomTipTimerId, ZoomTipMilliseconds, nullptr);
}

bool TLensWindow::KeyboardMessage(UINT msg, WPARAM wParam) {
    if (msg == WM_HOTKEY) {
        RunHotkey(static_cast<int>(wParam));
        return true;
    }
    if (msg == WM_TIMER && wParam == ZoomTipTimerId) {
        KillTimer(Handle(), ZoomTipTimerId);
        ZoomTip.Hide();
        return true;
    }
    return false;
}

// Following the keyboard focus and the text caret.

void TLensWindow::SetFollowing(bool focus, bool caret) {
    FKeyboard.FollowFocus = focus;
    FKeyboard.FollowCaret = caret;
    Item(MenuEntry::FollowFocus)->SetChecked(focus);
    Item(MenuEntry::FollowCaret)->SetChecked(caret);
    FDriving.Forget();
    if (focus && !FFocusHook) {
        // Out of context: the events come to this thread's queue, from every process.
        FocusFollower = this;
        FFocusHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &TLensWindow::FocusChanged, 0, 0,
                                     WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    } else if (!focus && FFocusHook) {
        (void)UnhookWinEvent(FFocusHook);
        FFocusHook = nullptr;
    }
}

void TLensWindow::ToggleFollowFocus() { SetFollowing(!FKeyboard.FollowFocus, FKeyboard.FollowCaret); }
void TLensWindow::ToggleFollowCaret() { SetFollowing(FKeyboard.FollowFocus, !FKeyboard.FollowCaret); }

void CALLBACK TLensWindow::FocusChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (!FocusFollower || !window) return;
    std::optional<ScreenRect> r = FocusFollower->FocusedObjectRect(window, object, child);
    if (!r) return;
    const std::optional<ScreenPoint> p = FocusPoint(*r, FocusFollower->Lens.SrcWidth, FocusFollower->Lens.SrcHeight);
    if (p) FocusFollower->FDriving.Focus(*p);
}

std::optional<ScreenRect> TLensWindow::FocusedObjectRect(HWND window, LONG object, LONG child) {
    // The object's own place through accessibility (a list's item, a field), where the system
    // has it; else the focused window's rectangle.
    if (!FAccessibility.Tried) {
        FAccessibility.Tried = true;
        if (HMODULE ole = SystemLibrary(L"ole32.dll")) {
            HRESULT(WINAPI * init)(LPVOID, DWORD) = nullptr;
            Resolve(ole, "CoInitializeEx", init);
            FAccessibility.ComReady = init && SUCCEEDED(init(nullptr, COINIT_APARTMENTTHREADED));
            Resolve(ole, "CoUninitialize", FAccessibility.Uninitialize);
        }
        Resolve(SystemLibrary(L"oleacc.dll"), "AccessibleObjectFromEvent", FAccessibility.FromEvent);
    }
    if (FAccessibility.ComReady && FAccessibility.FromEvent) {
        IAccessible* accessible = nullptr;
        VARIANT item{};
        item.vt = VT_EMPTY;
        if (SUCCEEDED(FAccessibility.FromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                               &item)) &&
            accessible) {
            long l = 0, t = 0, w = 0, h = 0;
            const HRESULT located = accessible->accLocation(&l, &t, &w, &h, item);
            accessible->Release();
            if (SUCCEEDED(located) && w > 0 && h > 0) return ScreenRect{l, t, l + w, t + h};
        }
    }
    RECT r{};
    if (!GetWindowRect(window, &r)) return std::nullopt;
    return ScreenRect{r.left, r.top, r.right, r.bottom};
}

std::optional<ScreenRect> TLensWindow::ReadCaret() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const HWND front = GetForegroundWindow();
    if (!front) return std::nullopt;
    const DWORD thread = GetWindowThreadProcessId(front, nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndCaret) return std::nullopt;
    POINT corners[2] = {{info.rcCaret.left, info.rcCaret.top}, {info.rcCaret.right, info.rcCaret.bottom}};
    MapWindowPoints(info.hwndCaret, nullptr, corners, 2);
    return ScreenRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

ScreenPoint TLensWindow::DrivingPointFor(const PointerReading& pointer) {
    const ScreenPoint at{pointer.X, pointer.Y};
    if (!FKeyboard.FollowFocus && !FKeyboard.FollowCaret) {
        FShownPoint = at;
        return at;
    }
    FDriving.Pointer(at);
    if (FKeyboard.FollowCaret) FDriving.Caret(ReadCaret());
    const ScreenPoint target = FDriving.Point();
    const uint64_t now = GetTickCount();
    if (FDriving.Source() == DrivingSource::Pointer) {
        FGlide.Start(target, target, now, 0);  // the pointer is followed as ever: at once
    } else if (target != FGlide.Target()) {
        // A jump by the keyboard glides, unless the user turned the system's animations off.
        BOOL animate = TRUE;
        if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0)) animate = TRUE;
        FGlide.Start(FShownPoint, target, now, animate ? GlideMilliseconds : 0);
    }
    FShownPoint = FGlide.At(now);
    return FShownPoint;
}

// Starting with Windows.

bool TLensWindow::StartsWithWindows() const {
    TRegistry run;
    std::wstring command;
    if (!run.OpenKey(RunKeyPath, false) || !run.ReadString(RunValueName, command)) return false;
    if (command.size() >= 2 && command.front() == L'"' && command.back() == L'"') command = command.substr(1, command.size() - 2);
    return lstrcmpiW(command.c_str(), ExePath().c_str()) == 0;
}

void TLensWindow::ToggleStartWithWindows() {
    TRegistry run;
    if (run.OpenKey(RunKeyPath, true)) {
        if (StartsWithWindows())
            (void)run.DeleteValue(RunValueName);
        else
            (void)run.WriteString(RunValueName, L"\"" + ExePath() + L"\"");
    }
    Item(MenuEntry::StartWithWindows)->SetChecked(StartsWithWindows());
}

// The keyboard's options with the other settings.

void TLensWindow::LoadKeyboardOptions() {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::LoadKeyboardOptions(hotkeys, follow, FKeyboard);
    SetFollowing(FKeyboard.FollowFocus, FKeyboard.FollowCaret);
    Item(MenuEntry::StartWithWindows)->SetChecked(StartsWithWindows());
    RegisterHotkeys();
}

void TLensWindow::SaveKeyboardOptions() {
    RegistrySettingsKey hotkeys(HKEY_CURRENT_USER, HotkeysKeyPath), follow(HKEY_CURRENT_USER, FollowKeyPath);
    ::SaveKeyboardOptions(hotkeys, follow, FKeyboard);
}

void TLensWindow::StopKeyboard() {
    UnregisterHotkeys();
    if (FFocusHook) (void)UnhookWinEvent(FFocusHook);
    FFocusHook = nullptr;
    if (FocusFollower == this) FocusFollower = nullptr;
    KillTimer(Handle(), ZoomTipTimerId);
    ZoomTip.Hide();
    if (FAccessibility.ComReady && FAccessibility.Uninitialize) FAccessibility.Uninitialize();
    FAccessibility = {};
}
