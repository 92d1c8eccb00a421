// Scrambled text tables and their decoding.
#include "app/TextTables.h"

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
}  // namespace

// Adds the constant to an entry in unsigned 32-bit arithmetic and keeps the low 16 bits of the
// sum, so the upper half of an entry never reaches the text. A low half of 0xFFF0 with a constant
// of 0x0020 wraps to 0x0010. A wrong constant raises no error; it just gives other characters.
std::u16string DecodeText(std::span<const int32_t> table, uint16_t constant) {
    std::u16string s;
    s.reserve(table.size());
    for (int32_t e : table)
        s.push_back(static_cast<char16_t>(static_cast<uint16_t>(static_cast<uint32_t>(e) + constant)));
    return s;
}

std::u16string MutexName1Text() { return DecodeText(MutexName1Table, 0x3A91); }
std::u16string MutexName2Text() { return DecodeText(MutexName2Table, 0x51C7); }
// Takes the table and the constant of MutexName2Text, so an edit to that table changes the title
// and the second mutex's name together.
std::u16string AppTitleText() { return DecodeText(MutexName2Table, 0x51C7); }
std::u16string CaptionText() { return DecodeText(CaptionTable, 0x2E05); }
std::u16string ProductText() { return DecodeText(ProductTable, 0x6B3D); }
std::u16string VendorText() { return DecodeText(VendorTable, 0x1F68); }
// Decodes three tables anew at each call and puts CR LF between them, with none after the last.
std::u16string TrayHintText() { return VendorText() + u"\r\n" + ProductText() + u"\r\n" + CaptionText(); }
