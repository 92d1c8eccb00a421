// The view modes with the magnifier control: what reaches the magnification API.
#include "forms/SystemEntries.h"
#include "tests/win/ViewModesFixture.h"
#include "tests/win/LensProbe.h"

// Drives the lens through menu clicks, mode changes, cursor moves and ticks, then checks the
// arguments and order of the magnification calls that the fixture's recorders append to Calls.
// Last returns the newest call of a name, so a test clears Calls first where it must show that a
// call was not made or which ones came first. The expected numbers rest on a 1920 by 1080 screen.
TEST_F(MagnifierViewModes, MirrorsReachTheControlAsFarEdgeOriginsAndNegativeScales) {
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetZoomPercent(200);
    ASSERT_FALSE(Probe().Lens().MirrorVertical);
    LensWindow->Item(MenuEntry::VerticalMirror)->Click();
    const Call* t = Last("MagSetWindowTransform");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Values[0], -2.0f);
    EXPECT_EQ(t->Values[1], 2.0f);
    EXPECT_EQ(t->Values[2], 1.0f);
    // The source is 480 / 2 + 1 = 241 wide and centred on the cursor, then held on the screen:
    // 1000 - 120 = 880, while 10 stops at 0 and 1910 at 1920 - 241 = 1679.
    for (auto [x, left] : {std::pair{10, 0}, std::pair{1910, 1679}, std::pair{1000, 880}}) {
        SetCursorPos(x, 500);
        LensWindow->Tick();
        const RECT r = Last("MagSetWindowSource")->Source;
        // Mirrored, the rectangle starts at its far edge and its extent turns negative: for x =
        // 1000 that is 880 + 241 = 1121 with -241.
        EXPECT_EQ(r.left, left + 241) << x;
        EXPECT_EQ(r.right, -241) << x;
        EXPECT_EQ(Probe().Lens().SrcLeft, left) << x;  // the stored source stays unmirrored
    }
    LensWindow->Item(MenuEntry::HorizontalMirror)->Click();
    SetCursorPos(1000, 500);
    LensWindow->Tick();
    const RECT r = Last("MagSetWindowSource")->Source;
    // The height follows the same rule: 270 / 2 + 1 = 136, and the unmirrored top is 500 - 67 =
    // 433.
    EXPECT_EQ(r.top, 433 + 136);
    EXPECT_EQ(r.bottom, -136);
}

TEST_F(MagnifierViewModes, FullScreenModesKeepThePointUnderTheCursor) {
    LensWindow->SetZoomPercent(200);
    LensWindow->SetViewMode(vmFullscreen);
    SetCursorPos(1000, 500);
    LensWindow->Tick();
    RECT r = Last("MagSetWindowSource")->Source;
    // The cursor keeps its share of the screen: 1000 - 1000 * 960 / 1920 = 500, and 500 - 500 *
    // 540 / 1080 = 250. Right and bottom are extents, one pixel over 960 and 540.
    EXPECT_EQ(r.left, 500);
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.right, 961);
    EXPECT_EQ(r.bottom, 541);
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) return;

    LensWindow->SetViewMode(vmFullscreen2);
    const Call* f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 2.0f);
    EXPECT_EQ(f->Values[1], 500.0f);
    EXPECT_EQ(f->Values[2], 250.0f);
    EXPECT_EQ(MagnifierControl(), nullptr);  // no control in this mode
    EXPECT_EQ(LensAlpha(), 0);                // and the lens itself is invisible

    // A resting cursor costs no call; a zoom change still goes through at once.
    Calls.clear();
    LensWindow->Tick();
    EXPECT_EQ(Last("MagSetFullscreenTransform"), nullptr);
    LensWindow->SetZoomPercent(300);
    // Fetched again because f pointed into Calls, which was cleared and has grown since.
    f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 3.0f);
    // Integer division rounds the share down before it is subtracted: 1000 - 333 = 667 and 500 -
    // 166 = 334.
    EXPECT_EQ(f->Values[1], 667.0f);
    EXPECT_EQ(f->Values[2], 334.0f);
    SetCursorPos(1200, 500);
    LensWindow->Tick();
    EXPECT_EQ(Last("MagSetFullscreenTransform")->Values[1], static_cast<float>(1200 - (640 * 1200) / 1920));

    // At factor 1 the screen is normal and no timer runs.
    LensWindow->SetZoomPercent(100);
    LensWindow->SetViewMode(vmFullscreen2);
    f = Last("MagSetFullscreenTransform");
    EXPECT_EQ(f->Values[0], 1.0f);
    EXPECT_EQ(f->Values[1], 0.0f);
    EXPECT_EQ(f->Values[2], 0.0f);
    EXPECT_FALSE(Probe().Clock().Enabled());
    EXPECT_EQ(LensAlpha(), 0);

    // Leaving it resets the whole screen, then starts the API afresh.
    Calls.clear();
    LensWindow->SetViewMode(vmOutside);
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 4u);
    // Only the first four calls are compared; whatever sets up the new control may follow them.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"MagSetFullscreenColorEffect", "MagSetFullscreenTransform", "MagUninitialize",
                                        "MagInitialize"}));
    EXPECT_EQ(LensAlpha(), 255);
}

