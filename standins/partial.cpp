// A magnification.dll that lacks most entry points: the end-to-end tests put it where the
// program must not look (beside the exe, the current folder) or, for a moment, in system32.
#include <windows.h>

extern "C" BOOL WINAPI MagInitialize() { return TRUE; }
extern "C" BOOL WINAPI MagUninitialize() { return TRUE; }
