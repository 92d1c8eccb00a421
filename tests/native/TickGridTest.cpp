#include <gtest/gtest.h>

#include "core/TickGrid.h"

namespace {
constexpr int64_t Frequency = 10'000'000;  // a 10 MHz counter, as Windows usually has
}

// Served on time for a minute, the clock ends exactly a whole minute on, and no two deadlines
// lie further apart than the period rounded up.
TEST(TickGrid, NoDriftAtEveryRefreshRateAndSpeed) {
    struct Case { uint32_t hz, ratio; };
    const Case cases[] = {{60, 1}, {60, 4}, {75, 3}, {120, 1}, {144, 1}, {144, 3}, {165, 2}, {240, 1}, {59, 1}};
    for (const Case& c : cases) {
        TickGrid g;
        const int64_t start = 123'456'789;
        g.Start(start, Frequency, 1000 * c.ratio, c.hz);
        const int64_t period = Frequency * c.ratio / c.hz;  // rounded down
        int64_t last = start;
        const uint32_t ticks = 60 * c.hz / c.ratio;
        for (uint32_t i = 0; i < ticks; ++i) {
            const int64_t d = g.Next();
            EXPECT_TRUE(d - last == period || d - last == period + 1) << c.hz << " Hz x" << c.ratio << " tick " << i;
            last = d;
            g.Advance(d);
        }
        EXPECT_EQ(last, start + 60 * Frequency) << c.hz << " Hz x" << c.ratio;
    }
}

// A tick served late is followed by the first deadline after it on the same grid: no burst
// of the deadlines missed, and no shift of the grid.
TEST(TickGrid, ALateTickSkipsWhatWasMissed) {
    TickGrid g;
    g.Start(0, Frequency, 1000, 144);  // 69,444.4 counts a period
    const int64_t first = g.Next();
    EXPECT_EQ(first, 69'444);
    g.Advance(first + 69'444 * 2 + 30'000);  // served two and a half periods late
    EXPECT_EQ(g.Next(), 4 * Frequency / 144);
    g.Advance(g.Next());
    EXPECT_EQ(g.Next(), 5 * Frequency / 144);
    // Served exactly on a deadline that is already due again.
    TickGrid h;
    h.Start(0, Frequency, 1000, 100);
    h.Advance(2 * 100'000);
    EXPECT_EQ(h.Next(), 3 * 100'000);
}

// After a stall of more than a second (a machine woken from sleep) the grid starts afresh
// from the moment the tick is served.
TEST(TickGrid, ALongStallStartsAfresh) {
    TickGrid g;
    g.Start(0, Frequency, 1000, 60);
    const int64_t woken = 3600 * Frequency + 12'345;
    g.Advance(woken);
    EXPECT_EQ(g.Next(), woken + Frequency / 60);
}

// Days of ticks at the fastest speed: the arithmetic neither overflows nor drifts.
TEST(TickGrid, RunsForDays) {
    TickGrid g;
    g.Start(0, Frequency, 1000, 240);
    const int64_t day = 86'400 * Frequency;
    // Served a little late every time, as a real clock is.
    int64_t served = 0;
    for (int64_t i = 0; i < 3 * 86'400LL * 240; ++i) {
        served = g.Next() + 500;
        g.Advance(served);
    }
    EXPECT_EQ(g.Next(), 3 * day + Frequency / 240);
}

// The exact rates of real displays make large fractions (59.94 Hz: a period of 1001000 / 60000
// ms; 148.351 Hz: 1000000 / 148351): a day of ticks stays on the exact grid, where 64-bit
// products would have wrapped after some hours.
TEST(TickGrid, ExactRatesRunForADay) {
    struct Case { uint32_t milliseconds, parts; };
    const Case cases[] = {{1001000, 60000}, {1000000, 148351}, {4004000, 60000}};
    for (const Case& c : cases) {
        TickGrid g;
        g.Start(0, Frequency, c.milliseconds, c.parts);
        const auto exact = [&c](uint64_t n) {
            return static_cast<int64_t>(static_cast<unsigned __int128>(n) * Frequency * c.milliseconds / (1000ull * c.parts));
        };
        const uint64_t periods = 86'400ull * c.parts * 1000 / c.milliseconds;  // a day's worth
        int64_t last = 0;
        for (uint64_t n = 1; n <= periods; ++n) {
            const int64_t d = g.Next();
            ASSERT_EQ(d, exact(n)) << c.milliseconds << "/" << c.parts << " period " << n;
            ASSERT_GT(d, last);
            last = d;
            g.Advance(d);
        }
    }
}
