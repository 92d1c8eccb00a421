// Timers on message-only windows of their own.
#include "forms/Timer.h"

#include "forms/AppMessages.h"

TTimer::TTimer() { CreateHandle(TimerClassName, 0, 0, 0, HWND_MESSAGE); }

TTimer::~TTimer() {
    if (FHandle) KillTimer(FHandle, TimerId);
}

void TTimer::SetInterval(UINT ms) {
    if (ms == FInterval) return;
    FInterval = ms;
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
    KillTimer(FHandle, TimerId);
    // A tick already queued for the old settings must not arrive after the change.
    MSG stale;
    while (PeekMessageW(&stale, FHandle, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
    if (FEnabled && FInterval > 0 && FOnTimer) SetTimer(FHandle, TimerId, FInterval, nullptr);
}

LRESULT TTimer::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER && wParam == TimerId) {
        if (FEnabled) FOnTimer(this);
        return 0;
    }
    return DefaultHandler(msg, wParam, lParam);
}
