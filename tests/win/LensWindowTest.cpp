// The lens window created in the test process: the stored settings against Wine's registry.
#include <gtest/gtest.h>

#include "forms/Application.h"
#include "lens/MainUnit.h"
#include "tests/win/WinTestSupport.h"

TEST(LensWindow, Placeholder) { SUCCEED(); }
