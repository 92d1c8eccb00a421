// The keyboard on the real lens window: hotkeys from their texts (the system's registration
// stood in by a recorder), the tray's word on those refused, the menu's key texts, following
// a real caret, starting with Windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Handles.h"
#include "forms/Registry.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "info/Help.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
const std::wstring RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

struct Registration {
    int id;
    UINT modifiers, key;
};
std::vector<Registration> Registered;
UINT HeldModifiers = 0, HeldKey = 0;  // what "another program" holds
bool RefuseNoRepeat = false;          // as Windows before 7 does
BOOL WINAPI RecordHotKey(HWND, int id, UINT modifiers, UINT key) {
    if (RefuseNoRepeat && (modifiers & 0x4000)) return FALSE;
    if ((modifiers & ~0x4000u) == HeldModifiers && key == HeldKey) return FALSE;
    Registered.push_back({id, modifiers, key});
    return TRUE;
}
std::wstring Balloon;
BOOL WINAPI RecordBalloon(DWORD message, PNOTIFYICONDATAW data) {
    if (data->uFlags & NIF_INFO) Balloon = data->szInfo;
    return Shell_NotifyIconW(message, data);
}

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        Saved = System();
        System().RegisterHotKey = RecordHotKey;
        System().ShellNotifyIcon = RecordBalloon;
        Registered.clear();
        Balloon.clear();
        HeldModifiers = HeldKey = 0;
        RefuseNoRepeat = false;
        // A settings key of this version, so that the subkeys are read.
        SetUserString(Key, L"Version", L"4");
    }
    void TearDown() override {
        if (LensWindow) Application->DestroyForms();
        LensWindow = nullptr;
        System() = Saved;
        DeleteUserKey(Key);
    }
    void Start() {
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        PumpFor(50);
    }
    // The id the lens registered for a key, or 0.
    static int IdOf(UINT key) {
        for (const Registration& r : Registered)
            if (r.key == key) return r.id;
        return 0;
    }
    static void Press(UINT key) {
        ASSERT_NE(IdOf(key), 0) << "no hotkey on " << key;
        SendMessageW(LensWindow->Handle(), WM_HOTKEY, static_cast<WPARAM>(IdOf(key)), 0);
    }
    static std::wstring ReadText(const std::wstring& path, const std::wstring& name) {
        TRegistry r;
        std::wstring v;
        if (!r.OpenKey(L"\\" + path, false) || !r.ReadString(name, v)) return L"<none>";
        return v;
    }
    SystemEntries Saved;
};
}  // namespace

