// The lens window of the test, looked into through its probe.
#pragma once
#include "lens/LensWindowProbe.h"
#include "tests/win/LensProbe.h"

inline LensWindowProbe Probe() { return LensWindowProbe(*LensWindow); }
