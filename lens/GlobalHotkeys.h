// The global hotkeys: each action's text parsed and its keys registered for the lens window
// (two ids per action: Plus and Minus are two keys each), what could not be taken said in one
// text, and the action a WM_HOTKEY names.
#pragma once
#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "core/Hotkeys.h"

class GlobalHotkeys {
public:
    // Registers every hotkey of the texts that parses; answers what the system refused or did
    // not parse, a line per action (empty where everything was taken).
    std::wstring Register(HWND window, const std::array<std::u16string, HotkeyActionCount>& texts);
    void Unregister(HWND window);
    // The hotkey of an action as registered (empty where none is).
    const Hotkey& Registered(HotkeyAction a) const { return FHotkeys[static_cast<size_t>(a)]; }
    // Every action's keys as the user wrote them and whether they work (what Help says).
    const HotkeyBindings& Bindings() const { return FBindings; }
    // The action of a hotkey id, or none.
    static std::optional<HotkeyAction> ActionOf(int id);

private:
    std::array<Hotkey, HotkeyActionCount> FHotkeys{};
    HotkeyBindings FBindings = DefaultBindings();
};
