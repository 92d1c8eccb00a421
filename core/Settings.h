// Loading and saving the lens state in the user's settings key, written against a small key
// interface so that the rules (version guard, stop at the first failed read or write) are
// tested natively. No <windows.h>.
#pragma once
#include <cstdint>
#include <string>

#include "core/LensState.h"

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
void LoadSettings(SettingsKey& key, LensState& s, LoadedExtras& extras);

// Writes all 18 values, stopping silently at the first failed write. stayOnTop is the
// window's style at the moment of saving.
void SaveSettings(SettingsKey& key, const LensState& s, bool stayOnTop);
