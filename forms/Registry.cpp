// Registry keys and values with the program's failure rules.
#include "forms/Registry.h"

#include <vector>

namespace {
// Wraps the registry calls so that each outcome becomes true or false, working on the one key that
// OpenKey keeps in FKey. Value reads, writes and deletions go through that key and fail while none
// is open, so OpenKey has to succeed first. KeyExists and DeleteKey take a path from RootKey
// instead. OpenKey and DeleteKey both drop the key held before, even when they then fail.
std::wstring Relative(const std::wstring& path) {
    // Only one leading backslash goes: "\Software\X" becomes "Software\X", as the API wants subkey
    // names without it.
    return !path.empty() && path[0] == L'\\' ? path.substr(1) : path;
}

// Deletes a key with everything below it, deepest keys first: RegDeleteKeyW takes empty keys
// only, and the one-call tree delete is newer than some systems the program runs on.
LSTATUS DeleteTree(HKEY parent, const wchar_t* rel) {
    {
        // The block ends k before RegDeleteKeyW runs below: a deleted key lingers until its last
        // handle is closed.
        KeyHandle k;
        LSTATUS r = RegOpenKeyExW(parent, rel, 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, k.Put());
        if (r != ERROR_SUCCESS) return r;
        for (;;) {
            wchar_t name[256];  // the longest key name the registry allows, and its end
            DWORD length = 256;
            // The index stays 0 because each pass deletes the subkey it found. With A, B and C, B
            // moves to 0 once A is gone; index 1 would skip it.
            r = RegEnumKeyExW(k.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (r == ERROR_NO_MORE_ITEMS) break;
            if (r != ERROR_SUCCESS) return r;
            r = DeleteTree(k.Get(), name);
            // Going on after a failure would find the same subkey at index 0 forever. Subkeys
            // deleted before it stay deleted.
            if (r != ERROR_SUCCESS) return r;
        }
    }
    return RegDeleteKeyW(parent, rel);
}
}  // namespace

bool TRegistry::KeyExists(const std::wstring& path) {
    KeyHandle k;
    return RegOpenKeyExW(RootKey, Relative(path).c_str(), 0, KEY_READ, k.Put()) == ERROR_SUCCESS;
}

bool TRegistry::OpenKey(const std::wstring& path, bool canCreate) {
    // Closed first, so that after a failed open the value methods fail instead of reaching the
    // previous key.
    CloseKey();
    const std::wstring rel = Relative(path);
    // Creating opens the key if it already exists.
    if (canCreate)
        return RegCreateKeyExW(RootKey, rel.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, FKey.Put(), nullptr) ==
               ERROR_SUCCESS;
    return RegOpenKeyExW(RootKey, rel.c_str(), 0, KEY_ALL_ACCESS, FKey.Put()) == ERROR_SUCCESS;
}

bool TRegistry::DeleteKey(const std::wstring& path) {
    CloseKey();
    // The tree goes with the key itself; a key left empty by some other cause goes too.
    const std::wstring rel = Relative(path);
    // A key that does not exist fails at the first open in here, so deleting it returns false.
    const LSTATUS tree = DeleteTree(RootKey, rel.c_str());
    return tree == ERROR_SUCCESS && !KeyExists(path);
}

bool TRegistry::ValueExists(const std::wstring& name) {
    return FKey.Get() && RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool TRegistry::ReadString(const std::wstring& name, std::wstring& value) {
    if (!FKey.Get()) return false;
    DWORD type = 0, size = 0;
    // The first query brings only the type and the size in bytes; the second fetches the data.
    if (RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    // The extra element keeps the buffer non-empty for a value of 0 bytes. "ab" stored with its
    // terminator has 6 bytes: 4 elements here, n starts at 3 and is trimmed to 2.
    std::vector<wchar_t> buf(size / sizeof(wchar_t) + 1, 0);
    DWORD got = static_cast<DWORD>(buf.size() * sizeof(wchar_t));
    if (RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got) !=
        ERROR_SUCCESS)
        return false;
    // The stored text may or may not end with its terminator.
    size_t n = got / sizeof(wchar_t);
    while (n > 0 && buf[n - 1] == 0) --n;
    value.assign(buf.data(), n);
    return true;
}

bool TRegistry::ReadBinary(const std::wstring& name, std::vector<uint8_t>& value) {
    if (!FKey.Get()) return false;
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY)
        return false;
    // From here on value is changed, even if the second query fails.
    value.assign(size, 0);
    if (size == 0) return true;
    // The query sets size to the bytes it delivered, and the resize cuts value to that.
    return RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, value.data(), &size) == ERROR_SUCCESS &&
           (value.resize(size), true);
}

bool TRegistry::WriteBinary(const std::wstring& name, const std::vector<uint8_t>& value) {
    return FKey.Get() && RegSetValueExW(FKey.Get(), name.c_str(), 0, REG_BINARY, value.data(),
                                        static_cast<DWORD>(value.size())) == ERROR_SUCCESS;
}

bool TRegistry::ReadInteger(const std::wstring& name, int32_t& value) {
    if (!FKey.Get()) return false;
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if (type != REG_DWORD || size != sizeof(DWORD)) return false;
    DWORD data = 0;
    if (RegQueryValueExW(FKey.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
        ERROR_SUCCESS)
        return false;
    // Keeps the bits: 0xFFFFFFFF reads as -1, the reverse of WriteInteger.
    value = static_cast<int32_t>(data);
    return true;
}

bool TRegistry::ReadBool(const std::wstring& name, bool& value) {
    int32_t i;
    if (!ReadInteger(name, i)) return false;
    value = i != 0;
    return true;
}

bool TRegistry::WriteString(const std::wstring& name, const std::wstring& value) {
    // The size is in bytes and counts the terminator: "ab" writes (2 + 1) * 2 = 6.
    return FKey.Get() &&
           RegSetValueExW(FKey.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const std::wstring& name) {
    return FKey.Get() && RegDeleteValueW(FKey.Get(), name.c_str()) == ERROR_SUCCESS;
}

bool TRegistry::WriteInteger(const std::wstring& name, int32_t value) {
    const DWORD data = static_cast<DWORD>(value);
    return FKey.Get() && RegSetValueExW(FKey.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                        sizeof data) == ERROR_SUCCESS;
}
