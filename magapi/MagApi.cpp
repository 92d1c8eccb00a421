// The entry points, unbound until the lens window's creation binds them.
#include "magapi/MagApi.h"

TMagApi MagApi;

HMODULE LoadSystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}
