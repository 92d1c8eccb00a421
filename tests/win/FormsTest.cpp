// The form layer against real windows under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "forms/Bitmap.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "forms/Timer.h"
#include "forms/TrayIcon.h"
#include "tests/win/WinTestSupport.h"

namespace {
// What the probe forms did, in order; it outlives the forms.
std::vector<std::string> ProbeLog;
TApplication* ProbeApp = nullptr;
bool TerminateInCreate = false;

// A form that writes down which of its handlers ran, and what it saw then.
class ProbeForm : public TForm {
public:
    bool VisibleInShow = true, VisibleInHide = true;
    TTimer CloseTimer;

    ProbeForm() {
        OnCreate = Bind(this, &ProbeForm::Created);
        OnShow = Bind(this, &ProbeForm::Shown);
        OnHide = Bind(this, &ProbeForm::Hidden);
        OnClose = Bind(this, &ProbeForm::Closed);
        OnDestroy = Bind(this, &ProbeForm::Destroyed);
        CloseTimer.SetEnabled(false);
        CloseTimer.SetInterval(30);
        CloseTimer.SetOnTimer(Bind(this, &ProbeForm::CloseNow));
    }
    void Created(TObject*) {
        ProbeLog.push_back("create");
        if (TerminateInCreate) {
            ProbeApp->Terminate();
            ProbeLog.push_back("create ran on");  // the handler still runs to its end
        }
    }
    void Shown(TObject*) { ProbeLog.push_back("show"); VisibleInShow = Visible(); }
    void Hidden(TObject*) { ProbeLog.push_back("hide"); VisibleInHide = Visible(); }
    void Closed(TObject*, TCloseAction&) { ProbeLog.push_back("close"); }
    void Destroyed(TObject*) { ProbeLog.push_back("destroy"); }
    void CloseNow(TObject*) {
        CloseTimer.SetEnabled(false);
        Close();
    }
};

// Records the mouse events a form reports.
class MouseForm : public TForm {
public:
    std::vector<std::string> Log;
    MouseForm() {
        OnMouseDown = Bind(this, &MouseForm::Down);
        OnMouseUp = Bind(this, &MouseForm::Up);
        OnMouseMove = Bind(this, &MouseForm::Move);
        OnMouseWheelUp = Bind(this, &MouseForm::WheelUp);
        OnMouseWheelDown = Bind(this, &MouseForm::WheelDown);
        OnMouseLeave = Bind(this, &MouseForm::Leave);
    }
    static const char* Name(TMouseButton b) { return b == mbLeft ? "L" : b == mbRight ? "R" : "M"; }
    void Down(TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
        Log.push_back(std::string("down ") + Name(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                      (GetCapture() == Handle() ? " captured" : ""));
    }
    void Up(TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
        Log.push_back(std::string("up ") + Name(b) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void Move(TObject*, TShiftState s, int32_t x, int32_t y) {
        Log.push_back("move " + std::to_string(x) + "," + std::to_string(y) + ((s & ssLeft) ? " left" : ""));
    }
    void WheelUp(TObject*, TShiftState, TPoint p, bool&) { Log.push_back("wheel up " + std::to_string(p.X) + "," + std::to_string(p.Y)); }
    void WheelDown(TObject*, TShiftState, TPoint, bool&) { Log.push_back("wheel down"); }
    void Leave(TObject*) { Log.push_back("leave"); }
};

class TickCounter : public TObject {
public:
    int Ticks = 0;
    TTimer* StopAfterFirst = nullptr;
    void Tick(TObject*) {
        ++Ticks;
        if (StopAfterFirst) StopAfterFirst->SetEnabled(false);
    }
};
}  // namespace

TEST(Application, OwnsFormsThroughAHiddenWindowWithTheTitle) {
    Application->Initialize();
    Application->SetTitle(L"Dorvanhelm");
    wchar_t text[64];
    GetWindowTextW(Application->Handle(), text, 64);
    EXPECT_STREQ(text, L"Dorvanhelm");
    EXPECT_FALSE(IsWindowVisible(Application->Handle()));

    TForm form;
    form.Show();
    // Owned by the hidden window and not an app window: no taskbar button of its own.
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), Application->Handle());
    const LONG_PTR style = GetWindowLongPtrW(form.Handle(), GWL_STYLE);
    const LONG_PTR ex = GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
}

TEST(Application, TerminateDuringCreationShowsTheFormOnceThenEnds) {
    TApplication app;
    app.Initialize();
    ProbeApp = &app;
    ProbeLog.clear();
    TerminateInCreate = true;
    ProbeForm* form = nullptr;
    app.CreateForm(form);
    TerminateInCreate = false;
    EXPECT_EQ(app.MainForm(), form);
    app.Run();
    EXPECT_TRUE(app.Terminated());
    app.DestroyForms();
    EXPECT_EQ(ProbeLog, (std::vector<std::string>{"create", "create ran on", "show", "destroy"}));
}

TEST(Application, ClosingTheMainFormEndsTheLoopThenTheFormIsDestroyed) {
    TApplication app;
    app.Initialize();
    ProbeApp = &app;
    ProbeLog.clear();
    ProbeForm* form = nullptr;
    app.CreateForm(form);
    form->CloseTimer.SetEnabled(true);
    app.Run();
    EXPECT_EQ(ProbeLog, (std::vector<std::string>{"create", "show", "close"}));
    app.DestroyForms();
    EXPECT_EQ(ProbeLog.back(), "destroy");
    EXPECT_EQ(app.MainForm(), nullptr);
}

TEST(Form, ShowAndHideRunTheirHandlersAroundTheChange) {
    ProbeLog.clear();
    ProbeForm form;
    form.Show();
    form.Show();  // already visible: nothing more
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(form.VisibleInShow);  // the handler ran before the window appeared
    form.Hide();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.VisibleInHide);  // and after it went
    form.Hide();
    EXPECT_EQ(ProbeLog, (std::vector<std::string>{"show", "hide"}));
    form.SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

TEST(Form, BoundsStyleCaptionAndCursor) {
    TForm form;
    form.SetBounds(100, 200, 300, 150);
    RECT r;
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 150);
    form.SetLeft(-40);
    form.SetHeight(90);
    EXPECT_EQ(form.Left(), -40);
    EXPECT_EQ(form.Top(), 200);
    EXPECT_EQ(form.Width(), 300);
    EXPECT_EQ(form.Height(), 90);

