/*
 * Checks the program's texts in Chinese and English and the choice between the two. A stored text
 * is parsed into a choice, the choice and Windows' language id resolve to a language, and that
 * language selects the text, whose placeholders are then filled in. The spoken language is state
 * that outlives a test, so the test that changes it puts the old one back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Texts.h"

namespace {
// Kept by hand: a further language has to be added here, and the placeholder test compares just
// the two it names itself.
constexpr Language AllLanguages[] = {Language::Chinese, Language::English};

// Punctuation counts too, so a full-width colon (U+FF1A) left in an English text is found even
// with no ideograph beside it.
bool HasChineseCharacters(const std::u16string& s) {
    for (char16_t c : s)
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    return false;
}

size_t Count(const std::u16string& s, const std::u16string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::u16string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}
}  // namespace

// Walking the ids by number relies on TextId running from 0 to TextCount - 1 without gaps.
TEST(Texts, EveryTextIsThereInEveryLanguageWithTheSamePlaceholders) {
    for (size_t i = 0; i < TextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        const std::u16string zh = Text(id, Language::Chinese), en = Text(id, Language::English);
        EXPECT_FALSE(zh.empty()) << "text " << i;
        EXPECT_FALSE(en.empty()) << "text " << i;
        // Only the counts must agree, as word order may differ between languages.
        for (const std::u16string mark : {u"%1", u"%2"})
            EXPECT_EQ(Count(zh, mark), Count(en, mark)) << "text " << i;
        // An English text with Chinese in it is a translation forgotten; the language menu
        // names Chinese in its own words on purpose.
        if (id != TextId::LanguageMenu && id != TextId::LanguageChinese) {
            EXPECT_FALSE(HasChineseCharacters(en)) << "text " << i;
        }
    }
}

TEST(Texts, ChineseWindowsOfEveryRegionSpeaksChineseAndEveryOtherEnglish) {
    // The low ten bits of a Windows language id are the language, the rest the region: 0x0804 and
    // 0x7C04 both give 0x04, while 0x0411 gives 0x11.
    struct Case { uint16_t langId; Language expected; } cases[] = {
        {0x0804, Language::Chinese},  // zh-CN
        {0x0404, Language::Chinese},  // zh-TW
        {0x0C04, Language::Chinese},  // zh-HK
        {0x1004, Language::Chinese},  // zh-SG
        {0x1404, Language::Chinese},  // zh-MO
        {0x7C04, Language::Chinese},  // zh-Hant
        {0x0409, Language::English}, {0x0809, Language::English}, {0x0407, Language::English},
        {0x0411, Language::English},  // Japanese: not Chinese, although it shares characters
        {0x0412, Language::English}, {0x0000, Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfWindows(c.langId), c.expected) << std::hex << c.langId;
        EXPECT_EQ(ResolveLanguage(LanguageChoice::AsWindows, c.langId), c.expected) << std::hex << c.langId;
        // A choice in the menu wins over Windows' language.
        EXPECT_EQ(ResolveLanguage(LanguageChoice::Chinese, c.langId), Language::Chinese);
        EXPECT_EQ(ResolveLanguage(LanguageChoice::English, c.langId), Language::English);
    }
}

TEST(Texts, TheStoredChoiceReadsBackAndAnythingElseMeansAsWindows) {
    for (LanguageChoice c : {LanguageChoice::AsWindows, LanguageChoice::Chinese, LanguageChoice::English})
        EXPECT_EQ(ParseLanguageChoice(LanguageChoiceText(c)), c);
    EXPECT_EQ(LanguageChoiceText(LanguageChoice::AsWindows), u"");
    EXPECT_EQ(LanguageChoiceText(LanguageChoice::Chinese), u"zh");
    EXPECT_EQ(LanguageChoiceText(LanguageChoice::English), u"en");
    // Matching is exact: another case, a leading space or a region suffix makes the text unknown.
    for (const std::u16string odd : {u"fr", u"ZH", u" en", u"english", u"zh-CN"})
        EXPECT_EQ(ParseLanguageChoice(odd), LanguageChoice::AsWindows);
}

TEST(Texts, SpokenLanguageDecidesWhatIsSaid) {
    // The checks below are EXPECT, not ASSERT, so a failure still reaches the line that restores
    // this.
    const Language before = Spoken();
    for (Language l : AllLanguages) {
        Speak(l);
        EXPECT_EQ(std::u16string(Say(TextId::Exit)), Text(TextId::Exit, l));
    }
    // The loop compares Say with Text only; these literals would catch the two languages being
    // swapped in both.
    EXPECT_EQ(std::u16string(Text(TextId::Exit, Language::Chinese)), u"退出");
    EXPECT_EQ(std::u16string(Text(TextId::Exit, Language::English)), u"Exit");
    Speak(before);
}

TEST(Texts, FillPutsTheActionAndItsKeysInPlace) {
    EXPECT_EQ(Fill(Text(TextId::HotkeyTaken, Language::Chinese), u"放大", u"Alt+Shift+Plus"),
              u"放大：Alt+Shift+Plus 已被其他程序占用");
    EXPECT_EQ(Fill(Text(TextId::HotkeyNotUnderstood, Language::English), u"Zoom in", u"Hyper+Q"),
              u"Zoom in: \"Hyper+Q\" is not a hotkey");
    // A lone % or %3 stays as written.
    EXPECT_EQ(Fill(u"100% %3 %1", u"x"), u"100% %3 x");
}
