// The settings key in the current user's registry, for the settings algorithm.
#pragma once
#include "core/Settings.h"
#include "core/Text.h"
#include "forms/Registry.h"

// Puts one registry key behind the SettingsKey interface: root and path are fixed at construction,
// which opens nothing, and the caller then opens and closes the key itself.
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
    // Held in the wide form the registry calls take, so the path is converted once.
    std::wstring FPath;
};