    TForm free(TForm::Free);
    EXPECT_EQ(GetWindow(free.Handle(), GW_OWNER), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(free.Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);  // no taskbar button
    for (bool shown : {false, true}) {
        if (shown) free.Show();
        free.SetFormStyle(fsStayOnTop);
        EXPECT_TRUE(GetWindowLongPtrW(free.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(free.FormStyle(), fsStayOnTop);
        free.SetFormStyle(fsNormal);
        EXPECT_FALSE(GetWindowLongPtrW(free.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(free.FormStyle(), fsNormal);
    }

    form.SetCaption(L"Tarnwick 4");
    EXPECT_EQ(form.Caption(), L"Tarnwick 4");

    form.SetCursor(crHandPoint);
    form.Show();
    SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST(Form, MouseEventsCarryButtonsAndSignedPositions) {
    MouseForm form;
    form.SetBounds(50, 50, 200, 200);
    form.Show();
    const HWND h = form.Handle();
    SendMessageW(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(-5, 7));
    SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, -2));
    SendMessageW(h, WM_RBUTTONUP, 0, MAKELPARAM(10, 11));
    SendMessageW(h, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(1, 2));
    SendMessageW(h, WM_MBUTTONUP, 0, MAKELPARAM(1, 2));
    SendMessageW(h, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"down R -5,7 captured", "move 300,-2 left", "up R 10,11",
                                                  "down M 1,2 captured", "up M 1,2", "leave"}));
    EXPECT_NE(GetCapture(), h);  // released when the last button went up
}

TEST(Form, WheelEventsComeOncePerNotch) {
    MouseForm form;
    form.Show();
    const HWND h = form.Handle();
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(-300, 40));  // screen position
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(5, 6));
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), MAKELPARAM(5, 6));
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), MAKELPARAM(5, 6));
    SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(5, 6));
    EXPECT_EQ(form.Log, (std::vector<std::string>{"wheel up -300,40", "wheel up 5,6", "wheel up 5,6", "wheel up 5,6",
                                                  "wheel down"}));
}

TEST(Form, WmCloseClosesASecondaryFormByHidingIt) {
    ProbeLog.clear();
    ProbeForm form;
    form.Show();
    SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(ProbeLog, (std::vector<std::string>{"show", "close", "hide"}));
}

