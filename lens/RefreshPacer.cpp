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
    FWindow = window;
    FWindows8 = windows8;
    ListenToDisplay();
    FSessionTries = 0;
    ListenToSessions();
}

void RefreshPacer::ListenToDisplay() {
    // XP x64 has no notification of the display's state. Windows 8 on: the display of this
    // session, whichever it is (the console's, or a remote desktop's while the host's monitor
    // sleeps; a remote session does not always say it is one); Vista and 7: the monitor's power.
    UnregisterDisplay();
    const GUID* setting = FWindows8 ? &SessionDisplayStatus : &MonitorPowerOn;
    if (System().RegisterPowerSettingNotification)
        FDisplayNotice.Reset(System().RegisterPowerSettingNotification(FWindow, setting, DEVICE_NOTIFY_WINDOW_HANDLE));
}

void RefreshPacer::ListenToSessions() {
    // The session: locked, unlocked, given up or taken back at the console or remotely. At
    // sign-in the terminal service may not be ready yet: asked again a while later.
    FSessionNotice = System().WTSRegisterSessionNotification &&
                     System().WTSRegisterSessionNotification(FWindow, NOTIFY_FOR_THIS_SESSION);
    if (!FSessionNotice && System().WTSRegisterSessionNotification && ++FSessionTries < SessionTriesMost)
        SetTimer(FWindow, SessionRetryTimerId, SessionRetryMilliseconds, nullptr);
}

bool RefreshPacer::ListenAgain(WPARAM timer) {
    if (timer != SessionRetryTimerId) return false;
    KillTimer(FWindow, SessionRetryTimerId);
    if (!FSessionNotice) ListenToSessions();
    return true;
}

void RefreshPacer::UnregisterDisplay() { FDisplayNotice.Reset(); }

void RefreshPacer::StopListening(HWND window) {
    UnregisterDisplay();
    KillTimer(window, SessionRetryTimerId);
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
    // Taken over at the console or from afar: the session's display is another one now, and
    // counts as on until the system reports its state.
    if ((code == Audience::RemoteConnect || code == Audience::ConsoleConnect) && FWindows8) FAudience.DisplayChanged(1);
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
