// Whether anyone can see the lens: the display is on and the session is at the console or a
// remote desktop, unlocked. The window feeds it what the system says; while nobody can see, the
// refresh clock rests. No <windows.h>: the system's codes are repeated here.
#pragma once
#include <cstdint>

class Audience {
public:
    // WM_WTSSESSION_CHANGE's codes.
    static constexpr uint32_t ConsoleConnect = 1, ConsoleDisconnect = 2, RemoteConnect = 3, RemoteDisconnect = 4,
                              SessionLock = 7, SessionUnlock = 8;
    // The display's state as the power settings report it: 0 off, 1 on, 2 dimmed (still seen).
    static constexpr uint32_t DisplayOff = 0;

    // A session change; codes that say nothing of being seen (log on, log off, remote control)
    // change nothing.
    void SessionChanged(uint32_t code) {
        switch (code) {
        case SessionLock: FLocked = true; break;
        case SessionUnlock: FLocked = false; break;
        case ConsoleDisconnect:
        case RemoteDisconnect: FDisconnected = true; break;
        case ConsoleConnect:
        case RemoteConnect: FDisconnected = false; break;
        default: break;
        }
    }
    void DisplayChanged(uint32_t state) { FDisplayOff = state == DisplayOff; }

    bool Sees() const { return !FLocked && !FDisconnected && !FDisplayOff; }

private:
    bool FLocked = false, FDisconnected = false, FDisplayOff = false;
};
