#include <gtest/gtest.h>

#include "core/TextTables.h"

TEST(TextTables, CharacterIsLowSixteenBitsPlusConstantWrapping) {
    const int32_t table[] = {0x7FFF0041, -1, static_cast<int32_t>(0x8000FFF0)};
    // 0x41 + 1 = 'B'; 0xFFFF + 1 wraps to 0; 0xFFF0 + 0x20 wraps to 0x10.
    EXPECT_EQ(DecodeText(table, 1).substr(0, 2), (std::u16string{u'B', u'\0'}));
    EXPECT_EQ(DecodeText(table, 0x20)[2], u'\x10');
}

TEST(TextTables, NamesTellTheTruthOfTheMessage) {
    // The start-up message says Tarnwick or Dorvanhelm is running: the first name is
    // Tarnwick's, the second Dorvanhelm's, and the title equals the second name.
    EXPECT_EQ(MutexName1Text(), u"Tarnwick");
    EXPECT_EQ(MutexName2Text(), u"Dorvanhelm");
    EXPECT_EQ(AppTitleText(), MutexName2Text());
}

TEST(TextTables, TrayHintHasThreeLinesOfTheStatedLengths) {
    EXPECT_EQ(CaptionText().size(), 10u);
    EXPECT_EQ(ProductText().size(), 16u);
    EXPECT_EQ(VendorText().size(), 14u);
    EXPECT_EQ(TrayHintText(), VendorText() + u"\r\n" + ProductText() + u"\r\n" + CaptionText());
}

TEST(TextTables, AboutTextsShareTheTrayLinesAndKeepTheirLengths) {
    EXPECT_EQ(AboutLine1Text().size(), 28u);
    EXPECT_EQ(AboutLine2Text(Language::Chinese).size(), 26u);
    EXPECT_EQ(CopyrightText().size(), 25u);
    EXPECT_EQ(WebAddressText().size(), 30u);
    EXPECT_EQ(AboutLine1Text().substr(0, 10), CaptionText());
    EXPECT_EQ(AboutLine2Text(Language::Chinese).substr(0, 14), VendorText());
    EXPECT_EQ(AboutLine2Text(Language::English).substr(0, 16), VendorText() + u"\r\n");
    EXPECT_EQ(VersionText(Language::English), u"Version 4.0.0.0");
    EXPECT_EQ(VersionText(Language::Chinese), u"版本 4.0.0.0");
    EXPECT_EQ(AboutLine1Text().substr(10, 2), u"\r\n");
    EXPECT_EQ(WebAddressText().substr(0, 8), u"https://");
}
