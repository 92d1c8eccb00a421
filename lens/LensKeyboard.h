// Hands on the keyboard: the keyboard's options with the other settings, the global hotkeys
// (registered, shown in the menu, what the system refuses said in one balloon), following the
// focus and the caret, the tip that shows a new zoom level, and the menu opened from the
// keyboard (a hotkey, Shift+F10, the menu key). Members in lens/Keyboard.cpp.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "core/PictureInput.h"
#include "core/Settings.h"
#include "forms/Tip.h"
#include "lens/GlobalHotkeys.h"
#include "lens/KeyboardFollower.h"

class TLensWindow;
struct LensParts;

class LensKeyboard {
public:
    explicit LensKeyboard(LensParts& parts);

    const KeyboardOptions& Options() const { return FOptions; }
    // The keyboard's options and the hotkeys; at the first start (no settings yet) the tray
    // says how to reach the menu and how to zoom, with the keys as bound.
    void Load(bool firstStart = false);
    void Save();
    void Stop();
    // Following the focus and the caret, as chosen.
    void SetFollowing(bool focus, bool caret);
    // The point that drives the lens this frame, for the pointer as read.
    ScreenPoint DrivingPointFor(const PointerReading& pointer);
    // The hotkeys, the menu asked for from the keyboard and the tip's timer; true where the
    // message was one of them.
    bool Message(UINT msg, WPARAM wParam, LPARAM lParam);
    void ShowZoomTip();
    // The hotkeys beside the menu's rows, in the language spoken.
    void ShowHotkeysInMenu();
    // The same large tip with any short text: what a hotkey switched.
    void ShowTip(const std::wstring& text);
    void OpenMenu();

    GlobalHotkeys& Hotkeys() { return FHotkeys; }
    KeyboardFollower& Follower() { return FFollower; }
    TTip& ZoomTip() { return FZoomTip; }

private:
    // Registers every hotkey that parses; what the system refuses or does not parse is said
    // in one balloon by the tray icon, after the first start's word where there is one.
    void RegisterHotkeys(bool firstStart = false);

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    KeyboardOptions FOptions;
    GlobalHotkeys FHotkeys;
    KeyboardFollower FFollower;
    TTip FZoomTip;  // shows a new zoom level, whichever way it was chosen, and what a hotkey did
};
