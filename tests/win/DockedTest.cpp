// The docked bar with either renderer: the lens along an edge of its monitor, registered with
// the shell as a desktop toolbar. Wine's shell answers but moves no other window: the shell
// here is an injected entry point that plays the documented answers, one of them taking the
// top 40 pixels for another bar; the bar's own place, picture and stored values are real.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "forms/AppMessages.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "tests/win/LensProbe.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

// What the bar told the shell, in order.
struct Told {
    DWORD Message;
    UINT Edge;
    RECT Rect;
};
std::vector<Told> ShellHeard;
bool ShellRegistered = false;

// The shell as its documentation describes it: a bar registered once; a rectangle asked for
// at the top moved below another bar that holds the top 40 pixels (its other edges left as
// they are); the place set as queried; a removal of a bar never registered refused.
UINT_PTR WINAPI PlayedShell(DWORD message, PAPPBARDATA abd) {
    ShellHeard.push_back({message, abd->uEdge, abd->rc});
    switch (message) {
    case ABM_NEW:
        if (ShellRegistered) return FALSE;
        ShellRegistered = true;
        return TRUE;
    case ABM_REMOVE:
        if (!ShellRegistered) return FALSE;
        ShellRegistered = false;
        return TRUE;
    case ABM_QUERYPOS:
    case ABM_SETPOS:
        if (abd->uEdge == ABE_TOP && abd->rc.top < 40) abd->rc.top = 40;
        return TRUE;
    default: return TRUE;
    }
}

// What the bar told the shell besides the moves of its window, which every placement reports.
std::vector<DWORD> Messages() {
    std::vector<DWORD> m;
    for (const Told& t : ShellHeard)
        if (t.Message != ABM_WINDOWPOSCHANGED) m.push_back(t.Message);
    return m;
}
size_t MovesReported() {
    size_t n = 0;
    for (const Told& t : ShellHeard) n += t.Message == ABM_WINDOWPOSCHANGED ? 1 : 0;
    return n;
}
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// A settings key of a docked lens whose own rectangle is 482 x 272 at (100, 100).
void StoreDocked() {
    SetUserString(Key, L"Version", L"4");
    const std::pair<const wchar_t*, DWORD> values[] = {{L"OT", 1}, {L"Fx", 100}, {L"Fy", 100}, {L"Fw", 482},
                                                       {L"Fh", 272}, {L"Fb", 1}, {L"BP", 0}, {L"BC", 0}, {L"VM", 6}};
    for (const auto& [name, v] : values) SetUserDword(Key, name, v);
}

class Docked : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        FSaved = System();
        System().AppBarMessage = PlayedShell;
        ShellHeard.clear();
        ShellRegistered = false;
        SetCursorPos(960, 700);
    }
    void Start() {
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        PumpFor(50);
    }
    void TearDown() override {
        if (LensWindow) Application->DestroyForms();
        LensWindow = nullptr;
        Screen->OverrideMonitors({});
        System() = FSaved;
        DeleteUserKey(Key);
    }
    static RECT Rect() {
        RECT r{};
        GetWindowRect(LensWindow->Handle(), &r);
        return r;
    }
    static bool Topmost() { return (GetWindowLongPtrW(LensWindow->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    SystemEntries FSaved;
};
}  // namespace

// The menu's item docks the lens at the top: registered, its place queried and set as the
// documentation asks, where the shell answered (below the other bar), a quarter of the
// screen thick; leaving gives the room back and the lens its own rectangle again.
TEST_F(Docked, TheMenuDocksTheLensWhereTheShellAnswersAndLeavingGivesTheRoomBack) {
    Start();
    LensWindow->SetViewMode(vmOutside);
    const RECT before = Rect();
    TMenuItem* docked = LensWindow->Item(MenuEntry::DockedMode);
    ASSERT_EQ(docked->Parent(), LensWindow->Item(MenuEntry::ViewMode));
    EXPECT_EQ(LensWindow->Item(MenuEntry::ViewMode)->Items(LensWindow->Item(MenuEntry::ViewMode)->Count() - 1), docked)
        << "after the other modes";
    EXPECT_FALSE(LensWindow->Item(MenuEntry::DockAt)->Visible());
    docked->Click();
    EXPECT_TRUE(docked->Checked());
    ASSERT_GE(ShellHeard.size(), 3u);
    EXPECT_EQ(ShellHeard[0].Message, static_cast<DWORD>(ABM_NEW));
    EXPECT_EQ(ShellHeard[1].Message, static_cast<DWORD>(ABM_QUERYPOS));
    EXPECT_EQ(ShellHeard[1].Edge, static_cast<UINT>(ABE_TOP));
    EXPECT_TRUE(Same(ShellHeard[1].Rect, RECT{0, 0, 1920, 270}));
    EXPECT_EQ(ShellHeard[2].Message, static_cast<DWORD>(ABM_SETPOS));
    EXPECT_TRUE(Same(ShellHeard[2].Rect, RECT{0, 40, 1920, 310})) << "the thickness kept below the other bar";
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 310}));
    EXPECT_TRUE(Topmost());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::DockAt)->Visible());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::FixedSize)->Enabled());
    EXPECT_TRUE(ShellRegistered);

    ShellHeard.clear();
    LensWindow->Item(MenuEntry::OutsideMode)->Click();
    EXPECT_FALSE(ShellRegistered);
    EXPECT_EQ(Messages(), std::vector<DWORD>{ABM_REMOVE});
    EXPECT_TRUE(Same(Rect(), before));
    EXPECT_FALSE(LensWindow->Item(MenuEntry::DockAt)->Visible());
}