TEST_F(Keyboard, HotkeysComeFromTheirTextsRunTheirActionsAndAreShownInTheMenu) {
    SetUserString(Key + L"\\Hotkeys", L"ZoomIn", L"ctrl + f9");
    SetUserString(Key + L"\\Hotkeys", L"ShowHide", L"");
    Start();
    constexpr UINT AltShift = MOD_ALT | MOD_SHIFT | 0x4000;
    EXPECT_NE(IdOf(VK_F9), 0);
    // The zoom's keys repeat while held (bound to F9 or not); the others do not repeat.
    for (const Registration& r : Registered) {
        const bool zoom = r.key == VK_F9 || r.key == VK_OEM_MINUS || r.key == VK_SUBTRACT;
        EXPECT_EQ(r.modifiers, r.key == VK_F9 ? UINT{MOD_CONTROL} : zoom ? UINT{MOD_ALT | MOD_SHIFT} : AltShift) << r.key;
    }
    // Minus is both the main keyboard's and the keypad's; nothing for the empty text.
    EXPECT_NE(IdOf(VK_OEM_MINUS), 0);
    EXPECT_NE(IdOf(VK_SUBTRACT), 0);
    EXPECT_EQ(IdOf('M'), 0);
    EXPECT_EQ(Registered.size(), 11u);  // F9, two for Minus, N, V, K, S, F, C, O and Enter
    EXPECT_TRUE(Balloon.empty()) << "nothing to say";
    EXPECT_EQ(LensWindow->Item(MenuEntry::Negative)->ShortcutText(), L"Alt+Shift+N");
    EXPECT_EQ(LensWindow->Item(MenuEntry::ViewMode)->ShortcutText(), L"Alt+Shift+V");
    EXPECT_EQ(LensWindow->Item(MenuEntry::FollowCaret)->ShortcutText(), L"Alt+Shift+K（两项）") << "one key for both";
    EXPECT_EQ(LensWindow->Item(MenuEntry::FollowFocus)->ShortcutText(), L"Alt+Shift+K（两项）");
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->ShortcutText(), L"");
    EXPECT_EQ(LensWindow->Item(MenuEntry::Negative)->Caption(), L"负片") << "the caption stays as it is";
    // Help names the keys bound now: the binding from the registry, the one switched off.
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    EXPECT_EQ(HelpForm->HotkeysLine.Caption(),
              L"# 快捷键：\r\n    Ctrl+F9 放大\r\n    Alt+Shift+Minus 缩小\r\n    隐藏/显示 无快捷键\r\n    Alt+Shift+N 负片\r\n"
              L"    Alt+Shift+V 查看模式\r\n    Alt+Shift+S 平滑\r\n    Alt+Shift+F 找到指针\r\n    Alt+Shift+C 十字线\r\n"
              L"    Alt+Shift+O 菜单\r\n    Alt+Shift+Enter 全屏开关");
    HelpForm->Close();
    PumpFor(50);

    // Zoom: one step a press within 1 to 12, with the tip for about a second.
    Press(VK_F9);
    EXPECT_EQ(Probe().Lens().ZoomLevel, 3);
    EXPECT_TRUE(Probe().ZoomTip().Shown());
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×3");
    {
        // Large enough to read: three times the menu font's height, white on black, by the lens.
        NONCLIENTMETRICSW m{};
        m.cbSize = sizeof m;
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
        RECT tip{};
        GetWindowRect(Probe().ZoomTip().Window(), &tip);
        EXPECT_GE(tip.bottom - tip.top, 3 * std::abs(m.lfMenuFont.lfHeight));
        const LensState& s = Probe().Lens();
        EXPECT_EQ(tip.left, s.FormLeft);
        EXPECT_EQ(tip.top, s.FormTop + s.FormHeight + 4);
        PumpFor(50);
        WindowDC screen(nullptr);
        int white = 0, black = 0, other = 0;
        for (int y = tip.top + 2; y < tip.bottom - 2; ++y)
            for (int x = tip.left + 2; x < tip.right - 2; ++x) {
                const COLORREF c = GetPixel(screen.Get(), x, y);
                (c == RGB(255, 255, 255) ? white : c == RGB(0, 0, 0) ? black : other)++;
            }
        EXPECT_GT(white, 100) << "the text";
        EXPECT_GT(black, white) << "on black";
        EXPECT_LT(other, (white + black) / 4) << "and little between (the text's smoothed edges)";
    }
    PumpFor(1300);
    EXPECT_FALSE(Probe().ZoomTip().Shown());
    for (int i = 0; i < 5; ++i) Press(VK_SUBTRACT);
    EXPECT_EQ(Probe().Lens().ZoomLevel, 1);
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×1");

    Press('N');
    EXPECT_TRUE(Probe().Lens().ColorNegative);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Negative)->Checked());

    // The next view mode the renderer offers, in menu order, round to the first again.
    std::vector<TViewModes> offered;
    const TMenuItem* modes = LensWindow->Item(MenuEntry::ViewMode);
    for (int i = 0; i < modes->Count(); ++i)
        if (modes->Items(i)->Visible() && modes->Items(i)->Enabled()) offered.push_back(static_cast<TViewModes>(i));
    std::vector<TViewModes> seen{Probe().Lens().ViewMode};
    for (size_t i = 0; i < offered.size(); ++i) {
        Press('V');
        seen.push_back(Probe().Lens().ViewMode);
    }
    ASSERT_EQ(seen.front(), vmOutside);
    EXPECT_EQ(seen.back(), vmOutside) << "round to where it began";
    for (size_t i = 1; i < seen.size(); ++i) {
        const auto at = std::find(offered.begin(), offered.end(), seen[i - 1]) - offered.begin();
        EXPECT_EQ(seen[i], offered[(static_cast<size_t>(at) + 1) % offered.size()]);
    }

    Press('K');
    EXPECT_TRUE(LensWindow->Item(MenuEntry::FollowFocus)->Checked());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::FollowCaret)->Checked());
    LensWindow->Item(MenuEntry::FollowCaret)->Click();  // one of the two off
    Press('K');  // either on: both go off
    EXPECT_FALSE(LensWindow->Keyboard().FollowFocus || LensWindow->Keyboard().FollowCaret);
    Press('K');

    Application->DestroyForms();
    LensWindow = nullptr;
    EXPECT_EQ(ReadText(Key + L"\\Hotkeys", L"ZoomIn"), L"ctrl + f9") << "the user's text as written";
    EXPECT_EQ(ReadText(Key + L"\\Hotkeys", L"ShowHide"), L"");
    EXPECT_EQ(ReadText(Key + L"\\Hotkeys", L"ZoomOut"), L"Alt+Shift+Minus") << "the default written";
    DWORD focus = 0, caret = 0;
    EXPECT_TRUE(ReadUserDword(Key + L"\\Follow", L"Focus", focus));
    EXPECT_TRUE(ReadUserDword(Key + L"\\Follow", L"Caret", caret));
    EXPECT_EQ(focus, 1u);
    EXPECT_EQ(caret, 1u);
    Start();  // and read again
    EXPECT_TRUE(LensWindow->Item(MenuEntry::FollowFocus)->Checked());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::FollowCaret)->Checked());
}

