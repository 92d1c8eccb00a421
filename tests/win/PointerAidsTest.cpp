// What helps a user find the pointer, with either renderer: the rings that close in on it on
// demand (the menu's command and its hotkey), over everything, never taking the focus; the
// crosshair through its tip and the larger pointer in the pixels the user sees; the view that
// moves only at its edges.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FindPointer.h"
#include "core/Hotkeys.h"
#include "core/PointerMarks.h"
#include "forms/Application.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "render/PointerShapes.h"
#include "tests/win/LensProbe.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
const std::wstring PointerKey = Key + L"\\Pointer";

// A pattern whose pixels name their own place: red the column's low byte, green the row's,
// blue a constant no crosshair colour of these tests has.
constexpr int PatX = 200, PatY = 100, PatW = 800, PatH = 500;
uint32_t PlaceColour(int x, int y) {
    return (static_cast<uint32_t>((x + PatX) & 0xFF) << 16) | (static_cast<uint32_t>((y + PatY) & 0xFF) << 8) | 0x40u;
}

class PointerAids : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(700, 600);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        PumpFor(50);
    }
    void TearDown() override {
        Application->DestroyForms();
        LensWindow = nullptr;
        DeleteUserKey(Key);
    }
    static void Press(HotkeyAction action) {
        SendMessageW(LensWindow->Handle(), WM_HOTKEY, 1 + 2 * static_cast<WPARAM>(action), 0);
    }
    // Pumps until the rings are gone, at most `limit` ms; the time it took.
    static DWORD UntilGone(DWORD limit) {
        const DWORD start = GetTickCount();
        while (Probe().Finder().Running() && GetTickCount() - start < limit) PumpFor(20);
        return GetTickCount() - start;
    }
};
}  // namespace

// The menu's command: a window over everything round the pointer, click-through and never
// active, showing yellow rings; it ends by itself after about a second.
TEST_F(PointerAids, FindPointerShowsRingsRoundThePointerThatEndByThemselves) {
    const HWND before = GetForegroundWindow();
    const DWORD clicked = GetTickCount();
    LensWindow->Item(MenuEntry::FindPointer)->Click();
    ASSERT_TRUE(Probe().Finder().Running());
    const HWND rings = Probe().Finder().Window();
    RECT r;
    GetWindowRect(rings, &r);
    EXPECT_EQ((r.left + r.right) / 2, 700);
    EXPECT_EQ((r.top + r.bottom) / 2, 600);
    const LONG_PTR ex = GetWindowLongPtrW(rings, GWL_EXSTYLE);
    for (LONG_PTR bit : {LONG_PTR{WS_EX_TRANSPARENT}, LONG_PTR{WS_EX_TOPMOST}, LONG_PTR{WS_EX_NOACTIVATE}, LONG_PTR{WS_EX_LAYERED}})
        EXPECT_TRUE(ex & bit) << std::hex << bit;
    EXPECT_NE(GetForegroundWindow(), rings);
    EXPECT_EQ(GetForegroundWindow(), before);
    // The screen shows its rings: yellow over the desktop round the pointer.
    PumpFor(100);
    TBitmap32 shot(FindPointerSpan, FindPointerSpan);
    {
        WindowDC screen(nullptr);
        BitBlt(shot.DC(), 0, 0, FindPointerSpan, FindPointerSpan, screen.Get(), r.left, r.top, SRCCOPY);
    }
    GdiFlush();
    int yellow = 0;
    for (int i = 0; i < FindPointerSpan * FindPointerSpan; ++i) {
        const uint32_t p = shot.Bits()[i];
        yellow += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 160 && (p & 0xFF) < 80 ? 1 : 0;
    }
    EXPECT_GT(yellow, 500);
    (void)UntilGone(3000);
    EXPECT_FALSE(Probe().Finder().Running());
    // About a second from the click: within 15 % (a clock at half or one and a half times its
    // pace is seen).
    EXPECT_NEAR(static_cast<double>(GetTickCount() - clicked), 1000.0, 150.0);
}

