// Whether other programs' windows hide the shown lens: what a tray click asks before it hides
// the lens or brings it to the front.
#pragma once
#include <windows.h>

// The lens window `lens`, of the program whose hidden application window is `application`.
bool LensCovered(HWND lens, HWND application);
