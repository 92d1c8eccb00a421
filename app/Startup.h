// The process entry: version check, single-instance guard, the lens window, the loop.
#pragma once
#include <string>

// Built from the scrambled tables at start-up and kept for the life of the process.
extern std::wstring MutexName1, MutexName2, AppTitle;

inline constexpr const wchar_t* MessageCaption = L"Tarnwick";

// Runs the program and returns its exit code, which is 0 on every path.
int StartTarnwick();