// The hotkey, also with the lens hidden; a second press while the rings run starts them again.
TEST_F(PointerAids, ASecondPressStartsAgainAndTheHiddenLensFindsToo) {
    LensWindow->Hide();
    Press(HotkeyAction::FindPointer);
    ASSERT_TRUE(Probe().Finder().Running());
    PumpFor(700);
    Press(HotkeyAction::FindPointer);
    PumpFor(600);  // 1.3 s after the first press: running only because it started again
    EXPECT_TRUE(Probe().Finder().Running());
    EXPECT_LT(UntilGone(2000), 1000u);
    EXPECT_FALSE(Probe().Finder().Running());
    EXPECT_EQ(LensWindow->Item(MenuEntry::FindPointer)->ShortcutText(), L"Alt+Shift+F");
}


namespace {
// Windows after the user chose a larger pointer in its settings: the same handle, a picture
// twice as large (64 x 64, hot spot (2, 2)).
BOOL WINAPI LargerPictureSameHandle(HICON, PICONINFO ii) {
    std::vector<BYTE> bits(64 * 128 / 8, 0);
    *ii = ICONINFO{FALSE, 2, 2, CreateBitmap(64, 128, 1, 1, bits.data()), nullptr};
    return TRUE;
}
}  // namespace

// The pointer's shape is read again when Windows says the pointers changed (WM_SETTINGCHANGE
// with SPI_SETCURSORS): a larger pointer chosen in its settings keeps its handle.
TEST_F(PointerAids, ANewPointerPictureUnderTheSameHandleIsReadAgain) {
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    PointerShapes shapes;
    PointerShape shape;
    ASSERT_TRUE(shapes.ShapeOf(arrow, shape));
    const int32_t before = shape.Width;
    ASSERT_NE(before, 64);
    const SystemEntries saved = System();
    System().GetIconInfo = LargerPictureSameHandle;
    ASSERT_TRUE(shapes.ShapeOf(arrow, shape));
    EXPECT_EQ(shape.Width, before) << "the same handle: the shape kept";
    SendMessageW(LensWindow->Handle(), WM_SETTINGCHANGE, SPI_SETCURSORS, 0);
    ASSERT_TRUE(shapes.ShapeOf(arrow, shape));
    System() = saved;
    EXPECT_EQ(shape.Width, 64);
    EXPECT_EQ(shape.Height, 64);
    EXPECT_EQ(shape.HotX, 2);
    SendMessageW(LensWindow->Handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    ASSERT_TRUE(shapes.ShapeOf(arrow, shape));
    EXPECT_EQ(shape.Width, 64) << "another setting changes nothing";
}

// The rings stay above the lens for their whole second, also where the lens raises itself on
// every frame (the cursor mode, the full screen); on a monitor at 150 % they are half as large
// again (the system's density stood in, as Windows reports it).
TEST_F(PointerAids, TheRingsStayAboveTheLensAndFollowTheDensity) {
    for (TViewModes mode : {vmCursor, vmFullscreen}) {
        LensWindow->RunCommand(Command::ViewMode, mode);
        LensWindow->RunCommand(Command::FindPointer);
        ASSERT_TRUE(Probe().Finder().Running());
        const HWND rings = Probe().Finder().Window();
        for (int i = 0; i < 5; ++i) {
            Probe().TickWith(PointerReading{700 + i, 600, 0});  // the lens goes on top again
            PumpFor(20);
            EXPECT_LT(ZIndex(rings), ZIndex(LensWindow->Handle())) << mode << " frame " << i;
        }
        RECT r{};
        GetWindowRect(rings, &r);
        EXPECT_EQ(r.right - r.left, FindPointerSpan) << "at 100 %";
        UntilGone(3000);
    }
    const SystemEntries saved = System();
    PlayedDensities densities;
    densities.Monitor(MonitorFromPoint(POINT{700, 600}, MONITOR_DEFAULTTONEAREST), 144);  // the pointer's, at 150 %
    System().GetDpiForMonitor = PlayedDensities::ForMonitor;
    LensWindow->RunCommand(Command::FindPointer);
    System() = saved;
    RECT r{};
    GetWindowRect(Probe().Finder().Window(), &r);
    EXPECT_EQ(r.right - r.left, FindPointerSpan * 3 / 2);
    EXPECT_EQ((r.left + r.right) / 2, 700);
    UntilGone(3000);

    // The system's full screen at 4x enlarges the desktop the rings are drawn on: drawn a
    // quarter as large, they show at their own size round the pointer.
    if (LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible() &&
        LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) {
        LensWindow->RunCommand(Command::ViewMode, vmFullscreen2);
        LensWindow->SetZoomPercent(400);
        LensWindow->RunCommand(Command::FindPointer);
        GetWindowRect(Probe().Finder().Window(), &r);
        EXPECT_EQ(r.right - r.left, FindPointerSpan / 4);
        UntilGone(3000);
    }
}

// Tracking at the edges, chosen in the menu: the outside and full-screen views keep still while
// the pointer moves inside them and move just enough near their edges; the renderer shows that
// view; the choice is stored at exit.
TEST_F(PointerAids, TheViewMovesOnlyNearItsEdgesWhereChosen) {
    TMenuItem* tracking = LensWindow->Item(MenuEntry::Tracking);
    ASSERT_EQ(tracking->Count(), 2);
    EXPECT_TRUE(tracking->Items(0)->Checked()) << "centred at first";
    tracking->Items(1)->Click();
    EXPECT_TRUE(Probe().Lens().TrackEdges);
    EXPECT_TRUE(tracking->Items(1)->Checked());
    EXPECT_FALSE(tracking->Items(0)->Checked());

    BOOL(WINAPI * source)(HWND, RECT*) = nullptr;
    Resolve(GetModuleHandleW(L"magnification.dll"), "MagGetWindowSource", source);
    const auto shown = [&] {
        RECT r{};
        if (source) source(MagnifierControl(), &r);
        return r;
    };
    SetCursorPos(1000, 500);
    LensWindow->SetViewMode(vmOutside);
    auto tick = [](int32_t x, int32_t y) { Probe().TickWith(PointerReading{x, y, 0}); };
    tick(1000, 500);
    EXPECT_EQ(Probe().Lens().SrcLeft, 880);
    tick(1050, 520);
    EXPECT_EQ(Probe().Lens().SrcLeft, 880) << "inside the view: still";
    tick(1100, 560);
    EXPECT_EQ(Probe().Lens().SrcLeft, 884);
    EXPECT_EQ(Probe().Lens().SrcTop, 438);
    if (LensWindow->MagnifierRuns()) {
        const RECT r = shown();
        EXPECT_EQ(r.left, 884);
        EXPECT_EQ(r.top, 438);
    }

    LensWindow->SetViewMode(vmFullscreen);
    tick(1000, 500);
    EXPECT_EQ(Probe().Lens().EdgeViewLeft, 500);
    tick(1100, 600);
    EXPECT_EQ(Probe().Lens().EdgeViewLeft, 500) << "inside the view: still";
    tick(1400, 600);
    EXPECT_EQ(Probe().Lens().EdgeViewLeft, 537);
    if (LensWindow->MagnifierRuns()) {
        const RECT r = shown();
        EXPECT_EQ(r.left, 537);
        EXPECT_EQ(r.right, 961) << "the control's source one pixel larger";
    }
    LensWindow->SetViewMode(vmOutside);
    Application->DestroyForms();
    LensWindow = nullptr;
    DWORD v = 0;
    EXPECT_TRUE(ReadUserDword(Key + L"\\Pointer", L"Tracking", v) && v == 1u);
}

namespace {
// The pattern of places for one test. The pointer over it is the arrow, as the readings of
// these tests have it: the clock's own ticks read the real pointer.
struct PlacePattern {
    HWND Window = ShowPattern(PatX, PatY, PatW, PatH, PlaceColour);
    PlacePattern() {
        SetClassLongPtrW(Window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_ARROW)));
    }
    ~PlacePattern() { DestroyWindow(Window); }
};

