// tarnwick.exe: GDI+ runs for the whole program, around everything else.
#include <windows.h>

#include "app/Startup.h"
#include "forms/Gdiplus.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int code;
    {
        GdiplusSession gdiplus;
        code = StartTarnwick();
    }
    return code;
}
