// The refresh clock's pace and its audience.
#include "lens/RefreshPacer.h"

#include <wtsapi32.h>

#include "forms/DisplayState.h"
#include "forms/SystemEntries.h"

void RefreshPacer::Pace(const RefreshRate& rate, int32_t ratio) {
    // The rate as the exact fraction the system gives (59.94 Hz is not 59).
    const ClockPeriod period = RefreshClockPeriod(rate, ratio);
    FClock.SetPeriod(period.Milliseconds, period.Parts);
}

void RefreshPacer::Run(bool on) {
    FWanted = on;
    FClock.SetEnabled(on && FAudience.Sees());
}

void RefreshPacer::Listen(HWND window, bool windows8) {
    // XP x64 has neither notification.
    using RegisterPower = HANDLE(WINAPI*)(HANDLE, const GUID*, DWORD);
    RegisterPower registerPower = nullptr;
    Resolve(GetModuleHandleW(L"user32.dll"), "RegisterPowerSettingNotification", registerPower);
    if (registerPower)
        FDisplayNotice = registerPower(window, windows8 ? &ConsoleDisplayState : &MonitorPowerOn, DEVICE_NOTIFY_WINDOW_HANDLE);
    // The session: locked, unlocked, given up or taken back at the console or remotely.
    using RegisterSession = BOOL(WINAPI*)(HWND, DWORD);
    RegisterSession registerSession = nullptr;
    Resolve(SystemLibrary(L"wtsapi32.dll"), "WTSRegisterSessionNotification", registerSession);
    FSessionNotice = registerSession && registerSession(window, NOTIFY_FOR_THIS_SESSION);
}

void RefreshPacer::StopListening(HWND window) {
    if (FDisplayNotice) {
        using UnregisterPower = BOOL(WINAPI*)(HANDLE);
        UnregisterPower unregisterPower = nullptr;
        Resolve(GetModuleHandleW(L"user32.dll"), "UnregisterPowerSettingNotification", unregisterPower);
        if (unregisterPower) (void)unregisterPower(FDisplayNotice);
        FDisplayNotice = nullptr;
    }
    if (FSessionNotice) {
        using UnregisterSession = BOOL(WINAPI*)(HWND);
        UnregisterSession unregisterSession = nullptr;
        Resolve(SystemLibrary(L"wtsapi32.dll"), "WTSUnRegisterSessionNotification", unregisterSession);
        if (unregisterSession) (void)unregisterSession(window);
        FSessionNotice = false;
    }
}

bool RefreshPacer::DisplayStateChanged(uint32_t state) {
    const bool saw = FAudience.Sees();
    FAudience.DisplayChanged(state);
    return SeenAgain(saw);
}

bool RefreshPacer::SessionChanged(uint32_t code) {
    const bool saw = FAudience.Sees();
    FAudience.SessionChanged(code);
    return SeenAgain(saw);
}

bool RefreshPacer::SeenAgain(bool sawBefore) {
    const bool sees = FAudience.Sees();
    if (sees == sawBefore) return false;
    if (!sees) {
        FClock.SetEnabled(false);
        return false;
    }
    return FWanted;
}
