// The calls the lens window makes into its rules and parts, at the values where a slip shows:
// both ends of every zoom source, sizes that differ between the view and the window, the exact
// threshold of the covered-lens test, the glide's length. Either renderer.
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/SystemEntries.h"
#include "lens/CoveredLens.h"
#include "tests/win/AccessibleStub.h"
#include "tests/win/LensProbe.h"
#include "tests/win/ViewModesFixture.h"

namespace {
class Seams : public ViewModes {};

// The zoom the magnifier control was last given (its transform's scale), or 0.
float ControlScale() {
    const Call* c = Last("MagSetWindowTransform");
    return c ? c->Values[0] : 0.0f;
}

RECT ControlRegion() {
    RECT box{-1, -1, -1, -1};
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(MagnifierControl(), r) != ERROR) GetRgnBox(r, &box);
    DeleteObject(r);
    return box;
}
}  // namespace

// Every source of a zoom step stops at both ends, and the level it gives reaches the state, the
// menu's mark and the renderer.
TEST_F(Seams, EveryZoomSourceStopsAtBothEnds) {
    enum Source { WheelTowardsUser, WheelAway, HotkeyIn, HotkeyOut, MenuItem };
    struct Case { Source source; int32_t from, to; const char* what; };
    const Case cases[] = {
        {WheelTowardsUser, 11, 12, "wheel in to the top"},  {WheelTowardsUser, 12, 12, "wheel in at the top"},
        {WheelTowardsUser, 1, 2, "wheel in from the bottom"}, {WheelAway, 2, 1, "wheel out to the bottom"},
        {WheelAway, 1, 1, "wheel out at the bottom"},         {WheelAway, 12, 11, "wheel out from the top"},
        {HotkeyIn, 11, 12, "hotkey in to the top"},           {HotkeyIn, 12, 12, "hotkey in at the top"},
        {HotkeyOut, 2, 1, "hotkey out to the bottom"},        {HotkeyOut, 1, 1, "hotkey out at the bottom"},
        {MenuItem, 5, 1, "menu's first level"},               {MenuItem, 5, 12, "menu's last level"},
    };
    LensWindow->SetViewMode(vmOutside);
    const RECT lens = Rect(LensWindow->Handle());
    const LPARAM over = MAKELPARAM((lens.left + lens.right) / 2, (lens.top + lens.bottom) / 2);
    for (const Case& c : cases) {
        LensWindow->SetZoomPercent(c.from * 100);
        Calls.clear();
        switch (c.source) {
        case WheelTowardsUser: SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), over); break;
        case WheelAway: SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), over); break;
        case HotkeyIn: SendMessageW(LensWindow->Handle(), WM_HOTKEY, 1, 0); break;   // the zoom-in action's first key
        case HotkeyOut: SendMessageW(LensWindow->Handle(), WM_HOTKEY, 3, 0); break;  // the zoom-out action's first key
        case MenuItem: ZoomLevelRow(c.to - 1)->Click(); break;
        }
        EXPECT_EQ(Probe().Lens().ZoomLevel, c.to) << c.what;
        EXPECT_EQ(Probe().Lens().MagPercent, c.to * 100) << c.what;
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(ZoomLevelRow(i)->Checked(), i + 1 == c.to) << c.what << ", item " << i;
        if (Api() && c.from != c.to) {
            EXPECT_EQ(ControlScale(), static_cast<float>(c.to)) << c.what;
        }
        if (Api() && c.from == c.to && c.source != MenuItem) {
            EXPECT_EQ(Last("MagSetWindowTransform"), nullptr) << c.what << ": nothing to change";
        }
        // The source the picture shows is the view over the factor, plus its spare pixel.
        const LensState& s = Probe().Lens();
        EXPECT_EQ(s.SrcWidth, s.ViewWidth / c.to + 1) << c.what;
        EXPECT_EQ(s.SrcHeight, s.ViewHeight / c.to + 1) << c.what;
    }
}