// The lens window's pixels as the user sees them after one tick with the pointer read as
// `pointer`: the GDI renderer's picture, or the screen where the magnifier control and the
// marks above it drew.
std::unique_ptr<TBitmap32> LensPixels(const PointerReading& pointer) {
    SetCursorPos(pointer.X, pointer.Y);  // the clock's own ticks agree with this one
    Probe().DrawingRenderer().Invalidate();
    Probe().TickWith(pointer);
    RECT r{};
    GetWindowRect(LensWindow->Handle(), &r);
    auto shot = std::make_unique<TBitmap32>(r.right - r.left, r.bottom - r.top);
    if (!LensWindow->MagnifierRuns()) {
        GdiFlush();
        for (int y = 0; y < shot->Height(); ++y)
            for (int x = 0; x < shot->Width(); ++x) shot->Bits()[y * shot->Width() + x] = GdiPicture()->Pixel(x, y);
        return shot;
    }
    RedrawWindow(MagnifierControl(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(200);
    WindowDC screen(nullptr);
    BitBlt(shot->DC(), 0, 0, shot->Width(), shot->Height(), screen.Get(), r.left, r.top, SRCCOPY);
    GdiFlush();
    return shot;
}
uint32_t PixelOf(const TBitmap32& b, int x, int y) { return b.Pixel(x, y) & 0xFFFFFFu; }

// The longest run of `colour` along a row (or a column) of the area: its start and length.
struct ColourRun {
    int Start = -1, Length = 0;
};
ColourRun LongestRun(const TBitmap32& b, const MonitorRect& area, int at, bool alongRow, uint32_t colour) {
    ColourRun best, now;
    const int from = alongRow ? area.Left : area.Top, to = alongRow ? area.Right : area.Bottom;
    for (int i = from; i < to; ++i) {
        const bool hit = PixelOf(b, alongRow ? i : at, alongRow ? at : i) == colour;
        if (hit && now.Length++ == 0) now.Start = i;
        if (!hit) now = {};
        if (now.Length > best.Length) best = now;
    }
    return best;
}
}  // namespace

// The crosshair in the pixels: the user's colour exactly (after a negative too), its width,
// the gap round the tip, and its lines crossing on the enlarged pixel under the tip, mirrored
// or not, in the outside and the full-screen modes.
TEST_F(PointerAids, TheCrosshairCrossesAtTheTipInTheUsersColour) {
    Application->DestroyForms();
    SetUserDword(PointerKey, L"CrosshairColor", 0x0000FF00);  // green, as the system writes colours
    SetUserDword(PointerKey, L"CrosshairWidth", 6);
    SetUserDword(PointerKey, L"CrosshairGap", 10);
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    LensWindow->Item(MenuEntry::Pointer)->Click();  // no pointer drawn: the tip's pixel shows
    ASSERT_FALSE(Probe().Lens().CaptureCursor);
    TMenuItem* crosshair = LensWindow->Item(MenuEntry::Crosshair);
    EXPECT_FALSE(crosshair->Checked());
    crosshair->Click();
    ASSERT_TRUE(Probe().Lens().Crosshair);
    EXPECT_TRUE(crosshair->Checked());
    const PlacePattern pattern;
    PumpFor(100);
    constexpr uint32_t Green = 0x00FF00;
    constexpr int X = 600, Y = 350;

    struct Case {
        const char* what;
        TViewModes mode;
        int32_t percent;
        bool mirrored, negative;
    };
    const Case cases[] = {
        {"outside, 2x", vmOutside, 200, false, false},
        {"outside, 3x, mirrored", vmOutside, 300, true, false},
        {"outside, 2x, negative", vmOutside, 200, false, true},
        {"full screen, 2x", vmFullscreen, 200, false, false},
    };
    for (const Case& c : cases) {
        if (c.mirrored != Probe().Lens().MirrorVertical) LensWindow->Item(MenuEntry::VerticalMirror)->Click();
        if (c.negative != Probe().Lens().ColorNegative) LensWindow->Item(MenuEntry::Negative)->Click();
        LensWindow->SetViewMode(c.mode);
        LensWindow->SetZoomPercent(c.percent);
        LensWindow->SetViewMode(c.mode);
        if (c.mode == vmFullscreen && LensWindow->MagnifierRuns()) {
            // Wine's control would enlarge the lens's own picture again (it captures the lens):
            // the lines' window is read instead of the pixels.
            Probe().TickWith(PointerReading{X, Y, 0});
            const HWND lines = CrosshairWindow();
            ASSERT_TRUE(lines && IsWindowVisible(lines)) << c.what;
            const GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
            ASSERT_NE(GetWindowRgn(lines, region.Get()), ERROR);
            const auto in = [&](int x, int y) { return PtInRegion(region.Get(), x, y) != FALSE; };
            // The pointer's pixel covers columns 600 and 601 (the point under it kept in place):
            // the lines cross between them, 6 wide, 10 clear either side.
            EXPECT_TRUE(in(598, 100) && in(603, 100) && in(100, 348) && in(100, 353)) << c.what;
            EXPECT_FALSE(in(597, 100) || in(604, 100) || in(100, 347) || in(100, 354)) << c.what;
            EXPECT_TRUE(in(601, 340) && !in(601, 341) && !in(601, 360) && in(601, 361)) << c.what;
            EXPECT_TRUE(in(590, 351) && !in(591, 351) && !in(610, 351) && in(611, 351)) << c.what;
            continue;
        }
        // The GDI renderer makes its picture with the lens hidden: it would capture itself.
        if (c.mode == vmFullscreen) {
            LensWindow->Hide();
            PumpFor(300);  // the pattern paints itself again where the lens was
        }
        const std::unique_ptr<TBitmap32> shot = LensPixels(PointerReading{X, Y, 0});
        if (c.mode == vmFullscreen) LensWindow->Show();
        const LensState& s = Probe().Lens();
        const int inset = c.mode == vmFullscreen ? 0 : s.BorderWide;
        const MonitorRect view = c.mode == vmFullscreen ? MonitorRect{0, 0, shot->Width(), shot->Height()}
                                                        : MonitorRect{inset, inset, inset + s.ViewWidth, inset + s.ViewHeight};
        // The vertical line along a row far from the tip, the horizontal one along a column.
        const ColourRun across = LongestRun(*shot, view, view.Top + 2, true, Green);
        const ColourRun down = LongestRun(*shot, view, view.Left + 2, false, Green);
        ASSERT_EQ(across.Length, 6) << c.what;
        ASSERT_EQ(down.Length, 6) << c.what;
        const int cx = across.Start + 3, cy = down.Start + 3;  // where they cross
        // The tip's enlarged pixel is where they cross, and clear: both pixels beside the
        // crossing show the source pixel under the tip.
        for (const auto& [px, py] : {std::pair{cx - 1, cy - 1}, std::pair{cx, cy}}) {
            uint32_t p = PixelOf(*shot, px, py);
            if (c.negative) p = ~p & 0xFFFFFFu;
            EXPECT_EQ(p >> 16, static_cast<uint32_t>(X & 0xFF)) << c.what << " at " << px << "," << py << std::hex << " " << p;
            EXPECT_EQ((p >> 8) & 0xFF, static_cast<uint32_t>(Y & 0xFF)) << c.what << " at " << px << "," << py;
        }
        // The gap: 10 pixels clear either side of the crossing, the line beyond.
        EXPECT_NE(PixelOf(*shot, cx, cy - 10), Green) << c.what;
        EXPECT_EQ(PixelOf(*shot, cx, cy - 11), Green) << c.what;
        EXPECT_NE(PixelOf(*shot, cx + 9, cy), Green) << c.what;
        EXPECT_EQ(PixelOf(*shot, cx + 10, cy), Green) << c.what;
        // The lines reach across the whole view and stop at its edge.
        EXPECT_EQ(PixelOf(*shot, cx, view.Bottom - 1), Green) << c.what;
        EXPECT_EQ(PixelOf(*shot, view.Right - 1, cy), Green) << c.what;
        if (c.mode != vmFullscreen) {
            EXPECT_NE(PixelOf(*shot, cx, 0), Green) << c.what << ": the ring stays";
        } else {
            // The point under the pointer stays where it is.
            EXPECT_LE(std::abs(cx - X), 1) << c.what;
            EXPECT_LE(std::abs(cy - Y), 1) << c.what;
        }
    }

    // The hotkey takes it away (and the picture with it), and is shown in the menu.
    EXPECT_EQ(crosshair->ShortcutText(), L"Alt+Shift+C");
    LensWindow->SetViewMode(vmOutside);
    Press(HotkeyAction::Crosshair);
    EXPECT_FALSE(Probe().Lens().Crosshair);
    EXPECT_FALSE(crosshair->Checked());
    const std::unique_ptr<TBitmap32> plain = LensPixels(PointerReading{X, Y, 0});
    const LensState& s = Probe().Lens();
    const MonitorRect view{s.BorderWide, s.BorderWide, s.BorderWide + s.ViewWidth, s.BorderWide + s.ViewHeight};
    EXPECT_EQ(LongestRun(*plain, view, view.Top + 2, true, Green).Length, 0);
    Press(HotkeyAction::Crosshair);
    Application->DestroyForms();
    LensWindow = nullptr;
    DWORD v = 0;
    EXPECT_TRUE(ReadUserDword(PointerKey, L"Crosshair", v) && v == 1u);
    EXPECT_TRUE(ReadUserDword(PointerKey, L"CrosshairColor", v) && v == 0x0000FF00u);
    EXPECT_TRUE(ReadUserDword(PointerKey, L"CrosshairWidth", v) && v == 6u);
    EXPECT_TRUE(ReadUserDword(PointerKey, L"CrosshairGap", v) && v == 10u);
}

// The inside mode shows the crosshair only while the pointer is over the lens.
TEST_F(PointerAids, TheInsideModeShowsTheCrosshairOnlyOverTheLens) {
    LensWindow->Item(MenuEntry::Pointer)->Click();
    LensWindow->Item(MenuEntry::Crosshair)->Click();
    const PlacePattern pattern;
    LensWindow->SetViewMode(vmInside);
    const LensState& s = Probe().Lens();
    const MonitorRect view{s.BorderWide, s.BorderWide, s.BorderWide + s.ViewWidth, s.BorderWide + s.ViewHeight};
    constexpr uint32_t Red = 0xFF0000;
    const PointerReading elsewhere{600, 350, 0}, overLens{s.FormLeft + s.FormWidth / 2, s.FormTop + s.FormHeight / 2, 0};
    if (LensWindow->MagnifierRuns()) {
        // Wine's control enlarges the lens's own picture again (it captures the lens): the
        // lines' window is looked at instead of the pixels.
        const auto shown = [] {
            const HWND lines = CrosshairWindow();
            return lines && IsWindowVisible(lines);
        };
        Probe().TickWith(elsewhere);
        EXPECT_FALSE(shown()) << "the pointer is far from the lens";
        Probe().TickWith(overLens);
        EXPECT_TRUE(shown()) << "over the lens";
        return;
    }
    const std::unique_ptr<TBitmap32> away = LensPixels(elsewhere);
    EXPECT_EQ(LongestRun(*away, view, view.Top + 2, true, Red).Length, 0) << "the pointer is far from the lens";
    const std::unique_ptr<TBitmap32> overShot = LensPixels(overLens);
    EXPECT_EQ(LongestRun(*overShot, view, view.Top + 2, true, Red).Length, 4) << "over the lens: the default width";
}

// The pointer drawn larger keeps its tip in place: each edge of what it covers moves away from
// the tip in proportion to the size; the magnifier control then draws none of its own.
TEST_F(PointerAids, TheLargerPointerScalesAboutItsTip) {
    ASSERT_TRUE(Probe().Lens().CaptureCursor);
    const PlacePattern pattern;
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmOutside);
    const auto arrow = reinterpret_cast<uintptr_t>(LoadCursorW(nullptr, IDC_ARROW));
    constexpr int X = 600, Y = 350;
    TMenuItem* sizes = LensWindow->Item(MenuEntry::PointerSize);
    ASSERT_EQ(sizes->Count(), 4);
    EXPECT_EQ(sizes->Items(0)->Caption(), L"1\u00D7");
    EXPECT_EQ(sizes->Items(3)->Caption(), L"3\u00D7");
    EXPECT_TRUE(sizes->Items(0)->Checked());
    struct Extent {
        double left, top, right, bottom;  // from the tip, over the size
    };
    std::vector<std::pair<int, Extent>> seen;
    // Up to 2x: the pointer stays inside the view (the outside mode's source reaches 68 rows
    // below the tip at 2x).
    for (int i : {0, 1, 2}) {
        const int32_t size = PointerSizes[i];
        sizes->Items(i)->Click();
        ASSERT_EQ(Probe().Lens().PointerSize, size);
        EXPECT_TRUE(sizes->Items(i)->Checked());
        // The control's own magnified pointer is the real one, not the reading: 1x is the
        // GDI renderer's alone here.
        if (LensWindow->MagnifierRuns()) {
            const LONG_PTR style = GetWindowLongPtrW(MagnifierControl(), GWL_STYLE);
            EXPECT_EQ((style & 1) != 0, size == 100) << "the control draws the pointer only at 1x";
            if (size == 100) continue;
        }
        const std::unique_ptr<TBitmap32> shot = LensPixels(PointerReading{X, Y, arrow});
        const LensState& s = Probe().Lens();
        const int tipX = s.BorderWide + (X - s.SrcLeft) * 2, tipY = s.BorderWide + (Y - s.SrcTop) * 2;
        // The pointer's pixels are those the pattern never has (its blue is always 0x40).
        MonitorRect box{100000, 100000, -1, -1};
        for (int y = s.BorderWide; y < s.BorderWide + s.ViewHeight; ++y)
            for (int x = s.BorderWide; x < s.BorderWide + s.ViewWidth; ++x)
                if ((PixelOf(*shot, x, y) & 0xFF) != 0x40) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        ASSERT_GT(box.Width(), 8 * size / 100) << size;
        const double k = size / 100.0;
        seen.push_back({size, {(box.Left - tipX) / k, (box.Top - tipY) / k, (box.Right - tipX) / k, (box.Bottom - tipY) / k}});
    }
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 1; i < seen.size(); ++i) {
        const Extent& a = seen[0].second;
        const Extent& b = seen[i].second;
        EXPECT_NEAR(b.left, a.left, 1.5) << seen[i].first;
        EXPECT_NEAR(b.top, a.top, 1.5) << seen[i].first;
        EXPECT_NEAR(b.right, a.right, 1.5) << seen[i].first;
        EXPECT_NEAR(b.bottom, a.bottom, 1.5) << seen[i].first;
    }
    Application->DestroyForms();
    LensWindow = nullptr;
    DWORD v = 0;
    EXPECT_TRUE(ReadUserDword(PointerKey, L"Size", v) && v == 200u);
}