TEST_F(MagnifierViewModes, LeavingFullScreenRecreatesTheControlWithTheMagnifiedCursor) {
    LensWindow->SetViewMode(vmFullscreen);
    EXPECT_FALSE(GetWindowLongPtrW(MagnifierControl(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    const HWND fullScreenControl = MagnifierControl();
    LensWindow->SetViewMode(vmOutside);
    EXPECT_NE(MagnifierControl(), fullScreenControl);
    EXPECT_TRUE(GetWindowLongPtrW(MagnifierControl(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    RECT box{};
    GetWindowRgnBox(MagnifierControl(), &box);
    EXPECT_EQ(box.right, 480);
    EXPECT_EQ(box.bottom, 270);
    POINT at{0, 0};
    // Maps the control's top left corner into the lens's client area, where it sits one pixel in
    // from each edge.
    MapWindowPoints(MagnifierControl(), LensWindow->Handle(), &at, 1);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.y, 1);
    // Without the cursor option the control is kept.
    DrawPointer(false);
    LensWindow->SetViewMode(vmFullscreen);
    const HWND kept = MagnifierControl();
    LensWindow->SetViewMode(vmOutside);
    EXPECT_EQ(MagnifierControl(), kept);
}

TEST_F(MagnifierViewModes, ExitMakesTheLensTransparentThenReleasesTheApiThenSaves) {
    LensWindow->Item(MenuEntry::Exit)->Click();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(LensAlpha(), 0);
    Application->DestroyForms();
    // Cleared so that TearDown does not destroy the forms a second time.
    LensWindow = nullptr;
    const Call* un = Last("MagUninitialize");
    ASSERT_NE(un, nullptr);
    // LensAlpha answers 255 when the window cannot be read, so 0 also shows that the lens still
    // existed during this call.
    EXPECT_EQ(un->LensAlpha, 0);
    // SetUp deleted the key, so it can exist here only if the settings were already written.
    EXPECT_FALSE(un->KeySaved);
    EXPECT_EQ(UserValueCount(Key), 18);
}


namespace {
// Another magnifier holds the system's full screen.
BOOL WINAPI RefuseFullTransform(float f, int x, int y) {
    // The call is still recorded and passed on; only its result is replaced.
    RecFullTransform(f, x, y);
    return FALSE;
}
int Balloons = 0;
BOOL WINAPI CountBalloons(DWORD message, PNOTIFYICONDATAW data) {
    if (data->uFlags & NIF_INFO) ++Balloons;
    return Shell_NotifyIconW(message, data);
}
}  // namespace

// Where the system refuses its full-screen magnifier, the lens fills the screen itself instead
// of showing nothing, and says so once a run.
TEST_F(MagnifierViewModes, ARefusedSystemFullScreenFallsBackToTheLenssOwn) {
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) GTEST_SKIP() << "no system full screen here";
    // TearDown restores MagApi and Dwm but not these entries, so the test puts them back itself.
    const SystemEntries saved = System();
    System().ShellNotifyIcon = CountBalloons;
    Balloons = 0;
    MagApi.MagSetFullscreenTransform = RefuseFullTransform;
    LensWindow->SetZoomPercent(200);
    // The second round asks for the refused mode again, which must fall back the same way without
    // another balloon.
    for (int round = 0; round < 2; ++round) {
        LensWindow->SetViewMode(vmFullscreen2);
        PumpFor(100);
        EXPECT_EQ(Probe().Lens().ViewMode, vmFullscreen) << round;
        EXPECT_TRUE(LensWindow->Item(MenuEntry::FullscreenMode)->Checked()) << round;
        EXPECT_NE(MagnifierControl(), nullptr) << round << ": the lens's own full screen";
    }
    EXPECT_EQ(Balloons, 1) << "said once";
    EXPECT_NE(Probe().TrayIcon().BalloonText().find(L"全屏 X"), std::wstring::npos);
    System() = saved;
}
