// The colour dialog.
#include "forms/ColorDialog.h"

#include <commdlg.h>

// Runs the system dialog modally and records its window through a hook, so that Cancel can reach
// it while Execute is still waiting.
UINT_PTR CALLBACK TColorDialog::Hook(HWND dialog, UINT msg, WPARAM, LPARAM lParam) {
    // Only learns the dialog's window; everything else is the dialog's own, the first focus too.
    if (msg != WM_INITDIALOG) return 0;
    const auto* cc = reinterpret_cast<const CHOOSECOLORW*>(lParam);
    // The dialog passes back the structure Execute filled, whose lCustData holds the object; a
    // static callback has no other way to it.
    reinterpret_cast<TColorDialog*>(cc->lCustData)->FWindow = dialog;
    return TRUE;
}

bool TColorDialog::Execute(HWND owner) {
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    cc.rgbResult = Color;
    cc.lpCustColors = FCustomColors;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    cc.lCustData = reinterpret_cast<LPARAM>(this);
    cc.lpfnHook = Hook;
    const bool confirmed = ChooseColorW(&cc) != FALSE;
    // Cleared on both outcomes, so Cancel does nothing once the dialog has gone.
    FWindow = nullptr;
    if (!confirmed) return false;
    Color = cc.rgbResult;
    return true;
}

void TColorDialog::Cancel() const {
    if (FWindow)
        PostMessageW(FWindow, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(FWindow, IDCANCEL)));
}