// A larger text pointer (its bar inverts what lies below) shows white with a black outline in
// both renderers alike: over the magnifier's control an inversion cannot be drawn at all, and
// black vanished on a dark page.
TEST_F(PointerAids, ALargerInvertingPointerShowsWhiteWithABlackOutlineInBothRenderers) {
    const PlacePattern pattern;
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmOutside);
    LensWindow->Item(MenuEntry::PointerSize)->Items(2)->Click();  // 2x
    // 32 x 32, tip (16, 16); the bar: columns 15 and 16, rows 4 to 27, inverting.
    std::vector<BYTE> andBits(32 * 4, 0xFF), xorBits(32 * 4, 0x00);
    for (int y = 4; y < 28; ++y) xorBits[static_cast<size_t>(y) * 4 + 1] = 0x01, xorBits[static_cast<size_t>(y) * 4 + 2] = 0x80;
    const HCURSOR beam = CreateCursor(nullptr, 16, 16, 32, 32, andBits.data(), xorBits.data());
    ASSERT_NE(beam, nullptr);
    constexpr int X = 600, Y = 350;
    Probe().Clock().SetEnabled(false);  // no frame of the clock's reads the real pointer meanwhile
    const std::unique_ptr<TBitmap32> shot = LensPixels(PointerReading{X, Y, reinterpret_cast<uintptr_t>(beam)});
    const LensState& s = Probe().Lens();
    const int tipX = s.BorderWide + (X - s.SrcLeft) * 2, tipY = s.BorderWide + (Y - s.SrcTop) * 2;
    // A pointer pixel (c, r) covers 4 x 4 of the lens at 2x zoom and 2x size: its middle.
    const auto at = [&](int c, int r) { return PixelOf(*shot, tipX + (c - 16) * 4 + 2, tipY + (r - 16) * 4 + 2) & 0xFFFFFF; };
    int white = 0, black = 0;
    for (int r = 8; r < 24; ++r) {
        white += (at(15, r) == 0xFFFFFFu) + (at(16, r) == 0xFFFFFFu);
        black += (at(14, r) == 0u) + (at(17, r) == 0u);
    }
    EXPECT_EQ(white, 32) << "the bar white";
    EXPECT_EQ(black, 32) << "outlined in black";
    EXPECT_EQ(at(10, 16) & 0xFF, 0x40u) << "the ground beside it as it is";
    DestroyCursor(beam);
}


