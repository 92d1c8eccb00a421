// The popup menu's commands, the tray icon, the About and Help windows, and display and
// composition changes, on the real lens window under either renderer.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

std::vector<int> Marks(TMenuItem* group) {
    std::vector<int> m;
    for (int i = 0; i < group->Count(); ++i)
        if (group->Items(i)->Checked()) m.push_back(i);
    return m;
}

RECT Rect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

RefreshRate Rate{60, 1};
RefreshRate FakeRate(const MonitorRect&) { return Rate; }
BOOL FakeComposition = TRUE;
HRESULT WINAPI FakeDwm(BOOL* on) {
    *on = FakeComposition;
    return S_OK;
}

class Commands : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(700, 700);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        Saved = MagApi;
        SavedDwm = Dwm;
    }
    void TearDown() override {
        Screen->OverrideSize(0, 0);
        Screen->OverridePixelsPerInch(0);
        Screen->OverrideRefreshRates(nullptr);
        Application->DestroyForms();
        LensWindow = nullptr;
        MagApi = Saved;
        Dwm = SavedDwm;
        DeleteUserKey(Key);
    }
    bool Api() const { return LensWindow->MagnifierRuns(); }
    void Tray(UINT mouseMessage) { SendMessageW(Probe().TrayIcon().Handle(), WM_TRAYICON, 1, mouseMessage); }

    MagApiEntries Saved;
    DwmEntries SavedDwm;
};
}  // namespace

TEST_F(Commands, ZoomFilterAndEffectItemsKeepOneMarkEach) {
    for (int z = 0; z < 12; ++z) {
        ZoomLevelRow(z)->Click();
        EXPECT_EQ(Probe().Lens().ZoomLevel, z + 1);
        EXPECT_EQ(Probe().Lens().MagPercent, (z + 1) * 100);
        EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::Zoom)), std::vector<int>{z + 1});
    }
    ZoomLevelRow(3)->Click();
    ZoomLevelRow(3)->Click();  // the marked level again
    EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::Zoom)), std::vector<int>{4});

    LensWindow->Item(MenuEntry::Negative)->Click();
    LensWindow->Item(MenuEntry::Effect)->Items(4)->Click();
    for (int f = 0; f < 13; ++f) {
        LensWindow->Item(MenuEntry::Filter)->Items(f)->Click();
        EXPECT_EQ(Probe().Lens().ColorFilter, f);
        EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::Filter)), std::vector<int>{f});
        EXPECT_TRUE(Probe().Lens().ColorNegative);  // a filter leaves the negative and the effect
        EXPECT_EQ(Probe().Lens().ColorEffect, 4);
    }
    for (int e = 0; e < 7; ++e) {
        LensWindow->Item(MenuEntry::Effect)->Items(e)->Click();
        EXPECT_EQ(Probe().Lens().ColorEffect, e);
        EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::Effect)), std::vector<int>{e});
        EXPECT_EQ(Probe().Lens().ColorFilter, 12);
    }
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Filter)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Effect)->Checked());
}

TEST_F(Commands, AnEffectChosenWhereTheGdiRendererHasNoneEndsAtNone) {
    LensWindow->Item(MenuEntry::CursorMode)->Click();
    LensWindow->Item(MenuEntry::Effect)->Items(3)->Click();
    if (Api()) {
        EXPECT_EQ(Probe().Lens().ColorEffect, 3);
    } else {
        EXPECT_EQ(Probe().Lens().ColorEffect, 0);
        EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::Effect)), std::vector<int>{0});
    }
}

TEST_F(Commands, SwitchesReturnToTheirFirstStateAfterTwoClicks) {
    struct Switch { MenuEntry item; bool LensState::*value; };
    const Switch switches[] = {{MenuEntry::Negative, &LensState::ColorNegative},
                               {MenuEntry::VerticalMirror, &LensState::MirrorVertical},
                               {MenuEntry::HorizontalMirror, &LensState::MirrorHorizontal},
                               {MenuEntry::Pointer, &LensState::CaptureCursor}};
    for (const Switch& s : switches) {
        TMenuItem* item = LensWindow->Item(s.item);
        const bool first = item->Checked();
        EXPECT_EQ(Probe().Lens().*s.value, first);
        item->Click();
        EXPECT_EQ(item->Checked(), !first);
        EXPECT_EQ(Probe().Lens().*s.value, !first);
        item->Click();
        EXPECT_EQ(item->Checked(), first);
        EXPECT_EQ(Probe().Lens().*s.value, first);
    }
    // The cursor switch rebuilds the control with or without the magnified cursor.
    if (Api()) {
        LensWindow->Item(MenuEntry::Pointer)->Click();
        EXPECT_FALSE(GetWindowLongPtrW(MagnifierControl(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
        LensWindow->Item(MenuEntry::Pointer)->Click();
        EXPECT_TRUE(GetWindowLongPtrW(MagnifierControl(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    }
    // Always on top.
    auto topmost = [] { return (GetWindowLongPtrW(LensWindow->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    ASSERT_TRUE(topmost());
    LensWindow->Item(MenuEntry::StayOnTop)->Click();
    EXPECT_FALSE(topmost());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::StayOnTop)->Checked());
    LensWindow->Item(MenuEntry::StayOnTop)->Click();
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::StayOnTop)->Checked());
}

TEST_F(Commands, CaptureSpeedFollowsTheReportedRefreshRate) {
    TMenuItem* items[] = {LensWindow->Item(MenuEntry::CaptureSpeed)->Items(0), LensWindow->Item(MenuEntry::CaptureSpeed)->Items(1), LensWindow->Item(MenuEntry::CaptureSpeed)->Items(2), LensWindow->Item(MenuEntry::CaptureSpeed)->Items(3)};
    Screen->OverrideRefreshRates(FakeRate);
    // The clock keeps the exact period, 1000 x ratio x d / n ms for a rate of n / d Hz.
    struct Case { RefreshRate rate; uint32_t perRatio, parts; };
    const Case cases[] = {{{60, 1}, 1000, 60},   {{144, 1}, 1000, 144}, {{75, 1}, 1000, 75},
                          {{1, 1}, 1000, 60},    {{0, 1}, 1000, 60},    {{240, 1}, 1000, 240},
                          {{60000, 1001}, 1001000, 60000}};
    for (const Case& c : cases) {
        Rate = c.rate;
        Screen->OverrideRefreshRates(FakeRate);  // the rates are read once per monitor
        for (int i = 0; i < 4; ++i) {
            items[i]->Click();
            const std::string rate = std::to_string(c.rate.Numerator) + "/" + std::to_string(c.rate.Denominator);
            EXPECT_EQ(Probe().Clock().PeriodMilliseconds(), c.perRatio * static_cast<uint32_t>(i + 1)) << rate;
            EXPECT_EQ(Probe().Clock().PeriodParts(), c.parts) << rate;
            EXPECT_EQ(Probe().Lens().RefreshRatio, i + 1);
            EXPECT_EQ(Marks(LensWindow->Item(MenuEntry::CaptureSpeed)), std::vector<int>{i});
        }
    }
}

namespace {
// Two monitors side by side, the right one at 144 Hz, the left (the primary) at 60.
RefreshRate RateBySide(const MonitorRect& m) { return m.Left >= 960 ? RefreshRate{144, 1} : RefreshRate{60, 1}; }
}  // namespace

// The clock keeps pace with the monitor that shows the lens, wherever the lens goes.
TEST_F(Commands, TheClockKeepsPaceWithTheMonitorThatShowsTheLens) {
    Screen->OverrideMonitors({{0, 0, 960, 1080}, {960, 0, 1920, 1080}});
    Screen->OverrideRefreshRates(RateBySide);
    auto parts = [] { return Probe().Clock().PeriodParts(); };
    // The outside mode: the lens on the right monitor, dragged onto the left one.
    Probe().SetLensRect({1300, 100, 482, 272});
    LensWindow->SetViewMode(vmOutside);
    EXPECT_EQ(parts(), 144u);
    SetCursorPos(1350, 150);
    SendMessageW(LensWindow->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    for (int step = 0; step < 10; ++step) {  // 100 pixels to the left each
        SetCursorPos(Probe().Lens().FormLeft - 50, 150);
        SendMessageW(LensWindow->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, 50));
    }
    SendMessageW(LensWindow->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
    ASSERT_LT(Probe().Lens().FormLeft + Probe().Lens().FormWidth / 2, 960) << "dragged onto the left monitor";
    EXPECT_EQ(parts(), 60u);
    // The cursor mode: the lens goes with the pointer.
    LensWindow->Item(MenuEntry::CursorMode)->Click();
    SetCursorPos(1500, 500);
    LensWindow->Tick();
    EXPECT_EQ(parts(), 144u);
    SetCursorPos(300, 500);
    LensWindow->Tick();
    EXPECT_EQ(parts(), 60u);
    // Full screen covers the monitor under the pointer and follows it.
    SetCursorPos(1500, 500);
    LensWindow->Item(MenuEntry::FullscreenMode)->Click();
    EXPECT_EQ(parts(), 144u);
    SetCursorPos(300, 500);
    LensWindow->Tick();
    EXPECT_EQ(parts(), 60u);
    // A display change reads the rates again.
    Screen->OverrideRefreshRates([](const MonitorRect&) { return RefreshRate{60000, 1001}; });
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1920, 1080));
    EXPECT_EQ(parts(), 60000u);
    EXPECT_EQ(Probe().Clock().PeriodMilliseconds(), 1001000u);
}

namespace {
int LensIconAdds = 0;
BOOL WINAPI ShellNotReadyAtFirst(DWORD message, PNOTIFYICONDATAW data) {
    if (message == NIM_ADD && LensIconAdds++ == 0) return FALSE;
    return Shell_NotifyIconW(message, data);
}
}  // namespace

// Without the tray icon a hidden lens could not be brought back: hiding is offered only once
// the icon is there, and the icon is tried again until it is.
TEST(TrayAtSignIn, HidingIsOfferedOnlyOnceTheIconIsThere) {
    DeleteUserKey(Key);
    const SystemEntries saved = System();
    System().ShellNotifyIcon = ShellNotReadyAtFirst;
    LensIconAdds = 0;
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    EXPECT_FALSE(Probe().TrayIcon().Shown());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::HideShow)->Enabled());
    PumpFor(TrayRetryMilliseconds + 500);
    EXPECT_TRUE(Probe().TrayIcon().Shown());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::HideShow)->Enabled());
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_FALSE(LensWindow->Visible());
    Application->DestroyForms();
    LensWindow = nullptr;
    System() = saved;
    DeleteUserKey(Key);
}

TEST_F(Commands, HideAndShowFromTheMenuAndTheTray) {
    ASSERT_TRUE(LensWindow->Visible());
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"隐藏/显示");
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_FALSE(LensWindow->Visible());
    EXPECT_FALSE(Probe().Clock().Enabled());
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"显示/隐藏");
    EXPECT_EQ(MagnifierControl(), nullptr);  // no magnifier runs while hidden
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_TRUE(Probe().Clock().Enabled());
    EXPECT_EQ(MagnifierControl() != nullptr, Api());

    Tray(WM_LBUTTONDOWN);
    EXPECT_FALSE(LensWindow->Visible());
    EXPECT_TRUE(MenuOpens([&] { Tray(WM_RBUTTONDOWN); }));  // the menu also opens while hidden
    EXPECT_FALSE(LensWindow->Visible());
    Tray(WM_MBUTTONDOWN);
    EXPECT_FALSE(LensWindow->Visible());
    Tray(WM_LBUTTONDOWN);
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_FALSE(MenuOpens([&] { Tray(WM_MBUTTONDOWN); }));
}

namespace {
std::wstring WindowText(HWND h) {
    wchar_t text[256] = L"";
    GetWindowTextW(h, text, 256);
    return text;
}
// Help reads at a density: its text at least one and a half times the message font there, the
// title larger, every line whole and within the screen, one below the other, OK below them all.
void ExpectReadable(THelpForm& help, int32_t ppi) {
    const int32_t message = SystemFontPixels(SystemFont::Message, static_cast<uint32_t>(ppi));
    const std::vector<TLabel*> lines{&help.TitleLabel, &help.MenuLine,    &help.MoveLine,   &help.ResizeLine, &help.ZoomLine,
                                     &help.HideLine,   &help.HotkeysLine, &help.FollowLine, &help.GuideLines};
    RECT frame{};
    GetWindowRect(help.Handle(), &frame);
    EXPECT_LE(frame.right - frame.left, GetSystemMetrics(SM_CXSCREEN)) << ppi;
    EXPECT_LE(frame.bottom - frame.top, GetSystemMetrics(SM_CYSCREEN)) << ppi;
    for (size_t i = 0; i < lines.size(); ++i) {
        TLabel& l = *lines[i];
        EXPECT_GE(2 * std::abs(l.FontHeight()), 3 * message) << ppi << " line " << i;
        if (i > 0) {
            EXPECT_GT(std::abs(lines[0]->FontHeight()), std::abs(l.FontHeight())) << "the title larger";
        }
        EXPECT_LE(l.Left() + l.Width() + MulDiv(32, ppi, 96), help.ClientWidth()) << ppi << " line " << i << " whole";
        if (i > 0 && lines[i - 1]->Left() == l.Left()) {
            EXPECT_GE(l.Top(), lines[i - 1]->Top() + lines[i - 1]->Height()) << ppi << " line " << i << " below the one before";
        }
        EXPECT_GE(help.OkButton.Top(), l.Top() + l.Height()) << ppi << " OK below line " << i;
    }
    EXPECT_LE(help.OkButton.Top() + help.OkButton.Height(), help.ClientHeight());
}
}  // namespace

TEST_F(Commands, HelpAndAboutOpenOnceAndFreeThemselvesWhenClosed) {
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    THelpForm* help = HelpForm;
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->TitleLabel.Caption(), L"Tarnwick 是 Windows 系统桌面的屏幕放大镜");
    EXPECT_EQ(help->OkButton.Caption(), L"确定");
    EXPECT_EQ(WindowText(help->Handle()), L"Tarnwick 帮助") << "a title";
    EXPECT_GE(help->ClientWidth(), 566);
    EXPECT_NE(help->HotkeysLine.Caption().find(L"\r\n    Alt+Shift+M 隐藏/显示\r\n"), std::wstring::npos)
        << "a hotkey a line";
    EXPECT_NE(help->GuideLines.Caption().find(L"Alt+Shift+Enter"), std::wstring::npos) << "how to leave the full screen";
    ExpectReadable(*help, 96);
    LensWindow->Item(MenuEntry::Help)->Click();
    EXPECT_EQ(HelpForm, help);  // no second window
    SendMessageW(help->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(help->OkButton.Handle()));
    PumpFor(50);
    EXPECT_EQ(HelpForm, nullptr);
    LensWindow->Item(MenuEntry::Help)->Click();
    EXPECT_NE(HelpForm, nullptr);
    HelpForm->Close();
    PumpFor(50);

    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    TAboutForm* about = AboutForm;
    EXPECT_EQ(AboutCompositionEnabled, Api());
    EXPECT_EQ(about->ProductLabel.Caption(), L"Tarnwick 4\r\nScreen Magnifier");
    EXPECT_EQ(about->MakerLabel.Caption(), L"Brackenmoorsys\r\n版本 4.0.0.0");
    EXPECT_EQ(about->ProductLabel.Left(), 64);
    EXPECT_EQ(about->ProductLabel.Top(), 16);
    EXPECT_EQ(about->MakerLabel.Top(), 16 + about->ProductLabel.Height() + 16);
    EXPECT_EQ(about->ClientWidth(),
              96 + std::max({about->ProductLabel.Width(), about->MakerLabel.Width(), about->CopyrightLabel.Width()}));
    EXPECT_NE(about->MakerIcon.Get(), nullptr);
    LensWindow->Item(MenuEntry::About)->Click();
    EXPECT_EQ(AboutForm, about);
    // Another window activated: the About window closes and is freed.
    SendMessageW(about->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    PumpFor(50);
    EXPECT_EQ(AboutForm, nullptr);

    // At 144 dots per inch the labels start at 96.
    Screen->OverridePixelsPerInch(144);
    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    EXPECT_EQ(AboutForm->ProductLabel.Left(), 96);
    AboutForm->Close();
    PumpFor(50);
    EXPECT_EQ(AboutForm, nullptr);
}

// Moved onto a monitor of another density, Help and About lay themselves out again at it, in
// the rectangle the system suggests, place and size as given (Wine leaves the size to the
// window; Windows measures the frame at the new density, and another size could carry the
// window back to the monitor it came from).
TEST_F(Commands, HelpAndAboutLayThemselvesOutAgainAtANewDensity) {
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    THelpForm* help = HelpForm;
    const int32_t height = help->ClientHeight();
    // One and a half times the pixels would not fit the screen's height: the guide goes beside
    // the rest, and the system suggests a rectangle that fits.
    RECT suggested{40, 30, 40 + 1800, 30 + 1000};
    SendMessageW(help->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    ExpectReadable(*help, 144);
    EXPECT_GT(help->GuideLines.Left(), help->HotkeysLine.Left());
    EXPECT_LT(help->ClientHeight(), height * 3 / 2);
    RECT r{};
    GetWindowRect(help->Handle(), &r);
    EXPECT_EQ(r.left, suggested.left);
    EXPECT_EQ(r.top, suggested.top);
    EXPECT_EQ(r.right, suggested.right);
    EXPECT_EQ(r.bottom, suggested.bottom);
    help->Close();
    PumpFor(50);

    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    TAboutForm* about = AboutForm;
    const int32_t productFont = about->ProductLabel.FontHeight();
    RECT there{400, 300, 900, 600};
    SendMessageW(about->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&there));
    EXPECT_EQ(about->ProductLabel.FontHeight(), productFont * 3 / 2);
    EXPECT_EQ(about->ProductLabel.Left(), 96);
    EXPECT_EQ(about->ProductLabel.Top(), 24);
    EXPECT_LE(144 + std::max({about->ProductLabel.Width(), about->MakerLabel.Width(), about->CopyrightLabel.Width()}),
              about->ClientWidth());
    GetWindowRect(about->Handle(), &r);
    EXPECT_EQ(r.left, there.left);
    EXPECT_EQ(r.top, there.top);
    EXPECT_EQ(r.right, there.right);
    EXPECT_EQ(r.bottom, there.bottom);
    about->Close();
    PumpFor(50);
}

TEST_F(Commands, ADisplayChangeRefitsTheLens) {
    Screen->OverrideSize(1280, 720);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 720));
    RECT r;
    GetWindowRect(LensWindow->Handle(), &r);
    EXPECT_EQ(r.left, 798);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 482);
    EXPECT_EQ(Probe().Lens().SrcWidth, 241);
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_TRUE(Probe().Clock().Enabled());
    if (!Api()) {
        EXPECT_EQ(GdiPicture()->Width(), 1280);  // buffers of the new size
    }

    // In the cursor mode only the size is fitted.
    Screen->OverrideSize(0, 0);
    LensWindow->Item(MenuEntry::CursorMode)->Click();
    const int32_t height = Probe().Lens().FormHeight;
    (void)SetWindowPos(LensWindow->Handle(), nullptr, 50, Probe().Lens().FormTop, 1500, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Screen->OverrideSize(1280, 720);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 720));
    EXPECT_EQ(Probe().Lens().FormWidth, 1280);
    // The fit left the position alone; the tick that follows puts the lens round the pointer.
    EXPECT_EQ(Probe().Lens().FormLeft, 700 - Probe().Lens().CursorOffsetX);
    // Hidden, no tick follows: the position is exactly as it was, though off the new screen.
    LensWindow->Item(MenuEntry::HideShow)->Click();
    Screen->OverrideSize(0, 0);
    (void)SetWindowPos(LensWindow->Handle(), nullptr, 50, Probe().Lens().FormTop, 1500, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Screen->OverrideSize(1280, 720);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 720));
    EXPECT_EQ(Probe().Lens().FormWidth, 1280);
    EXPECT_EQ(Probe().Lens().FormLeft, 50);
    LensWindow->Item(MenuEntry::HideShow)->Click();

    // A hidden lens stays hidden, without a renderer.
    LensWindow->Item(MenuEntry::OutsideMode)->Click();
    LensWindow->Item(MenuEntry::HideShow)->Click();
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 720));
    EXPECT_FALSE(LensWindow->Visible());
    EXPECT_FALSE(Probe().Clock().Enabled());
    EXPECT_EQ(GdiPicture(), nullptr);
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_EQ(GdiPicture() != nullptr, !Api());
}

