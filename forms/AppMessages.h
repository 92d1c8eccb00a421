// Every private window message, timer id and window class name of the program.
#pragma once
#include <windows.h>

inline constexpr UINT WM_TRAYICON = WM_APP + 1;     // the tray icon's callback message
inline constexpr UINT WM_RELEASEFORM = WM_APP + 2;  // frees a closed form (lParam) later
inline constexpr UINT WM_CLOCKTICK = WM_APP + 3;    // a tick of the exact clock (wParam: its settings' number)
inline constexpr UINT WM_SHOWLENS = WM_APP + 4;     // from a second start: show the lens if it is hidden
inline constexpr UINT WM_FULLSCREENREFUSED = WM_APP + 5;  // the system refused its full-screen magnifier
inline constexpr UINT WM_APPBARNOTICE = WM_APP + 6;  // the shell's notices to the docked bar (wParam: ABN_...)

inline constexpr UINT_PTR TimerId = 1;  // each timer has its own window, so one id serves all
inline constexpr UINT_PTR TrayRetryTimerId = 2;  // the tray icon's window: try to add the icon again
inline constexpr UINT TrayRetryMilliseconds = 1000;

inline constexpr const wchar_t* ApplicationClassName = L"TwApplication";
inline constexpr const wchar_t* FormClassName = L"TwForm";
inline constexpr const wchar_t* TimerClassName = L"TwTimer";
inline constexpr const wchar_t* TrayClassName = L"TwTrayIcon";