// An animated pointer (the busy pointer) shows its steps, each for its own time, counted from
// when the lens first saw it and again when the pointers' pictures change; a larger one is
// drawn at the step the reading names, in both renderers.
TEST_F(PointerAids, AnAnimatedPointerShowsItsSteps) {
    const HCURSOR busy = TwoStepPointer(0xFF0000, 0x00FF00, 6);  // red, green; 100 ms each
    ASSERT_NE(busy, nullptr);
    PointerAnimation animation;
    struct Case {
        uint32_t ms;
        int32_t step;
    };
    for (const Case& c : {Case{1000, 0}, Case{1099, 0}, Case{1100, 1}, Case{1199, 1}, Case{1200, 0}, Case{1350, 1}})
        EXPECT_EQ(animation.StepAt(busy, c.ms), c.step) << c.ms;
    EXPECT_EQ(animation.StepAt(LoadCursorW(nullptr, IDC_ARROW), 1450), 0) << "a still pointer";
    EXPECT_EQ(animation.StepAt(busy, 2000), 0) << "seen again: counted afresh";
    EXPECT_EQ(animation.StepAt(busy, 2150), 1);
    SendMessageW(LensWindow->Handle(), WM_SETTINGCHANGE, SPI_SETCURSORS, 0);
    EXPECT_EQ(animation.StepAt(busy, 2200), 0) << "new pictures: counted afresh";
    {
        const SystemEntries saved = System();
        System().GetCursorFrameInfo = nullptr;  // a system that does not say
        PointerAnimation unsaid;
        EXPECT_EQ(unsaid.StepAt(busy, 0), 0);
        EXPECT_EQ(unsaid.StepAt(busy, 150), 0);
        System() = saved;
    }

    const PlacePattern pattern;
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmOutside);
    LensWindow->Item(MenuEntry::PointerSize)->Items(2)->Click();  // 2x
    Probe().Clock().SetEnabled(false);  // no frame of the clock's reads the real pointer meanwhile
    constexpr int X = 600, Y = 350;
    const auto shown = reinterpret_cast<uintptr_t>(busy);
    for (int32_t step : {0, 1, 0}) {
        const std::unique_ptr<TBitmap32> shot = LensPixels(PointerReading{X, Y, shown, step});
        const LensState& s = Probe().Lens();
        const int tipX = s.BorderWide + (X - s.SrcLeft) * 2, tipY = s.BorderWide + (Y - s.SrcTop) * 2;
        // The pointer's pixel (c, r) covers 4 x 4 of the lens: the middle of a few of them.
        for (const POINT p : {POINT{4, 4}, POINT{16, 16}, POINT{28, 20}})
            EXPECT_EQ(PixelOf(*shot, tipX + (p.x - 16) * 4 + 2, tipY + (p.y - 16) * 4 + 2), step ? 0x00FF00u : 0xFF0000u)
                << "step " << step << " at " << p.x << "," << p.y;
    }
    DestroyCursor(busy);
}

