#include <gtest/gtest.h>

#include "core/Hotkeys.h"
#include "core/Texts.h"

TEST(Hotkeys, TheGrammarReadsWhatItShouldAndNothingElse) {
    struct Case {
        const char16_t* text;
        bool parses;
        const char16_t* canonical;  // the text it reads as; empty for no hotkey
        uint32_t modifiers;
    };
    const Case cases[] = {
        {u"Alt+Shift+Plus", true, u"Alt+Shift+Plus", HotkeyAlt | HotkeyShift},
        {u" alt + shift + m ", true, u"Alt+Shift+M", HotkeyAlt | HotkeyShift},  // case and spaces
        {u"SHIFT+ALT+minus", true, u"Alt+Shift+Minus", HotkeyAlt | HotkeyShift},
        {u"Win+Ctrl+F24", true, u"Ctrl+Win+F24", HotkeyCtrl | HotkeyWin},
        {u"ctrl+alt+shift+win+pageup", true, u"Ctrl+Alt+Shift+Win+PageUp", 0xF},
        {u"Ctrl+0", true, u"Ctrl+0", HotkeyCtrl},
        {u"Alt+f1", true, u"Alt+F1", HotkeyAlt},
        {u"alt+shift+ENTER", true, u"Alt+Shift+Enter", HotkeyAlt | HotkeyShift},
        {u"", true, u"", 0},     // no hotkey
        {u"   ", true, u"", 0},  // spaces only: no hotkey
        {u"M", false, u"", 0},   // no modifier
        {u"Alt+", false, u"", 0},
        {u"+M", false, u"", 0},
        {u"Alt+Alt+M", false, u"", 0},  // a modifier twice
        {u"Alt+Shift", false, u"", 0},  // no key
        {u"Alt+MM", false, u"", 0},
        {u"Alt+F0", false, u"", 0},
        {u"Alt+F25", false, u"", 0},
        {u"Alt+F05", false, u"", 0},
        {u"Alt+Shift+M+N", false, u"", 0},
        {u"Meta+M", false, u"", 0},
        {u"Alt+Ä", false, u"", 0},
        {u"Alt++", false, u"", 0},
    };
    for (const Case& c : cases) {
        Hotkey h{HotkeyCtrl, u"X"};
        const std::u16string text = c.text;
        const std::string shown(text.begin(), text.end());  // ASCII but for one case
        EXPECT_EQ(ParseHotkey(text, h), c.parses) << shown;
        EXPECT_EQ(HotkeyText(h), std::u16string(c.canonical)) << shown;
        EXPECT_EQ(h.Modifiers, c.modifiers) << shown;
        if (!c.parses) {
            EXPECT_TRUE(h.Empty()) << shown << ": a text that does not parse leaves no hotkey";
        }
    }
}

TEST(Hotkeys, EveryKeyNameHasItsCodes) {
    struct Case {
        const char16_t* key;
        std::vector<uint32_t> codes;
    };
    const Case named[] = {
        {u"Plus", {0xBB, 0x6B}}, {u"Minus", {0xBD, 0x6D}}, {u"Up", {0x26}},      {u"Down", {0x28}},
        {u"Left", {0x25}},       {u"Right", {0x27}},       {u"PageUp", {0x21}},  {u"PageDown", {0x22}},
        {u"Home", {0x24}},       {u"End", {0x23}},         {u"Insert", {0x2D}},  {u"Delete", {0x2E}},
        {u"Space", {0x20}},      {u"Esc", {0x1B}},         {u"esc", {0x1B}},     {u"Enter", {0x0D}},
        {u"Nope", {}},
    };
    for (const Case& c : named) EXPECT_EQ(KeyCodes(c.key), c.codes);
    for (char16_t c = u'A'; c <= u'Z'; ++c) EXPECT_EQ(KeyCodes(std::u16string(1, c)), std::vector<uint32_t>{c});
    for (char16_t c = u'0'; c <= u'9'; ++c) EXPECT_EQ(KeyCodes(std::u16string(1, c)), std::vector<uint32_t>{c});
    for (uint32_t n = 1; n <= 24; ++n) {
        const std::string name = "F" + std::to_string(n);
        EXPECT_EQ(KeyCodes(std::u16string(name.begin(), name.end())), std::vector<uint32_t>{0x70 + n - 1});
    }
}

TEST(Hotkeys, EveryDefaultParsesToItselfWithAltAndShift) {
    for (const HotkeyRow& row : HotkeyRows()) {
        Hotkey h;
        ASSERT_TRUE(ParseHotkey(row.Default, h));
        EXPECT_EQ(HotkeyText(h), std::u16string(row.Default));
        EXPECT_EQ(h.Modifiers, HotkeyAlt | HotkeyShift) << "no Ctrl+Alt: that is AltGr on many layouts";
        EXPECT_EQ(&RowOf(row.Action), &row);
    }
}

// Help's lines name the hotkeys as they are bound now: at their defaults the lines read as
// they always did; a rebound key, one switched off and one another program holds say so.
TEST(Hotkeys, HelpSaysTheHotkeysAsBoundNow) {
    const Language before = Spoken();
    Speak(Language::English);
    HotkeyBindings b = DefaultBindings();
    EXPECT_EQ(HotkeysHelpLine(b), u"# Hotkeys: Alt+Shift+Plus/Minus zoom, Alt+Shift+M hide/show, Alt+Shift+N negative, "
                                  u"Alt+Shift+V view mode, Alt+Shift+S smooth, Alt+Shift+F find the pointer, "
                                  u"Alt+Shift+C crosshair, Alt+Shift+O menu.");
    EXPECT_EQ(FollowHelpLine(b[static_cast<size_t>(HotkeyAction::FollowKeyboard)]),
              u"# Alt+Shift+K: the lens follows the keyboard focus and the text caret (each also in the menu).");
    b[static_cast<size_t>(HotkeyAction::ZoomIn)] = {u"Ctrl+F9", true};
    b[static_cast<size_t>(HotkeyAction::ShowHide)] = {u"", false};
    b[static_cast<size_t>(HotkeyAction::Negative)] = {u"Alt+Shift+N", false};
    b[static_cast<size_t>(HotkeyAction::FollowKeyboard)] = {u"", false};
    EXPECT_EQ(HotkeysHelpLine(b), u"# Hotkeys: Ctrl+F9 zoom in, Alt+Shift+Minus zoom out, hide/show off, "
                                  u"Alt+Shift+N negative (not available), Alt+Shift+V view mode, Alt+Shift+S smooth, "
                                  u"Alt+Shift+F find the pointer, Alt+Shift+C crosshair, Alt+Shift+O menu.");
    EXPECT_EQ(FollowHelpLine(b[static_cast<size_t>(HotkeyAction::FollowKeyboard)]),
              u"# no hotkey: the lens follows the keyboard focus and the text caret (each also in the menu).");
    Speak(Language::Chinese);
    EXPECT_EQ(HotkeysHelpLine(DefaultBindings()),
              u"# 快捷键：Alt+Shift+加号/减号 缩放，Alt+Shift+M 隐藏/显示，Alt+Shift+N 负片，Alt+Shift+V 查看模式，"
              u"Alt+Shift+S 平滑，Alt+Shift+F 找到指针，Alt+Shift+C 十字线，Alt+Shift+O 菜单。");
    EXPECT_EQ(FollowHelpLine({u"Alt+Shift+K", false}), u"# Alt+Shift+K（不可用）：放大镜跟随键盘焦点和文本光标（菜单中也可分别选择）。");
    Speak(before);
}
