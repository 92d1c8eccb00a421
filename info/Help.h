// The Help window: eight lines on how the lens is used (the mouse, the menu, the hotkeys and
// following the keyboard), and OK. Frees itself when closed.
#pragma once
#include "core/Hotkeys.h"
#include "forms/Controls.h"
#include "forms/Form.h"

class THelpForm : public TForm {
public:
    THelpForm();

    TLabel TitleLabel, MenuLine, MoveLine, ResizeLine, ZoomLine, HideLine, HotkeysLine, FollowLine;
    TButton OkButton;

    // The hotkey lines as the hotkeys are bound now (made with the defaults).
    void SayHotkeys(const HotkeyBindings& bindings);

    void HandleCreate(TObject* Sender);
    void StartDrag(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    void HandleDestroy(TObject* Sender);
    void CloseOnOk(TObject* Sender);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // The lines and OK placed and set in their fonts at a density; the window fitted to them.
    void LayOut(int32_t ppi);
    void FitWidth();
    int32_t FPpi = 96;
};

extern THelpForm* HelpForm;
