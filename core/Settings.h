// Loading and saving the lens state in the user's settings key, written against a small key
// interface so that the rules (version guard, stop at the first failed read or write) are
// tested natively. No <windows.h>.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/Hotkeys.h"
#include "core/LensState.h"
#include "core/Texts.h"

// Where the settings live, below HKEY_CURRENT_USER.
inline constexpr const char16_t* SettingsKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick";
inline constexpr const char16_t* SettingsVersion = u"4";

// The settings key as the store sees it. Every call reports success; a read fails when the
// value is missing or of another type.
class SettingsKey {
public:
    virtual ~SettingsKey() = default;
    virtual bool KeyExists() = 0;
    virtual bool OpenKey(bool canCreate) = 0;
    virtual bool ValueExists(const char16_t* name) = 0;
    virtual bool ReadString(const char16_t* name, std::u16string& value) = 0;
    virtual bool ReadInteger(const char16_t* name, int32_t& value) = 0;
    virtual bool WriteString(const char16_t* name, const std::u16string& value) = 0;
    virtual bool WriteInteger(const char16_t* name, int32_t value) = 0;
    virtual bool DeleteKey() = 0;  // the whole key, with its values and subkeys
    virtual void CloseKey() = 0;
};

// What the load fills in besides the lens state: the stay-on-top mark and the stored view
// mode, which the creation handler repairs before it becomes the view mode.
struct LoadedExtras {
    bool StayOnTop = true;
    int32_t StoredViewMode = 2;
};

// Reads over the values at creation. A key without version "4" is deleted whole; reading
// stops silently at the first failed read, later values keep what they had.
void LoadSettings(SettingsKey& key, LensOptions& s, LoadedExtras& extras);

// Writes all 18 values, stopping silently at the first failed write. stayOnTop is the
// window's style at the moment of saving.
void SaveSettings(SettingsKey& key, const LensOptions& s, bool stayOnTop);

// The keyboard's options, in two subkeys of the settings key: "Hotkeys" holds one text per
// action (ZoomIn, ...), "Follow" the switches Focus and Caret (0 or 1).
inline constexpr const char16_t* HotkeysKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Hotkeys";
inline constexpr const char16_t* FollowKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Follow";

struct KeyboardOptions {
    // Each action's text as stored (kept as it is, also where it does not parse), or its
    // default where none is stored.
    std::array<std::u16string, HotkeyActionCount> HotkeyTexts;
    bool FollowFocus = false, FollowCaret = false;
    KeyboardOptions();
};

// Reads what is there; a missing or unreadable value keeps its default. Run after LoadSettings,
// which may delete the whole settings key.
void LoadKeyboardOptions(SettingsKey& hotkeys, SettingsKey& follow, KeyboardOptions& o);
// Writes every text and both switches (creating the subkeys), stopping silently at the first
// failed write of each key.
void SaveKeyboardOptions(SettingsKey& hotkeys, SettingsKey& follow, const KeyboardOptions& o);

// The zoom's hundredths and the picture's options, in two subkeys of the settings key: "Zoom"
// holds Percent, FineSteps and PerMonitor, "Picture" Smooth, Brightness, Contrast and InvertLightness.
inline constexpr const char16_t* ZoomKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Zoom";
inline constexpr const char16_t* PictureKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Picture";

// Read after LoadSettings, the whole level (ZL) as stored: the zoom is the stored hundredths
// where they agree with it, else the level repaired; a missing value keeps its default, an
// unknown brightness or contrast reads as unchanged (100).
void LoadZoomAndPicture(SettingsKey& zoom, SettingsKey& picture, LensOptions& s);
// Written at every exit with the other settings, stopping silently at the first failed write
// of each key.
void SaveZoomAndPicture(SettingsKey& zoom, SettingsKey& picture, const LensOptions& s);
int32_t RepairedBrightness(int32_t b);

// The pointer aids, in the subkey "Pointer": Tracking (0 centred, 1 at the edges; any other
// value reads as centred), Crosshair (1 on, anything else off), CrosshairColor (a colour as
// the system writes them; the top byte is dropped), CrosshairWidth (held to 1..50),
// CrosshairGap (held to 0..400) and Size (100, 150, 200 or 300; anything else reads as 100).
// Read at the start, written at every exit.
inline constexpr const char16_t* PointerKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Pointer";
void LoadPointerOptions(SettingsKey& pointer, LensOptions& s);
void SavePointerOptions(SettingsKey& pointer, const LensOptions& s);
int32_t RepairedContrast(int32_t c);

// The docked bar, in the subkey "Docked": Edge (0 top, 1 bottom, 2 left, 3 right; anything else
// reads as the top) and Size (its thickness in pixels; one out of range on the bar's monitor
// reads as a quarter of it there). Read at the start, written at every exit (Size once known).
inline constexpr const char16_t* DockedKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Docked";
void LoadDockOptions(SettingsKey& docked, LensOptions& s);
void SaveDockOptions(SettingsKey& docked, const LensOptions& s);

// The zoom of each monitor, where the zoom goes with the monitor ("PerMonitor" in the subkey
// "Zoom"): the subkey "Zoom\Monitors", one value per monitor named by its device name, the zoom
// in hundredths. A monitor's zoom read (false where none in range is stored); all those known
// written at exit.
inline constexpr const char16_t* MonitorZoomsKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Zoom\\Monitors";
bool LoadMonitorZoom(SettingsKey& monitors, const std::u16string& device, int32_t& percent);
void SaveMonitorZooms(SettingsKey& monitors, const std::map<std::u16string, int32_t>& zooms);

// The program's other options, in the subkey "Options": "Language" is the language chosen in
// the menu as stored text ("", "zh" or "en").
inline constexpr const char16_t* OptionsKeyPath = u"\\Software\\Brackenmoorsys\\Tarnwick\\Options";

// Windows' own language where nothing (or nothing known) is stored.
LanguageChoice LoadLanguageChoice(SettingsKey& options);
// Written when the user chooses, not at exit. The settings key gets its version mark where it
// has none yet (a first run, before its first exit), so that the next start does not take it
// for a key of another version and delete the choice with it. False where the value could not
// be written.
bool SaveLanguageChoice(SettingsKey& settings, SettingsKey& options, LanguageChoice choice);
