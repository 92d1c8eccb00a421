// The entry points, unbound until the lens window's creation binds them.
#include "magapi/MagApi.h"

// Loads the magnifier library's functions into a table of pointers and keeps one process-wide flag
// for whether the API is started. Bind has to run before Initialize, which does nothing while its
// pointer is null. The flag pairs a successful start with one release, whichever copy of the table
// makes the call.
MagApiEntries MagApi;

namespace {
bool ApiInitialized = false;
}  // namespace

void MagApiEntries::Initialize() const {
    if (ApiInitialized || !MagInitialize) return;
    // A failed start leaves the flag false, so a later call tries again and Uninitialize does
    // nothing.
    ApiInitialized = MagInitialize() != FALSE;
}

void MagApiEntries::Uninitialize() const {
    if (!ApiInitialized || !MagUninitialize) return;
    (void)MagUninitialize();
    ApiInitialized = false;
}

bool MagApiEntries::Initialized() { return ApiInitialized; }

MagApiEntries::Binding MagApiEntries::Bind(const OSVERSIONINFOW& version) {
    const HMODULE library = SystemLibrary(L"magnification.dll");
    if (!library) return Binding::Missing;
    Resolve(library, "MagInitialize", MagInitialize);
    Resolve(library, "MagUninitialize", MagUninitialize);
    Resolve(library, "MagSetColorEffect", MagSetColorEffect);
    Resolve(library, "MagSetWindowSource", MagSetWindowSource);
    Resolve(library, "MagSetWindowTransform", MagSetWindowTransform);
    Resolve(library, "MagSetLensUseBitmapSmoothing", MagSetLensUseBitmapSmoothing);
    // Windows 8 and later report 6.2 to a program without a supported-OS list.
    if (version.dwMinorVersion >= 2 || version.dwMajorVersion == 10) {
        Resolve(library, "MagSetFullscreenTransform", MagSetFullscreenTransform);
        Resolve(library, "MagSetFullscreenColorEffect", MagSetFullscreenColorEffect);
        Resolve(library, "MagSetFullscreenUseBitmapSmoothing", MagSetFullscreenUseBitmapSmoothing);
    }
    // Missing smoothing or full-screen entries still give Bound.
    return WindowedBound() ? Binding::Bound : Binding::Incomplete;
}
