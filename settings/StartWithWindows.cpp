// The Run value: "Tarnwick" = the exe's path in quotes.
#include "settings/StartWithWindows.h"

#include <string>
#include <vector>

#include "forms/Registry.h"

namespace {
constexpr const wchar_t* RunKeyPath = L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* RunValueName = L"Tarnwick";

std::wstring ExePath() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(n);
    return path;
}

// Where Task Manager and Settings (Windows 8 on) keep a start-up entry switched off: a binary
// value of the same name whose first byte is odd.
constexpr const wchar_t* ApprovedKeyPath =
    L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// Whether the user switched the entry off outside the program.
bool SwitchedOffElsewhere() {
    TRegistry approved;
    std::vector<uint8_t> state;
    return approved.OpenKey(ApprovedKeyPath, false) && approved.ReadBinary(RunValueName, state) && !state.empty() &&
           (state[0] & 1) != 0;
}

// Whether the Run value names this exe.
bool RunValueIsOurs() {
    TRegistry run;
    std::wstring command;
    if (!run.OpenKey(RunKeyPath, false) || !run.ReadString(RunValueName, command)) return false;
    if (command.size() >= 2 && command.front() == L'"' && command.back() == L'"') command = command.substr(1, command.size() - 2);
    return lstrcmpiW(command.c_str(), ExePath().c_str()) == 0;
}
}  // namespace

bool StartsWithWindows() { return RunValueIsOurs() && !SwitchedOffElsewhere(); }

bool ToggleStartWithWindows() {
    TRegistry run;
    if (run.OpenKey(RunKeyPath, true)) {
        if (StartsWithWindows()) {
            (void)run.DeleteValue(RunValueName);
        } else {
            (void)run.WriteString(RunValueName, L"\"" + ExePath() + L"\"");
            // Switched off in Task Manager or Settings: on again, as they mark it (an even
            // first byte; the time of the change they keep beside it is left at zero).
            TRegistry approved;
            if (SwitchedOffElsewhere() && approved.OpenKey(ApprovedKeyPath, false))
                (void)approved.WriteBinary(RunValueName, std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        }
    }
    return StartsWithWindows();
}
