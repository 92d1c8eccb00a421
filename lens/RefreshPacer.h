// The refresh pacer: the clock that ticks every ratio-th refresh of the monitor that shows the
// lens, and who can see the lens (the display's power state, the session's changes). While
// nobody can see, the clock rests; it keeps what was asked for the moment the lens is seen
// again.
#pragma once
#include <windows.h>

#include "core/Audience.h"
#include "core/RefreshRate.h"
#include "forms/SystemEntries.h"
#include "forms/Timer.h"

class RefreshPacer {
public:
    RefreshPacer() = default;
    ~RefreshPacer() = default;
    RefreshPacer(const RefreshPacer&) = delete;
    RefreshPacer& operator=(const RefreshPacer&) = delete;

    TTimer& Clock() { return FClock; }
    const TTimer& Clock() const { return FClock; }
    // Every ratio-th refresh of a monitor of that rate, exactly: 1000 x ratio / rate ms.
    void Pace(const RefreshRate& rate, int32_t ratio);
    // The clock runs where asked and someone can see the lens.
    void Run(bool on);

    // Asks the system to tell the window of the display's state (Windows 8 and later: the
    // session's own display, at the console or remote; Vista and 7: the monitor's power) and of
    // the session's changes (asked again a while later where the system refuses at sign-in).
    void Listen(HWND window, bool windows8);
    void StopListening(HWND window);
    // The window's timer to ask for the session's changes again; false for another timer.
    bool ListenAgain(WPARAM timer);
    // What the system told; true where the lens is seen again and the clock was asked for:
    // the caller shows a whole picture at once and paces the clock afresh (it runs again).
    bool DisplayStateChanged(uint32_t state);
    bool SessionChanged(uint32_t code);

    static constexpr UINT_PTR SessionRetryTimerId = 0x7A02;
    static constexpr UINT SessionRetryMilliseconds = 1000;
    static constexpr int SessionTriesMost = 120;  // two minutes of a slow sign-in

private:
    bool SeenAgain(bool sawBefore);
    void ListenToDisplay();
    void ListenToSessions();
    void UnregisterDisplay();

    TTimer FClock;
    bool FWanted = false;  // the clock would run if someone could see the lens
    Audience FAudience;
    PowerNotice FDisplayNotice;  // the display-state registration
    bool FSessionNotice = false;
    int FSessionTries = 0;
    HWND FWindow = nullptr;
    bool FWindows8 = false;
};
