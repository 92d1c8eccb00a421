// The Wine tests' entry. `--renderer=gdi` makes the process play a system whose desktop
// composition is off, so every lens it creates draws with the GDI renderer; without it the
// prefix's Windows decides (win10: composition on, the magnifier control).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "magapi/MagApi.h"

namespace {
HRESULT WINAPI CompositionReportedOff(BOOL* on) {
    *on = FALSE;
    return S_OK;
}
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer=gdi") == 0) {
            Dwm.DwmIsCompositionEnabled = CompositionReportedOff;
        } else if (std::strcmp(argv[i], "--renderer=magnifier") != 0) {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
