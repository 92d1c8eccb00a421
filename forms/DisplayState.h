// The display's power state as WM_POWERBROADCAST reports it: the two power settings that carry
// it (winnt.h's GUIDs, without the library that defines them) and the notice's payload.
#pragma once
#include <windows.h>

#include <cstring>

// Windows 8 and later: the console's display (heard, not asked for). Vista and 7: the monitor's
// power.
constexpr GUID ConsoleDisplayState{0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID MonitorPowerOn{0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};
// Windows 8 and later, in every session (the console's or a remote desktop's): its display.
constexpr GUID SessionDisplayStatus{0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};

// The display's state (0 off, 1 on, 2 dimmed) in a PBT_POWERSETTINGCHANGE notice; false where
// the notice is about another setting.
inline bool DisplayStateIn(const POWERBROADCAST_SETTING& setting, DWORD& state) {
    if (!IsEqualGUID(setting.PowerSetting, ConsoleDisplayState) && !IsEqualGUID(setting.PowerSetting, MonitorPowerOn) &&
        !IsEqualGUID(setting.PowerSetting, SessionDisplayStatus))
        return false;
    if (setting.DataLength < sizeof(DWORD)) return false;
    std::memcpy(&state, setting.Data, sizeof state);
    return true;
}

// A notice as the system sends it, for whoever plays the system's part.
class DisplayStateNotice {
public:
    explicit DisplayStateNotice(DWORD state, const GUID& about = ConsoleDisplayState) {
        auto* setting = reinterpret_cast<POWERBROADCAST_SETTING*>(FBuffer);
        setting->PowerSetting = about;
        setting->DataLength = sizeof state;
        std::memcpy(setting->Data, &state, sizeof state);
    }
    LPARAM Param() { return reinterpret_cast<LPARAM>(FBuffer); }

private:
    alignas(8) BYTE FBuffer[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)]{};
};
