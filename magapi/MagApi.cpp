// The entry points, unbound until the lens window's creation binds them.
#include "magapi/MagApi.h"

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
