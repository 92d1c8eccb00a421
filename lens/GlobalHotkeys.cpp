// Registering the hotkeys with the system.
#include "lens/GlobalHotkeys.h"

#include <vector>

#include "core/Text.h"
#include "core/Texts.h"
#include "forms/SystemEntries.h"

namespace {
constexpr UINT NoRepeat = 0x4000;  // MOD_NOREPEAT, Windows 7 on

// The hotkey ids: two per action, from 1.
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
    case HotkeyAction::Smooth: return Say(TextId::SmoothAction);
    case HotkeyAction::FindPointer: return Say(TextId::FindPointerAction);
    case HotkeyAction::Crosshair: return Say(TextId::CrosshairAction);
    case HotkeyAction::OpenMenu: return Say(TextId::OpenMenuAction);
    case HotkeyAction::Fullscreen: return Say(TextId::FullscreenAction);
    case HotkeyAction::Count: break;
    }
    return u"";
}
}  // namespace

// One action's failure adds its line and the loop goes on, so the others are still registered. The
// system takes a hotkey only for a window of the calling thread.
std::wstring GlobalHotkeys::Register(HWND window, const std::array<std::u16string, HotkeyActionCount>& texts) {
    std::wstring problems;
    for (const HotkeyRow& row : HotkeyRows()) {
        // The action's value indexes the texts, the hotkeys and the bindings alike, and its ids
        // are computed from it.
        const size_t i = static_cast<size_t>(row.Action);
        const std::u16string& text = texts[i];
        Hotkey h;
        // Cleared first, so a text that does not parse leaves no earlier hotkey for the menu to
        // show.
        FHotkeys[i] = {};
        if (!ParseHotkey(text, h)) {
            problems += Wide(Fill(Say(TextId::HotkeyNotUnderstood), ActionName(row.Action), text)) + L"\n";
            FBindings[i] = {text, false};
            continue;
        }
        FHotkeys[i] = h;
        // Counted as working until the system has refused its keys; an action left without a key
        // stays so and is not reported.
        FBindings[i] = {HotkeyText(h), true};
        if (h.Empty()) continue;
        bool any = false;
        const std::vector<uint32_t> codes = KeyCodes(h.Key);
        for (size_t k = 0; k < codes.size(); ++k) {
            // The zoom repeats while held; the others without repeats where the system offers
            // that (Windows 7 on), else as it can.
            const bool taken =
                (!RepeatsWhileHeld(row.Action) &&
                 System().RegisterHotKey(window, HotkeyId(i, k), h.Modifiers | NoRepeat, codes[k])) ||
                System().RegisterHotKey(window, HotkeyId(i, k), h.Modifiers, codes[k]);
            // One key of a pair is enough: the action is reported only where every code was
            // refused.
            any = any || taken;
        }
        if (!any) {
            problems += Wide(Fill(Say(TextId::HotkeyTaken), ActionName(row.Action), HotkeyText(h))) + L"\n";
            // The menu then shows no keys, while the binding keeps their text, marked as not
            // working.
            FHotkeys[i] = {};
            FBindings[i].Working = false;
        }
    }
    // Drops the last line's break; pop_back must not be called on an empty string.
    if (!problems.empty()) problems.pop_back();
    return problems;
}

void GlobalHotkeys::Unregister(HWND window) {
    // Goes through every possible id, taken or not, so a refusal here is expected and ignored.
    for (size_t i = 0; i < HotkeyActionCount; ++i)
        for (size_t k = 0; k < 2; ++k) (void)UnregisterHotKey(window, HotkeyId(i, k));
}

std::optional<HotkeyAction> GlobalHotkeys::ActionOf(int id) {
    if (id < 1 || id > static_cast<int>(2 * HotkeyActionCount)) return std::nullopt;
    // Undoes HotkeyId: action 3 has the ids 7 and 8, and (7 - 1) / 2 and (8 - 1) / 2 both give 3.
    return static_cast<HotkeyAction>((id - 1) / 2);
}
