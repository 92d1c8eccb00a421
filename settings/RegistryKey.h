// The settings key in the current user's registry, for the settings algorithm.
#pragma once
#include "forms/Registry.h"
#include "settings/Settings.h"

class RegistrySettingsKey : public SettingsKey {
public:
    explicit RegistrySettingsKey(HKEY root = HKEY_CURRENT_USER, std::u16string path = SettingsKeyPath);
    bool KeyExists() override;
    bool OpenKey(bool canCreate) override;
    bool ValueExists(const char16_t* name) override;
    bool ReadString(const char16_t* name, std::u16string& value) override;
    bool ReadInteger(const char16_t* name, int32_t& value) override;
    bool WriteString(const char16_t* name, const std::u16string& value) override;
    bool WriteInteger(const char16_t* name, int32_t value) override;
    bool DeleteKey() override;
    void CloseKey() override;

private:
    TRegistry FRegistry;
    std::wstring FPath;
};

// Windows text and the pure code's UTF-16 text are the same code units.
inline std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string Utf16(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }
