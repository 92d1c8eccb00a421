// The view modes under either renderer.
#include "forms/DisplayState.h"
#include "forms/SystemEntries.h"
#include "tests/win/ViewModesFixture.h"
#include "tests/win/LensProbe.h"

TEST_F(ViewModes, TheRendererFollowsTheReportedComposition) {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExW(&v);
    const bool win8OrLater = v.dwMinorVersion >= 2 || v.dwMajorVersion == 10;
    BOOL on = FALSE;
    ASSERT_EQ(RealDwm.DwmIsCompositionEnabled(&on), S_OK);
    // Wine: composition on for win10, off for win7 or where the test process reports it off.
    EXPECT_EQ(Api(), on != FALSE);
    // magnification.dll is bound with either renderer, from system32.
    const HMODULE library = GetModuleHandleW(L"magnification.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(Real.WindowedBound());
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(library, path, MAX_PATH);
    EXPECT_NE(std::wstring(path).find(L"system32"), std::wstring::npos) << path;
    // The absolute outside mode is the GDI renderer's; the system full screen needs the
    // full-screen entry points, which a win7 system does not resolve, and the magnifier renderer.
    EXPECT_EQ(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Visible(), !Api());
    EXPECT_EQ(LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible(), Api() && win8OrLater);
    EXPECT_EQ(MagnifierControl() != nullptr, Api());
    EXPECT_EQ(GdiPicture() != nullptr, !Api());
}

TEST_F(ViewModes, EachModeLeavesTheStateOfTheTable) {
    struct Row {
        TViewModes mode;
        bool mouse, clickThrough, fullScreen, stayOnTopAlways;
        std::vector<MenuEntry> apiDisabled, gdiDisabled;
    };
    using E = MenuEntry;
    const std::vector<E> lensOwn{E::Mirror, E::Pointer, E::BorderWide, E::BorderStyle, E::FixedSize, E::StayOnTop};
    const Row rows[] = {
        {vmCursor, false, true, false, true, {E::Mirror, E::StayOnTop}, {E::Mirror, E::Effect, E::StayOnTop}},
        {vmInside, true, false, false, false, {}, {}},
        {vmOutside, true, false, false, false, {}, {}},
        {vmOutsidepre, true, false, false, false, {}, {}},
        {vmFullscreen, false, true, true, true,
         lensOwn, {E::Mirror, E::Effect, E::Pointer, E::BorderWide, E::BorderStyle, E::FixedSize, E::StayOnTop}},
        {vmFullscreen2, false, false, false, false, {E::Mirror, E::Pointer, E::CaptureSpeed, E::BorderWide, E::BorderStyle, E::FixedSize, E::StayOnTop}, {}},
    };
    for (bool stayOnTop : {true, false}) {
        // The switch as the user leaves it (the lens starts on top).
        if (LensWindow->Item(MenuEntry::StayOnTop)->Checked() != stayOnTop) LensWindow->RunCommand(Command::StayOnTop);
        ASSERT_EQ(LensWindow->Item(MenuEntry::StayOnTop)->Checked(), stayOnTop);
        for (const Row& r : rows) {
            if (r.mode == vmFullscreen2 && (!Api() || !LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled())) continue;
            if (r.mode == vmOutsidepre && Api()) continue;  // not offered with the magnifier control
            const std::string what = "mode " + std::to_string(r.mode) + (stayOnTop ? " on top" : "");
            LensWindow->SetViewMode(vmOutside);  // from a plain windowed mode each time
            if (r.mode == vmFullscreen2) LensWindow->SetZoomPercent(200);
            const LensRect before = Probe().Lens().Rect();
            LensWindow->SetViewMode(r.mode);
            LensWindow->Show();
            const LensState& s = Probe().Lens();
            EXPECT_EQ(s.ViewMode, r.mode) << what;
            EXPECT_EQ(static_cast<bool>(LensWindow->OnMouseDown), r.mouse) << what;
            if (r.mouse) {
                EXPECT_EQ(LensWindow->OnMouseDown, Probe().DragStartHandler()) << what;
                EXPECT_EQ(LensWindow->OnMouseMove, Probe().DragMoveHandler()) << what;
            } else {
                EXPECT_FALSE(static_cast<bool>(LensWindow->OnMouseMove)) << what;
            }
            EXPECT_TRUE(ExStyle() & WS_EX_LAYERED) << what;
            EXPECT_EQ((ExStyle() & WS_EX_TRANSPARENT) != 0, r.clickThrough) << what;
            EXPECT_EQ(DisabledTopItems(), Api() ? r.apiDisabled : r.gdiDisabled) << what;
            EXPECT_TRUE(LensWindow->Item(MenuEntry::ViewMode)->Items(r.mode)->Checked()) << what;
            const bool topmost = (ExStyle() & WS_EX_TOPMOST) != 0;
            EXPECT_EQ(topmost, r.stayOnTopAlways || stayOnTop) << what;
            EXPECT_EQ(Probe().Clock().Enabled(), true) << what;

            const RECT w = Rect(LensWindow->Handle());
            if (r.fullScreen) {
                EXPECT_EQ(w.left, 0) << what;
                EXPECT_EQ(w.right - w.left, 1920) << what;
                EXPECT_EQ(w.bottom - w.top, 1080) << what;
                EXPECT_EQ(s.Rect(), before) << what;  // the stored lens rectangle is kept
            } else if (r.mode != vmCursor) {
                EXPECT_EQ(w.left, s.FormLeft) << what;
                EXPECT_EQ(w.right - w.left, s.FormWidth) << what;
            }
            if (Api()) {
                RECT box{};
                const bool control = r.mode != vmFullscreen2;
                ASSERT_EQ(MagnifierControl() != nullptr, control) << what;
                if (control) {
                    ASSERT_NE(GetWindowRgnBox(MagnifierControl(), &box), ERROR) << what;
                    EXPECT_EQ(box.right, r.fullScreen ? 1920 : s.ViewWidth) << what;
                    EXPECT_EQ(box.bottom, r.fullScreen ? 1080 : s.ViewHeight) << what;
                    // The control draws the magnified cursor except over the whole screen.
                    const bool cursor = GetWindowLongPtrW(MagnifierControl(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR;
                    EXPECT_EQ(cursor, !r.fullScreen) << what;
                }
            }
        }
    }
}

TEST_F(ViewModes, TheCursorModeTicksPutTheMagnifiedHotSpotOnTheRealOne) {
    LensWindow->SetViewMode(vmCursor);
    SetCursorPos(1000, 500);
    Probe().Clock().OnTimer()(LensWindow);
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.SrcLeft, 880);
    EXPECT_EQ(s.FormLeft, 759);
    EXPECT_EQ(Rect(LensWindow->Handle()).left, 759);
    EXPECT_EQ(Rect(LensWindow->Handle()).top, 500 - 135);
    if (Api()) {
        ASSERT_NE(Last("MagSetWindowSource"), nullptr);
        const RECT r = Last("MagSetWindowSource")->Source;
        EXPECT_EQ(r.left, 880);
        EXPECT_EQ(r.top, 433);
        EXPECT_EQ(r.right, 241);   // signed extents, not edges
        EXPECT_EQ(r.bottom, 136);
    }
}

TEST_F(ViewModes, AModeOutOfRangeChangesNothingButRestartsTheTimer) {
    LensWindow->SetViewMode(vmInside);
    const TMouseMoveEvent move = LensWindow->OnMouseMove;
    LensWindow->SetViewMode(static_cast<TViewModes>(7));
    EXPECT_EQ(Probe().Lens().ViewMode, vmInside);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(LensWindow->Item(MenuEntry::ViewMode)->Items(i)->Checked()) << i;
    EXPECT_EQ(LensWindow->OnMouseMove, move);
    EXPECT_TRUE(Probe().Clock().Enabled());
}

TEST(StoredModes, AStoredSystemFullScreenOpensWhereItCanRun) {
    DeleteUserKey(Key);
    SetUserString(Key, L"Version", L"4");
    for (auto [name, v] : {std::pair{L"OT", 1}, std::pair{L"Fx", 1438}, std::pair{L"Fy", 0}, std::pair{L"Fw", 482},
                           std::pair{L"Fh", 272}, std::pair{L"Fb", 1}, std::pair{L"BP", 0}, std::pair{L"BC", 255},
                           std::pair{L"VM", 5}, std::pair{L"ZL", 2}})
        SetUserDword(Key, name, static_cast<DWORD>(v));
    Application->CreateForm(LensWindow);
    // Without the system's full-screen magnifier (the GDI renderer here) the lens opens in the
    // outside mode, visible and usable.
    const bool fullScreenAvailable = LensWindow->MagnifierRuns() && LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled();
    EXPECT_EQ(Probe().Lens().ViewMode, fullScreenAvailable ? vmFullscreen2 : vmOutside);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::ViewMode)->Items(Probe().Lens().ViewMode)->Checked());
    Application->DestroyForms();
    LensWindow = nullptr;
    DeleteUserKey(Key);
}

