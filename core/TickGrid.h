// The deadlines of a periodic clock, on an exact grid: start + n x period, where the period
// is a fraction of a millisecond count (1000 x 3 / 144 ms, say) measured in the ticks of a
// counter. Nothing is rounded away, so the clock does not drift however long it runs; a
// deadline that has passed already is skipped, never made up in a burst. No <windows.h>: the
// clock thread and the native tests share it.
#pragma once
#include <cstdint>
#include <numeric>

class TickGrid {
public:
    // A period of `milliseconds / parts` ms on a counter of `frequency` ticks a second; the
    // first deadline is one period after `now`.
    void Start(int64_t now, int64_t frequency, uint32_t milliseconds, uint32_t parts) {
        FStart = now;
        FFrequency = frequency;
        FNumerator = static_cast<uint64_t>(frequency) * milliseconds;
        FDenominator = 1000ull * (parts == 0 ? 1 : parts);
        // An exact rate such as 60000 / 1001 Hz makes both large: the smallest fraction keeps
        // the count's round trips short.
        const uint64_t common = std::gcd(FNumerator, FDenominator);
        if (common > 1) {
            FNumerator /= common;
            FDenominator /= common;
        }
        FCount = 1;
    }

    int64_t Next() const { return FStart + static_cast<int64_t>(Product(FCount) * FNumerator / FDenominator); }

    // After the deadline was served at `now`: the next deadline is the first grid point from
    // `now` on. A stall of more than a second (a suspended machine) starts the grid afresh.
    void Advance(int64_t now) {
        ++FCount;
        const int64_t next = Next();
        if (next <= now) {
            if (now - next > FFrequency) {
                FStart = now;
                FCount = 1;
                return;
            }
            FCount = static_cast<uint64_t>(Product(static_cast<uint64_t>(now - FStart)) * FDenominator / FNumerator + 1);
        }
        // The count goes back to 0 whenever a whole number of counter ticks' worth of periods
        // has passed, exactly; the products above are taken in 128 bits, since that may take
        // days (a 10 MHz counter and 59.94 Hz: 60,000 periods).
        if (FCount >= FDenominator) {
            const uint64_t whole = FCount - FCount % FDenominator;
            FStart += static_cast<int64_t>(Product(whole / FDenominator) * FNumerator);
            FCount -= whole;
        }
    }

private:
    using Product = unsigned __int128;  // GCC's, on every 64-bit target the program builds for
    int64_t FStart = 0, FFrequency = 1;
    uint64_t FNumerator = 1, FDenominator = 1, FCount = 1;
};
