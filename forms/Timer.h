// A periodic timer: ticks while Enabled, with a period above 0 and a handler in OnTimer.
// The period is an exact fraction of a millisecond (SetPeriod(1000, 144): every refresh of a
// 144 Hz display), kept without drift by a clock thread on a waitable timer; the ticks arrive
// as messages to the timer's own window, so every message loop delivers them, the menu's and
// the dialogs' too, and at most one waits in the queue at a time.
#pragma once
#include <cstdint>
#include <memory>

#include "forms/Window.h"

class ClockThread;

class TTimer : public TWindowObject {
public:
    TTimer();
    ~TTimer() override;

    // The period in whole milliseconds, rounded down.
    UINT Interval() const { return FParts == 0 ? 0 : FMilliseconds / FParts; }
    void SetInterval(UINT ms) { SetPeriod(ms, 1); }
    // A period of milliseconds / parts ms.
    void SetPeriod(uint32_t milliseconds, uint32_t parts);
    uint32_t PeriodMilliseconds() const { return FMilliseconds; }
    uint32_t PeriodParts() const { return FParts; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent handler);
    // Whether the ticks come from the exact clock (a waitable timer on a thread of its own)
    // rather than the window timer that stands in where no such clock can be made.
    bool Exact() const { return FClock != nullptr; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Update();  // restarts the clock with the current settings; queued ticks are dropped

    uint32_t FMilliseconds = 1000, FParts = 1;
    bool FEnabled = true;
    TNotifyEvent FOnTimer;
    std::unique_ptr<ClockThread> FClock;
    uint32_t FGeneration = 0;  // ticks of older settings carry an older number
};
