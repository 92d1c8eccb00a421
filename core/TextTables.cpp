// Scrambled text tables and their decoding.
#include "core/TextTables.h"

namespace {
// 8 characters, constant 0x3A91
constexpr int32_t MutexName1Table[] = {654558659, -520567344, 1759495649, -30226979, -201341466, 1359988184, -2142845486, 531351002};
// 10 characters, constant 0x51C7; the application title shares it
constexpr int32_t MutexName2Table[] = {435334781, -311447896, -1645498709, -763318609, -1597985126, 280604327, -590958943, -545411426, 1187098277, -1326272858};
// 10 characters, constant 0x2E05
constexpr int32_t CaptionTable[] = {1132253775, 1267061340, -532426131, -130690455, 1660211826, -715140508, 462475870, 939709030, 893506075, -287321553};
// 16 characters, constant 0x6B3D
constexpr int32_t ProductTable[] = {1979618582, 1850774822, -992504523, 872518952, -1176791768, 353408305, 384996579, 437687568, -533752540, 1464046890, -1774283471, -1082157780, 1192662313, 146249004, -1272146648, 1398052149};
// 14 characters, constant 0x1F68
constexpr int32_t VendorTable[] = {1278599386, -608968438, -471801607, 1520034043, -472522493, -250093315, -461709050, -965746427, 1858789639, 60219655, 540139786, -903618293, 1383325969, 1575608587};
// 10 characters, constant 0x4A2B
constexpr int32_t VersionTable[] = {714352669, -1462231807, -917326347, 459126281, -1821985277, -1060260347, 1510258179, 277722629, -1525697021, 336180741};
// 15 characters, constant 0x5D2B: the same line for English readers
constexpr int32_t EnglishVersionTable[] = {634233643, -851664070, 1244046151, -1732730040, -1525243074, -1338924220, 993764163, -1649237259, -303258871, -1825398013, -1409178875, 1577493251, 1444586245, -1547394301, -80174331};
// 25 characters, constant 0x7C11
constexpr int32_t CopyrightTable[] = {590578840, -1130396657, -64322527, -943094753, -1958443999, 2028831781, 969769999, -933657551, -422149023, 37323856, -2139913134, 2085913690, 1639875668, 1588888669, -1322875812, 862159966, 2072675422, 268993633, 921076834, -434142104, 2052883554, 706446351, -1724021701, -840858525, 103646291};
// 30 characters, constant 0x0E93
constexpr int32_t WebAddressTable[] = {-39718443, 695792097, -1446120991, -1061293603, 445772256, -623382105, -822611556, -74649188, -625413681, 304476639, -262802994, 1734930896, -820710952, -1094716974, -2077625893, -2071662118, -159911460, -1168510500, -17894945, 1866658272, 441119206, 1584132576, -204607077, -1912213023, 599585234, 833614304, -484183583, 1690694044, 554824161, 260698596};
}  // namespace

// The result has one character per table entry, so an empty table gives an empty string. The
// constant must be the one noted beside the table; another one shifts every character and garbles
// the text without reporting an error.
std::u16string DecodeText(std::span<const int32_t> table, uint16_t constant) {
    std::u16string s;
    s.reserve(table.size());
    // Each entry goes to unsigned before the addition, because a signed sum could overflow, which
    // is undefined. The unsigned sum wraps and the narrowing cast drops its upper half: a made-up
    // entry of -1 with constant 0x42 gives 0xFFFFFFFF + 0x42 = 0x41, the letter A.
    for (int32_t e : table)
        s.push_back(static_cast<char16_t>(static_cast<uint16_t>(static_cast<uint32_t>(e) + constant)));
    return s;
}

std::u16string MutexName1Text() { return DecodeText(MutexName1Table, 0x3A91); }
std::u16string MutexName2Text() { return DecodeText(MutexName2Table, 0x51C7); }
// Decodes the second mutex name's table on purpose, so editing that table or its constant changes
// the title and the mutex name together.
std::u16string AppTitleText() { return DecodeText(MutexName2Table, 0x51C7); }
std::u16string CaptionText() { return DecodeText(CaptionTable, 0x2E05); }
std::u16string ProductText() { return DecodeText(ProductTable, 0x6B3D); }
std::u16string VendorText() { return DecodeText(VendorTable, 0x1F68); }
// Decoded and joined anew at each call: 14 + 2 + 16 + 2 + 10 = 44 characters. The language spoken
// has no influence on it.
std::u16string TrayHintText() { return VendorText() + u"\r\n" + ProductText() + u"\r\n" + CaptionText(); }
// Table and constant belong together and are switched as a pair. The two lines differ in length,
// 10 characters against 15, so callers cannot count on a fixed size.
std::u16string VersionText(Language language) {
    return language == Language::Chinese ? DecodeText(VersionTable, 0x4A2B) : DecodeText(EnglishVersionTable, 0x5D2B);
}
std::u16string CopyrightText() { return DecodeText(CopyrightTable, 0x7C11); }
std::u16string WebAddressText() { return DecodeText(WebAddressTable, 0x0E93); }
std::u16string AboutLine1Text() { return CaptionText() + u"\r\n" + ProductText(); }
// Only the version half follows the language: 14 + 2 + 10 = 26 characters in Chinese, 14 + 2 + 15
// = 31 in English.
std::u16string AboutLine2Text(Language language) { return VendorText() + u"\r\n" + VersionText(language); }
