// tarnwick.exe: the process's entry.
#include <windows.h>

#include "app/Startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return StartTarnwick(); }
