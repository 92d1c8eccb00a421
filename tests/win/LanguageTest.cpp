// The program's two languages on the real lens window: Windows' interface language decides,
// the menu's choice overrides it at once and for the next start, and every window opened
// afterwards speaks it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/SystemEntries.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
// The tests use the current user's real key under this path. The fixture deletes it before and
// after each test, so a language stored by one test can't decide the captions of the next.
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
const std::wstring OptionsKey = Key + L"\\Options";

// The fake reads this at each call, so a test sets it before Start or Restart. Nothing resets it
// between tests; each test has to give it its own value first.
LANGID WindowsLanguage = 0x0804;
LANGID WINAPI FakeUiLanguage() { return WindowsLanguage; }

// The top-level captions of the real menu, as Windows has them.
std::vector<std::wstring> TopLevelCaptions(HMENU menu) {
    std::vector<std::wstring> captions;
    // GetMenuItemCount returns -1 for a bad handle; the loop then doesn't run and the list is
    // empty.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = L"";
        // Each position adds one entry, an empty one where there is no text, so an index in the
        // result is also the item's position in the menu.
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        captions.emplace_back(text);
    }
    return captions;
}

// The range takes in CJK punctuation and ideographs, but not the full-width forms: "（" is U+FF08
// and counts as not Chinese. One character in the range is enough.
bool HasChinese(const std::wstring& s) {
    for (wchar_t c : s)
        if (c >= 0x3000 && c <= 0x9FFF) return true;
    return false;
}

std::wstring ReadUserString(const std::wstring& path, const std::wstring& name) {
    wchar_t data[64] = L"";
    DWORD size = sizeof data, type = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, &type, data, &size) != ERROR_SUCCESS)
        return L"<none>";
    return data;
}

// Runs the real lens window against a faked interface language. A test sets WindowsLanguage, then
// calls Start; Restart stands for an exit and a new start, since the key outlives it.
class Languages : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        // The real function is kept before it is replaced, so that TearDown can put it back for
        // the other tests of this process.
        Saved = System().GetUserDefaultUILanguage;
        System().GetUserDefaultUILanguage = FakeUiLanguage;
    }
    void TearDown() override {
        // A fatal assertion may have left its test with Help still open, so it is closed here and
        // its messages are run before the forms go.
        if (HelpForm) HelpForm->Close();
        PumpFor(50);
        Application->DestroyForms();
        LensWindow = nullptr;
        System().GetUserDefaultUILanguage = Saved;
        // The key goes last: the lens window writes its settings when it is destroyed, and would
        // bring back a key deleted earlier.
        DeleteUserKey(Key);
    }
    void Start() {
        Application->CreateForm(LensWindow);
        LensWindow->Show();
    }
    void Restart() {
        Application->DestroyForms();
        // The global would otherwise still point at the destroyed window.
        LensWindow = nullptr;
        Start();
    }
    HMENU Menu() { return Probe().Menu().Handle(); }
    // The choice's number is used as the row's index, so the submenu's rows must stand in the
    // order of LanguageChoice.
    TMenuItem* LanguageItem(LanguageChoice c) { return LensWindow->Item(MenuEntry::Language)->Items(static_cast<int>(c)); }
    LANGID(WINAPI* Saved)() = nullptr;
};
}  // namespace

