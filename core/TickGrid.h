// The deadlines of a periodic clock, on an exact grid: start + n x period, where the period
// is a fraction of a millisecond count (1000 x 3 / 144 ms, say) measured in the ticks of a
// counter. Nothing is rounded away, so the clock does not drift however long it runs; a
// deadline that has passed already is skipped, never made up in a burst. No <windows.h>: the
// clock thread and the native tests share it.
#pragma once
#include <cstdint>

class TickGrid {
public:
    // A period of `milliseconds / parts` ms on a counter of `frequency` ticks a second; the
    // first deadline is one period after `now`.
    void Start(int64_t now, int64_t frequency, uint32_t milliseconds, uint32_t parts) {
        FStart = now;
        FFrequency = frequency;
        FNumerator = static_cast<uint64_t>(frequency) * milliseconds;
        FDenominator = 1000ull * (parts == 0 ? 1 : parts);
        FCount = 1;
    }

    int64_t Next() const { return FStart + static_cast<int64_t>(FCount * FNumerator / FDenominator); }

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
            FCount = static_cast<uint64_t>(now - FStart) * FDenominator / FNumerator + 1;
        }
        // The count goes back to 0 at every whole number of milliseconds' worth of periods,
        // exactly, so the products above stay small.
        if (FCount >= FDenominator) {
            const uint64_t whole = FCount - FCount % FDenominator;
            FStart += static_cast<int64_t>(whole / FDenominator * FNumerator);
            FCount -= whole;
        }
    }

    // The period in counter ticks, as a fraction: numerator / denominator.
    uint64_t PeriodNumerator() const { return FNumerator; }
    uint64_t PeriodDenominator() const { return FDenominator; }

private:
    int64_t FStart = 0, FFrequency = 1;
    uint64_t FNumerator = 1, FDenominator = 1, FCount = 1;
};