// Dragged onto a monitor of another density (a laptop at 150 % beside a monitor at 100 %), or
// the user changes the scale: the system suggests a rectangle 1.5 times the window's. The lens
// has no density of its own and keeps its place and size, in both renderers.
TEST_F(ViewModes, ANewDensityLeavesTheLensItsOwnRectangle) {
    const UINT dpi = 144;
    for (TViewModes mode : {vmOutside, vmFullscreen}) {
        LensWindow->EnterViewMode(mode);
        const RECT before = Rect(LensWindow->Handle());
        RECT suggested{before.left, before.top, before.left + (before.right - before.left) * 3 / 2,
                       before.top + (before.bottom - before.top) * 3 / 2};
        SendMessageW(LensWindow->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        const RECT after = Rect(LensWindow->Handle());
        if (mode == vmFullscreen) {
            const MonitorRect m = Screen->MonitorAt(1000, 500);
            EXPECT_EQ(after.left, m.Left);
            EXPECT_EQ(after.top, m.Top);
            EXPECT_EQ(after.right, m.Right);
            EXPECT_EQ(after.bottom, m.Bottom);
        } else {
            const LensState& s = Probe().Lens();
            EXPECT_EQ(after.left, s.FormLeft);
            EXPECT_EQ(after.top, s.FormTop);
            EXPECT_EQ(after.right - after.left, s.FormWidth);
            EXPECT_EQ(after.bottom - after.top, s.FormHeight);
        }
    }
}

// While nobody can see the lens (the session locked or given up, the display off) no tick runs,
// also after a view-mode change meanwhile; seen again, a whole picture comes at once.
TEST_F(ViewModes, NoTicksRunWhileNobodyCanSeeTheLens) {
    const auto session = [](WPARAM away, WPARAM back) {
        return [=](bool gone) { SendMessageW(LensWindow->Handle(), WM_WTSSESSION_CHANGE, gone ? away : back, 0); };
    };
    const auto display = [](bool gone) {
        DisplayStateNotice notice(gone ? 0 : 1);
        SendMessageW(LensWindow->Handle(), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, notice.Param());
    };
    struct Way {
        const char* what;
        std::function<void(bool)> send;
    };
    const Way ways[] = {{"session locked", session(WTS_SESSION_LOCK, WTS_SESSION_UNLOCK)},
                        {"remote desktop given up", session(WTS_REMOTE_DISCONNECT, WTS_REMOTE_CONNECT)},
                        {"display off", display}};
    // What a tick leaves behind: a source handed to the control, or a capture.
    const auto ticks = [] {
        size_t n = 0;
        for (const Call& c : Calls) n += c.Name == "MagSetWindowSource";
        return Api() ? static_cast<uint64_t>(n) : GdiCaptured();
    };
    for (const Way& w : ways) {
        LensWindow->SetViewMode(vmOutside);
        LensWindow->Show();
        PumpFor(50);
        ASSERT_TRUE(Probe().Clock().Enabled()) << w.what;
        w.send(true);
        EXPECT_FALSE(Probe().Clock().Enabled()) << w.what;
        LensWindow->SetViewMode(vmInside);
        EXPECT_FALSE(Probe().Clock().Enabled()) << w.what << ": a mode change does not start it";
        const uint64_t before = ticks();
        PumpFor(250);
        EXPECT_EQ(ticks(), before) << w.what << ": no ticks";

        const uint64_t presented = GdiPresented();
        w.send(false);
        EXPECT_TRUE(Probe().Clock().Enabled()) << w.what;
        EXPECT_EQ(ticks(), before + 1) << w.what << ": a picture at once";
        if (!Api()) {
            EXPECT_EQ(GdiPresented(), presented + 1) << w.what << ": whole, presented";
        }
        PumpFor(100);
        EXPECT_GT(ticks(), before + 1) << w.what << ": the clock ticks again";
    }
}

namespace {
// A remote desktop session, whose display the lens must listen to, and a terminal service that
// is not ready for the first registration at sign-in.
std::vector<GUID> DisplayListens;
HANDLE WINAPI RecordDisplayListen(HANDLE window, const GUID* setting, DWORD flags) {
    DisplayListens.push_back(*setting);
    return RegisterPowerSettingNotification(window, setting, flags);
}
int SessionAsks = 0;
BOOL WINAPI SessionServiceLate(HWND, DWORD) { return SessionAsks++ > 0; }
}  // namespace

// Every session listens to its own display from Windows 8 on, whatever it says of itself (a
// RemoteFX session calls itself local: the lens no longer asks); Vista and 7 to the monitor's
// power.
TEST_F(ViewModes, EverySessionListensToItsOwnDisplayAndTheSessionIsAskedAgain) {
    Application->DestroyForms();
    const SystemEntries saved = System();
    System().RegisterPowerSettingNotification = RecordDisplayListen;
    System().WTSRegisterSessionNotification = SessionServiceLate;
    DisplayListens.clear();
    SessionAsks = 0;
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    LensWindow->SetViewMode(vmOutside);
    PumpFor(50);
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExW(&v);
    const bool windows8 = v.dwMajorVersion > 6 || (v.dwMajorVersion == 6 && v.dwMinorVersion >= 2);
    ASSERT_EQ(DisplayListens.size(), 1u);
    EXPECT_TRUE(IsEqualGUID(DisplayListens.back(), windows8 ? SessionDisplayStatus : MonitorPowerOn));
    EXPECT_EQ(SessionAsks, 1);
    PumpFor(1500);
    EXPECT_EQ(SessionAsks, 2) << "asked again a while later";
    PumpFor(1200);
    EXPECT_EQ(SessionAsks, 2) << "and no more once the system took it";
    const auto display = [](DWORD state, const GUID& about) {
        DisplayStateNotice notice(state, about);
        SendMessageW(LensWindow->Handle(), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, notice.Param());
    };
    if (windows8) {
        // The session's own display rules the clock.
        display(0, SessionDisplayStatus);
        EXPECT_FALSE(Probe().Clock().Enabled());
        display(1, SessionDisplayStatus);
        EXPECT_TRUE(Probe().Clock().Enabled());
        // Its display asleep, the session is taken over from afar (or back at the console): the
        // lens runs for the user there until the system says otherwise, with the same
        // registration.
        display(0, SessionDisplayStatus);
        EXPECT_FALSE(Probe().Clock().Enabled());
        SendMessageW(LensWindow->Handle(), WM_WTSSESSION_CHANGE, WTS_REMOTE_CONNECT, 0);
        EXPECT_TRUE(Probe().Clock().Enabled()) << "the host's sleeping display freezes nothing";
        display(0, SessionDisplayStatus);
        SendMessageW(LensWindow->Handle(), WM_WTSSESSION_CHANGE, WTS_CONSOLE_CONNECT, 0);
        EXPECT_TRUE(Probe().Clock().Enabled());
        EXPECT_EQ(DisplayListens.size(), 1u);
    }
    Application->DestroyForms();
    LensWindow = nullptr;
    System() = saved;
}

// The hotkey's round from a windowed mode through the full screens and the cursor mode comes
// home: going on from the cursor mode to a windowed one, the lens takes back the place and size
// it had before the round entered the cursor mode, not the place over the document where the
// cursor mode carried it. The menu's choice keeps the lens where the cursor mode left it.
TEST_F(ViewModes, TheHotkeysRoundComesHomeFromTheCursorMode) {
    Probe().SetLensRect({700, 300, 482, 272});
    LensWindow->SetViewMode(vmOutside);
    const RECT home = Rect(LensWindow->Handle());
    SetCursorPos(60, 170);
    for (int i = 0; i < 8 && Probe().Lens().ViewMode != vmCursor; ++i) LensWindow->RunCommand(Command::NextViewMode);
    ASSERT_EQ(Probe().Lens().ViewMode, vmCursor);
    LensWindow->Tick();  // the lens goes with the pointer
    ASSERT_NE(Rect(LensWindow->Handle()).left, home.left);
    LensWindow->RunCommand(Command::NextViewMode);
    ASSERT_EQ(Probe().Lens().ViewMode, vmInside);
    const RECT back = Rect(LensWindow->Handle());
    EXPECT_EQ(back.left, home.left);
    EXPECT_EQ(back.top, home.top);
    EXPECT_EQ(back.right - back.left, home.right - home.left);
    EXPECT_EQ(back.bottom - back.top, home.bottom - home.top);

    // Chosen from the menu, the cursor mode and then a windowed mode leave the lens where the
    // cursor mode carried it, as before.
    LensWindow->RunCommand(Command::ViewMode, vmCursor);
    LensWindow->Tick();
    const RECT carried = Rect(LensWindow->Handle());
    ASSERT_NE(carried.left, home.left);
    LensWindow->RunCommand(Command::ViewMode, vmInside);
    EXPECT_NE(Rect(LensWindow->Handle()).left, home.left);
}

// The full-screen command (Alt+Shift+Enter) toggles: from a windowed mode into the in-window
// full screen over the monitor, and out of either full screen into the windowed mode the lens
// was in before, at its place and size (the outside mode where it was never windowed).
TEST_F(ViewModes, TheFullScreenCommandGoesBackToTheWindowedModeBeforeIt) {
    Probe().SetLensRect({700, 300, 482, 272});
    const bool systemFullscreen = LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible() &&
                                  LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled();
    struct Case {
        TViewModes windowed;
        TViewModes full;  // chosen in the menu before the command leaves it
    };
    std::vector<Case> cases{{vmInside, vmFullscreen}, {vmCursor, vmFullscreen}, {vmOutside, vmFullscreen}};
    if (systemFullscreen) cases.push_back({vmInside, vmFullscreen2});
    for (const Case& c : cases) {
        LensWindow->RunCommand(Command::ViewMode, c.windowed);
        const RECT before = Rect(LensWindow->Handle());
        if (c.full == vmFullscreen) {
            LensWindow->RunCommand(Command::Fullscreen);
            ASSERT_EQ(Probe().Lens().ViewMode, vmFullscreen) << c.windowed;
            const RECT full = Rect(LensWindow->Handle());
            EXPECT_EQ(full.right - full.left, GetSystemMetrics(SM_CXSCREEN)) << c.windowed;
            EXPECT_EQ(full.bottom - full.top, GetSystemMetrics(SM_CYSCREEN)) << c.windowed;
        } else {
            LensWindow->RunCommand(Command::ViewMode, c.full);
            ASSERT_EQ(Probe().Lens().ViewMode, c.full);
        }
        LensWindow->RunCommand(Command::Fullscreen);
        EXPECT_EQ(Probe().Lens().ViewMode, c.windowed) << c.windowed << " from " << c.full;
        if (c.windowed != vmCursor) {
            const RECT back = Rect(LensWindow->Handle());
            EXPECT_EQ(back.left, before.left) << c.windowed;
            EXPECT_EQ(back.top, before.top) << c.windowed;
            EXPECT_EQ(back.right - back.left, before.right - before.left) << c.windowed;
            EXPECT_EQ(back.bottom - back.top, before.bottom - before.top) << c.windowed;
        }
    }
}

TEST(StoredModes, AStoredFullScreenLeavesForTheOutsideMode) {
    DeleteUserKey(Key);
    SetUserString(Key, L"Version", L"4");
    for (auto [name, v] : {std::pair{L"OT", 1}, std::pair{L"Fx", 1438}, std::pair{L"Fy", 0}, std::pair{L"Fw", 482},
                           std::pair{L"Fh", 272}, std::pair{L"Fb", 1}, std::pair{L"BP", 0}, std::pair{L"BC", 255},
                           std::pair{L"VM", 4}})
        SetUserDword(Key, name, static_cast<DWORD>(v));
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    ASSERT_EQ(Probe().Lens().ViewMode, vmFullscreen);
    LensWindow->RunCommand(Command::Fullscreen);
    EXPECT_EQ(Probe().Lens().ViewMode, vmOutside);
    const RECT r = Rect(LensWindow->Handle());
    EXPECT_EQ(r.left, 1438);
    EXPECT_EQ(r.right - r.left, 482);
    Application->DestroyForms();
    LensWindow = nullptr;
    DeleteUserKey(Key);
}