TEST_F(Languages, AChineseWindowsOfAnyRegionShowsTheDesignsTexts) {
    // The three share the primary language in their low ten bits: 0x0804, 0x0404 and 0x0C04 each
    // give 0x04 under the mask 0x3FF. Only the region above it differs.
    for (LANGID chinese : {LANGID{0x0804}, LANGID{0x0404}, LANGID{0x0C04}}) {
        WindowsLanguage = chinese;
        Start();
        const std::vector<std::wstring> expected = {
            L"缩放", L"镜像", L"滤镜", L"效果", L"负片", L"光标", L"刷新速率", L"查看模式", L"边框宽度",
            L"边框样式", L"固定镜头大小", L"置顶显示", L"隐藏/显示", L"跟随键盘焦点", L"跟随文本光标", L"开机启动",
            L"语言 / Language", L"画面", L"指针", L"帮助", L"信息", L"退出"};
        // The hotkeys' texts follow a tab; the captions are what comes before it. The
        // separators have no caption.
        std::vector<std::wstring> shown;
        // Where a caption has no tab, find returns npos and substr keeps the whole text.
        for (const std::wstring& s : TopLevelCaptions(Menu()))
            if (!s.empty() && s != L"-") shown.push_back(s.substr(0, s.find(L'\t')));
        EXPECT_EQ(shown, expected) << std::hex << chinese;
        EXPECT_EQ(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Caption(), L"外部（绝对）");
        EXPECT_EQ(LensWindow->Item(MenuEntry::BorderColor)->Caption(), L"[ 颜色 ]");
        EXPECT_TRUE(LanguageItem(LanguageChoice::AsWindows)->Checked());
        LensWindow->Item(MenuEntry::Help)->Click();
        ASSERT_NE(HelpForm, nullptr);
        EXPECT_EQ(HelpForm->TitleLabel.Caption(), L"Tarnwick 是 Windows 系统桌面的屏幕放大镜");
        EXPECT_EQ(HelpForm->HideLine.Caption(), L"# 单击弹出菜单上的“隐藏” |“显示项目”以隐藏或显示放大镜窗口。");
        EXPECT_EQ(HelpForm->OkButton.Caption(), L"确定");
        HelpForm->Close();
        PumpFor(50);
        // The round takes its window down itself, so that the next Start creates one under the
        // next language. The key stays between rounds, which does no harm as no language is chosen
        // here.
        Application->DestroyForms();
        LensWindow = nullptr;
    }
}

TEST_F(Languages, AnEnglishWindowsShowsEveryTextInEnglish) {
    WindowsLanguage = 0x0409;
    Start();
    // The language submenu's own caption is in both languages at once, so it is left out of the
    // check.
    for (const std::wstring& caption : TopLevelCaptions(Menu()))
        if (caption != L"语言 / Language") {
            EXPECT_FALSE(HasChinese(caption)) << "top-level item";
        }
    for (MenuEntry submenu : {MenuEntry::Zoom, MenuEntry::Mirror, MenuEntry::Filter, MenuEntry::Effect,
                              MenuEntry::CaptureSpeed, MenuEntry::ViewMode, MenuEntry::BorderStyle}) {
        const TMenuItem* top = LensWindow->Item(submenu);
        for (int i = 0; i < top->Count(); ++i) EXPECT_FALSE(HasChinese(top->Items(i)->Caption())) << top->Caption();
    }
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"Hide/Show");
    EXPECT_EQ(LensWindow->Item(MenuEntry::Exit)->Caption(), L"Exit");
    // The hotkeys' texts stay beside the English captions.
    EXPECT_EQ(TopLevelCaptions(Menu())[4], L"Negative\t   Alt+Shift+N");
    EXPECT_EQ(LensWindow->Item(MenuEntry::FollowCaret)->ShortcutText(), L"Alt+Shift+K (both)");

    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    EXPECT_EQ(HelpForm->TitleLabel.Caption(), L"Tarnwick is a screen magnifier for the Windows desktop");
    EXPECT_EQ(HelpForm->OkButton.Caption(), L"OK");
    for (TLabel* line : {&HelpForm->TitleLabel, &HelpForm->MenuLine, &HelpForm->MoveLine, &HelpForm->ResizeLine,
                         &HelpForm->ZoomLine, &HelpForm->HideLine, &HelpForm->HotkeysLine, &HelpForm->FollowLine,
                         &HelpForm->GuideLines}) {
        EXPECT_FALSE(HasChinese(line->Caption())) << "a Help line";
        EXPECT_LE(line->Left() + line->Width() + 32, HelpForm->ClientWidth()) << "every line whole";
    }
    {
        // At three times the density the long lines wrap at their words: the window stays
        // within the screen, every line whole.
        RECT suggested{0, 0, 1800, 1000};
        // 288 is three times the standard 96 dots per inch, packed in both halves of wParam.
        // SendMessageW returns after the message is handled, so the sizes can be read straight
        // away.
        SendMessageW(HelpForm->Handle(), WM_DPICHANGED, MAKEWPARAM(288, 288), reinterpret_cast<LPARAM>(&suggested));
        RECT frame{};
        GetWindowRect(HelpForm->Handle(), &frame);
        EXPECT_LE(frame.right - frame.left, GetSystemMetrics(SM_CXSCREEN));
        // A font height may be negative in Windows' convention, hence the absolute value. At a
        // height of -36, the label must be taller than 72, which a single line is not.
        EXPECT_GT(HelpForm->FollowLine.Height(), 2 * std::abs(HelpForm->FollowLine.FontHeight())) << "wrapped";
        for (TLabel* line : {&HelpForm->FollowLine, &HelpForm->GuideLines})
            EXPECT_LE(line->Left() + line->Width(), HelpForm->ClientWidth()) << "every line whole";
    }
    HelpForm->Close();
    PumpFor(50);
    LensWindow->Item(MenuEntry::About)->Click();
    ASSERT_NE(AboutForm, nullptr);
    EXPECT_EQ(AboutForm->MakerLabel.Caption(), L"Brackenmoorsys\r\nVersion 4.0.0.0");
    AboutForm->Close();
    PumpFor(50);
}

