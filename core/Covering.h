// When a lens counts as covered: more than a quarter of it hidden by other windows, so that a
// strip such as a taskbar over an edge never makes one. No <windows.h>.
#pragma once
#include <cstdint>

// A lens of area `whole`, of which `visible` can be seen (areas in square pixels).
constexpr bool HiddenMoreThanAQuarter(int64_t whole, int64_t visible) {
    return whole > 0 && 4 * (whole - visible) > whole;
}
