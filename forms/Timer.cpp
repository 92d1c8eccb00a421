// Timers on message-only windows of their own, paced by a clock thread.
#include "forms/Timer.h"

#include <timeapi.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "core/TickGrid.h"
#include "forms/AppMessages.h"
#include "forms/Handles.h"
#include "forms/SystemEntries.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {
int64_t CounterNow() {
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return c.QuadPart;
}

// A high-resolution waitable timer where the system has one (Windows 10 1803 on); elsewhere a
// plain one, which the clock pairs with a 1 ms system timer resolution while it ticks.
HANDLE CreateClockTimer(bool& highResolution) {
    if (const auto createEx = System().CreateWaitableTimerExW) {
        HANDLE t = createEx(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (t) {
            highResolution = true;
            return t;
        }
    }
    highResolution = false;
    return CreateWaitableTimerW(nullptr, FALSE, nullptr);
}
}  // namespace

// The thread that waits for each deadline and posts the tick. It reads the settings under a
// lock; the one tick in flight is marked by its settings' number, which the window clears once
// that tick was handled, so a handler slower than the period gets the next deadline after it,
// not a queue of old ticks.
class ClockThread {
public:
    explicit ClockThread(HWND target) : FTarget(target) {
        FWake.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
        FTimer.Reset(CreateClockTimer(FHighResolution));
        if (!FWake || !FTimer) return;
        QueryPerformanceFrequency(&FFrequency);
        try {
            FThread = std::thread([this] { Run(); });
        } catch (...) {
        }
    }
    ~ClockThread() {
        if (FThread.joinable()) {
            {
                std::lock_guard<std::mutex> hold(FLock);
                FQuit = true;
            }
            SetEvent(FWake.Get());
            FThread.join();
        }
    }
    ClockThread(const ClockThread&) = delete;
    ClockThread& operator=(const ClockThread&) = delete;

    bool Works() const { return FThread.joinable(); }

    // What the thread runs by: whether it ticks, the period (milliseconds / parts) and the
    // number of these settings, which each tick carries.
    struct Settings {
        bool Running = false;
        uint32_t Milliseconds = 1000, Parts = 1, Generation = 0;
    };
    void Set(const Settings& settings) {
        {
            std::lock_guard<std::mutex> hold(FLock);
            FSettings = settings;
        }
        FInFlight = NoneInFlight;
        SetEvent(FWake.Get());
    }
    // The tick of that settings' number was handled: it was the one in flight, unless the
    // settings changed since and a fresh one is.
    void TickHandled(uint32_t generation) {
        int64_t handled = generation;
        FInFlight.compare_exchange_strong(handled, NoneInFlight);
    }

private:
    void Run() {
        TickGrid grid;
        uint32_t armedGeneration = 0;
        bool armed = false, resolutionRaised = false;
        for (;;) {
            Settings now;
            bool quit;
            {
                std::lock_guard<std::mutex> hold(FLock);
                now = FSettings;
                quit = FQuit;
            }
            if (quit || !now.Running) {
                armed = false;
                if (resolutionRaised) System().TimeEndPeriod(1);
                resolutionRaised = false;
                if (quit) return;
                WaitForSingleObject(FWake.Get(), INFINITE);
                continue;
            }
            if (!FHighResolution && !resolutionRaised) resolutionRaised = System().TimeBeginPeriod(1) == TIMERR_NOERROR;
            if (!armed || now.Generation != armedGeneration) {
                grid.Start(CounterNow(), FFrequency.QuadPart, now.Milliseconds, now.Parts);
                armedGeneration = now.Generation;
                armed = true;
            }
            const int64_t wait = grid.Next() - CounterNow();
            // Relative due time in 100 ns units (negative); at least one unit.
            LARGE_INTEGER due;
            due.QuadPart = -(wait > 0 ? std::max<int64_t>(1, wait * 10000000 / FFrequency.QuadPart) : 1);
            if (!SetWaitableTimer(FTimer.Get(), &due, 0, nullptr, nullptr, FALSE)) {
                WaitForSingleObject(FWake.Get(), static_cast<DWORD>(std::max<int64_t>(1, wait * 1000 / FFrequency.QuadPart)));
            } else {
                HANDLE both[2] = {FWake.Get(), FTimer.Get()};
                if (WaitForMultipleObjects(2, both, FALSE, INFINITE) == WAIT_OBJECT_0) continue;
            }
            const int64_t at = CounterNow();
            if (at < grid.Next()) continue;  // woken a little early: wait out the rest
            // A tick the queue did not take (a full queue) is not waited for.
            int64_t none = NoneInFlight;
            if (FInFlight.compare_exchange_strong(none, now.Generation) &&
                !PostMessageW(FTarget, WM_CLOCKTICK, now.Generation, 0))
                FInFlight = NoneInFlight;
            grid.Advance(at);
        }
    }

    HWND FTarget;
    KernelHandle FWake, FTimer;
    bool FHighResolution = false;
    LARGE_INTEGER FFrequency{};
    std::thread FThread;
    std::mutex FLock;
    Settings FSettings;
    bool FQuit = false;
    // The settings' number of the tick posted and not yet handled, or none.
    static constexpr int64_t NoneInFlight = -1;
    std::atomic<int64_t> FInFlight{NoneInFlight};
};

TTimer::TTimer() {
    CreateHandle(TimerClassName, 0, 0, 0, HWND_MESSAGE);
    auto clock = std::make_unique<ClockThread>(FHandle);
    // Where no clock thread can be made, the window timer stands in (whole milliseconds,
    // 10 ms at the least).
    if (clock->Works()) FClock = std::move(clock);
}

TTimer::~TTimer() {
    FClock.reset();
    if (FHandle) KillTimer(FHandle, TimerId);
}

void TTimer::SetPeriod(uint32_t milliseconds, uint32_t parts) {
    if (parts == 0) parts = 1;
    if (milliseconds == FMilliseconds && parts == FParts) return;
    FMilliseconds = milliseconds;
    FParts = parts;
    Update();
}

void TTimer::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = handler;
    Update();
}

void TTimer::Update() {
    ++FGeneration;
    const bool running = FEnabled && FMilliseconds > 0 && FOnTimer;
    KillTimer(FHandle, TimerId);
    // A tick already queued for the old settings carries the old number and is dropped when it
    // arrives. The queue is not drained here: any PeekMessage runs the messages other threads
    // sent meanwhile (display, composition, session end), which would run them in the middle
    // of whatever change of the lens paces the clock.
    if (FClock) {
        FClock->Set({running, FMilliseconds, FParts, FGeneration});
    } else if (running) {
        SetTimer(FHandle, TimerId, std::max<UINT>(1, Interval()), nullptr);
    }
}

LRESULT TTimer::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLOCKTICK) {
        // The handler may change the settings or free nothing of ours; the flag is cleared
        // after it, so the clock posts the next tick for a deadline after this one.
        // A tick of older settings runs nothing; it may still be the one in flight (posted just
        // as the settings changed), which the clock waits for.
        if (FEnabled && static_cast<uint32_t>(wParam) == FGeneration && FOnTimer) FOnTimer(this);
        if (FClock) FClock->TickHandled(static_cast<uint32_t>(wParam));
        return 0;
    }
    if (msg == WM_TIMER && wParam == TimerId) {
        if (FEnabled) FOnTimer(this);
        return 0;
    }
    return DefaultHandler(msg, wParam, lParam);
}