TEST_F(Languages, AChoiceInTheMenuAppliesAtOnceAndAtTheNextStart) {
    WindowsLanguage = 0x0804;
    Start();
    // Hidden first: the hide/show item then says "show", in either language.
    LensWindow->Item(MenuEntry::HideShow)->Click();
    // Fatal, because the captions expected below are those of a hidden lens.
    ASSERT_FALSE(LensWindow->Visible());
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"显示/隐藏");
    LanguageItem(LanguageChoice::English)->Click();
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"Show/Hide");
    EXPECT_EQ(TopLevelCaptions(Menu()).front(), L"Zoom");
    EXPECT_EQ(LensWindow->Item(MenuEntry::SolidBorder)->Caption(), L"Solid");
    EXPECT_TRUE(LanguageItem(LanguageChoice::English)->Checked());
    EXPECT_FALSE(LanguageItem(LanguageChoice::AsWindows)->Checked());
    EXPECT_EQ(ReadUserString(OptionsKey, L"Language"), L"en");  // stored at once
    // with the settings' version mark, so that a first run killed before its exit keeps it
    EXPECT_EQ(ReadUserString(Key, L"Version"), L"4");
    LensWindow->Item(MenuEntry::HideShow)->Click();
    EXPECT_EQ(LensWindow->Item(MenuEntry::HideShow)->Caption(), L"Hide/Show");
    LensWindow->Item(MenuEntry::Help)->Click();
    ASSERT_NE(HelpForm, nullptr);
    EXPECT_EQ(HelpForm->OkButton.Caption(), L"OK");
    HelpForm->Close();
    PumpFor(50);

    // The next start on the same Chinese Windows speaks English from the first caption on.
    Restart();
    EXPECT_EQ(TopLevelCaptions(Menu()).front(), L"Zoom");
    EXPECT_TRUE(LanguageItem(LanguageChoice::English)->Checked());

    // 中文 on an English Windows; then Windows' own language again.
    WindowsLanguage = 0x0409;
    // The stored choice is still English here, as is Windows now, so the Chinese captions below
    // can only come from the click.
    Restart();
    LanguageItem(LanguageChoice::Chinese)->Click();
    EXPECT_EQ(TopLevelCaptions(Menu()).front(), L"缩放");
    EXPECT_EQ(LensWindow->Item(MenuEntry::FollowFocus)->ShortcutText(), L"Alt+Shift+K（两项）") << "the keys' words too";
    EXPECT_EQ(ReadUserString(OptionsKey, L"Language"), L"zh");
    // Dropping the choice brings the captions back to WindowsLanguage, now 0x0409, at once and
    // without a restart.
    LanguageItem(LanguageChoice::AsWindows)->Click();
    EXPECT_EQ(TopLevelCaptions(Menu()).front(), L"Zoom");
    EXPECT_EQ(ReadUserString(OptionsKey, L"Language"), L"");
    Restart();
    EXPECT_EQ(TopLevelCaptions(Menu()).front(), L"Zoom");
    EXPECT_TRUE(LanguageItem(LanguageChoice::AsWindows)->Checked());
}