TEST_F(Keyboard, HotkeysRefusedOrUnreadableAreSaidOnceAndTheOthersWork) {
    HeldModifiers = MOD_ALT | MOD_SHIFT;
    HeldKey = 'N';
    SetUserString(Key + L"\\Hotkeys", L"ZoomIn", L"Hyper+Q");
    Start();
    PumpFor(100);
    EXPECT_NE(Balloon.find(L"负片"), std::wstring::npos);
    EXPECT_NE(Balloon.find(L"Alt+Shift+N"), std::wstring::npos);
    EXPECT_NE(Balloon.find(L"放大"), std::wstring::npos);
    EXPECT_NE(Balloon.find(L"Hyper+Q"), std::wstring::npos);
    EXPECT_EQ(Probe().TrayIcon().BalloonText(), Balloon);
    EXPECT_TRUE(Probe().RegisteredHotkey(HotkeyAction::Negative).Empty());
    EXPECT_EQ(LensWindow->Item(MenuEntry::Negative)->ShortcutText(), L"");
    Press('M');  // the others work
    EXPECT_FALSE(LensWindow->Visible());
    Press('M');
    EXPECT_TRUE(LensWindow->Visible());
    // Help says each as it is now: unreadable and held ones not available, the rest as bound.
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    const std::wstring line = HelpForm->HotkeysLine.Caption();
    EXPECT_NE(line.find(L"Hyper+Q 放大（不可用）"), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"Alt+Shift+Minus 缩小"), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"Alt+Shift+N 负片（不可用）"), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"Alt+Shift+M 隐藏/显示"), std::wstring::npos) << line;
    HelpForm->Close();
    PumpFor(50);
}

TEST_F(Keyboard, WindowsBeforeSevenTakeTheHotkeysWithoutNoRepeat) {
    RefuseNoRepeat = true;
    Start();
    ASSERT_EQ(Registered.size(), 13u);  // two keys each for Plus and Minus
    for (const Registration& r : Registered) EXPECT_EQ(r.modifiers, UINT{MOD_ALT | MOD_SHIFT});
    EXPECT_TRUE(Balloon.empty());
}

