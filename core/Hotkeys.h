// Global hotkeys: the actions they run, their keys as text (the registry's form) and the keys'
// codes. Modifier bits and key codes are the system's own values. No <windows.h>.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class HotkeyAction : uint8_t { ZoomIn, ZoomOut, ShowHide, Negative, NextViewMode, FollowKeyboard, Smooth, FindPointer, Crosshair, OpenMenu, Fullscreen, Count };
inline constexpr size_t HotkeyActionCount = static_cast<size_t>(HotkeyAction::Count);

// The modifier bits, as the system numbers them.
inline constexpr uint32_t HotkeyAlt = 0x1, HotkeyCtrl = 0x2, HotkeyShift = 0x4, HotkeyWin = 0x8;

struct Hotkey {
    uint32_t Modifiers = 0;  // at least one where Key is set
    // The key by its name in the grammar ("A", "F5", "Plus"); empty: no hotkey.
    std::u16string Key;
    bool Empty() const { return Key.empty(); }
    bool operator==(const Hotkey&) const = default;
};

// One action: its value name under the settings' Hotkeys subkey and its keys at first.
struct HotkeyRow {
    HotkeyAction Action;
    const char16_t* ValueName;
    const char16_t* Default;
};
const std::array<HotkeyRow, HotkeyActionCount>& HotkeyRows();
const HotkeyRow& RowOf(HotkeyAction action);
// Whether an action repeats while its keys are held (the zoom steps, as fast as the keyboard
// repeats); the others run once a press.
constexpr bool RepeatsWhileHeld(HotkeyAction action) {
    return action == HotkeyAction::ZoomIn || action == HotkeyAction::ZoomOut;
}

// Reads a hotkey from its text: modifiers from Ctrl, Alt, Shift and Win, each followed by "+",
// then one key: A-Z, 0-9, F1-F24, Plus, Minus, Up, Down, Left, Right, PageUp, PageDown, Home,
// End, Insert, Delete, Space, Enter, Esc. Case and spaces do not matter; at least one modifier, each
// once. An empty text is no hotkey (true, Empty()); false where the text does not parse.
bool ParseHotkey(const std::u16string& text, Hotkey& out);
// The text of a hotkey as menus show it and the registry keeps it: "Ctrl+Alt+Shift+Win+Key"
// with the modifiers it has, in that order; empty for no hotkey.
std::u16string HotkeyText(const Hotkey& h);
// What became of an action's hotkey: its keys as shown (canonical where they were understood;
// empty where the hotkey is switched off), and whether they work now.
struct HotkeyBinding {
    std::u16string Keys;
    bool Working = false;
};
using HotkeyBindings = std::array<HotkeyBinding, HotkeyActionCount>;
// Every hotkey at its default, working.
HotkeyBindings DefaultBindings();
// Help's line of hotkeys and its line on following the keyboard, in the language spoken, as
// the hotkeys are bound now: a hotkey switched off or not available says so.
// The hotkeys come one a line below a heading (lines end in CR LF).
std::u16string HotkeysHelpLine(const HotkeyBindings& bindings);
std::u16string FollowHelpLine(const HotkeyBinding& followKeyboard);
// Help's guide below them, one line each: which way the wheel zooms, the view modes in a few
// words, how to leave the full screen (by its hotkey as bound now, else the menu), the menu from
// the keyboard, how to exit.
std::u16string GuideHelpLines(const HotkeyBindings& bindings);
// The first start's word, two lines: how to reach the menu (right-click the lens, or the menu's
// hotkey) and how to zoom (the wheel, or the zoom's hotkeys), each hotkey only where it works.
std::u16string FirstStartHint(const HotkeyBindings& bindings);

// The system's virtual-key codes of a key name: Plus and Minus are each two keys (the main
// keyboard's and the keypad's); none for an unknown name.
std::vector<uint32_t> KeyCodes(const std::u16string& key);
