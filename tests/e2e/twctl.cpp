// twctl.exe: what the end-to-end scripts need from inside Wine.
//   twctl msgbox CAPTION [MS]   waits for a visible message box with that caption, prints its
//                               text (UTF-8) and presses OK; exit 1 if none came
//   twctl nowindow CLASS [MS]   exit 0 if no window of that class appears within MS
//   twctl rect CLASS            prints the window's rectangle: left top width height
//   twctl count CLASS           prints how many visible top-level windows of that class exist
//   twctl visible CLASS         prints 1 when the first window of that class is visible, else 0
//   twctl click-button TEXT     clicks the first visible button with that text
//   twctl post-keys CLASS VK... presses keys (virtual-key codes) in the first visible child
//                               window of that class
//   twctl texts CLASS           prints the texts of the labels and buttons of every visible
//                               window of that class, one per line (UTF-8)
//   twctl exe-of CLASS          prints the program file of the process that owns the first
//                               window of that class
//   twctl child CLASS CHILD     prints 1 when the first window of CLASS has a child of class CHILD
//   twctl ticks CLASS CHILD MS  counts the sources the magnifier control (child CHILD of the
//                               first window of CLASS) is given for MS: prints ticks a second
//                               and the largest gap between two, in ms ("ticks/s gap")
//   twctl close CLASS           posts WM_CLOSE to the first window of that class
//   twctl post CLASS MSG        posts message number MSG (wParam and lParam 0) to that window
//   twctl endsession CLASS [closeapp]  as Windows does at log-off: asks every top-level window of the
//                               process that owns that window (shown or hidden) with
//                               WM_QUERYENDSESSION, then sends each WM_ENDSESSION(TRUE); prints
//                               how many windows answered. With "closeapp" as Restart Manager
//                               does: ENDSESSION_CLOSEAPP, the application must shut down
//   twctl warmup                starts Wine's own helper processes (desktop, tray) so that
//                               they do not hold on to the output of a later test
//   twctl place CLASS X Y W H   moves and sizes the first window of that class
//   twctl monitors              prints each monitor's rectangle (left top right bottom), the
//                               rate of its display path (numerator/denominator, 0/0: none)
//                               and the VREFRESH of its device context
//   twctl foreground            prints the active window's rectangle: left top width height
//   twctl picture FILE X Y [MS] shows a BMP file at (X, Y) in a window of its own, for MS
//   twctl pattern X Y W H [MS]  shows a window at (X, Y), W x H, painted with PatternColor
//                               (tests/e2e/pattern.sh computes the same colours), for MS
//   twctl colour-dialog [R G B] prints the red, green and blue fields of the open colour
//                               dialog ("R G B"); with R G B, puts them in and presses OK;
//                               exit 1 when no colour dialog is open
//   twctl caret                 prints the centre of the foreground window's caret on the
//                               desktop ("X Y"); exit 1 when it has none
//   twctl focus                 prints the rectangle of the foreground window's focused
//                               control: left top width height
//   twctl hold-hotkey KEYS [MS] holds a hotkey as another program would (alt+shift+n and the
//                               like: modifiers and one letter), printing "held", for MS
//   twctl hold NAME [MS]        owns the named mutex (first, second, or a literal name) and
//                               prints "held" until MS have passed or the process is killed
//   twctl hang CLASS [MS]       makes a window of that class, prints "hung" and answers no
//                               message for MS: a program that hangs
#include <windows.h>

#include <shellapi.h>
#include <timeapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "core/TextTables.h"

