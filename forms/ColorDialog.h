// The system's colour dialog. Color is the colour last confirmed in it (black at first) and
// the one it opens with.
#pragma once
#include <windows.h>

class TColorDialog {
public:
    COLORREF Color = 0;
    // Shows the dialog modally over the owner; true when the user confirmed a colour.
    bool Execute(HWND owner);

private:
    COLORREF FCustomColors[16] = {};
};
