#include <gtest/gtest.h>

#include <vector>

#include "core/Audience.h"

namespace {
struct Event {
    bool session;  // a session change (else a display state)
    uint32_t code;
};
}  // namespace

// Nobody sees the lens while the session is locked or away or the display is off; each reason
// ends on its own, and one that ends does not end another.
TEST(Audience, TheLensIsSeenOnlyWhenNoReasonHidesIt) {
    using A = Audience;
    struct Row {
        const char* what;
        std::vector<Event> events;
        bool sees;
    };
    const Row rows[] = {
        {"at the start", {}, true},
        {"locked", {{true, A::SessionLock}}, false},
        {"locked, unlocked", {{true, A::SessionLock}, {true, A::SessionUnlock}}, true},
        {"display off", {{false, 0}}, false},
        {"display off, on", {{false, 0}, {false, 1}}, true},
        {"dimmed is still seen", {{false, 2}}, true},
        {"remote desktop gone", {{true, A::RemoteDisconnect}}, false},
        {"console given up, back", {{true, A::ConsoleDisconnect}, {true, A::ConsoleConnect}}, true},
        {"locked, display off, display on: still locked",
         {{true, A::SessionLock}, {false, 0}, {false, 1}},
         false},
        {"away and locked, back: still locked until unlocked",
         {{true, A::SessionLock}, {true, A::RemoteDisconnect}, {true, A::RemoteConnect}},
         false},
        {"then unlocked", {{true, A::SessionLock}, {true, A::RemoteDisconnect}, {true, A::RemoteConnect},
                           {true, A::SessionUnlock}}, true},
        {"log on and off say nothing", {{true, 5}, {true, 6}, {true, 9}}, true},
    };
    for (const Row& r : rows) {
        Audience a;
        for (const Event& e : r.events) {
            if (e.session)
                a.SessionChanged(e.code);
            else
                a.DisplayChanged(e.code);
        }
        EXPECT_EQ(a.Sees(), r.sees) << r.what;
    }
}
