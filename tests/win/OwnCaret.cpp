// own_caret.exe X Y MS: a program that draws its own text caret, as browsers, editors and
// terminals do: no system caret, but the caret announced to accessibility (shown, then moved
// once after half a second) and handed out as an accessible object with its place on the
// screen. Its window (class TwOwnCaret, 600 x 60 at X, Y) stays for MS milliseconds. The caret
// is 2 x 20 pixels at (20, 10) of the window, then at (400, 10).
#include <windows.h>

#include <oleacc.h>

#include <cwchar>

#include "tests/win/AccessibleStub.h"

namespace {
RECT Caret{20, 10, 22, 30};
HWND Window = nullptr;

// The caret as an accessible object: its place on the screen and its role; nothing more.
class CaretObject final : public AccessibleStub {
public:
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT* role) override {
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CARET;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* l, long* t, long* w, long* h, VARIANT) override {
        POINT p{Caret.left, Caret.top};
        ClientToScreen(Window, &p);
        *l = p.x;
        *t = p.y;
        *w = Caret.right - Caret.left;
        *h = Caret.bottom - Caret.top;
        return S_OK;
    }
} TheCaret;

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETOBJECT:
        // Wine hands wParam as 0xffffffff; the object id is compared as a DWORD.
        if (static_cast<DWORD>(lp) == static_cast<DWORD>(OBJID_CARET))
            return LresultFromObject(__uuidof(IAccessible), wp, &TheCaret);
        break;
    case WM_TIMER:
        KillTimer(w, 1);
        InvalidateRect(w, &Caret, TRUE);
        Caret = RECT{400, 10, 402, 30};
        InvalidateRect(w, &Caret, TRUE);
        NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, w, OBJID_CARET, CHILDID_SELF);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        FillRect(dc, &Caret, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(w, &ps);
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(w, msg, wp, lp);
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int x = argc > 1 ? _wtoi(argv[1]) : 100, y = argc > 2 ? _wtoi(argv[2]) : 100;
    const DWORD ms = argc > 3 ? static_cast<DWORD>(_wtoi(argv[3])) : 10000;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = L"TwOwnCaret";
    RegisterClassW(&wc);
    Window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"TwOwnCaret", L"", WS_POPUP | WS_VISIBLE, x, y, 600,
                             60, nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(Window);
    NotifyWinEvent(EVENT_OBJECT_SHOW, Window, OBJID_CARET, CHILDID_SELF);
    SetTimer(Window, 1, 500, nullptr);
    const DWORD start = GetTickCount();
    MSG m;
    while (GetTickCount() - start < ms) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        Sleep(10);
    }
    DestroyWindow(Window);
    CoUninitialize();
    return 0;
}