TEST(Canvas, PenBrushAndLinesOnABitmap) {
    TBitmap32 bmp(20, 20);
    TCanvas& c = bmp.Canvas();
    c.Brush.Color = RGB(255, 0, 0);
    c.FillRect(RECT{0, 0, 5, 5});
    EXPECT_EQ(bmp.Pixel(0, 0), 0x00FF0000u);  // the DIB stores blue, green, red, unused
    EXPECT_EQ(bmp.Pixel(4, 4), 0x00FF0000u);
    EXPECT_EQ(bmp.Pixel(5, 5), 0u);

    c.Pen.Color = RGB(0, 0, 255);
    c.MoveTo(0, 10);
    c.LineTo(20, 10);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(bmp.Pixel(x, 10), 0x000000FFu) << x;
    EXPECT_EQ(bmp.Pixel(3, 9), 0u);

    // A pen made elsewhere is used as it is, and never kept selected between calls, so it
    // can be deleted at once.
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    c.Pen.Handle = white;
    c.MoveTo(0, 15);
    c.LineTo(12, 15);
    EXPECT_EQ(bmp.Pixel(0, 15), 0x00FFFFFFu);
    EXPECT_EQ(bmp.Pixel(11, 15), 0x00FFFFFFu);
    EXPECT_EQ(bmp.Pixel(12, 15), 0u);
    EXPECT_NE(GetCurrentObject(bmp.DC(), OBJ_PEN), white);
    EXPECT_TRUE(DeleteObject(white));
    // Back to the canvas's own pen.
    c.Pen.Handle = nullptr;
    c.MoveTo(0, 16);
    c.LineTo(3, 16);
    EXPECT_EQ(bmp.Pixel(2, 16), 0x000000FFu);
}

TEST(Canvas, DrawsOnTheFormItself) {
    TForm form;
    form.SetBounds(400, 300, 64, 64);
    form.Show();
    PumpFor(50);
    form.Canvas().Brush.Color = RGB(0, 200, 100);
    form.Canvas().FillRect(RECT{0, 0, 64, 64});
    GdiFlush();
    EXPECT_EQ(GetPixel(form.Canvas().Handle(), 10, 10), RGB(0, 200, 100));
}

TEST(Bitmap, TopDown32BitSectionWithABrushColour) {
    TBitmap32 bmp(16, 8);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectW(bmp.Handle(), sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBmih.biBitCount, 32);
    EXPECT_EQ(ds.dsBm.bmWidth, 16);
    EXPECT_EQ(GetCurrentObject(bmp.DC(), OBJ_BITMAP), bmp.Handle());

    // Row 0 is the first row in memory.
    bmp.Canvas().Brush.Color = RGB(1, 2, 3);
    bmp.Canvas().FillRect(RECT{0, 0, 16, 1});
    EXPECT_EQ(bmp.Bits()[0], 0x00010203u);
    EXPECT_EQ(bmp.Bits()[7 * 16], 0u);

    // The brush colour is what a pattern operation paints with.
    bmp.SetBrushColor(RGB(0, 255, 0));
    PatBlt(bmp.DC(), 0, 0, 16, 8, PATCOPY);
    GdiFlush();
    EXPECT_EQ(bmp.Pixel(15, 7), 0x0000FF00u);
}

TEST(Timer, TicksOnlyWhenEnabledWithAnIntervalAndAHandler) {
    TickCounter counter;
    TTimer timer;
    timer.SetInterval(20);
    PumpFor(100);  // no handler yet
    timer.SetOnTimer(Bind(&counter, &TickCounter::Tick));
    PumpFor(300);
    EXPECT_GE(counter.Ticks, 3);
    timer.SetEnabled(false);
    const int stopped = counter.Ticks;
    PumpFor(150);
    EXPECT_EQ(counter.Ticks, stopped);

    TickCounter once;
    TTimer t2;
    t2.SetInterval(10);
    once.StopAfterFirst = &t2;
    t2.SetOnTimer(Bind(&once, &TickCounter::Tick));
    PumpFor(200);
    EXPECT_EQ(once.Ticks, 1);
    EXPECT_EQ(t2.Interval(), 10u);

    TickCounter none;
    TTimer t3;
    t3.SetInterval(0);
    t3.SetOnTimer(Bind(&none, &TickCounter::Tick));
    PumpFor(100);
    EXPECT_EQ(none.Ticks, 0);
}

