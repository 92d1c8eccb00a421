// Forms: placement, visibility, style, cursor and mouse events.
#include "forms/Form.h"

#include <windowsx.h>

#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "forms/Controls.h"
#include "forms/Screen.h"

// Gives one popup window an object face: the program fills handler slots, and WndProc turns the
// window's messages into calls of them. Position, size and visibility are read from the window at
// each call, while style, cursor, density and wheel remainder live in fields that later messages
// use. Children are held as plain pointers; notifications, drawing and colours meant for a child
// are matched to it by window handle. Messages that WndProc does not finish go on to
// DefaultHandler.
TForm::TForm(TOwnership ownership, TBorderStyle border) : FApplication(Application) {
    Application->Initialize();
    DWORD style = WS_POPUP | WS_CLIPCHILDREN, ex = 0;
    if (border == bsDialog) {
        style |= WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
        ex |= WS_EX_DLGMODALFRAME;
    }
    if (ownership == Free) ex |= WS_EX_TOOLWINDOW;
    // CS_OWNDC: the canvas keeps one DC for the window's whole life.
    CreateHandle(FormClassName, CS_OWNDC | CS_DBLCLKS, style, ex, ownership == Owned ? Application->Handle() : nullptr);
    FWindowDC = GetDC(FHandle);
    FCanvas.SetHandle(FWindowDC);
}

TForm::~TForm() {
    // Undoes the constructor in reverse: the canvas lets go of the DC, the DC is released, and
    // only then does its window go.
    FCanvas.SetHandle(nullptr);
    if (FWindowDC) ReleaseDC(FHandle, FWindowDC);
    DestroyHandle();
}

namespace {
RECT WindowRect(HWND h) {
    // Zeroed first, so a failed call reads as position 0 and size 0.
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}
}  // namespace

int32_t TForm::Left() const { return WindowRect(FHandle).left; }
int32_t TForm::Top() const { return WindowRect(FHandle).top; }
int32_t TForm::Width() const { RECT r = WindowRect(FHandle); return r.right - r.left; }
int32_t TForm::Height() const { RECT r = WindowRect(FHandle); return r.bottom - r.top; }
// This and the next three setters read the other three values back from the window, so each call
// is a move of its own; SetBounds changes all four in one.
void TForm::SetLeft(int32_t v) { SetBounds(v, Top(), Width(), Height()); }
void TForm::SetTop(int32_t v) { SetBounds(Left(), v, Width(), Height()); }
void TForm::SetWidth(int32_t v) { SetBounds(Left(), Top(), v, Height()); }
void TForm::SetHeight(int32_t v) { SetBounds(Left(), Top(), Width(), v); }

void TForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    (void)SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int32_t TForm::ClientWidth() const {
    RECT r{};
    GetClientRect(FHandle, &r);
    // A client rectangle starts at 0, 0, so its right edge is the width.
    return r.right;
}

int32_t TForm::ClientHeight() const {
    RECT r{};
    GetClientRect(FHandle, &r);
    return r.bottom;
}

void TForm::SetClientSize(int32_t width, int32_t height) {
    RECT r{0, 0, width, height};
    // Grows the rectangle outward by the frame the current styles give. With a frame of 3 on each
    // side and a caption of 25, a client area of 200 x 100 becomes -3, -28, 203, 103: a window of
    // 206 x 131.
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_EXSTYLE)));
    SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::CenterOnScreen() {
    // These metrics are the primary monitor's. A form 400 wide on a screen 1920 wide lands at 760;
    // one larger than the screen gets a negative position.
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2, Width(),
              Height());
}

bool TForm::Visible() const { return IsWindowVisible(FHandle) != FALSE; }

void TForm::Show() {
    // A form already visible does not run OnShow again.
    if (Visible()) return;
    // The handler runs first, so a picture can be in place before the window appears.
    OnShow(this);
    ShowWindow(FHandle, ActivateOnShow ? SW_SHOW : SW_SHOWNOACTIVATE);
}

void TForm::SetDefaultButton(TButton& button) {
    // Only the address is kept, for WndProc to use on focus and on Return, so the button must live
    // as long as the form handles messages.
    FDefaultButton = &button;
    button.MakeDefault();
}

