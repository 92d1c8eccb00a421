// The registry class and its failure rules, against Wine's registry.
#include <gtest/gtest.h>

#include "forms/Registry.h"
#include "tests/win/WinTestSupport.h"

namespace {
// Plants values of several registry types under one test key, then checks what TRegistry reads,
// refuses, creates and deletes there. The fixture deletes the key before and after each test, so
// both tests start from a missing key, even after a run that broke off. Paths given to TRegistry
// start with a backslash; the same paths given to the support helpers do not.
const std::wstring TestKey = L"Software\\Brackenmoorsys\\TarnwickTest";

class RegistryTest : public testing::Test {
protected:
    void SetUp() override { DeleteUserKey(TestKey); }
    void TearDown() override { DeleteUserKey(TestKey); }
};
}  // namespace

TEST_F(RegistryTest, ReadsOnlyValuesOfTheirOwnTypeAndSize) {
    const DWORD four = 7;
    const unsigned long long eight = 9;
    const WORD two = 3;
    // Two characters with no closing zero, 4 bytes in all; the read must still end after "42".
    const wchar_t unterminated[] = {L'4', L'2'};
    SetUserValue(TestKey, L"dword", REG_DWORD, &four, 4);
    // The type is right but the size is wrong. The low four bytes hold 9, so a reader that checked
    // only the type could return 9 here.
    SetUserValue(TestKey, L"dword8", REG_DWORD, &eight, 8);
    SetUserValue(TestKey, L"dword2", REG_DWORD, &two, 2);
    SetUserValue(TestKey, L"qword", REG_QWORD, &eight, 8);
    SetUserValue(TestKey, L"binary", REG_BINARY, &four, 4);
    SetUserString(TestKey, L"sz", L"4");
    SetUserValue(TestKey, L"expand", REG_EXPAND_SZ, L"%X%", 8);
    // Five characters of two bytes: a, zero, b, zero and the literal's own zero, which ends the
    // list.
    SetUserValue(TestKey, L"multi", REG_MULTI_SZ, L"a\0b\0", 10);
    SetUserValue(TestKey, L"bare", REG_SZ, unterminated, sizeof unterminated);
    SetUserString(TestKey, L"empty", L"");

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(L"\\" + TestKey, false));
    struct Case { const wchar_t* name; bool asInt; int32_t i; bool asString; const wchar_t* s; };
    const Case cases[] = {
        {L"dword", true, 7, false, L""},   {L"dword8", false, 0, false, L""}, {L"dword2", false, 0, false, L""},
        {L"qword", false, 0, false, L""},  {L"binary", false, 0, false, L""}, {L"sz", false, 0, true, L"4"},
        {L"expand", false, 0, true, L"%X%"}, {L"multi", false, 0, false, L""}, {L"bare", false, 0, true, L"42"},
        {L"empty", false, 0, true, L""},   {L"missing", false, 0, false, L""},
    };
    for (const auto& c : cases) {
        // Neither start value is an expected result, so a failed read that still stored 0 or an
        // empty string would show.
        int32_t i = -99;
        std::wstring s = L"untouched";
        EXPECT_EQ(reg.ReadInteger(c.name, i), c.asInt) << c.name;
        EXPECT_EQ(i, c.asInt ? c.i : -99) << c.name;  // a failed read leaves the target alone
        EXPECT_EQ(reg.ReadString(c.name, s), c.asString) << c.name;
        EXPECT_EQ(s, c.asString ? c.s : L"untouched") << c.name;
        EXPECT_EQ(reg.ValueExists(c.name), std::wstring(c.name) != L"missing") << c.name;
    }
    bool b = false;
    // The stored value is 7, so true is not limited to 1.
    EXPECT_TRUE(reg.ReadBool(L"dword", b));
    EXPECT_TRUE(b);
}

TEST_F(RegistryTest, OpenCreateWriteAndDeleteWholeKeys) {
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(L"\\" + TestKey));
    EXPECT_FALSE(reg.OpenKey(L"\\" + TestKey, false));
    int32_t i;
    EXPECT_FALSE(reg.ReadInteger(L"x", i));  // no key open
    EXPECT_FALSE(reg.WriteInteger(L"x", 1));

    ASSERT_TRUE(reg.OpenKey(L"\\" + TestKey + L"\\Deeper", true));  // the path is created
    EXPECT_TRUE(reg.WriteInteger(L"neg", -5));
    EXPECT_TRUE(reg.WriteBool(L"yes", true));
    EXPECT_TRUE(reg.WriteString(L"v", L"4"));
    reg.CloseKey();
    DWORD d = 0;
    ASSERT_TRUE(ReadUserDword(TestKey + L"\\Deeper", L"neg", d));
    // -5 is stored as its 32-bit pattern: 4294967296 - 5 = 4294967291.
    EXPECT_EQ(d, 0xFFFFFFFBu);
    ASSERT_TRUE(ReadUserDword(TestKey + L"\\Deeper", L"yes", d));
    EXPECT_EQ(d, 1u);

    // Now the key holds both a value and a subkey, so DeleteKey has to remove a whole tree.
    SetUserDword(TestKey, L"top", 1);
    ASSERT_TRUE(reg.OpenKey(L"\\" + TestKey, false));
    EXPECT_TRUE(reg.DeleteKey(L"\\" + TestKey));  // the open key is closed first
    EXPECT_FALSE(UserKeyExists(TestKey));
    EXPECT_FALSE(UserKeyExists(TestKey + L"\\Deeper"));
}
