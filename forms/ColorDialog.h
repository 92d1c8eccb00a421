// The system's colour dialog. Color is the colour it opens with and, once the user confirmed
// one, the colour chosen; the custom colours the user mixed are kept for the program's run.
#pragma once
#include <windows.h>

class TColorDialog {
public:
    COLORREF Color = 0;
    // Shows the dialog modally over the owner; true when the user confirmed a colour.
    bool Execute(HWND owner);
    // The dialog's window while it is open, else null.
    HWND Window() const { return FWindow; }
    // Ends the open dialog as its Cancel button does (once its loop takes the message).
    void Cancel() const;

private:
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    COLORREF FCustomColors[16] = {};
    HWND FWindow = nullptr;
};
