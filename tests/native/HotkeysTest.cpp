/*
 * Checks hotkeys from their text form to the sentences that mention them. Text is parsed into a
 * modifier mask and a key name, written back in canonical form, and the key name is turned into
 * key codes. The later tests fill a table of bindings indexed by action and compare the help lines
 * and the first-start hint built from it, in English and in Chinese. The spoken language is shared
 * state outside the tests, so each test that changes it saves it first and puts it back last.
 */
#include <gtest/gtest.h>

#include "core/Hotkeys.h"
#include "core/Texts.h"

TEST(Hotkeys, TheGrammarReadsWhatItShouldAndNothingElse) {
    struct Case {
        const char16_t* text;
        bool parses;
        const char16_t* canonical;  // the text it reads as; empty for no hotkey
        // The expected mask of modifier flags, 0 whenever no hotkey results; 0xF in the table is
        // all four modifiers together.
        uint32_t modifiers;
    };
    // The canonical text has its own modifier order, Ctrl, Alt, Shift, Win, whatever order was
    // typed: Win+Ctrl+F24 comes back as Ctrl+Win+F24. Blank text is a successful parse that yields
    // no hotkey, so success alone does not mean there is a key to use.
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
        // Starts out holding Ctrl+X, so a parse that fails, or reads blank text, without clearing
        // its output shows up as a leftover hotkey.
        Hotkey h{HotkeyCtrl, u"X"};
        const std::u16string text = c.text;
        // Narrowed one unit at a time, for the failure messages only; the parser gets the
        // unchanged UTF-16 text.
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
    // Plus and Minus have two codes each, and the comparison fixes their order too. Names match in
    // any case, as esc shows, and an unknown name gives an empty list.
    const Case named[] = {
        {u"Plus", {0xBB, 0x6B}}, {u"Minus", {0xBD, 0x6D}}, {u"Up", {0x26}},      {u"Down", {0x28}},
        {u"Left", {0x25}},       {u"Right", {0x27}},       {u"PageUp", {0x21}},  {u"PageDown", {0x22}},
        {u"Home", {0x24}},       {u"End", {0x23}},         {u"Insert", {0x2D}},  {u"Delete", {0x2E}},
        {u"Space", {0x20}},      {u"Esc", {0x1B}},         {u"esc", {0x1B}},     {u"Enter", {0x0D}},
        {u"Nope", {}},
    };
    for (const Case& c : named) EXPECT_EQ(KeyCodes(c.key), c.codes);
    // A letter's or digit's code is its own character value: A gives 0x41, 0 gives 0x30.
    for (char16_t c = u'A'; c <= u'Z'; ++c) EXPECT_EQ(KeyCodes(std::u16string(1, c)), std::vector<uint32_t>{c});
    for (char16_t c = u'0'; c <= u'9'; ++c) EXPECT_EQ(KeyCodes(std::u16string(1, c)), std::vector<uint32_t>{c});
    // The function keys run on without a gap from F1 at 0x70, so F24 is 0x70 + 23 = 0x87.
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
        // Compares addresses: the lookup must return this very row of the table, which also fails
        // if two rows share an action. The loop has to take the rows by reference for this to
        // hold.
        EXPECT_EQ(&RowOf(row.Action), &row);
    }
}