// The picture's area is the view inside the ring, never the window: after a new border width,
// the fixed size, a resize step and the way back from full screen, the magnifier control's
// region is the view and its corner sits inside the ring; the window is the lens's rectangle.
TEST_F(Seams, ThePictureIsTheViewAfterEveryChangeOfSize) {
    LensWindow->SetViewMode(vmOutside);
    auto check = [](const char* what) {
        const LensState& s = Probe().Lens();
        const RECT w = Rect(LensWindow->Handle());
        EXPECT_EQ(w.right - w.left, s.FormWidth) << what;
        EXPECT_EQ(w.bottom - w.top, s.FormHeight) << what;
        EXPECT_EQ(s.ViewWidth, s.FormWidth - 2 * s.BorderWide) << what;
        if (!Api()) return;
        const RECT region = ControlRegion();
        EXPECT_EQ(region.left, 0) << what;
        EXPECT_EQ(region.top, 0) << what;
        EXPECT_EQ(region.right, s.ViewWidth) << what;
        EXPECT_EQ(region.bottom, s.ViewHeight) << what;
        RECT control = Rect(MagnifierControl());
        EXPECT_EQ(control.left - w.left, s.BorderWide) << what;
        EXPECT_EQ(control.top - w.top, s.BorderWide) << what;
    };
    for (int32_t bw : {16, 1, 8}) {
        LensWindow->SetBorderWide(bw);
        check(("border " + std::to_string(bw)).c_str());
    }
    LensWindow->SetZoomPercent(300);
    LensWindow->Item(MenuEntry::FixedSize)->Click();
    check("fixed size at zoom 3");
    EXPECT_EQ(Probe().Lens().ViewWidth % 3, 0);
    // A resize step of the right button, 37 by 23 pixels.
    const LensState& s = Probe().Lens();
    const int32_t x = s.FormWidth - 5, y = s.FormHeight - 5;
    SendMessageW(LensWindow->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    SendMessageW(LensWindow->Handle(), WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(x + 37, y + 23));
    check("a resize step");
    SendMessageW(LensWindow->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(x + 37, y + 23));
    if (Api()) {
        LensWindow->SetViewMode(vmFullscreen);
        LensWindow->SetViewMode(vmOutside);
        check("back from full screen");
    }
}

// More than a quarter of the lens hidden makes it covered; exactly a quarter does not.
TEST_F(Seams, TheCoveredLensTestHoldsAtExactlyAQuarter) {
    LensWindow->SetViewMode(vmOutside);
    const RECT lens = Rect(LensWindow->Handle());
    const int height = lens.bottom - lens.top;
    ASSERT_EQ(height % 4, 0) << "a lens whose quarter is whole rows";
    for (const int rows : {height / 4, height / 4 + 1, height / 8}) {
        HWND over = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                                    WS_POPUP | WS_VISIBLE, lens.left, lens.top, lens.right - lens.left, rows, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(over, nullptr);
        PumpFor(30);
        EXPECT_EQ(LensCovered(LensWindow->Handle(), Application->Handle()), rows > height / 4) << rows << " rows";
        DestroyWindow(over);
        PumpFor(30);
    }
    EXPECT_FALSE(LensCovered(LensWindow->Handle(), Application->Handle())) << "nothing over it";
}

// A jump by the keyboard glides for exactly its length: not there a millisecond before, there
// on the dot, and straight on the way.
TEST_F(Seams, TheGlideToTheCaretTakesItsWholeLength) {
    HWND field = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | WS_BORDER, 1200, 700, 400, 30, nullptr,
                                 nullptr, nullptr, nullptr);
    SetForegroundWindow(field);
    SetFocus(field);
    SendMessageW(field, WM_CHAR, L'w', 0);
    PumpFor(30);
    BOOL animate = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0)) animate = TRUE;
    ASSERT_TRUE(animate) << "the prefix keeps the system's animations on";
    KeyboardFollower& follower = Probe().Follower();
    follower.Follow(false, true);
    const PointerReading pointer{100, 100, 0};
    const uint64_t t0 = 1000000;
    EXPECT_EQ(follower.DrivingPointFor(pointer, t0), (ScreenPoint{100, 100})) << "the caret learnt, not yet moved";
    SendMessageW(field, WM_CHAR, L'w', 0);
    const ScreenPoint start = follower.DrivingPointFor(pointer, t0 + 10);
    EXPECT_EQ(start, (ScreenPoint{100, 100})) << "a glide starts where the view was";
    const uint32_t span = 150;  // the glide's length users see
    const ScreenPoint half = follower.DrivingPointFor(pointer, t0 + 10 + span / 2);
    const ScreenPoint almost = follower.DrivingPointFor(pointer, t0 + 10 + span - 1);
    const ScreenPoint there = follower.DrivingPointFor(pointer, t0 + 10 + span);
    EXPECT_GT(there.X - 100, 1000) << "the caret is far away";
    EXPECT_NE(almost, there) << "not there a millisecond before the end";
    EXPECT_EQ(follower.DrivingPointFor(pointer, t0 + 10 + span + 500), there) << "and stays";
    // Half the time, half the way (truncated toward the start).
    EXPECT_EQ(half.X, 100 + (there.X - 100) / 2);
    EXPECT_EQ(half.Y, 100 + (there.Y - 100) / 2);
    follower.Follow(false, false);
    DestroyWindow(field);
    PumpFor(30);
}