TEST_F(Keyboard, StartingWithWindowsWritesTheRunValueAndItsMarkReadsIt) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    SetUserString(RunKey, L"Tarnwick", L"\"C:\\Elsewhere\\tarnwick.exe\"");
    Start();
    EXPECT_FALSE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked()) << "another exe's value";
    LensWindow->Item(MenuEntry::StartWithWindows)->Click();
    EXPECT_EQ(ReadText(RunKey, L"Tarnwick"), L"\"" + std::wstring(exe) + L"\"");
    EXPECT_TRUE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked());
    LensWindow->Item(MenuEntry::StartWithWindows)->Click();
    EXPECT_EQ(ReadText(RunKey, L"Tarnwick"), L"<none>");
    EXPECT_FALSE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked());
}

// Task Manager or Settings switched the entry off (an odd first byte beside it): the item is
// not checked, and choosing it switches the entry on again.
TEST_F(Keyboard, AStartUpEntrySwitchedOffElsewhereIsNotCheckedAndIsSwitchedOnAgain) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::wstring approved = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
    SetUserString(RunKey, L"Tarnwick", L"\"" + std::wstring(exe) + L"\"");
    const BYTE off[12] = {3, 0, 0, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x01};
    SetUserValue(approved, L"Tarnwick", REG_BINARY, off, sizeof off);
    Start();
    EXPECT_FALSE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked()) << "switched off in Task Manager";
    LensWindow->Item(MenuEntry::StartWithWindows)->Click();
    EXPECT_TRUE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked());
    EXPECT_EQ(ReadText(RunKey, L"Tarnwick"), L"\"" + std::wstring(exe) + L"\"");
    HKEY key = nullptr;
    BYTE state[12] = {};
    DWORD size = sizeof state;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, approved.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(key, L"Tarnwick", nullptr, nullptr, state, &size), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(state[0] & 1, 0) << "switched on as Windows marks it";
    LensWindow->Item(MenuEntry::StartWithWindows)->Click();
    EXPECT_FALSE(LensWindow->Item(MenuEntry::StartWithWindows)->Checked());
    DeleteUserKey(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved");
}

TEST_F(Keyboard, TheLensGlidesToARealCaretAndThePointerTakesOverWhenItMoves) {
    Start();
    // A text field of this program with the keyboard: its caret is the foreground thread's.
    HWND field = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | WS_BORDER, 300, 600, 400, 30, nullptr, nullptr,
                                 nullptr, nullptr);
    SetForegroundWindow(field);
    SetFocus(field);
    PumpFor(50);
    const PointerReading pointer{5, 5, 0};
    EXPECT_EQ(Probe().DrivingPointFor(pointer), (ScreenPoint{5, 5})) << "following off: the pointer";
    LensWindow->SetFollowing(false, true);
    EXPECT_EQ(Probe().DrivingPointFor(pointer), (ScreenPoint{5, 5})) << "the caret only learnt";
    SendMessageW(field, WM_CHAR, L'w', 0);
    SendMessageW(field, WM_CHAR, L'w', 0);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
    ASSERT_EQ(info.hwndCaret, field);
    POINT c[2] = {{info.rcCaret.left, info.rcCaret.top}, {info.rcCaret.right, info.rcCaret.bottom}};
    MapWindowPoints(field, nullptr, c, 2);
    const ScreenPoint caret{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};
    BOOL animate = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0)) animate = TRUE;
    const ScreenPoint first = Probe().DrivingPointFor(pointer);
    const ScreenPoint expected = animate ? ScreenPoint{5, 5} : caret;
    EXPECT_EQ(first, expected) << "a glide starts where the view was";
    Sleep(60);
    const ScreenPoint between = Probe().DrivingPointFor(pointer);
    EXPECT_GE(between.X, 5);
    EXPECT_LE(between.X, caret.X);
    Sleep(200);
    EXPECT_EQ(Probe().DrivingPointFor(pointer), caret) << "and ends on the caret";
    EXPECT_EQ(Probe().DrivingPointFor(pointer), caret);
    EXPECT_EQ(Probe().DrivingPointFor(PointerReading{6, 5, 0}), (ScreenPoint{6, 5})) << "the hand on the mouse";
    DestroyWindow(field);
    PumpFor(30);
    EXPECT_EQ(Probe().DrivingPointFor(PointerReading{6, 5, 0}), (ScreenPoint{6, 5})) << "a caret gone moves nothing";
}

