// The settings key over the registry class.
#include "settings/RegistryKey.h"

// Passes the settings algorithm's calls on to a TRegistry, turning UTF-16 names and text into wide
// strings on the way in and back on the way out. KeyExists, OpenKey and DeleteKey give the stored
// path; the value calls give just a name, so they depend on OpenKey having succeeded first.
RegistrySettingsKey::RegistrySettingsKey(HKEY root, std::u16string path) : FRegistry(root), FPath(Wide(path)) {}

bool RegistrySettingsKey::KeyExists() { return FRegistry.KeyExists(FPath); }
bool RegistrySettingsKey::OpenKey(bool canCreate) { return FRegistry.OpenKey(FPath, canCreate); }
bool RegistrySettingsKey::ValueExists(const char16_t* name) { return FRegistry.ValueExists(Wide(name)); }

bool RegistrySettingsKey::ReadString(const char16_t* name, std::u16string& value) {
    std::wstring w;
    // A failed read returns before the assignment, so the caller's value keeps what it held.
    if (!FRegistry.ReadString(Wide(name), w)) return false;
    value = Utf16(w);
    return true;
}

bool RegistrySettingsKey::ReadInteger(const char16_t* name, int32_t& value) {
    return FRegistry.ReadInteger(Wide(name), value);
}

bool RegistrySettingsKey::WriteString(const char16_t* name, const std::u16string& value) {
    return FRegistry.WriteString(Wide(name), Wide(value));
}

bool RegistrySettingsKey::WriteInteger(const char16_t* name, int32_t value) {
    return FRegistry.WriteInteger(Wide(name), value);
}

bool RegistrySettingsKey::DeleteKey() { return FRegistry.DeleteKey(FPath); }
void RegistrySettingsKey::CloseKey() { FRegistry.CloseKey(); }