// Windows moves the lens itself when monitors change (the primary changes, a reconnected
// monitor gets its windows back): the fit starts from where the window really is.
TEST_F(Commands, ADisplayChangeStartsFromTheWindowsRealPlace) {
    for (TViewModes mode : {vmOutside, vmInside}) {
        LensWindow->SetViewMode(mode);
        const LensRect remembered = Probe().Lens().Rect();
        (void)SetWindowPos(LensWindow->Handle(), nullptr, 100, 500, remembered.Width, remembered.Height,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1920, 1080));
        EXPECT_EQ(Probe().Lens().Rect(), (LensRect{100, 500, remembered.Width, remembered.Height})) << mode;
        EXPECT_EQ(Rect(LensWindow->Handle()).left, 100) << mode;
        EXPECT_EQ(Rect(LensWindow->Handle()).top, 500) << mode;
        // The inside mode shows what lies under the lens: its source moved with it.
        if (mode == vmInside) {
            EXPECT_EQ(Probe().Lens().SrcLeft, (2 * 100 + remembered.Width - Probe().Lens().ViewWidth / 2) / 2);
        }
    }
    // The full-screen lens's window covers the monitor; its own rectangle is kept for the way back.
    LensWindow->SetViewMode(vmOutside);
    const LensRect before = Probe().Lens().Rect();
    LensWindow->Item(MenuEntry::FullscreenMode)->Click();
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1920, 1080));
    EXPECT_EQ(Probe().Lens().Rect(), before);
}

// On one monitor the display change fits the lens as it always did: a lens partly left of the
// screen is cut there, not moved.
TEST_F(Commands, ADisplayChangeCutsALensPartlyLeftOfTheOnlyMonitor) {
    LensWindow->Item(MenuEntry::FullscreenMode)->Click();
    Probe().SetLensRect({-141, 0, 482, 272});
    Screen->OverrideSize(1280, 720);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 720));
    EXPECT_EQ(Probe().Lens().FormLeft, 0);
    EXPECT_EQ(Probe().Lens().FormWidth, 341);
    EXPECT_EQ(Probe().Lens().SrcLeft, 86);
    Screen->OverrideSize(0, 0);
}

TEST_F(Commands, CompositionSwitchesTheRendererBothWays) {
    Dwm.DwmIsCompositionEnabled = FakeDwm;
    for (BOOL on : {FALSE, TRUE, FALSE}) {
        if (on == FALSE) {
            LensWindow->Item(MenuEntry::OutsideMode)->Click();
        } else if (!LensWindow->MagnifierRuns()) {
            LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Click();
        }
        FakeComposition = on;
        SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        EXPECT_EQ(LensWindow->MagnifierRuns(), on != FALSE);
        EXPECT_EQ(LensWindow->CompositionEnabled(), on != FALSE);
        EXPECT_EQ(MagnifierControl() != nullptr, on != FALSE);
        EXPECT_EQ(GdiPicture() != nullptr, on == FALSE);
        EXPECT_EQ(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Visible(), on == FALSE);
        EXPECT_TRUE(LensWindow->Visible());
        EXPECT_EQ(Probe().Lens().ViewMode, vmOutside);  // the absolute mode becomes outside
    }
    // Where the magnification API was never bound, composition on changes nothing.
    MagApi = MagApiEntries{};
    FakeComposition = TRUE;
    SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
    EXPECT_TRUE(LensWindow->CompositionEnabled());  // composition is on; the renderer stays GDI
    EXPECT_FALSE(LensWindow->MagnifierRuns());
    EXPECT_NE(GdiPicture(), nullptr);
    EXPECT_TRUE(LensWindow->Visible());
}

namespace {
BYTE LensAlpha() {
    BYTE alpha = 255;
    DWORD flags = 0;
    COLORREF key = 0;
    if (!GetLayeredWindowAttributes(LensWindow->Handle(), &key, &alpha, &flags)) return 255;
    return alpha;
}
DWORD StoredZoom() {
    DWORD v = 0;
    return ReadUserDword(Key, L"ZL", v) ? v : 0;
}
}  // namespace

