// The Help window, large enough to read: how the lens is used (the mouse, the menu), the
// hotkeys one a line as bound now, following the keyboard, a guide (the wheel, the view modes,
// leaving the full screen, the menu from the keyboard, exiting), and OK. Frees itself when
// closed.
#pragma once
#include "core/Hotkeys.h"
#include "forms/Controls.h"
#include "forms/Form.h"

class THelpForm : public TForm {
public:
    THelpForm();

    TLabel TitleLabel, MenuLine, MoveLine, ResizeLine, ZoomLine, HideLine, HotkeysLine, FollowLine, GuideLines;
    TButton OkButton;

    // The lines that name hotkeys, as the hotkeys are bound now (made with the defaults).
    void SayHotkeys(const HotkeyBindings& bindings);
    // The text's height in pixels at a density: one and a half times the system's message
    // font, never below the design's 13 at 96 dots per inch; the title's a quarter larger.
    static int32_t TextPixels(int32_t ppi);

    void HandleCreate(TObject* Sender);
    void StartDrag(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    void HandleDestroy(TObject* Sender);
    void CloseOnOk(TObject* Sender);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // The lines and OK set in their fonts at a density, placed one below the other, each no
    // wider than the monitor allows (wrapped); the window fitted to them.
    void LayOut(int32_t ppi);
    int32_t FPpi = 96;
};

extern THelpForm* HelpForm;