namespace {
// Reading the first focused object takes a while, and a second focus event comes meanwhile
// (accessibility handles messages while it asks another program); then the first is read
// from its window.
HWND SecondFocus = nullptr;
int ObjectReads = 0;
HRESULT WINAPI SlowObjectFromEvent(HWND, DWORD, DWORD, struct IAccessible**, struct tagVARIANT*) {
    if (ObjectReads++ == 0) Probe().Follower().FocusEvent(SecondFocus, OBJID_CLIENT, CHILDID_SELF);
    return E_FAIL;
}
}  // namespace

// Focus events read out of order: only the newest one's object drives the lens.
TEST_F(Seams, AnOlderFocusEventReadLateDoesNotWin) {
    HWND first = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 200, 200,
                                 100, 40, nullptr, nullptr, nullptr, nullptr);
    SecondFocus = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 1200,
                                  700, 100, 40, nullptr, nullptr, nullptr, nullptr);
    KeyboardFollower& follower = Probe().Follower();
    follower.Follow(true, false);
    follower.UseObjectFromEvent(SlowObjectFromEvent);
    const PointerReading pointer{100, 100, 0};
    (void)follower.DrivingPointFor(pointer, 5000000);  // the pointer rests here
    ObjectReads = 0;
    follower.FocusEvent(first, OBJID_CLIENT, CHILDID_SELF);
    EXPECT_EQ(ObjectReads, 2);
    (void)follower.DrivingPointFor(pointer, 5001000);  // the glide sets out
    EXPECT_EQ(follower.DrivingPointFor(pointer, 5002000), (ScreenPoint{1250, 720})) << "the second focus, not the first";
    follower.Follow(false, false);
    DestroyWindow(first);
    DestroyWindow(SecondFocus);
}

namespace {
// A close (the setup program's WM_CLOSE) handled while another program answers for its caret:
// what happens to accessibility, in order.
std::vector<std::string> Happened;
void WINAPI RecordUninitialize() { Happened.push_back("COM ended"); }
class AnsweredLate final : public AccessibleStub {
public:
    HRESULT STDMETHODCALLTYPE accLocation(long* l, long* t, long* w, long* h, VARIANT) override {
        Happened.push_back("place read");
        *l = 10, *t = 10, *w = 2, *h = 20;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        Happened.push_back("object released");
        return AccessibleStub::Release();
    }
} LateCaret;
HRESULT WINAPI CloseWhileAnswering(HWND, DWORD, DWORD, IAccessible** out, VARIANT* item) {
    Probe().Follower().Stop();  // the lens closes meanwhile
    *out = &LateCaret;
    item->vt = VT_I4;
    item->lVal = CHILDID_SELF;
    return S_OK;
}
}  // namespace

