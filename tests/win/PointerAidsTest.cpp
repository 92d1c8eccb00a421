// What helps a user find the pointer, with either renderer: the rings that close in on it on
// demand (the menu's command and its hotkey), over everything, never taking the focus.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/FindPointer.h"
#include "core/Hotkeys.h"
#include "forms/Application.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "tests/win/LensProbe.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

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
    const DWORD took = UntilGone(3000);
    EXPECT_FALSE(Probe().Finder().Running());
    EXPECT_LT(took, 2000u);
    EXPECT_GT(took, 500u);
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
        if (source) source(Probe().Magnifier().Control(), &r);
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
