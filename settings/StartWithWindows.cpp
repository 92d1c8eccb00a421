// The Run value: "Tarnwick" = the exe's path in quotes.
#include "settings/StartWithWindows.h"

#include <string>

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
}  // namespace

bool StartsWithWindows() {
    TRegistry run;
    std::wstring command;
    if (!run.OpenKey(RunKeyPath, false) || !run.ReadString(RunValueName, command)) return false;
    if (command.size() >= 2 && command.front() == L'"' && command.back() == L'"') command = command.substr(1, command.size() - 2);
    return lstrcmpiW(command.c_str(), ExePath().c_str()) == 0;
}

bool ToggleStartWithWindows() {
    TRegistry run;
    if (run.OpenKey(RunKeyPath, true)) {
        if (StartsWithWindows())
            (void)run.DeleteValue(RunValueName);
        else
            (void)run.WriteString(RunValueName, L"\"" + ExePath() + L"\"");
    }
    return StartsWithWindows();
}
