// The About window: the program's icon and name, the maker's icon and a link to its page, and
// a last line; glass when composition is on. It closes when another window is activated and
// frees itself when closed.
#pragma once
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Handles.h"

class TAboutForm : public TForm {
public:
    TAboutForm();
    ~TAboutForm() override;

    TLabel ProductLabel, MakerLabel, CopyrightLabel;
    // The maker's icon, at the size the system chooses for this density.
    IconHandle MakerIcon;

    void HandleCreate(TObject* Sender);
    void PaintIcons(TObject* Sender);
    void StartDrag(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    void HandleDestroy(TObject* Sender);
    void OpenMakersPage(TObject* Sender);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // The lines placed, sized and set in their fonts at a density; the window fitted to them.
    void LayOut(int32_t ppi);
    int32_t FPpi = 96;
};

extern TAboutForm* AboutForm;
// The lens's composition state when the About command ran: it decides the glass look.
extern bool AboutCompositionEnabled;

// Lets a window be dragged by any point of its client area.
void DragByClientArea(HWND window);
// A window laid out again at a new density (WM_DPICHANGED): given the rectangle the system
// suggests (the message's lParam), place and size, and painted again.
void TakeSuggestedRect(HWND window, LPARAM suggested);
// Scales a label's place, size and font from the design density of 96 to the screen's.
void ScaleLabel(TLabel& label, int32_t ppi);