// Help's lines name the hotkeys as they are bound now: at their defaults the lines read as
// they always did; a rebound key, one switched off and one another program holds say so.
TEST(Hotkeys, HelpSaysTheHotkeysAsBoundNow) {
    // Kept for the restore at the end. The checks in between are EXPECTs, which carry on after a
    // failure; an ASSERT would return early and leave the language changed for later tests.
    const Language before = Spoken();
    Speak(Language::English);
    HotkeyBindings b = DefaultBindings();
    // Both zoom keys have the same modifiers here, so they share one line that names the modifiers
    // once. The keyboard-following key is not in this list; it has a line of its own.
    EXPECT_EQ(HotkeysHelpLine(b), u"# Hotkeys:\r\n    Alt+Shift+Plus/Minus zoom\r\n    Alt+Shift+M hide/show\r\n"
                                  u"    Alt+Shift+N negative\r\n    Alt+Shift+V view mode\r\n    Alt+Shift+S smooth\r\n"
                                  u"    Alt+Shift+F find the pointer\r\n    Alt+Shift+C crosshair\r\n    Alt+Shift+O menu\r\n"
                                  u"    Alt+Shift+Enter full screen on/off");
    EXPECT_EQ(FollowHelpLine(b[static_cast<size_t>(HotkeyAction::FollowKeyboard)]),
              u"# Alt+Shift+K: the lens follows the keyboard focus and the text caret (each also in the menu).");
    const std::u16string guide = GuideHelpLines(b);
    // Cuts the guide at its first line break to compare the opening line alone.
    EXPECT_EQ(guide.substr(0, guide.find(u"\r\n")), u"# The wheel turned towards you zooms in, away from you zooms out.");
    EXPECT_NE(guide.find(u"\r\n# To leave the full screen: press Alt+Shift+Enter, or choose another view mode in the "
                         u"menu.\r\n# Shift+F10 or the Menu key: opens the menu while the lens has the keyboard.\r\n# To "
                         u"exit: Exit in the menu (also in the tray icon's menu)."),
              std::u16string::npos);
    // A binding is its text and whether it works. An empty text reads as off, while a text marked
    // false is still shown, as not available.
    b[static_cast<size_t>(HotkeyAction::ZoomIn)] = {u"Ctrl+F9", true};
    b[static_cast<size_t>(HotkeyAction::ShowHide)] = {u"", false};
    b[static_cast<size_t>(HotkeyAction::Negative)] = {u"Alt+Shift+N", false};
    b[static_cast<size_t>(HotkeyAction::FollowKeyboard)] = {u"", false};
    b[static_cast<size_t>(HotkeyAction::Fullscreen)] = {u"Alt+Shift+Enter", false};
    // With Ctrl+F9 for zooming in, the two zoom keys no longer share modifiers, so the joint line
    // splits into one for each direction.
    EXPECT_EQ(HotkeysHelpLine(b), u"# Hotkeys:\r\n    Ctrl+F9 zoom in\r\n    Alt+Shift+Minus zoom out\r\n"
                                  u"    hide/show off\r\n    Alt+Shift+N negative (not available)\r\n"
                                  u"    Alt+Shift+V view mode\r\n    Alt+Shift+S smooth\r\n    Alt+Shift+F find the pointer\r\n"
                                  u"    Alt+Shift+C crosshair\r\n    Alt+Shift+O menu\r\n"
                                  u"    Alt+Shift+Enter full screen on/off (not available)");
    EXPECT_EQ(FollowHelpLine(b[static_cast<size_t>(HotkeyAction::FollowKeyboard)]),
              u"# no hotkey: the lens follows the keyboard focus and the text caret (each also in the menu).");
    EXPECT_NE(GuideHelpLines(b).find(u"# To leave the full screen: choose another view mode in the menu."),
              std::u16string::npos)
        << "a full-screen key that does not work is not offered";
    Speak(Language::Chinese);
    // Takes fresh defaults, since b was altered above. Plus and Minus are translated, while Enter
    // and the modifiers stay as they are.
    EXPECT_EQ(HotkeysHelpLine(DefaultBindings()),
              u"# 快捷键：\r\n    Alt+Shift+加号/减号 缩放\r\n    Alt+Shift+M 隐藏/显示\r\n    Alt+Shift+N 负片\r\n"
              u"    Alt+Shift+V 查看模式\r\n    Alt+Shift+S 平滑\r\n    Alt+Shift+F 找到指针\r\n    Alt+Shift+C 十字线\r\n"
              u"    Alt+Shift+O 菜单\r\n    Alt+Shift+Enter 全屏开关");
    EXPECT_EQ(FollowHelpLine({u"Alt+Shift+K", false}), u"# Alt+Shift+K（不可用）：放大镜跟随键盘焦点和文本光标（菜单中也可分别选择）。");
    EXPECT_NE(GuideHelpLines(DefaultBindings()).find(u"# 离开全屏：按 Alt+Shift+Enter，或在菜单中选择其他查看模式。"),
              std::u16string::npos);
    Speak(before);
}

// The first start's word names the menu's and the zoom's keys as bound, and only keys that work.
TEST(Hotkeys, TheFirstStartSaysHowToReachTheMenuAndHowToZoom) {
    const Language before = Spoken();
    Speak(Language::English);
    HotkeyBindings b = DefaultBindings();
    EXPECT_EQ(FirstStartHint(b), u"The menu: right-click the lens, or press Alt+Shift+O.\n"
                                 u"Zoom: turn the mouse wheel over the lens, or press Alt+Shift+Plus and Minus.");
    b[static_cast<size_t>(HotkeyAction::ZoomIn)] = {u"Ctrl+F9", true};
    b[static_cast<size_t>(HotkeyAction::OpenMenu)] = {u"Alt+Shift+O", false};
    // The menu key is marked as not working, so its half of the sentence goes. The zoom keys now
    // differ in modifiers, so both are written out in full.
    EXPECT_EQ(FirstStartHint(b), u"The menu: right-click the lens.\n"
                                 u"Zoom: turn the mouse wheel over the lens, or press Ctrl+F9 and Alt+Shift+Minus.");
    // An empty text counts as no key even when marked true. The hint names the zoom keys only as a
    // pair, so Ctrl+F9 disappears as well, though it still works.
    b[static_cast<size_t>(HotkeyAction::ZoomOut)] = {u"", true};
    EXPECT_EQ(FirstStartHint(b), u"The menu: right-click the lens.\nZoom: turn the mouse wheel over the lens.");
    Speak(Language::Chinese);
    EXPECT_EQ(FirstStartHint(DefaultBindings()),
              u"菜单：右键单击放大镜，或按 Alt+Shift+O。\n缩放：在放大镜上转动鼠标滚轮，或按 Alt+Shift+加号和减号。");
    Speak(before);
}