namespace {
void PrintUtf8(const std::wstring& s) {
    int n = WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct BoxSearch {
    std::wstring caption;
    HWND found = nullptr;
};

BOOL CALLBACK FindBox(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<BoxSearch*>(lp);
    wchar_t cls[64], text[256];
    GetClassNameW(h, cls, 64);
    GetWindowTextW(h, text, 256);
    if (IsWindowVisible(h) && std::wcscmp(cls, L"#32770") == 0 && s->caption == text) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

int MsgBox(const std::wstring& caption, DWORD ms) {
    BoxSearch s{caption};
    for (DWORD waited = 0; waited <= ms; waited += 50) {
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&s));
        if (s.found) break;
        Sleep(50);
    }
    if (!s.found) return 1;
    // The message is the text of the box's static control that has text.
    std::wstring message;
    for (HWND c = GetWindow(s.found, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t cls[64], text[512];
        GetClassNameW(c, cls, 64);
        if (_wcsicmp(cls, L"Static") == 0 && GetWindowTextW(c, text, 512) > 0) message = text;
    }
    PrintUtf8(message);
    PostMessageW(s.found, WM_COMMAND, IDOK, 0);
    return 0;
}

// The test pattern: 16 x 16 pixel cells whose colour depends on the cell, so that every
// enlargement and mirror of it is told apart.
COLORREF PatternColor(int x, int y) {
    const int cx = x / 16, cy = y / 16;
    return RGB((cx * 40 + 30) & 0xFF, (cy * 50 + 20) & 0xFF, ((cx + cy) % 2) ? 220 : 60);
}

LRESULT CALLBACK PatternProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        for (int y = 0; y < r.bottom; y += 16)
            for (int x = 0; x < r.right; x += 16) {
                HBRUSH b = CreateSolidBrush(PatternColor(x, y));
                RECT cell{x, y, x + 16, y + 16};
                FillRect(dc, &cell, b);
                DeleteObject(b);
            }
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Shows a test window (never active: the keyboard stays with whatever the test types into, a
// menu say), says so, and keeps it on the screen for ms milliseconds, handling its messages.
int ShowFor(const wchar_t* className, WNDPROC proc, int x, int y, int w, int h, DWORD ms, LONG_PTR data = 0) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    HWND win = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, className, L"", WS_POPUP, x, y, w, h, nullptr,
                               nullptr, nullptr, nullptr);
    SetWindowLongPtrW(win, GWLP_USERDATA, data);
    ShowWindow(win, SW_SHOWNOACTIVATE);
    UpdateWindow(win);
    std::printf("shown\n");
    std::fflush(stdout);
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < ms) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    }
    return 0;
}

LRESULT CALLBACK PictureProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        auto bmp = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(h, GWLP_USERDATA));
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, bmp);
        BITMAP b{};
        GetObjectW(bmp, sizeof b, &b);
        BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

int Picture(const std::wstring& file, int x, int y, DWORD ms) {
    auto bmp = static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bmp) return 1;
    BITMAP b{};
    GetObjectW(bmp, sizeof b, &b);
    return ShowFor(L"TwPicture", PictureProc, x, y, b.bmWidth, b.bmHeight, ms, reinterpret_cast<LONG_PTR>(bmp));
}

int Pattern(int x, int y, int w, int h, DWORD ms) { return ShowFor(L"TwPattern", PatternProc, x, y, w, h, ms); }

struct ProcessWindows {
    DWORD process = 0;
    std::vector<HWND> found;
};

int EndSession(const std::wstring& cls, LPARAM reason) {
    HWND lens = FindWindowW(cls.c_str(), nullptr);
    if (!lens) return 1;
    ProcessWindows w;
    GetWindowThreadProcessId(lens, &w.process);
    EnumWindows([](HWND h, LPARAM lp) -> BOOL {
        auto* pw = reinterpret_cast<ProcessWindows*>(lp);
        DWORD p = 0;
        GetWindowThreadProcessId(h, &p);
        if (p == pw->process) pw->found.push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&w));
    int answered = 0;
    for (HWND h : w.found) {
        DWORD_PTR ok = 0;
        if (SendMessageTimeoutW(h, WM_QUERYENDSESSION, 0, reason, SMTO_ABORTIFHUNG, 5000, &ok) && ok) ++answered;
    }
    for (HWND h : w.found) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(h, WM_ENDSESSION, TRUE, reason, SMTO_ABORTIFHUNG, 5000, &ignored);
    }
    std::printf("%d of %d\n", answered, static_cast<int>(w.found.size()));
    return 0;
}