TEST_F(Commands, TheEndOfTheSessionRunsTheExitPathOnceWhicheverWindowHearsFirst) {
    // The system ends the process right after the answers: nothing later may be needed.
    struct Case {
        const char* name;
        HWND (*first)();
    };
    const Case cases[] = {
        {"the hidden application window", [] { return Application->Handle(); }},
        {"the lens", [] { return LensWindow->Handle(); }},
        {"an open Help window", [] {
             LensWindow->Item(MenuEntry::Help)->Click();
             return HelpForm->Handle();
         }},
    };
    for (const Case& c : cases) {
        if (!LensWindow) {
            Application->CreateForm(LensWindow);
            LensWindow->Show();
        }
        ZoomLevelRow(3)->Click();
        const HWND first = c.first();
        EXPECT_EQ(SendMessageW(first, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE) << c.name;
        // A session that goes on after all changes nothing.
        SendMessageW(first, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        EXPECT_FALSE(UserKeyExists(Key)) << c.name;
        EXPECT_TRUE(Probe().Clock().Enabled()) << c.name;

        SendMessageW(first, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_EQ(StoredZoom(), 4u) << c.name;
        EXPECT_EQ(LensAlpha(), 0) << c.name;
        EXPECT_FALSE(LensWindow->Visible()) << c.name;
        EXPECT_FALSE(Probe().Clock().Enabled()) << c.name;
        EXPECT_EQ(MagnifierControl(), nullptr) << c.name;
        EXPECT_EQ(GdiPicture(), nullptr) << c.name;
        // Once only: the other windows' messages write nothing more.
        DeleteUserKey(Key);
        for (HWND other : {Application->Handle(), LensWindow->Handle()}) SendMessageW(other, WM_ENDSESSION, TRUE, 0);
        EXPECT_FALSE(UserKeyExists(Key)) << c.name;
        EXPECT_FALSE(Application->Terminated()) << c.name << ": only Restart Manager's request ends the program";

        // The process was not ended after all: the program is whole. The tray shows the lens,
        // which works, and the exit saves again.
        Tray(WM_LBUTTONDOWN);
        EXPECT_TRUE(LensWindow->Visible()) << c.name;
        EXPECT_TRUE(Probe().Clock().Enabled()) << c.name;
        EXPECT_TRUE(MagnifierControl() != nullptr || GdiPicture() != nullptr) << c.name;
        EXPECT_EQ(Probe().Lens().ZoomLevel, 4) << c.name;
        ZoomLevelRow(5)->Click();
        Application->DestroyForms();
        LensWindow = nullptr;
        EXPECT_EQ(StoredZoom(), 6u) << c.name;
        DeleteUserKey(Key);
    }
}

TEST_F(Commands, OnGlassTheAboutTextsAreDrawnOpaque) {
    // Glass shows what GDI leaves with alpha 0 as see-through: every pixel of every label,
    // text and background, must come out with alpha 255 and the text must be there.
    AboutCompositionEnabled = true;
    Application->CreateForm(AboutForm);
    AboutForm->Show();
    PumpFor(50);
    for (TLabel* label : {&AboutForm->ProductLabel, &AboutForm->MakerLabel, &AboutForm->CopyrightLabel}) {
        const int w = label->Width(), h = label->Height();
        ASSERT_GT(w * h, 0);
        TBitmap32 glass(w, h);  // all zero: black, fully transparent
        SendMessageW(label->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(glass.DC()), PRF_CLIENT);
        GdiFlush();
        int opaque = 0, text = 0;
        const uint32_t background = ((AboutForm->Color & 0xFF) << 16) | (AboutForm->Color & 0xFF00) |
                                    ((AboutForm->Color >> 16) & 0xFF);
        for (int i = 0; i < w * h; ++i) {
            opaque += (glass.Bits()[i] >> 24) == 0xFF;
            text += (glass.Bits()[i] & 0xFFFFFF) != background;
        }
        EXPECT_EQ(opaque, w * h) << label->Caption().size();
        EXPECT_GT(text, 20) << "the text itself";
    }
    AboutForm->Close();
    PumpFor(50);
    EXPECT_EQ(AboutForm, nullptr);
}

namespace {
// Another program's window takes the keyboard.
struct OtherProgram {
    HWND window = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 10, 500, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    OtherProgram() {
        SetForegroundWindow(window);
        PumpFor(30);
    }
    ~OtherProgram() { DestroyWindow(window); }
};
}  // namespace

TEST_F(Commands, HelpOrAboutChosenAgainComesToTheFrontAndTakesTheKeyboard) {
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    {
        OtherProgram other;
        // The lens (topmost too) over the Help window, another program active.
        SetWindowPos(LensWindow->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_GT(ZIndex(HelpForm->Handle()), ZIndex(LensWindow->Handle()));
        LensWindow->Item(MenuEntry::Help)->Click();
        PumpFor(30);
        EXPECT_LT(ZIndex(HelpForm->Handle()), ZIndex(LensWindow->Handle()));
        EXPECT_EQ(GetForegroundWindow(), HelpForm->Handle());
    }
    HelpForm->Close();
    PumpFor(50);

    // About closes when deactivated, so only the lens comes over it.
    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    SetWindowPos(LensWindow->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_GT(ZIndex(AboutForm->Handle()), ZIndex(LensWindow->Handle()));
    LensWindow->Item(MenuEntry::About)->Click();
    PumpFor(30);
    ASSERT_NE(AboutForm, nullptr);
    EXPECT_LT(ZIndex(AboutForm->Handle()), ZIndex(LensWindow->Handle()));
    EXPECT_EQ(GetForegroundWindow(), AboutForm->Handle());
    AboutForm->Close();
    PumpFor(50);
}

TEST_F(Commands, TheTraysLeftButtonBringsTheLastActiveWindowForward) {
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    const HWND help = HelpForm->Handle();
    {
        OtherProgram other;
        ASSERT_NE(GetForegroundWindow(), help);
        Tray(WM_LBUTTONDOWN);  // also hides the lens, as ever
        PumpFor(30);
        EXPECT_EQ(GetForegroundWindow(), help);
        EXPECT_FALSE(LensWindow->Visible());
    }
    // Without an open window of its own, the lens is the one.
    HelpForm->Close();
    PumpFor(50);
    Tray(WM_LBUTTONDOWN);
    EXPECT_TRUE(LensWindow->Visible());
}

TEST_F(Commands, ClosingTheHiddenApplicationWindowClosesTheLensTheNormalWay) {
    ZoomLevelRow(4)->Click();
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    const HWND owner = Application->Handle();
    SendMessageW(owner, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(IsWindow(owner)) << "the owner of Help and About stays until the end";
    EXPECT_TRUE(IsWindow(HelpForm->Handle()));
    BYTE alpha = 255;
    DWORD flags = 0;
    COLORREF key = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(LensWindow->Handle(), &key, &alpha, &flags));
    EXPECT_EQ(alpha, 0) << "the lens vanished at once";
    Application->DestroyForms();
    LensWindow = nullptr;
    EXPECT_EQ(UserValueCount(Key), 18);
    DWORD zoom = 0;
    EXPECT_TRUE(ReadUserDword(Key, L"ZL", zoom));
    EXPECT_EQ(zoom, 5u);
}

TEST_F(Commands, StayOnTopIsSavedFromTheWindowNotFromTheMark) {
    // The cursor mode keeps the lens on top whatever the mark says; what is saved is what the
    // window is.
    LensWindow->Item(MenuEntry::StayOnTop)->Click();
    ASSERT_FALSE(LensWindow->Item(MenuEntry::StayOnTop)->Checked());
    LensWindow->Item(MenuEntry::CursorMode)->Click();
    ASSERT_FALSE(LensWindow->Item(MenuEntry::StayOnTop)->Checked());
    ASSERT_EQ(LensWindow->FormStyle(), fsStayOnTop);
    Application->DestroyForms();
    LensWindow = nullptr;
    DWORD onTop = 0;
    ASSERT_TRUE(ReadUserDword(Key, L"OT", onTop));
    EXPECT_EQ(onTop, 1u);
    // And the other way round: marked, but a normal window.
    DeleteUserKey(Key);
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    ASSERT_TRUE(LensWindow->Item(MenuEntry::StayOnTop)->Checked());
    LensWindow->SetFormStyle(fsNormal);
    Application->DestroyForms();
    LensWindow = nullptr;
    ASSERT_TRUE(ReadUserDword(Key, L"OT", onTop));
    EXPECT_EQ(onTop, 0u);
}

namespace {
// The colour dialogs open over the lens.
// The colour a colour dialog shows in its red, green and blue fields.
COLORREF DialogColor(HWND dialog) {
    constexpr int Red = 706, Green = 707, Blue = 708;  // the fields of the full dialog
    return RGB(GetDlgItemInt(dialog, Red, nullptr, FALSE), GetDlgItemInt(dialog, Green, nullptr, FALSE),
               GetDlgItemInt(dialog, Blue, nullptr, FALSE));
}
}  // namespace

TEST_F(Commands, TheColorDialogOpensWithTheBorderColorAndTheTrayWaitsForIt) {
    ConfirmBorderColor(RGB(10, 128, 250));
    LensWindow->RunCommand(Command::DashedBorder);  // the confirmation below must make it solid
    COLORREF shown = 0;
    size_t dialogs = 0, dialogsAfterColorItem = 0;
    bool lensShown = false;
    ActInsideModal(FirstColorDialog, [&](HWND dialog) {
        dialogs = ColorDialogs().size();
        shown = DialogColor(dialog);
        // The tray's left button and the menu's commands bring the dialog forward; none runs.
        Tray(WM_LBUTTONDOWN);
        lensShown = LensWindow->Visible();
        LensWindow->Item(MenuEntry::BorderColor)->Click();
        LensWindow->Item(MenuEntry::HideShow)->Click();
        dialogsAfterColorItem = ColorDialogs().size();
        EXPECT_EQ(GetForegroundWindow(), dialog);
        // Exit ends the dialog, then the program.
        LensWindow->Item(MenuEntry::Exit)->Click();
    });
    LensWindow->Item(MenuEntry::BorderColor)->Click();
    EXPECT_EQ(dialogs, 1u);
    EXPECT_EQ(shown, RGB(10, 128, 250));
    EXPECT_TRUE(lensShown);
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_EQ(dialogsAfterColorItem, 1u) << "no second dialog";
    EXPECT_TRUE(ColorDialogs().empty());
    EXPECT_TRUE(Application->Terminated()) << "Exit went on once the dialog ended";
    EXPECT_EQ(Probe().Lens().BorderColor, RGB(10, 128, 250)) << "a cancelled dialog changes nothing";

    // Confirmed, the colour is the border's; the next time the dialog opens with it.
    ActInsideModal(FirstColorDialog, [](HWND dialog) {
        SetDlgItemInt(dialog, 706, 200, FALSE);
        SetDlgItemInt(dialog, 707, 20, FALSE);
        SetDlgItemInt(dialog, 708, 40, FALSE);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    });
    LensWindow->Item(MenuEntry::BorderColor)->Click();
    EXPECT_EQ(Probe().Lens().BorderColor, RGB(200, 20, 40));
    EXPECT_TRUE(LensWindow->Item(MenuEntry::SolidBorder)->Checked());
}

// Asked to close from outside (an upgrade, an uninstall) with the colour dialog open: the
// dialog ends, then the program the normal way.
TEST_F(Commands, AskedToCloseWithTheColorDialogOpenTheDialogEndsThenTheProgram) {
    // A lens that goes on to end vanishes first (its window made fully transparent).
    const auto vanished = [] {
        BYTE alpha = 255;
        DWORD flags = 0;
        return GetLayeredWindowAttributes(LensWindow->Handle(), nullptr, &alpha, &flags) && (flags & LWA_ALPHA) &&
               alpha == 0;
    };
    bool vanishedAtOnce = true;
    ActInsideModal(FirstColorDialog, [&](HWND) {
        SendMessageW(LensWindow->Handle(), WM_CLOSE, 0, 0);
        vanishedAtOnce = vanished();
    });
    LensWindow->Item(MenuEntry::BorderColor)->Click();
    EXPECT_FALSE(vanishedAtOnce) << "the program waits for its dialog";
    EXPECT_TRUE(ColorDialogs().empty()) << "which the close ended";
    EXPECT_TRUE(vanished()) << "then it ends the normal way";
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Commands, TheTraysLeftButtonBringsACoveredLensToTheFrontAndHidesOnlyALensInView) {
    LensWindow->Item(MenuEntry::StayOnTop)->Click();
    ASSERT_EQ(LensWindow->FormStyle(), fsNormal);
    const RECT lens = Rect(LensWindow->Handle());
    // Another program's window over the whole lens.
    const HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, lens.left - 10,
                                       lens.top, lens.right - lens.left + 20, lens.bottom - lens.top, nullptr,
                                       nullptr, nullptr, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpFor(30);
    ASSERT_LT(ZIndex(other), ZIndex(LensWindow->Handle()));
    Tray(WM_LBUTTONDOWN);
    EXPECT_TRUE(LensWindow->Visible()) << "a covered lens is not hidden";
    EXPECT_GT(ZIndex(other), ZIndex(LensWindow->Handle())) << "it comes to the front";
    Tray(WM_LBUTTONDOWN);
    EXPECT_FALSE(LensWindow->Visible()) << "in view, it is hidden";
    Tray(WM_LBUTTONDOWN);
    EXPECT_TRUE(LensWindow->Visible());
    // A strip over an edge, like a taskbar, leaves the lens in view.
    SetWindowPos(other, HWND_TOP, lens.left, lens.bottom - 40, lens.right - lens.left, 40, 0);
    PumpFor(30);
    Tray(WM_LBUTTONDOWN);
    EXPECT_FALSE(LensWindow->Visible());
    DestroyWindow(other);
}

TEST_F(Commands, HelpAndAboutAnswerReturnEscapeAndTab) {
    // Key messages as the message loop hands them on.
    auto key = [](HWND to, WPARAM vk) {
        MSG m{to, WM_KEYDOWN, vk, 1, GetTickCount(), {}};
        const bool taken = Application->TakeDialogKey(m);
        PumpFor(50);
        return taken;
    };
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    HWND ok = HelpForm->OkButton.Handle();
    EXPECT_EQ(GetFocus(), ok) << "the default button has the keyboard";
    EXPECT_TRUE(SendMessageW(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    // Opened with the mouse the focus may be hidden (where the system hides keyboard cues; Wine
    // shows them always); Tab shows it.
    SendMessageW(HelpForm->Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    SetFocus(HelpForm->Handle());  // the form's own focus goes on to its button
    EXPECT_TRUE(key(ok, VK_TAB));
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_FALSE(SendMessageW(ok, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
    EXPECT_TRUE(key(ok, VK_RETURN));
    EXPECT_EQ(HelpForm, nullptr) << "Return pressed OK";
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    EXPECT_TRUE(key(HelpForm->OkButton.Handle(), VK_ESCAPE));
    EXPECT_EQ(HelpForm, nullptr) << "Escape closed Help";

    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    EXPECT_TRUE(key(AboutForm->Handle(), VK_ESCAPE));
    EXPECT_EQ(AboutForm, nullptr) << "Escape closed About";
    // The lens takes no dialog keys: they stay the program's the user works in.
    EXPECT_FALSE(key(LensWindow->Handle(), VK_ESCAPE));
    EXPECT_TRUE(LensWindow->Visible());
}
