// Access to one registry key at a time below a root key. Paths are given from the root
// ("\Software\..."). Reads report failure for a missing value, a value of another type, or a
// REG_DWORD whose data is not exactly 4 bytes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/Handles.h"

class TRegistry {
public:
    explicit TRegistry(HKEY root = HKEY_CURRENT_USER) : RootKey(root) {}
    HKEY RootKey;

    bool KeyExists(const std::wstring& path);
    bool OpenKey(const std::wstring& path, bool canCreate);
    void CloseKey() { FKey.Reset(); }
    // Removes the key with its values and subkeys; an open key is closed first.
    bool DeleteKey(const std::wstring& path);

    bool ValueExists(const std::wstring& name);
    bool ReadString(const std::wstring& name, std::wstring& value);  // REG_SZ or REG_EXPAND_SZ
    bool ReadInteger(const std::wstring& name, int32_t& value);      // REG_DWORD
    bool ReadBool(const std::wstring& name, bool& value);            // REG_DWORD, non-zero is true
    bool WriteString(const std::wstring& name, const std::wstring& value);
    bool WriteInteger(const std::wstring& name, int32_t value);
    bool WriteBool(const std::wstring& name, bool value) { return WriteInteger(name, value ? 1 : 0); }
    bool DeleteValue(const std::wstring& name);
    // REG_BINARY, whole.
    bool ReadBinary(const std::wstring& name, std::vector<uint8_t>& value);
    bool WriteBinary(const std::wstring& name, const std::vector<uint8_t>& value);

private:
    KeyHandle FKey;
};