// The menu without the mouse: its hotkey opens it in the middle of the lens, or at the pointer
// where the lens follows the pointer; Shift+F10 or the menu key on the lens (a context menu
// without a place) does the same; a right click's context menu, which has its place, opens
// nothing more.
TEST_F(Keyboard, TheMenuOpensFromTheKeyboard) {
    Start();
    ASSERT_NE(IdOf('O'), 0);
    SetCursorPos(300, 300);
    LensWindow->SetViewMode(vmOutside);
    LensWindow->SetBounds(700, 200, 482, 272);  // room for the whole menu below and right of its middle
    PumpFor(50);
    const LensState& s = Probe().Lens();
    RECT where{};
    EXPECT_TRUE(MenuOpens([] { Press('O'); }, &where));
    EXPECT_NEAR(where.left, s.FormLeft + s.FormWidth / 2, 2);
    EXPECT_NEAR(where.top, s.FormTop + s.FormHeight / 2, 2);
    EXPECT_TRUE(MenuOpens([] { SendMessageW(LensWindow->Handle(), WM_CONTEXTMENU, 0, -1); }, &where));
    EXPECT_NEAR(where.left, s.FormLeft + s.FormWidth / 2, 2);
    // As Windows sends it: -1 in each 16-bit word, the upper half of a 64-bit lParam empty.
    EXPECT_TRUE(MenuOpens([] { SendMessageW(LensWindow->Handle(), WM_CONTEXTMENU, 0, LPARAM{0xFFFFFFFF}); }, &where));
    EXPECT_NEAR(where.left, s.FormLeft + s.FormWidth / 2, 2);
    EXPECT_FALSE(MenuOpens([] { SendMessageW(LensWindow->Handle(), WM_CONTEXTMENU, 0, MAKELPARAM(1500, 100)); }));
    LensWindow->SetViewMode(vmCursor);
    EXPECT_TRUE(MenuOpens([] { Press('O'); }, &where));
    EXPECT_NEAR(where.left, 300, 2);
    EXPECT_NEAR(where.top, 300, 2);
}

// The zoom tip shows after every zoom change: the wheel and the menu as well as the hotkeys.
TEST_F(Keyboard, TheZoomTipFollowsTheWheelAndTheMenuToo) {
    Start();
    const LensState& s = Probe().Lens();
    SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                 MAKELPARAM(s.FormLeft + 10, s.FormTop + 10));
    EXPECT_TRUE(Probe().ZoomTip().Shown()) << "the wheel";
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×3");
    PumpFor(1300);
    EXPECT_FALSE(Probe().ZoomTip().Shown());
    ZoomLevelRow(4)->Click();  // 5
    EXPECT_TRUE(Probe().ZoomTip().Shown()) << "the menu";
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×5");
    // On a monitor of 150 %: larger, and further from the lens by as much.
    RECT at96{}, at144{};
    GetWindowRect(Probe().ZoomTip().Window(), &at96);
    Screen->OverridePixelsPerInch(144);
    ZoomLevelRow(4)->Click();
    GetWindowRect(Probe().ZoomTip().Window(), &at144);
    Screen->OverridePixelsPerInch(0);
    EXPECT_EQ(at96.top, s.FormTop + s.FormHeight + 4);
    EXPECT_EQ(at144.top, s.FormTop + s.FormHeight + 6);
    EXPECT_GE(at144.bottom - at144.top, (at96.bottom - at96.top) * 14 / 10);
}

