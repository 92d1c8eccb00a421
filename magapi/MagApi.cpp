// The entry points, unbound until the lens window's creation binds them.
#include "magapi/MagApi.h"

#include <string>

MagApiEntries MagApi;

namespace {
bool ApiInitialized = false;
}  // namespace

void MagApiEntries::Initialize() const {
    if (ApiInitialized || !MagInitialize) return;
    ApiInitialized = MagInitialize() != FALSE;
}

void MagApiEntries::Uninitialize() const {
    if (!ApiInitialized || !MagUninitialize) return;
    (void)MagUninitialize();
    ApiInitialized = false;
}

bool MagApiEntries::Initialized() { return ApiInitialized; }

HMODULE(WINAPI* LoadLibraryExEntry)(LPCWSTR, HANDLE, DWORD) = LoadLibraryExW;

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (HMODULE m = LoadLibraryExEntry(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return m;
    // XP, Vista and 7 without the loader update refuse the flag itself: the same DLL then by
    // its full path in the system folder, its own imports looked up from there too.
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(folder, n);
    path += L'\\';
    path += name;
    return LoadLibraryExEntry(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
