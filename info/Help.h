// The Help window: six lines on how the lens is used, and OK. Frees itself when closed.
#pragma once
#include "forms/Controls.h"
#include "forms/Form.h"

class THelpForm : public TForm {
public:
    THelpForm();

    TLabel Label1, Label2, Label3, Label4, Label5, Label6;
    TButton Button1;

    void FormCreate(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void Button1Click(TObject* Sender);
};

extern THelpForm* HelpForm;