namespace {
// A handler that takes longer than the period and looks into the queue meanwhile.
class SlowHandler : public TObject {
public:
    TTimer* Clock = nullptr;
    int Ticks = 0, QueuedMeanwhile = 0;
    void Tick(TObject*) {
        ++Ticks;
        Sleep(40);  // four periods
        MSG m;
        while (PeekMessageW(&m, Clock->Handle(), WM_CLOCKTICK, WM_CLOCKTICK, PM_REMOVE)) ++QueuedMeanwhile;
    }
};
}  // namespace

namespace {
// Windows 7, 8, 8.1 and 10 before 1803 refuse the high-resolution flag; the clock then runs
// on a plain waitable timer with the system timer resolution raised while it ticks.
HANDLE WINAPI CreateRefusingHighResolution(LPSECURITY_ATTRIBUTES security, LPCWSTR name, DWORD flags, DWORD access) {
    if (flags & 0x00000002) {  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateWaitableTimerExW(security, name, flags, access);
}
std::atomic<int> ResolutionRaised{0}, ResolutionCalls{0};
MMRESULT WINAPI CountedBegin(UINT period) {
    ++ResolutionRaised;
    ++ResolutionCalls;
    return timeBeginPeriod(period);
}
MMRESULT WINAPI CountedEnd(UINT period) {
    --ResolutionRaised;
    ++ResolutionCalls;
    return timeEndPeriod(period);
}
// The timer's creator and the resolution calls as a system of that age has them, counted.
struct ClockOfSystem {
    SystemEntries Saved = System();
    explicit ClockOfSystem(bool refusesHighResolution) {
        if (refusesHighResolution) System().CreateWaitableTimerExW = CreateRefusingHighResolution;
        System().TimeBeginPeriod = CountedBegin;
        System().TimeEndPeriod = CountedEnd;
        ResolutionRaised = ResolutionCalls = 0;
    }
    ~ClockOfSystem() { System() = Saved; }
};
// Waits up to a second for the clock thread to come to what is asked.
bool Eventually(const std::function<bool()>& ok) {
    for (int i = 0; i < 100 && !ok(); ++i) PumpFor(10);
    return ok();
}
}  // namespace

// The clock runs on exact fractions of a millisecond, keeps the rate asked for, and a handler
// slower than the period finds no ticks piled up behind it: on the high-resolution timer and
// on the plain one of older systems.
TEST(Timer, ExactPeriodsAndNoTicksPiledUpBehindASlowHandler) {
    for (bool older : {false, true}) {
        ClockOfSystem system(older);
        TTimer clock;
        EXPECT_TRUE(clock.Exact());
        clock.SetPeriod(3000, 144);
        EXPECT_EQ(clock.Interval(), 20u);  // 20.8 ms, rounded down for those who ask in whole ms
        EXPECT_EQ(clock.PeriodMilliseconds(), 3000u);
        EXPECT_EQ(clock.PeriodParts(), 144u);

        TickCounter counter;
        clock.SetPeriod(1000, 144);
        clock.SetOnTimer(Bind(&counter, &TickCounter::Tick));
        PumpFor(1000);
        clock.SetEnabled(false);
        // Never more ticks than refreshes; a loaded machine may lose some.
        EXPECT_LE(counter.Ticks, 146) << "older " << older;
        EXPECT_GE(counter.Ticks, 100) << "older " << older;

        SlowHandler slow;
        slow.Clock = &clock;
        clock.SetPeriod(10, 1);
        clock.SetOnTimer(Bind(&slow, &SlowHandler::Tick));
        clock.SetEnabled(true);
        PumpFor(400);
        clock.SetEnabled(false);
        EXPECT_GE(slow.Ticks, 3) << "older " << older;
        EXPECT_EQ(slow.QueuedMeanwhile, 0) << "older " << older;
        EXPECT_EQ(ResolutionCalls > 0, older) << "the resolution is raised for the plain timer only";
    }
}

// The raised system timer resolution costs power machine-wide: it is held only while the clock
// ticks (not while the lens is hidden), and every raise is paired with its release.
TEST(Timer, TheSystemTimerResolutionIsHeldOnlyWhileTheClockTicks) {
    ClockOfSystem system(true);
    TickCounter counter;
    {
        TTimer clock;
        clock.SetPeriod(1000, 60);
        EXPECT_TRUE(Eventually([] { return ResolutionRaised == 0; }));  // no handler: no ticks
        clock.SetOnTimer(Bind(&counter, &TickCounter::Tick));
        EXPECT_TRUE(Eventually([&] { return ResolutionRaised == 1 && counter.Ticks > 0; }));
        clock.SetEnabled(false);
        EXPECT_TRUE(Eventually([] { return ResolutionRaised == 0; }));
        clock.SetEnabled(true);
        EXPECT_TRUE(Eventually([] { return ResolutionRaised == 1; }));
        clock.SetPeriod(1000, 144);  // paced again: still one raise
        PumpFor(50);
        EXPECT_EQ(ResolutionRaised, 1);
    }
    EXPECT_EQ(ResolutionRaised, 0) << "released when the clock goes away while ticking";
}

namespace {
// A window of this thread that notes the message another thread sends it.
LRESULT CALLBACK NoteSentMessage(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_APP + 77) {
        *reinterpret_cast<bool*>(GetWindowLongPtrW(h, GWLP_USERDATA)) = true;
        return 0;
    }
    return DefWindowProcW(h, msg, w, l);
}
}  // namespace