// Stopped while a read is in flight, the follower lets the object go first and ends COM after
// it, never under it; the late answer drives nothing.
TEST_F(Seams, AStopDuringAnAccessibilityReadEndsComAfterIt) {
    KeyboardFollower& follower = Probe().Follower();
    follower.Follow(false, true);
    follower.UseObjectFromEvent(CloseWhileAnswering, RecordUninitialize);
    Happened.clear();
    follower.CaretEvent(LensWindow->Handle());
    EXPECT_EQ(Happened, (std::vector<std::string>{"object released", "COM ended"}));
    Happened.clear();
    follower.Stop();
    EXPECT_TRUE(Happened.empty()) << "ended once";
}


// At 150 % a program unaware of densities reports its caret in its own, smaller pixels: the
// lens goes where the screen shows the caret, not short of it by the scale.
TEST_F(Seams, TheCaretOfAScaledProgramIsFollowedWhereItIsSeen) {
    const SystemEntries saved = System();
    PlayedDensities densities;
    System().GetDpiForWindow = PlayedDensities::ForWindow;
    System().GetDpiForMonitor = PlayedDensities::ForMonitor;
    HWND field = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 200, 1200, 60, nullptr, nullptr,
                                 nullptr, nullptr);
    // The monitor at 150 %; the program unaware of densities: its window at 96.
    densities.Monitor(MonitorFromWindow(field, MONITOR_DEFAULTTONEAREST), 144);
    densities.Window(field, 96);
    SetForegroundWindow(field);
    PumpFor(30);
    ASSERT_TRUE(CreateCaret(field, nullptr, 2, 16));
    SetCaretPos(500, 10);
    ShowCaret(field);
    KeyboardFollower& follower = Probe().Follower();
    follower.Follow(false, true);
    const PointerReading pointer{100, 100, 0};
    (void)follower.DrivingPointFor(pointer, 7000000);  // the caret learnt
    SetCaretPos(600, 10);                                 // typing
    (void)follower.DrivingPointFor(pointer, 7000010);
    // Its middle (601, 18) in the program's pixels is (901, 27) on the screen from the corner.
    EXPECT_EQ(follower.DrivingPointFor(pointer, 7001000), (ScreenPoint{100 + 901, 200 + 27}));
    follower.Follow(false, false);
    DestroyCaret();
    DestroyWindow(field);
    System() = saved;
}

namespace {
// Windows 7 or 8.1 at 150 % with a program unaware of densities: its points are two thirds of
// the screen's (no window density to ask before Windows 10).
BOOL WINAPI ToLogicalAt150(HWND, LPPOINT p) {
    p->x = p->x * 2 / 3;
    p->y = p->y * 2 / 3;
    return TRUE;
}
BOOL WINAPI ToPhysicalAt150(HWND, LPPOINT p) {
    p->x = p->x * 3 / 2;
    p->y = p->y * 3 / 2;
    return TRUE;
}
BOOL WINAPI Unchanged(HWND, LPPOINT) { return TRUE; }  // the plain pair from 8.1 on

// A system caret's accessible twin, answered in other pixels than the system's caret.
class TwinElsewhere final : public AccessibleStub {
public:
    HRESULT STDMETHODCALLTYPE accLocation(long* l, long* t, long* w, long* h, VARIANT) override {
        *l = 1500, *t = 900, *w = 2, *h = 16;
        return S_OK;
    }
} Twin;
HRESULT WINAPI TwinFromEvent(HWND, DWORD, DWORD, IAccessible** out, VARIANT* item) {
    *out = &Twin;
    item->vt = VT_I4;
    item->lVal = CHILDID_SELF;
    return S_OK;
}
}  // namespace