void TForm::BringToFront() {
    // Shown directly and not through Show, so OnShow does not run and ActivateOnShow is not
    // consulted.
    if (!Visible()) ShowWindow(FHandle, SW_SHOW);
    // A stay-on-top form goes to the top of the topmost band, above a topmost lens.
    (void)SetWindowPos(FHandle, FFormStyle == fsStayOnTop ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    (void)SetForegroundWindow(FHandle);
}

namespace {
LPCWSTR CursorResource(TCursor c) {
    // Indexed by TCursor: the entries must stay in the enum's order, one for each value. The
    // default and the arrow share a shape.
    static const LPCWSTR ids[] = {IDC_ARROW, IDC_ARROW, IDC_HAND, IDC_SIZEALL, IDC_SIZENWSE, IDC_SIZENS, IDC_SIZEWE};
    return ids[c];
}
}  // namespace

void TForm::SetCursor(TCursor c) {
    FCursor = c;
    if (!FHandle) return;
    bool here = GetCapture() == FHandle;
    POINT p{};
    if (!here && GetCursorPos(&p)) {
        const HWND under = WindowFromPoint(p);
        // The pointer may be over a label or button, so the top-level window above it is compared.
        here = under && GetAncestor(under, GA_ROOT) == FHandle;
    }
    if (here) ::SetCursor(LoadCursorW(nullptr, CursorResource(c)));
}

void TForm::Hide() {
    if (!Visible()) return;
    ShowWindow(FHandle, SW_HIDE);
    OnHide(this);
}

void TForm::Close() {
    // The handler gets this by reference; left alone, or with no handler set, closing just hides
    // the form.
    TCloseAction action = caHide;
    OnClose(this, action);
    if (action == caNone) return;
    // For the main form any answer but caNone ends the application; it is neither hidden nor
    // released here.
    if (FApplication->MainForm() == this) {
        FApplication->Terminate();
        return;
    }
    Hide();
    // Freed once the current message is done with it.
    if (action == caFree) FApplication->Release(this);
}

void TForm::SetFormStyle(TFormStyle style) {
    // Remembered because BringToFront chooses the band by it.
    FFormStyle = style;
    (void)SetWindowPos(FHandle, style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::wstring TForm::Caption() const {
    // Holds 255 characters and the terminator; a longer caption comes back cut.
    wchar_t buf[256];
    int n = GetWindowTextW(FHandle, buf, 256);
    return std::wstring(buf, n > 0 ? n : 0);
}

void TForm::SetCaption(const std::wstring& text) { SetWindowTextW(FHandle, text.c_str()); }

namespace {
TShiftState ShiftFrom(WPARAM keys) {
    TShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (keys & MK_CONTROL) s |= ssCtrl;
    // Mouse messages carry no flag for Alt, so its key state is asked for; negative means held.
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    return s;
}
}  // namespace

void TForm::MouseButton(bool down, TMouseButton button, WPARAM wParam, LPARAM lParam) {
    // Read as signed values: during a capture the pointer can be left of or above the client area.
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (down) {
        // A drag keeps its events even when the pointer leaves the window.
        SetCapture(FHandle);
        OnMouseDown(this, button, ShiftFrom(wParam), x, y);
    } else {
        // On release wParam names the buttons still down, so the capture lasts until the last of
        // them is up.
        if (GetCapture() == FHandle && !(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        OnMouseUp(this, button, ShiftFrom(wParam), x, y);
    }
}

void TForm::MouseWheel(WPARAM wParam, LPARAM lParam) {
    // One event per notch; a fine wheel gathers its steps until a notch is full.
    FWheelAccumulator += GET_WHEEL_DELTA_WPARAM(wParam);
    // Wheel messages give screen coordinates, unlike the client coordinates of the other mouse
    // events.
    const TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const TShiftState shift = ShiftFrom(GET_KEYSTATE_WPARAM(wParam));
    // With a notch of 120, a sum of 300 gives two events and leaves 60 for the next message.
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        bool handled = false;
        if (FWheelAccumulator > 0) {
            // Taken off before the handler runs, so messages handled inside it cannot count the
            // same notch again.
            FWheelAccumulator -= WHEEL_DELTA;
            OnMouseWheelUp(this, shift, at, handled);
        } else {
            FWheelAccumulator += WHEEL_DELTA;
            OnMouseWheelDown(this, shift, at, handled);
        }
    }
}

LRESULT TForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CLOSE:
        Close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && FApplication) FApplication->FormActivated(this);
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // wParam is zero when the session's end was called off.
        if (wParam && FApplication) FApplication->EndSession(lParam);
        return 0;
    // CS_DBLCLKS turns the second press into a double-click message; treated as a press, it keeps
    // downs and ups paired.
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: MouseButton(true, mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: MouseButton(true, mbRight, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: MouseButton(true, mbMiddle, wParam, lParam); return 0;
    case WM_LBUTTONUP: MouseButton(false, mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONUP: MouseButton(false, mbRight, wParam, lParam); return 0;
    case WM_MBUTTONUP: MouseButton(false, mbMiddle, wParam, lParam); return 0;
    case WM_MOUSEMOVE:
        if (!FTrackingLeave) {
            // Asks for WM_MOUSELEAVE once the pointer has left the window.
            TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, FHandle, 0};
            FTrackingLeave = TrackMouseEvent(&tme) != FALSE;
        }
        OnMouseMove(this, ShiftFrom(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSELEAVE:
        // The request is used up by this message; the next move makes a new one.
        FTrackingLeave = false;
        OnMouseLeave(this);
        return 0;
    case WM_MOUSEWHEEL:
        MouseWheel(wParam, lParam);
        return 0;
    case WM_PAINT:
        if (OnPaint) {
            PAINTSTRUCT ps;
            BeginPaint(FHandle, &ps);
            OnPaint(this);
            EndPaint(FHandle, &ps);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // Moved to a monitor of another density: the controls scale with it and the window
        // takes the rectangle the system suggests.
        const int32_t to = LOWORD(wParam);
        // At the first change no density is stored yet, so the screen's stands for the one the
        // form was laid out in.
        if (FDensity <= 0) FDensity = Screen->PixelsPerInch();
        for (TControl* c : FChildren) c->ScaleDensity(FDensity, to);
        // The next change scales from here: 96 to 144 enlarges by 1.5, and 144 to 96 takes it
        // back.
        FDensity = to;
        const auto* r = reinterpret_cast<const RECT*>(lParam);
        if (r)
            (void)SetWindowPos(FHandle, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                               SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(FHandle, nullptr, TRUE);
        return 0;
    }
    case WM_COMMAND:
        // A control's notification carries its window in lParam; commands from the dialog keys
        // carry none and fall through to the Escape test.
        for (TControl* c : FChildren)
            if (c->Handle() == reinterpret_cast<HWND>(lParam)) {
                c->Command(HIWORD(wParam));
                return 0;
            }
        // Escape, as the dialog keys give it: no control of that number.
        if (DialogKeys && LOWORD(wParam) == IDCANCEL) Close();
        return 0;
    case DM_GETDEFID:
        if (DialogKeys && FDefaultButton)
            return MAKELRESULT(GetDlgCtrlID(FDefaultButton->Handle()), DC_HASDEFID);
        break;
    case WM_SETFOCUS:
        // The focus goes on to the default button, as a dialog box gives it.
        if (DialogKeys && FDefaultButton) {
            SetFocus(FDefaultButton->Handle());
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (TControl* c : FChildren)
            if (c->Handle() == item->hwndItem) {
                c->DrawItem(*item, Color);
                return TRUE;
            }
        break;
    }
    case WM_CTLCOLORSTATIC:
        for (TControl* c : FChildren)
            if (c->Handle() == reinterpret_cast<HWND>(lParam)) {
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, c->FontColor);
                SetBkColor(dc, Color);
                // Made once and kept by the form, which frees it, so Color should be set before
                // the first drawing.
                if (!FBackground) FBackground.Reset(CreateSolidBrush(Color));
                return reinterpret_cast<LRESULT>(FBackground.Get());
            }
        break;
    case WM_ERASEBKGND: {
        if (!FBackground) FBackground.Reset(CreateSolidBrush(Color));
        RECT r;
        GetClientRect(FHandle, &r);
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, FBackground.Get());
        // Nonzero reports the background as erased.
        return 1;
    }
    case WM_SETCURSOR:
        for (TControl* c : FChildren)
            if (c->Handle() == reinterpret_cast<HWND>(wParam) && c->Cursor == crHandPoint) {
                ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        // Over the caption or frame the default handling picks the cursor.
        if (LOWORD(lParam) == HTCLIENT) {
            ::SetCursor(LoadCursorW(nullptr, CursorResource(FCursor)));
            return TRUE;
        }
        break;
    }
    return DefaultHandler(msg, wParam, lParam);
}
