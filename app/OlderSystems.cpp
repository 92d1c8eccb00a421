// Functions the static runtime imports from kernel32 that XP x64 lacks, answered here so that
// the exe loads there: the linker takes this definition before the import library's.
#include <windows.h>

namespace {
using TickCount64Function = ULONGLONG(WINAPI*)();

// The system's own count where it has one; elsewhere the 32-bit count, widened over its wraps
// (every 49.7 days). Only the GUI thread and the runtime's timed waits ask, never at once.
ULONGLONG WINAPI TickCount64() {
    static const auto system = reinterpret_cast<TickCount64Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
    if (system) return system();
    static DWORD last = 0;
    static ULONGLONG wraps = 0;
    const DWORD now = GetTickCount();
    if (now < last) ++wraps;
    last = now;
    return (wraps << 32) | now;
}
}  // namespace

// The import slot the runtime calls through.
extern "C" {
TickCount64Function __imp_GetTickCount64 = TickCount64;
}