// Before Windows 10 the caret of a scaled program is mapped by the system's own functions (the
// plain pair on Vista to 8, the per-monitor pair on 8.1, where the plain pair does nothing);
// and the caret's accessible twin, which need not be scaled alike, never pulls the lens away
// from the system's caret.
TEST_F(Seams, BeforeWindows10TheCaretOfAScaledProgramIsFollowedWhereItIsSeen) {
    const SystemEntries saved = System();
    struct Case {
        const char* system;
        decltype(SystemEntries::LogicalToPhysicalPoint) plainToPhysical, plainToLogical, monitorToPhysical,
            monitorToLogical;
    };
    const Case cases[] = {{"Windows 7", ToPhysicalAt150, ToLogicalAt150, nullptr, nullptr},
                          {"Windows 8.1", Unchanged, Unchanged, ToPhysicalAt150, ToLogicalAt150}};
    HWND field = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 200, 1200, 60, nullptr, nullptr,
                                 nullptr, nullptr);
    SetForegroundWindow(field);
    PumpFor(30);
    KeyboardFollower& follower = Probe().Follower();
    const PointerReading pointer{100, 100, 0};
    uint64_t now = 8000000;
    for (const Case& c : cases) {
        System().GetDpiForWindow = nullptr;
        System().LogicalToPhysicalPoint = c.plainToPhysical;
        System().PhysicalToLogicalPoint = c.plainToLogical;
        System().LogicalToPhysicalPointForPerMonitorDPI = c.monitorToPhysical;
        System().PhysicalToLogicalPointForPerMonitorDPI = c.monitorToLogical;
        ASSERT_TRUE(CreateCaret(field, nullptr, 2, 16));
        SetCaretPos(500, 10);
        ShowCaret(field);
        follower.Follow(false, true);
        follower.UseObjectFromEvent(TwinFromEvent);
        (void)follower.DrivingPointFor(pointer, now += 1000);  // the caret learnt
        SetCaretPos(600, 10);                                 // typing
        (void)follower.DrivingPointFor(pointer, now += 10);
        // The corner (100, 200) is (66, 133) in the program's points; the caret's corners
        // (666, 143) and (668, 159) there are (999, 214) and (1002, 238) on the screen.
        EXPECT_EQ(follower.DrivingPointFor(pointer, now += 1000), (ScreenPoint{1000, 226})) << c.system;
        follower.CaretEvent(field);  // its accessible twin announced
        (void)follower.DrivingPointFor(pointer, now += 10);
        EXPECT_EQ(follower.DrivingPointFor(pointer, now += 1000), (ScreenPoint{1000, 226})) << c.system << ": no fight";
        follower.Follow(false, false);
        DestroyCaret();
        System() = saved;
    }
    DestroyWindow(field);
}

// A program that draws its own caret (no system caret) and announces it to accessibility, in
// a process of its own: the lens follows it there.
TEST_F(Seams, TheCaretOfAProgramThatDrawsItsOwnIsFollowed) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = self;
    command = command.substr(0, command.find_last_of(L"\\/") + 1) + L"own_caret.exe 300 500 8000";
    // The foreground window has no caret of its own, as a UWP app's frame (which another
    // process owns) has none: it must not hide the app's caret.
    HWND frame = CreateWindowExW(0, L"STATIC", L"frame", WS_POPUP | WS_VISIBLE, 200, 400, 800, 300, nullptr, nullptr,
                                 nullptr, nullptr);
    SetForegroundWindow(frame);
    KeyboardFollower& follower = Probe().Follower();
    follower.Follow(false, true);
    SetCursorPos(100, 100);  // the lens's own ticks read the pointer resting where ours do
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    const PointerReading pointer{100, 100, 0};
    // Ticks while it shows its caret and moves it once, half a second later.
    for (int i = 0; i < 50; ++i) {
        PumpFor(40);
        (void)follower.DrivingPointFor(pointer, GetTickCount64());
    }
    // Its caret, 2 x 20 at (400, 10) of its window at (300, 500): the middle (701, 520).
    EXPECT_EQ(follower.DrivingPointFor(pointer, GetTickCount64() + 1000), (ScreenPoint{701, 520}));
    follower.Follow(false, false);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    DestroyWindow(frame);
}