// The system's full screen enlarges the desktop: the crosshair is drawn there, thinner by the
// zoom, in a window that lets the mouse through; it goes with the mode.
TEST_F(PointerAids, TheSystemFullScreenCrosshairIsDrawnOnTheDesktop) {
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible() ||
        !LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled())
        GTEST_SKIP() << "the system's full screen is not offered here";
    LensWindow->Item(MenuEntry::Crosshair)->Click();
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmFullscreen2);
    Probe().TickWith(PointerReading{600, 350, 0});
    const HWND lines = DesktopCrosshairWindow();
    ASSERT_TRUE(lines && IsWindowVisible(lines));
    const LONG_PTR ex = GetWindowLongPtrW(lines, GWL_EXSTYLE);
    for (LONG_PTR bit : {LONG_PTR{WS_EX_TRANSPARENT}, LONG_PTR{WS_EX_TOPMOST}, LONG_PTR{WS_EX_NOACTIVATE}, LONG_PTR{WS_EX_LAYERED}})
        EXPECT_TRUE(ex & bit) << std::hex << bit;
    RECT w{};
    GetWindowRect(lines, &w);
    const GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(lines, region.Get()), ERROR);
    const auto in = [&](int x, int y) { return PtInRegion(region.Get(), x - w.left, y - w.top) != FALSE; };
    // 4 pixels at 2x: 2 on the desktop, round the tip; 24 clear: 12.
    EXPECT_TRUE(in(599, 200) && in(600, 200));
    EXPECT_FALSE(in(598, 200) || in(601, 200));
    EXPECT_TRUE(in(600, 337) && in(300, 350) && in(300, 349));
    EXPECT_FALSE(in(600, 338) || in(600, 361) || in(300, 351));
    EXPECT_TRUE(in(600, 362));

    // At 32x the gap of 24 is three quarters of a desktop pixel: a whole one stays clear round
    // the tip, so the lines never cross on what the user points at.
    LensWindow->SetZoomPercent(3200);
    Probe().TickWith(PointerReading{600, 350, 0});
    GetWindowRect(lines, &w);
    ASSERT_NE(GetWindowRgn(lines, region.Get()), ERROR);
    EXPECT_FALSE(in(600, 350) || in(600, 349) || in(599, 350)) << "the tip clear";
    EXPECT_TRUE(in(600, 348) && in(600, 351) && in(598, 350) && in(601, 350));
    LensWindow->SetViewMode(vmOutside);
    EXPECT_FALSE(IsWindowVisible(lines));
}
