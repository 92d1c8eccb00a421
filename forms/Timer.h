// A periodic timer: ticks while Enabled, with an Interval above 0 and a handler in OnTimer.
#pragma once
#include "forms/Window.h"

class TTimer : public TWindowObject {
public:
    TTimer();
    ~TTimer() override;

    UINT Interval() const { return FInterval; }
    void SetInterval(UINT ms);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent handler);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Update();  // restarts the system timer with the current settings

    UINT FInterval = 1000;
    bool FEnabled = true;
    TNotifyEvent FOnTimer;
};