// Stored as the bar at the bottom, 300 thick: it starts there on the primary monitor; the
// edge submenu moves it; at exit the room is given back and the lens's own rectangle, the
// mode, the edge and the thickness are stored.
TEST_F(Docked, AStoredBarStartsAtItsEdgeAndItsSettingsAreStoredAtExit) {
    StoreDocked();
    SetUserDword(Key + L"\\Docked", L"Edge", 1);
    SetUserDword(Key + L"\\Docked", L"Size", 300);
    Start();
    EXPECT_EQ(Probe().Lens().ViewMode, vmDocked);
    EXPECT_TRUE(Same(Rect(), RECT{0, 780, 1920, 1080}));
    TMenuItem* edges = LensWindow->Item(MenuEntry::DockAt);
    ASSERT_EQ(edges->Count(), 4);
    EXPECT_TRUE(edges->Items(1)->Checked());
    const struct {
        int item;
        RECT bar;
    } cases[] = {{2, {0, 0, 300, 1080}}, {3, {1620, 0, 1920, 1080}}, {0, {0, 40, 1920, 340}}};
    for (const auto& c : cases) {
        edges->Items(c.item)->Click();
        EXPECT_TRUE(Same(Rect(), c.bar)) << c.item;
        EXPECT_TRUE(edges->Items(c.item)->Checked()) << c.item;
    }
    Application->DestroyForms();
    LensWindow = nullptr;
    EXPECT_FALSE(ShellRegistered) << "the room given back at exit";
    DWORD v = 0;
    EXPECT_TRUE(ReadUserDword(Key, L"VM", v) && v == 6u);
    EXPECT_TRUE(ReadUserDword(Key, L"Fw", v) && v == 482u) << "the lens's own width, not the bar's";
    EXPECT_TRUE(ReadUserDword(Key, L"Fy", v) && v == 100u);
    EXPECT_TRUE(ReadUserDword(Key + L"\\Docked", L"Edge", v) && v == 0u);
    EXPECT_TRUE(ReadUserDword(Key + L"\\Docked", L"Size", v) && v == 300u);
}

// A stored thickness out of range on the monitor, or an unknown edge: the defaults (the top,
// a quarter of the height).
TEST_F(Docked, StoredValuesOutOfRangeDockAtTheDefaults) {
    StoreDocked();
    SetUserDword(Key + L"\\Docked", L"Edge", 9);
    SetUserDword(Key + L"\\Docked", L"Size", 900);
    System().AppBarMessage = nullptr;  // and no shell to ask: the bar still docks
    Start();
    EXPECT_TRUE(Same(Rect(), RECT{0, 0, 1920, 270}));
}

