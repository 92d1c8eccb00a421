// Every text the program shows, in every language it speaks: one row per text, one column per
// language. A new language is one more column. No <windows.h>: checked natively.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum class Language : uint8_t { Chinese, English };
inline constexpr size_t LanguageCount = 2;

// What the user chose in the menu: Windows' own interface language, or one of ours.
enum class LanguageChoice : uint8_t { AsWindows, Chinese, English };

// Windows' interface language (a LANGID) as one of ours: every Chinese (primary language
// 0x04, zh-CN, zh-TW, zh-HK, ...) speaks Chinese, every other language English.
Language LanguageOfWindows(uint16_t uiLanguage);
Language ResolveLanguage(LanguageChoice choice, uint16_t uiLanguage);

// The stored form of a choice: "" (as Windows), "zh", "en". Any other text reads as Windows'
// own language.
LanguageChoice ParseLanguageChoice(const std::u16string& text);
std::u16string LanguageChoiceText(LanguageChoice choice);

enum class TextId : uint16_t {
    // Start-up and the magnification library
    OldWindows, AlreadyRunning, NoMagnificationApi, MagnificationApiIncomplete,
    // The popup menu, in its order
    Zoom, MoreZoomLevels, Mirror, VerticalMirror, HorizontalMirror,
    Filter, NoFilter, LowBlue3, LowBlue5, LowBlue10, LowBlue15, LowBlue20, LowBlue25,
    Yellow, Violet, Cyan, Blue, Green, Red,
    Effect, NoEffect, Grayscale, Negative, Pointer,
    CaptureSpeed, EveryRefresh, Half, Third, Quarter,
    ViewMode, CursorMode, InsideMode, OutsideMode, AbsoluteOutsideMode, FullscreenMode, SystemFullscreenMode,
    BorderWide, BorderStyle, Dashed, Solid, BorderColor,
    FixedSize, StayOnTop, HideShow, ShowHide, FollowFocus, FollowCaret, StartWithWindows,
    LanguageMenu, LanguageAsWindows, LanguageChinese, LanguageEnglish,
    Picture, Smooth, Brightness, Contrast, InvertLightness,
    PointerAids, Crosshair, PointerSize, FindPointer, Tracking, Centred, AtTheEdges,
    DockedMode, DockAt, DockTop, DockBottom, DockLeft, DockRight, ZoomPerMonitor,
    Help, About, Exit,
    // About and Help
    OpenWebsiteHint, HelpTitle, HelpMenu, HelpMove, HelpResize, HelpZoom, HelpHide, Ok,
    // The hotkeys' balloon; %1 is an action's name, %2 its keys
    HotkeysBalloonTitle, HotkeyNotUnderstood, HotkeyTaken,
    ZoomInAction, ZoomOutAction, ShowHideAction, NegativeAction, NextViewModeAction, FollowKeyboardAction, SmoothAction, FindPointerAction,
    CrosshairAction, OpenMenuAction, FullscreenAction,
    SystemFullscreenRefused,
    // The tip after a hotkey: %1 is what it switched
    SwitchedOn, SwitchedOff, FollowingKeyboard,
    // A key beside both rows it turns: %1 the keys
    KeysForBoth,
    // Help's hotkey lines as the hotkeys are bound now: %1 the keys, %2 what they do
    HelpHotkeysStart, HelpIndent, HelpHotkeyBound, HelpHotkeyOff, HelpHotkeyUnavailable, HelpKeysUnavailable,
    HelpZoomPair, HelpZoomIn, HelpZoomOut, HelpShowHide, HelpNegative, HelpNextViewMode, HelpSmooth, HelpFindPointer,
    HelpCrosshair, HelpOpenMenu, HelpFullscreen, HelpFollowKeys, HelpNoHotkey,
    // Help's guide and its window's title; %1 the full screen's keys
    HelpWheel, HelpModes, HelpModeCursor, HelpModeInside, HelpModeOutside, HelpModeAbsolute, HelpModeFull,
    HelpModeSystemFull, HelpModeDocked, HelpLeaveFullscreen, HelpLeaveFullscreenByMenu, HelpMenuKeys, HelpExit, HelpWindowTitle,
    // The first start's balloon: %1 (and %2) keys
    FirstStartTitle, FirstStartMenuKeys, FirstStartMenu, FirstStartZoomKeys, FirstStartZoom, FirstStartZoomPair,
    FirstStartZoomBoth,
    Count
};
inline constexpr size_t TextCount = static_cast<size_t>(TextId::Count);

// A text in a given language. Never null; the table is checked to hold every language.
const char16_t* Text(TextId id, Language language);

// The language the program speaks now: chosen at start, changed by the menu.
void Speak(Language language);
Language Spoken();
inline const char16_t* Say(TextId id) { return Text(id, Spoken()); }

// text with %1 replaced by first and %2 by second.
std::u16string Fill(const char16_t* text, const std::u16string& first, const std::u16string& second = u"");
// What a switch is now, in the language spoken: "Smooth on", "负片 关".
std::u16string SwitchedText(TextId name, bool on);