// The refresh rate of the display path that shows a monitor (0/0 where there is none).
struct RefreshOfPath {
    unsigned numerator = 0, denominator = 0;
};
RefreshOfPath PathRate(const wchar_t* device) {
    UINT32 paths = 0, modes = 0;
    if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &paths, &modes) != ERROR_SUCCESS) return {};
    std::vector<DISPLAYCONFIG_PATH_INFO> path(paths);
    std::vector<DISPLAYCONFIG_MODE_INFO> mode(modes);
    if (QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &paths, path.data(), &modes, mode.data(), nullptr) != ERROR_SUCCESS) return {};
    for (UINT32 i = 0; i < paths; ++i) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
        source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        source.header.size = sizeof source;
        source.header.adapterId = path[i].sourceInfo.adapterId;
        source.header.id = path[i].sourceInfo.id;
        if (DisplayConfigGetDeviceInfo(&source.header) == ERROR_SUCCESS && lstrcmpiW(source.viewGdiDeviceName, device) == 0)
            return {path[i].targetInfo.refreshRate.Numerator, path[i].targetInfo.refreshRate.Denominator};
    }
    return {};
}

std::wstring Arg(int argc, wchar_t** argv, int i, const wchar_t* fallback = L"") {
    return i < argc ? argv[i] : fallback;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring cmd = Arg(argc, argv, 1);
    const std::wstring what = Arg(argc, argv, 2);
    const DWORD ms = static_cast<DWORD>(std::wcstoul(Arg(argc, argv, 3, L"5000").c_str(), nullptr, 10));
    if (cmd == L"msgbox") return MsgBox(what, ms);
    if (cmd == L"nowindow") {
        for (DWORD waited = 0; waited <= ms; waited += 50) {
            if (FindWindowW(what.c_str(), nullptr)) return 1;
            Sleep(50);
        }
        return 0;
    }
    if (cmd == L"count") {
        int n = 0;
        for (HWND h = FindWindowExW(nullptr, nullptr, what.c_str(), nullptr); h;
             h = FindWindowExW(nullptr, h, what.c_str(), nullptr))
            n += IsWindowVisible(h) ? 1 : 0;
        std::printf("%d\n", n);
        return 0;
    }
    if (cmd == L"texts") {
        // The texts of the labels and buttons of every visible window of the class, one per
        // line, in the windows' order (the lens's magnifier control is neither).
        for (HWND h = FindWindowExW(nullptr, nullptr, what.c_str(), nullptr); h;
             h = FindWindowExW(nullptr, h, what.c_str(), nullptr)) {
            if (!IsWindowVisible(h)) continue;
            for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                wchar_t cls[64] = L"", text[4096] = L"";
                GetClassNameW(c, cls, 64);
                const bool shown = _wcsicmp(cls, L"Static") == 0 || _wcsicmp(cls, L"Button") == 0;
                if (shown && GetWindowTextW(c, text, 4096) > 0) PrintUtf8(text);
            }
        }
        return 0;
    }
    if (cmd == L"exe-of") {
        // The program file of the process that owns the first window of the class.
        HWND h = FindWindowW(what.c_str(), nullptr);
        DWORD pid = 0;
        if (!h || !GetWindowThreadProcessId(h, &pid)) return 1;
        HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
        if (!p) return 1;
        wchar_t path[MAX_PATH] = L"";
        DWORD n = MAX_PATH;
        const BOOL ok = QueryFullProcessImageNameW(p, 0, path, &n);
        CloseHandle(p);
        if (!ok) return 1;
        PrintUtf8(path);
        return 0;
    }
    if (cmd == L"visible") {
        HWND h = FindWindowW(what.c_str(), nullptr);
        std::printf("%d\n", h && IsWindowVisible(h) ? 1 : 0);
        return h ? 0 : 1;
    }
    if (cmd == L"child") {
        HWND h = FindWindowW(what.c_str(), nullptr);
        if (!h) return 1;
        std::printf("%d\n", FindWindowExW(h, nullptr, Arg(argc, argv, 3).c_str(), nullptr) ? 1 : 0);
        return 0;
    }
    if (cmd == L"ticks") {
        HWND h = FindWindowW(what.c_str(), nullptr);
        HWND control = h ? FindWindowExW(h, nullptr, Arg(argc, argv, 3).c_str(), nullptr) : nullptr;
        if (!control) return 1;
        const DWORD span = static_cast<DWORD>(std::wcstoul(Arg(argc, argv, 4, L"3000").c_str(), nullptr, 10));
        auto count = [control] { return reinterpret_cast<UINT_PTR>(GetPropW(control, L"TwSourceCount")); };
        auto between = [](const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& f) {
            return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
        };
        LARGE_INTEGER f, t0, t, last;
        QueryPerformanceFrequency(&f);
        // Polled about every millisecond: the gaps are as exact as that.
        timeBeginPeriod(1);
        UINT_PTR seen = count();
        for (int i = 0; i < 2000 && count() == seen; ++i) Sleep(1);
        const UINT_PTR first = seen = count();
        QueryPerformanceCounter(&t0);
        last = t0;
        double gap = 0;
        do {
            Sleep(1);
            QueryPerformanceCounter(&t);
            const UINT_PTR now = count();
            if (now != seen) {
                gap = std::max(gap, between(last, t, f));
                last = t;
                seen = now;
            }
        } while (between(t0, t, f) < span);
        timeEndPeriod(1);
        std::printf("%.1f %.1f\n", static_cast<double>(seen - first) * 1000.0 / between(t0, t, f), gap);
        return 0;
    }
    if (cmd == L"post-keys") {
        // Presses keys (virtual-key codes) in the first visible child window of that class, as
        // the keyboard would while it has the focus.
        struct Find { std::wstring cls; HWND found = nullptr; } f{what};
        EnumWindows([](HWND top, LPARAM lp) -> BOOL {
            EnumChildWindows(top, [](HWND c, LPARAM lp2) -> BOOL {
                auto* find = reinterpret_cast<Find*>(lp2);
                wchar_t cls[64];
                GetClassNameW(c, cls, 64);
                if (!find->found && IsWindowVisible(c) && _wcsicmp(cls, find->cls.c_str()) == 0) find->found = c;
                return TRUE;
            }, lp);
            return TRUE;
        }, reinterpret_cast<LPARAM>(&f));
        if (!f.found) return 1;
        for (int i = 3; i < argc; ++i) {
            const UINT vk = static_cast<UINT>(std::wcstoul(argv[i], nullptr, 0));
            PostMessageW(f.found, WM_KEYDOWN, vk, 1);
            PostMessageW(f.found, WM_KEYUP, vk, 0xC0000001);
            Sleep(200);
        }
        return 0;
    }
    if (cmd == L"click-button") {
        struct Find { std::wstring text; HWND found = nullptr; } f{what};
        EnumWindows([](HWND top, LPARAM lp) -> BOOL {
            EnumChildWindows(top, [](HWND c, LPARAM lp2) -> BOOL {
                auto* find = reinterpret_cast<Find*>(lp2);
                wchar_t cls[32], text[64];
                GetClassNameW(c, cls, 32);
                GetWindowTextW(c, text, 64);
                if (!find->found && IsWindowVisible(c) && _wcsicmp(cls, L"Button") == 0 && find->text == text)
                    find->found = c;
                return TRUE;
            }, lp);
            return TRUE;
        }, reinterpret_cast<LPARAM>(&f));
        if (!f.found) return 1;
        PostMessageW(f.found, BM_CLICK, 0, 0);
        return 0;
    }
    if (cmd == L"caret" || cmd == L"focus") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const HWND front = GetForegroundWindow();
        if (!front || !GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info)) return 1;
        if (cmd == L"focus") {
            RECT r{};
            if (!info.hwndFocus || !GetWindowRect(info.hwndFocus, &r)) return 1;
            std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            return 0;
        }
        if (!info.hwndCaret) return 1;
        POINT c[2] = {{info.rcCaret.left, info.rcCaret.top}, {info.rcCaret.right, info.rcCaret.bottom}};
        MapWindowPoints(info.hwndCaret, nullptr, c, 2);
        std::printf("%ld %ld\n", (c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2);
        return 0;
    }
    if (cmd == L"hold-hotkey") {
        UINT mods = 0, key = 0;
        std::wstring k = what;
        for (auto& ch : k) ch = static_cast<wchar_t>(towlower(ch));
        if (k.find(L"ctrl+") != std::wstring::npos) mods |= MOD_CONTROL;
        if (k.find(L"alt+") != std::wstring::npos) mods |= MOD_ALT;
        if (k.find(L"shift+") != std::wstring::npos) mods |= MOD_SHIFT;
        key = static_cast<UINT>(towupper(k.back()));
        if (!RegisterHotKey(nullptr, 1, mods, key)) return 1;
        std::printf("held\n");
        std::fflush(stdout);
        Sleep(ms);
        return 0;
    }
    if (cmd == L"colour-dialog") {
        constexpr int Red = 706, Green = 707, Blue = 708;  // the fields of the full colour dialog
        HWND dialog = nullptr;
        for (HWND h = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); h && !dialog;
             h = FindWindowExW(nullptr, h, L"#32770", nullptr))
            if (IsWindowVisible(h) && GetDlgItem(h, Red)) dialog = h;
        if (!dialog) return 1;
        if (argc >= 5) {
            for (int i = 0; i < 3; ++i)
                SetDlgItemInt(dialog, Red + i, static_cast<UINT>(std::wcstoul(argv[2 + i], nullptr, 10)), FALSE);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
            return 0;
        }
        std::printf("%u %u %u\n", GetDlgItemInt(dialog, Red, nullptr, FALSE), GetDlgItemInt(dialog, Green, nullptr, FALSE),
                    GetDlgItemInt(dialog, Blue, nullptr, FALSE));
        return 0;
    }
    if (cmd == L"endsession") return EndSession(what, Arg(argc, argv, 3) == L"closeapp" ? ENDSESSION_CLOSEAPP : ENDSESSION_LOGOFF);
    if (cmd == L"monitors") {
        EnumDisplayMonitors(nullptr, nullptr, [](HMONITOR m, HDC, LPRECT, LPARAM) -> BOOL {
            MONITORINFOEXW mi{};
            mi.cbSize = sizeof mi;
            GetMonitorInfoW(m, &mi);
            const RefreshOfPath rate = PathRate(mi.szDevice);
            int vrefresh = -1;
            if (HDC dc = CreateDCW(mi.szDevice, mi.szDevice, nullptr, nullptr)) {
                vrefresh = GetDeviceCaps(dc, VREFRESH);
                DeleteDC(dc);
            }
            std::printf("%ld %ld %ld %ld %u/%u %d\n", mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right,
                        mi.rcMonitor.bottom, rate.numerator, rate.denominator, vrefresh);
            return TRUE;
        }, 0);
        return 0;
    }
    if (cmd == L"appbar-room") {
        // What the shell leaves of the top 100 rows for a new desktop toolbar of a second
        // program: below every bar registered at the top (the docked lens among them).
        HWND bar = CreateWindowExW(WS_EX_TOOLWINDOW, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
        APPBARDATA abd{};
        abd.cbSize = sizeof abd;
        abd.hWnd = bar;
        abd.uCallbackMessage = WM_APP;
        if (!bar || !SHAppBarMessage(ABM_NEW, &abd)) return 1;
        abd.uEdge = ABE_TOP;
        abd.rc = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), 100};
        (void)SHAppBarMessage(ABM_QUERYPOS, &abd);
        std::printf("%ld %ld %ld %ld\n", abd.rc.left, abd.rc.top, abd.rc.right, abd.rc.bottom);
        (void)SHAppBarMessage(ABM_REMOVE, &abd);
        DestroyWindow(bar);
        return 0;
    }
    if (cmd == L"foreground") {
        HWND h = GetForegroundWindow();
        RECT r;
        if (!h || !GetWindowRect(h, &r)) return 1;
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    if (cmd == L"place" || cmd == L"picture") {
        auto n = [&](int i) { return static_cast<int>(std::wcstol(Arg(argc, argv, i, L"0").c_str(), nullptr, 10)); };
        if (cmd == L"picture")
            return Picture(what, n(3), n(4), static_cast<DWORD>(std::wcstoul(Arg(argc, argv, 5, L"60000").c_str(), nullptr, 10)));
        HWND h = FindWindowW(what.c_str(), nullptr);
        for (int waited = 0; !h && waited < 5000; waited += 50) {
            Sleep(50);
            h = FindWindowW(what.c_str(), nullptr);
        }
        return h && SetWindowPos(h, nullptr, n(3), n(4), n(5), n(6), SWP_NOZORDER | SWP_NOACTIVATE) ? 0 : 1;
    }
    if (cmd == L"post") {
        HWND h = FindWindowW(what.c_str(), nullptr);
        const UINT msg = static_cast<UINT>(std::wcstoul(Arg(argc, argv, 3).c_str(), nullptr, 0));
        return h && msg && PostMessageW(h, msg, 0, 0) ? 0 : 1;
    }
    if (cmd == L"rect" || cmd == L"close") {
        HWND h = FindWindowW(what.c_str(), nullptr);
        // A window between its hiding and showing again may be missing for a moment.
        for (int waited = 0; !h && waited < 1000; waited += 50) {
            Sleep(50);
            h = FindWindowW(what.c_str(), nullptr);
        }
        if (!h) return 1;
        if (cmd == L"close") return PostMessageW(h, WM_CLOSE, 0, 0) ? 0 : 1;
        RECT r;
        GetWindowRect(h, &r);
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    if (cmd == L"pattern") {
        auto n = [&](int i) { return static_cast<int>(std::wcstol(Arg(argc, argv, i, L"0").c_str(), nullptr, 10)); };
        return Pattern(n(2), n(3), n(4), n(5), static_cast<DWORD>(std::wcstoul(Arg(argc, argv, 6, L"60000").c_str(), nullptr, 10)));
    }
    if (cmd == L"warmup") {
        HWND h = CreateWindowExW(0, L"STATIC", L"warmup", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        NOTIFYICONDATAW nid{};
        nid.cbSize = sizeof nid;
        nid.hWnd = h;
        nid.uID = 1;
        nid.uFlags = NIF_ICON;
        nid.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        Shell_NotifyIconW(NIM_ADD, &nid);
        Shell_NotifyIconW(NIM_DELETE, &nid);
        DestroyWindow(h);
        return 0;
    }
    if (cmd == L"hold") {
        std::u16string name = what == L"first" ? MutexName1Text() : what == L"second" ? MutexName2Text()
                                                                                        : std::u16string(what.begin(), what.end());
        HANDLE h = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.c_str()));
        if (WaitForSingleObject(h, 0) == WAIT_TIMEOUT) return 1;
        std::printf("held\n");
        std::fflush(stdout);
        Sleep(ms);
        return 0;
    }
    if (cmd == L"hang") {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = what.c_str();
        RegisterClassW(&wc);
        if (!CreateWindowExW(WS_EX_TOOLWINDOW, what.c_str(), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr))
            return 1;
        std::printf("hung\n");
        std::fflush(stdout);
        Sleep(ms);
        return 0;
    }
    std::fprintf(stderr, "usage: twctl msgbox|nowindow|rect|close|hold|hang ...\n");
    return 2;
}