// After every hotkey that switches something the large tip says what is on now, in the
// language spoken; the view-mode keys name the mode. Hiding, finding the pointer and the menu
// say nothing (they show themselves), and a mode chosen in the menu says nothing either.
TEST_F(Keyboard, EveryHotkeyThatSwitchesSomethingSaysWhatIsOnNow) {
    Start();
    struct Step {
        UINT key;
        const wchar_t* said;  // null: the mode now checked in the menu, by its caption
    };
    auto run = [](const std::vector<Step>& steps, const char* language) {
        for (const Step& step : steps) {
            Probe().ZoomTip().Hide();
            Press(step.key);
            ASSERT_TRUE(Probe().ZoomTip().Shown()) << language << " " << step.key;
            std::wstring said;
            if (step.said) {
                said = step.said;
            } else {
                const TMenuItem* modes = LensWindow->Item(MenuEntry::ViewMode);
                for (int i = 0; i < modes->Count(); ++i)
                    if (modes->Items(i)->Checked()) said = modes->Items(i)->Caption();
            }
            EXPECT_EQ(Probe().ZoomTip().Text(), said) << language << " " << step.key;
        }
    };
    run({{'S', L"平滑 开"}, {'S', L"平滑 关"}, {'N', L"负片 开"}, {'N', L"负片 关"}, {'C', L"十字线 开"},
         {'K', L"跟随键盘 开"}, {'K', L"跟随键盘 关"}, {VK_RETURN, L"全屏"}, {VK_RETURN, L"外部"}, {'V', nullptr}},
        "Chinese");
    LensWindow->ChooseLanguage(LanguageChoice::English);
    run({{'S', L"Smooth on"}, {'N', L"Negative on"}, {'C', L"Crosshair off"}, {'K', L"Following the keyboard on"},
         {VK_RETURN, nullptr}, {VK_RETURN, nullptr}, {'V', nullptr}},
        "English");
    EXPECT_EQ(Probe().ZoomTip().Text(), LensWindow->Item(MenuEntry::ViewMode)->Items(Probe().Lens().ViewMode)->Caption());

    Probe().ZoomTip().Hide();
    Press('F');
    EXPECT_FALSE(Probe().ZoomTip().Shown()) << "the finder's rings";
    EXPECT_TRUE(MenuOpens([] { Press('O'); }));
    EXPECT_FALSE(Probe().ZoomTip().Shown()) << "the menu";
    LensWindow->RunCommand(Command::Smooth);
    LensWindow->Item(MenuEntry::Negative)->Click();
    EXPECT_FALSE(Probe().ZoomTip().Shown()) << "the menu's own choices need no word";
    Press('M');
    Press('N');
    EXPECT_FALSE(Probe().ZoomTip().Shown()) << "nothing over a hidden lens";
    PumpFor(50);
}

// The very first start (no settings yet) says in one tray balloon how to reach the menu and how
// to zoom; a start with settings says nothing; hotkeys refused at the first start are said in
// the same balloon, after the word.
TEST_F(Keyboard, TheFirstStartSaysWhereToBeginOnce) {
    DeleteUserKey(Key);
    Start();
    PumpFor(50);
    EXPECT_EQ(Probe().TrayIcon().BalloonText(), Balloon);
    EXPECT_EQ(Balloon, L"菜单：右键单击放大镜，或按 Alt+Shift+O。\n缩放：在放大镜上转动鼠标滚轮，或按 Alt+Shift+加号和减号。");
    Application->DestroyForms();  // the settings written
    LensWindow = nullptr;
    Balloon.clear();
    Start();
    PumpFor(50);
    EXPECT_TRUE(Balloon.empty()) << "once: " << std::string(Balloon.begin(), Balloon.end());
    Application->DestroyForms();
    LensWindow = nullptr;

    DeleteUserKey(Key);
    HeldModifiers = MOD_ALT | MOD_SHIFT;
    HeldKey = 'O';
    Start();
    PumpFor(50);
    EXPECT_EQ(Balloon.find(L"菜单：右键单击放大镜。\n缩放："), 0u) << "the menu's key is not offered where it is taken";
    EXPECT_NE(Balloon.find(L"Alt+Shift+O 已被其他程序占用"), std::wstring::npos);
}