// The shell's notices and the window's own: the place asked again when the shell says it
// changed; a full-screen program covers the bar until it ends; activation and moves reported;
// hidden, the room is given back, and asked for again when the bar shows.
TEST_F(Docked, TheBarAnswersTheShellAsTheDocumentationAsks) {
    Start();
    LensWindow->SetViewMode(vmDocked);
    const HWND bar = LensWindow->Handle();
    ShellHeard.clear();
    SendMessageW(bar, WM_APPBARNOTICE, ABN_POSCHANGED, 0);
    EXPECT_EQ(Messages(), (std::vector<DWORD>{ABM_QUERYPOS, ABM_SETPOS}));
    ShellHeard.clear();
    WINDOWPOS moved{bar, nullptr, 0, 40, 1920, 270, SWP_NOZORDER | SWP_NOACTIVATE};
    SendMessageW(bar, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&moved));
    EXPECT_EQ(MovesReported(), 1u);
    SendMessageW(bar, WM_APPBARNOTICE, ABN_FULLSCREENAPP, TRUE);
    EXPECT_FALSE(Topmost());
    SendMessageW(bar, WM_APPBARNOTICE, ABN_FULLSCREENAPP, FALSE);
    EXPECT_TRUE(Topmost());
    ShellHeard.clear();
    SendMessageW(bar, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Messages(), std::vector<DWORD>{ABM_ACTIVATE});
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_FALSE(ShellRegistered);
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_TRUE(ShellRegistered);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 310}));
    // The display changed to one monitor of 1280 x 1024: the bar lies across it.
    Screen->OverrideMonitors({{0, 0, 1280, 1024}});
    SendMessageW(bar, WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 1024));
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1280, 310}));
    EXPECT_TRUE(ShellRegistered);
}

// The inner edge dragged with the right button: thicker and thinner within a hundred pixels
// and half the monitor, placed again by the shell each step, stored; no menu opens after it.
// The right button elsewhere opens the menu; the left drags nothing.
TEST_F(Docked, DraggingTheInnerEdgeChangesTheThickness) {
    Start();
    LensWindow->SetViewMode(vmDocked);
    const HWND bar = LensWindow->Handle();
    const auto send = [bar](UINT msg, WPARAM keys, int x, int y) { SendMessageW(bar, msg, keys, MAKELPARAM(x, y)); };
    SetCursorPos(960, 40 + 268);
    send(WM_RBUTTONDOWN, MK_RBUTTON, 960, 268);
    send(WM_MOUSEMOVE, MK_RBUTTON, 960, 298);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 340}));
    send(WM_MOUSEMOVE, MK_RBUTTON, 960, -1000);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 140})) << "at least 100";
    send(WM_MOUSEMOVE, MK_RBUTTON, 960, 2000);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 580})) << "at most half the monitor";
    send(WM_MOUSEMOVE, MK_RBUTTON, 960, 228);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 270}));
    EXPECT_FALSE(MenuOpens([&] { send(WM_RBUTTONUP, 0, 960, 228); }));
    EXPECT_EQ(Probe().Lens().DockSize, 230);
    EXPECT_EQ(Probe().Lens().ViewWidth, 1920 - 2 * Probe().Lens().BorderWide);
    EXPECT_EQ(Probe().Lens().ViewHeight, 230 - 2 * Probe().Lens().BorderWide);
    SetCursorPos(960, 100);
    EXPECT_TRUE(MenuOpens([&] {
        send(WM_RBUTTONDOWN, MK_RBUTTON, 960, 60);
        send(WM_RBUTTONUP, 0, 960, 60);
    }));
    send(WM_LBUTTONDOWN, MK_LBUTTON, 960, 60);
    send(WM_MOUSEMOVE, MK_LBUTTON, 700, 100);
    send(WM_LBUTTONUP, 0, 700, 100);
    EXPECT_TRUE(Same(Rect(), RECT{0, 40, 1920, 270}));
}

namespace {
// Every pixel names its own place: red the column's low byte, green the row's.
uint32_t Place(int x, int y) {
    return (static_cast<uint32_t>((x + 0) & 0xFF) << 16) | (static_cast<uint32_t>((y + 300) & 0xFF) << 8) | 0x40u;
}
}  // namespace

