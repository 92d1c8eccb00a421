// A monitor's refresh rate as an exact fraction, and the refresh clock's period made from it.
// No <windows.h>: the screen, the lens and the native tests share it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <numeric>

// The rate as the system reports it, in hertz: 60000 / 1001 for the 59.94 Hz of laptops and
// TVs, which whole hertz would call 59 (and the clock would miss a refresh every second).
struct RefreshRate {
    uint32_t Numerator = 0, Denominator = 1;
    bool operator==(const RefreshRate&) const = default;
};

// What the clock runs by: a rate of 0 or 1 Hz (the hardware's default) or none is 60 Hz.
inline RefreshRate EffectiveRefreshRate(RefreshRate reported) {
    if (reported.Denominator == 0 || reported.Numerator / reported.Denominator <= 1) return {60, 1};
    return reported;
}

// The rate in whole hertz, truncated (what the lens state's interval in whole ms is made from).
inline int32_t WholeHertz(RefreshRate r) {
    const RefreshRate e = EffectiveRefreshRate(r);
    return static_cast<int32_t>(std::min<uint32_t>(e.Numerator / e.Denominator, 1000000));
}

// The refresh clock's period for every ratio-th refresh: milliseconds / parts ms, exactly
// 1000 x ratio x denominator / numerator of the effective rate. A fraction too large for 32
// bits is reduced and, only where it still does not fit, rounded to the nearest that does.
struct ClockPeriod {
    uint32_t Milliseconds = 1000, Parts = 60;
    bool operator==(const ClockPeriod&) const = default;
};
inline ClockPeriod RefreshClockPeriod(RefreshRate reported, int32_t ratio) {
    const RefreshRate r = EffectiveRefreshRate(reported);
    uint64_t ms = 1000ull * static_cast<uint64_t>(ratio < 1 ? 1 : ratio) * r.Denominator, parts = r.Numerator;
    constexpr uint64_t most = 0xFFFFFFFFull;
    if (ms > most || parts > most) {
        const uint64_t common = std::gcd(ms, parts);
        ms /= common;
        parts /= common;
    }
    if (ms > most || parts > most) {
        const uint64_t scale = std::max(ms, parts) / most + 1;
        ms = (ms + scale / 2) / scale;
        parts = std::max<uint64_t>(1, (parts + scale / 2) / scale);
    }
    return {static_cast<uint32_t>(ms), static_cast<uint32_t>(parts)};
}