// On Windows the display, composition and session-end messages come sent from other threads;
// a change of the clock (inside a view-mode change, say) must not run one of them nested.
TEST(Timer, AMessageSentFromAnotherThreadIsNotRunInsideAChangeOfTheClock) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = NoteSentMessage;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TwSentMessageSink";
    RegisterClassW(&wc);
    HWND sink = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(sink, nullptr);
    bool ran = false;
    SetWindowLongPtrW(sink, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&ran));

    TickCounter counter;
    TTimer clock;
    clock.SetPeriod(1000, 60);
    clock.SetOnTimer(Bind(&counter, &TickCounter::Tick));
    struct Change {
        const char* name;
        std::function<void()> run;
    };
    const Change changes[] = {
        {"disable", [&] { clock.SetEnabled(false); }},
        {"enable", [&] { clock.SetEnabled(true); }},
        {"pace", [&] { clock.SetPeriod(1000, 144); }},
        {"handler", [&] { clock.SetOnTimer(Bind(&counter, &TickCounter::Tick)); }},
    };
    for (const Change& change : changes) {
        ran = false;
        std::thread sender([sink] { SendMessageW(sink, WM_APP + 77, 0, 0); });
        // Pending in this thread's queue, not yet run (GetQueueStatus runs nothing).
        const DWORD start = GetTickCount();
        while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) && GetTickCount() - start < 5000) Sleep(1);
        ASSERT_TRUE(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) << change.name;
        change.run();
        EXPECT_FALSE(ran) << change.name;
        PumpFor(20);
        EXPECT_TRUE(ran) << change.name;
        sender.join();
    }
    DestroyWindow(sink);
}