// What the bar shows: the area round the pointer enlarged, never the bar itself (a pointer in
// the bar looks just below it), in both renderers.
TEST_F(Docked, TheBarShowsTheAreaRoundThePointerBesideIt) {
    const HWND pattern = ShowPattern(0, 300, 1920, 780, Place);
    Start();
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmDocked);
    Probe().Clock().SetEnabled(false);
    Probe().TickWith(PointerReading{1000, 700, 0});
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.SrcLeft, 1000 - s.SrcHalfWidth);
    EXPECT_EQ(s.SrcTop, 700 - s.SrcHalfHeight);
    Probe().TickWith(PointerReading{1000, 100, 0});
    EXPECT_EQ(s.SrcTop, 310) << "held out of the bar";
    Probe().TickWith(PointerReading{1000, 700, 0});
    // The picture: the middle of the view shows the pixels round (1000, 700), each twice.
    const int midX = s.BorderWide + s.ViewWidth / 2, midY = s.BorderWide + s.ViewHeight / 2;
    TBitmap32 lens(s.FormWidth, s.FormHeight);
    if (LensWindow->MagnifierRuns()) {
        RedrawWindow(MagnifierControl(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(200);
        WindowDC screen(nullptr);
        BitBlt(lens.DC(), 0, 0, s.FormWidth, s.FormHeight, screen.Get(), s.FormLeft, s.FormTop, SRCCOPY);
    } else {
        BitBlt(lens.DC(), 0, 0, s.FormWidth, s.FormHeight, GdiPicture()->DC(), 0, 0, SRCCOPY);
    }
    GdiFlush();
    const int srcY = s.SrcTop + (midY - s.BorderWide) / 2;
    for (int dx : {-20, 0, 20}) {
        const int srcX = s.SrcLeft + (midX + dx - s.BorderWide) / 2;
        EXPECT_EQ(lens.Pixel(midX + dx, midY) & 0xFFFFFF, Place(srcX, srcY - 300)) << "at " << dx;
    }
    DestroyWindow(pattern);
}

// The zoom goes with the monitor where chosen: zoom 2 on one and 4 on the other, the lens
// dragged across takes each monitor's zoom, also after a restart; a monitor never seen keeps
// the zoom the lens brings; switched off, the zoom stays what it is.
TEST_F(Docked, TheZoomGoesWithTheMonitorWhereChosen) {
    Screen->OverrideMonitors({{0, 0, 960, 1080}, {960, 0, 1920, 1080}});
    Start();
    Probe().SetLensRect({100, 100, 482, 272});
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetZoomPercent(200);
    TMenuItem* perMonitor = LensWindow->Item(MenuEntry::ZoomPerMonitor);
    ASSERT_EQ(perMonitor->Parent(), LensWindow->Item(MenuEntry::Zoom));
    EXPECT_FALSE(perMonitor->Checked());
    perMonitor->Click();
    EXPECT_TRUE(perMonitor->Checked());
    const auto onto = [](int left) {
        Probe().SetLensRect({left, 100, 482, 272});
        LensWindow->SetViewMode(vmOutside);
        LensWindow->Tick();
        return Probe().Lens().MagPercent;
    };
    EXPECT_EQ(onto(1200), 200) << "never seen: the zoom it brings";
    LensWindow->SetZoomPercent(400);
    EXPECT_EQ(onto(100), 200);
    EXPECT_EQ(onto(1200), 400);
    EXPECT_EQ(onto(1300), 400);
    Application->DestroyForms();
    LensWindow = nullptr;
    DWORD v = 0;
    EXPECT_TRUE(ReadUserDword(Key + L"\\Zoom", L"PerMonitor", v) && v == 1u);
    EXPECT_TRUE(ReadUserDword(Key + L"\\Zoom\\Monitors", L"Monitor 1", v) && v == 200u);
    EXPECT_TRUE(ReadUserDword(Key + L"\\Zoom\\Monitors", L"Monitor 2", v) && v == 400u);

    Start();  // on the right monitor, at its zoom
    EXPECT_EQ(Probe().Lens().MagPercent, 400);
    EXPECT_EQ(onto(100), 200);
    LensWindow->Item(MenuEntry::ZoomPerMonitor)->Click();
    EXPECT_EQ(onto(1200), 200) << "switched off: the zoom stays";
}
