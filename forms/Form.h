// A form: a borderless popup window with its position, visibility, style, cursor, canvas and
// the handler slots the program fills in. Neither kind of form has a taskbar button: an owned
// form belongs to the hidden application window; a free form is a tool window. A free form
// can leave the stay-on-top band again, which an owned one cannot everywhere (Wine keeps
// owned windows topmost once they were).
#pragma once
#include <string>
#include <vector>

#include "forms/Canvas.h"
#include "forms/Window.h"

enum TFormStyle { fsNormal, fsStayOnTop };
enum TCursor { crDefault, crArrow, crHandPoint, crSizeAll, crSizeNWSE, crSizeNS, crSizeWE };

class TApplication;

class TForm : public TWindowObject {
public:
    enum TOwnership { Owned, Free };
    enum TBorderStyle { bsNone, bsDialog };
    explicit TForm(TOwnership ownership = Owned, TBorderStyle border = bsNone);
    ~TForm() override;

    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void SetLeft(int32_t v);
    void SetTop(int32_t v);
    void SetWidth(int32_t v);
    void SetHeight(int32_t v);
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;
    void SetClientSize(int32_t width, int32_t height);
    void CenterOnScreen();
    // Whether showing the form makes it the active window (a dialog) or not (a lens that must
    // not take the keyboard from the program the user works in).
    bool ActivateOnShow = true;
    // The background colour of the client area (and of labels on it).
    COLORREF Color = GetSysColor(COLOR_WINDOW);

    bool Visible() const;
    void SetVisible(bool v) { v ? Show() : Hide(); }
    void Show();   // runs OnShow, then shows the window
    void Hide();   // hides the window, then runs OnHide
    void Close();  // asks OnClose; the main form's close ends the application
    // Shows the form above its band and makes it the active window.
    void BringToFront();

    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TCursor Cursor() const { return FCursor; }
    // Shown at once where the pointer is over the form or the mouse is captured by it:
    // WM_SETCURSOR does not come during a capture.
    void SetCursor(TCursor c);
    std::wstring Caption() const;
    void SetCaption(const std::wstring& text);

    // Draws on the window itself.
    TCanvas& Canvas() { return FCanvas; }

    // Handler slots; a null slot does nothing.
    TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnPaint;
    TCloseEvent OnClose;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;
    TMouseWheelUpDownEvent OnMouseWheelUp, OnMouseWheelDown;
    // The Windows session ends: run on the main form only, whichever of the program's windows
    // hears of it (each may). The system may end the process as soon as it returns.
    TNotifyEvent OnEndSession;

    // Keys as in a dialog box: Return presses the default button, Escape closes the form, Tab
    // moves the keyboard focus among the buttons and shows it. Off for a form that must never
    // take keys from the program the user works in.
    bool DialogKeys = false;
    // The button that Return presses; it has the keyboard focus when the form gets it.
    void SetDefaultButton(class TButton& button);

    // Children (labels, buttons) register here to get their commands and colours.
    void AddChild(class TControl* c) { FChildren.push_back(c); }

    // Run by the application around the form's life.
    void DoCreate() { OnCreate(this); }
    void DoDestroy() { OnDestroy(this); }

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void MouseButton(bool down, TMouseButton button, WPARAM wParam, LPARAM lParam);
    void MouseWheel(WPARAM wParam, LPARAM lParam);

    friend class TApplication;
    std::vector<class TControl*> FChildren;
    class TButton* FDefaultButton = nullptr;
    int32_t FDensity = 0;  // the dots per inch the form is laid out for
    GdiObject<HBRUSH> FBackground;
    TApplication* FApplication;  // the application that created the form
    TFormStyle FFormStyle = fsNormal;
    TCursor FCursor = crDefault;
    TCanvas FCanvas;
    HDC FWindowDC = nullptr;  // the class's own DC, valid for the window's life
    int FWheelAccumulator = 0;
    bool FTrackingLeave = false;
};