namespace {
class TrayProbe : public TObject {
public:
    std::vector<std::string> Log;
    void Down(TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
        Log.push_back(std::string(b == mbLeft ? "L" : b == mbRight ? "R" : "M") + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
};

bool IconExists(HWND owner) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = owner;
    nid.uID = 1;
    return Shell_NotifyIconW(NIM_MODIFY, &nid) != FALSE;
}
}  // namespace

TEST(TrayIcon, ReportsButtonsAtTheCursorAndComesBackWithTheTaskbar) {
    TrayProbe probe;
    TTrayIcon tray;
    tray.OnMouseDown = Bind(&probe, &TrayProbe::Down);
    tray.SetHint(L"Brackenmoorsys\r\nScreen Magnifier\r\nTarnwick 4");
    tray.SetVisible(true);
    ASSERT_TRUE(tray.Visible());
    EXPECT_TRUE(IconExists(tray.Handle()));

    SetCursorPos(300, 400);
    SendMessageW(tray.Handle(), WM_TRAYICON, 1, WM_RBUTTONDOWN);
    SendMessageW(tray.Handle(), WM_TRAYICON, 1, WM_MOUSEMOVE);
    SendMessageW(tray.Handle(), WM_TRAYICON, 1, WM_LBUTTONDOWN);
    SendMessageW(tray.Handle(), WM_TRAYICON, 1, WM_MBUTTONDOWN);
    SendMessageW(tray.Handle(), WM_TRAYICON, 1, WM_RBUTTONUP);
    EXPECT_EQ(probe.Log, (std::vector<std::string>{"R 300,400", "L 300,400", "M 300,400"}));

    // The shell forgot the icon (it restarted): its broadcast brings the icon back.
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = tray.Handle();
    nid.uID = 1;
    Shell_NotifyIconW(NIM_DELETE, &nid);
    ASSERT_FALSE(IconExists(tray.Handle()));
    SendMessageW(tray.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(IconExists(tray.Handle()));

    tray.SetVisible(false);
    EXPECT_FALSE(IconExists(tray.Handle()));
}

namespace {
// A shell that is not ready for the first icon (Explorer still starting at sign-in).
int IconAdds = 0;
DWORD IconDataSize = 0;
BOOL WINAPI ShellBusyAtFirst(DWORD message, PNOTIFYICONDATAW data) {
    IconDataSize = data->cbSize;
    if (message == NIM_ADD && IconAdds++ == 0) return FALSE;
    return Shell_NotifyIconW(message, data);
}
std::vector<std::pair<UINT, DWORD>> LetThrough;
BOOL WINAPI RecordMessageFilter(HWND, UINT message, DWORD action, PCHANGEFILTERSTRUCT) {
    LetThrough.push_back({message, action});
    return TRUE;
}
class ShownProbe : public TObject {
public:
    int Changes = 0;
    void Changed(TObject*) { ++Changes; }
};
}  // namespace

// An icon the shell refuses is tried again until it is there; a program run as administrator
// lets the shell's broadcast through, so a restarted taskbar gets the icon back.
TEST(TrayIcon, AnIconTheShellRefusesIsTriedAgainUntilItIsThere) {
    const SystemEntries saved = System();
    System().ShellNotifyIcon = ShellBusyAtFirst;
    System().ChangeWindowMessageFilterEx = RecordMessageFilter;
    IconAdds = 0;
    LetThrough.clear();
    {
        ShownProbe probe;
        TTrayIcon tray;
        EXPECT_EQ(LetThrough, (std::vector<std::pair<UINT, DWORD>>{{RegisterWindowMessageW(L"TaskbarCreated"), MSGFLT_ALLOW}}));
        tray.OnShownChange = Bind(&probe, &ShownProbe::Changed);
        tray.SetVisible(true);
        EXPECT_TRUE(tray.Visible());
        EXPECT_FALSE(tray.Shown());
        EXPECT_FALSE(IconExists(tray.Handle()));
        EXPECT_EQ(IconDataSize, sizeof(NOTIFYICONDATAW)) << "the whole structure for a shell of Vista on";
        PumpFor(TrayRetryMilliseconds + 500);
        EXPECT_TRUE(tray.Shown());
        EXPECT_TRUE(IconExists(tray.Handle()));
        EXPECT_EQ(IconAdds, 2);
        EXPECT_EQ(probe.Changes, 1);
        PumpFor(TrayRetryMilliseconds + 200);
        EXPECT_EQ(IconAdds, 2) << "no more tries once it is there";
    }
    System() = saved;
}

namespace {
// A shell whose first add times out although the icon is added; every later add then fails.
int TimedOutAdds = 0;
BOOL WINAPI ShellTimesOutOnTheFirstAdd(DWORD message, PNOTIFYICONDATAW data) {
    const BOOL done = Shell_NotifyIconW(message, data);
    if (message == NIM_ADD && TimedOutAdds++ == 0) return FALSE;
    return done;
}
}  // namespace

// The retry finds the icon that the timed-out add put there, and counts it shown.
TEST(TrayIcon, AnAddThatTimedOutButWorkedCountsOnTheRetry) {
    const SystemEntries saved = System();
    System().ShellNotifyIcon = ShellTimesOutOnTheFirstAdd;
    TimedOutAdds = 0;
    {
        TTrayIcon tray;
        tray.SetVisible(true);
        EXPECT_FALSE(tray.Shown());
        EXPECT_TRUE(IconExists(tray.Handle())) << "the shell added it all the same";
        PumpFor(TrayRetryMilliseconds + 500);
        EXPECT_TRUE(tray.Shown());
        tray.SetVisible(false);
        EXPECT_FALSE(IconExists(tray.Handle()));
    }
    System() = saved;
}

TEST(Screen, PrimaryDisplayOfTheTestServer) {
    EXPECT_EQ(Screen->Width(), 1920);
    EXPECT_EQ(Screen->Height(), 1080);
    EXPECT_GT(Screen->PixelsPerInch(), 0);
    Screen->OverrideSize(1280, 720);
    EXPECT_EQ(Screen->Width(), 1280);
    EXPECT_EQ(Screen->Height(), 720);
    Screen->OverrideSize(0, 0);
    EXPECT_EQ(Screen->Width(), 1920);
}

TEST(GdiCounter, SeesEveryObjectMadeAndFreed) {
    // The counter the leak tests rely on: a deliberate leak of 100 objects of three kinds must
    // show as 100 more, and their release as none.
    const DWORD before = ProcessGdiObjects();
    ASSERT_GT(before, 0u) << "stock objects at least";
    std::vector<HGDIOBJ> leaked;
    for (int i = 0; i < 100; ++i) {
        if (i % 3 == 0) leaked.push_back(CreateSolidBrush(RGB(i, 0, 0)));
        else if (i % 3 == 1) leaked.push_back(CreateRectRgn(0, 0, i + 1, i + 1));
        else leaked.push_back(CreatePen(PS_SOLID, 1, RGB(0, i, 0)));
    }
    EXPECT_EQ(ProcessGdiObjects(), before + 100);
    for (HGDIOBJ o : leaked) DeleteObject(o);
    EXPECT_EQ(ProcessGdiObjects(), before);

    // Where the system counts (Windows), its count is taken, not the session-wide table.
    const auto original = GuiResourcesEntry;
    GuiResourcesEntry = [](HANDLE process, DWORD kind) -> DWORD {
        return process == GetCurrentProcess() && kind == GR_GDIOBJECTS ? 4321 : 0;
    };
    EXPECT_EQ(ProcessGdiObjects(), 4321u);
    GuiResourcesEntry = original;
}

TEST(Fonts, ChineseTextInTheMenuAndLabelFontsHasRealGlyphs) {
    // The menu, the message box, About and Help speak Chinese. Where the fonts have no such
    // characters every one of them comes out as the same box (or nothing): each must be drawn
    // with ink, and no two alike.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW tahoma{};
    tahoma.lfHeight = -16;
    wcscpy(tahoma.lfFaceName, L"Tahoma");
    const wchar_t text[] = L"隐藏显示退出关于帮助";
    for (const LOGFONTW& face : {metrics.lfMenuFont, metrics.lfMessageFont, tahoma}) {
        GdiObject<HFONT> font(CreateFontIndirectW(&face));
        std::vector<std::vector<uint32_t>> glyphs;
        for (const wchar_t* c = text; *c; ++c) {
            TBitmap32 b(48, 48);
            RECT all{0, 0, 48, 48};
            FillRect(b.DC(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            SelectGuard keep(b.DC(), font.Get());
            TextOutW(b.DC(), 4, 4, c, 1);
            GdiFlush();
            std::vector<uint32_t> pixels(b.Bits(), b.Bits() + 48 * 48);
            int ink = 0;
            for (uint32_t p : pixels) ink += (p & 0xFFFFFF) != 0xFFFFFF;
            EXPECT_GT(ink, 10) << "character " << (c - text) << " of " << std::string(face.lfFaceName, face.lfFaceName + wcslen(face.lfFaceName));
            for (const auto& other : glyphs) EXPECT_NE(pixels, other) << "two characters drawn alike: boxes";
            glyphs.push_back(std::move(pixels));
        }
    }
}

// Moved to a monitor of another density, a dialog takes the rectangle the system suggests and
// its text and places scale with it; back again, they are as designed.
TEST(Forms, AnotherMonitorsDensityScalesTheControlsAndTakesTheSuggestedRectangle) {
    Application->Initialize();
    TForm form(TForm::Owned, TForm::bsDialog);
    TLabel label(form);
    label.SetFont(-16);
    label.SetCaption(L"Tarnwick 放大镜");
    label.SetBounds(32, 24, 10, 10);
    label.AutoSize();
    const int32_t ppi = Screen->PixelsPerInch(), width = label.Width();
    RECT suggested{100, 120, 700, 520};
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(ppi * 3 / 2, ppi * 3 / 2), reinterpret_cast<LPARAM>(&suggested));
    RECT r{};
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right - r.left, 600);
    EXPECT_EQ(r.bottom - r.top, 400);
    EXPECT_EQ(label.FontHeight(), -24);
    EXPECT_EQ(label.Left(), 48);
    EXPECT_EQ(label.Top(), 36);
    EXPECT_GT(label.Width(), width * 5 / 4);  // the text is larger
    suggested = RECT{100, 120, 500, 387};
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(ppi, ppi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(label.FontHeight(), -16);
    EXPECT_EQ(label.Left(), 32);
    EXPECT_EQ(label.Width(), width);
}
