// The lens window created in the test process, with its settings in Wine's registry.
#include <gtest/gtest.h>

#include <climits>

#include "forms/Application.h"
#include "forms/Registry.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

// The check mark and presence of an item as its parent's menu handle shows them.
bool Marked(TMenuItem* item) {
    // Asks Windows by command number instead of trusting the item's own flag. An item that isn't
    // in the menu also gives false, so a false here doesn't prove that the item is there unmarked.
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_STATE;
    if (!GetMenuItemInfoW(item->Parent()->Handle(), item->Command(), FALSE, &mi)) return false;
    return (mi.fState & MFS_CHECKED) != 0;
}
bool InMenu(TMenuItem* item) {
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_STATE;
    // Only the call's success matters: it fails when the parent's menu has no item with this
    // command, as for a hidden one.
    return GetMenuItemInfoW(item->Parent()->Handle(), item->Command(), FALSE, &mi) != FALSE;
}
// The items of a radio group that carry a mark.
std::vector<int> MarksOf(TMenuItem* group) {
    // Gives zero-based rows of the group in rising order, empty when none is marked. Rows without
    // a mark still count, so a row's number depends on everything above it.
    std::vector<int> marked;
    for (int i = 0; i < group->Count(); ++i)
        if (Marked(group->Items(i))) marked.push_back(i);
    return marked;
}

RECT WindowRectOfLens() {
    RECT r{};
    GetWindowRect(LensWindow->Handle(), &r);
    return r;
}

// Writes the version that a start accepts along with the given values; names left out stay absent.
// Negative numbers keep their bits, so -1 is stored as 0xFFFFFFFF.
void StoreConfiguration(std::initializer_list<std::pair<const wchar_t*, int32_t>> values) {
    SetUserString(Key, L"Version", L"4");
    for (auto& [name, v] : values) SetUserDword(Key, name, static_cast<DWORD>(v));
}

DWORD Stored(const wchar_t* name) {
    // A failed read leaves this striking number in the result, so that a comparison after it fails
    // too. The check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    DWORD v = 0xDEADBEEF;
    EXPECT_TRUE(ReadUserDword(Key, name, v)) << name;
    return v;
}

// Seventeen values, each different from what a first start has, so that a value the window fails
// to read shows up in the tests. With Version they make the 18 values counted after an exit.
const std::pair<const wchar_t*, int32_t> Configuration[] = {
    {L"OT", 0},  {L"Fx", 100}, {L"Fy", 200}, {L"Fw", 600}, {L"Fh", 400}, {L"Fb", 4},
    {L"BP", 1},  {L"BC", 65280}, {L"VM", 1}, {L"ZL", 5},   {L"RR", 3},   {L"CN", 1},
    {L"CE", 6},  {L"CF", 9},   {L"CC", 0},   {L"MH", 1},   {L"MV", 1}};

// Creates the window without showing it. Destroy stands for the program's exit: it writes the
// settings, so a test looks at the registry after it and at the window before it.
class LensWindowStart : public testing::Test {
protected:
    void SetUp() override { DeleteUserKey(Key); }
    void TearDown() override {
        // Destroy clears the pointer, so this runs only for a test that left its window open. The
        // key is deleted afterwards because destroying the window writes it again.
        if (LensWindow) Destroy();
        DeleteUserKey(Key);
    }
    void Create() { Application->CreateForm(LensWindow); }
    void Destroy() {
        Application->DestroyForms();
        LensWindow = nullptr;
    }
};
}  // namespace

TEST_F(LensWindowStart, FirstStartWithoutStoredSettings) {
    Create();
    const RECT r = WindowRectOfLens();
    // The window stands at the top right of a screen 1920 pixels wide: 1920 - 482 = 1438. The
    // numbers here hold only for a test screen of that size.
    EXPECT_EQ(r.left, 1438);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 482);
    EXPECT_EQ(r.bottom - r.top, 272);
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.ZoomLevel, 2);
    EXPECT_EQ(s.MagPercent, 200);
    EXPECT_EQ(s.ViewMode, vmOutside);
    EXPECT_EQ(s.BorderWide, 1);
    EXPECT_EQ(s.CursorOffsetX, 241);
    EXPECT_EQ(s.CursorOffsetY, 135);
    EXPECT_EQ(s.SrcWidth, 241);
    EXPECT_EQ(s.SrcHeight, 136);
    // Wine reports 1 Hz, taken as 60: the clock keeps the exact period, 1000 / 60 ms.
    EXPECT_EQ(Probe().Clock().PeriodMilliseconds(), 1000u);
    EXPECT_EQ(Probe().Clock().PeriodParts(), 60u);

    for (TMenuItem* on : {LensWindow->Item(MenuEntry::StayOnTop), LensWindow->Item(MenuEntry::CaptureSpeed)->Items(0), LensWindow->Item(MenuEntry::Filter)->Items(0), LensWindow->Item(MenuEntry::Effect)->Items(0), ZoomLevelRow(1),
                          LensWindow->Item(MenuEntry::BorderWide)->Items(0), LensWindow->Item(MenuEntry::DashedBorder), LensWindow->Item(MenuEntry::Pointer)})
        EXPECT_TRUE(Marked(on)) << static_cast<const void*>(on);
    for (TMenuItem* off : {LensWindow->Item(MenuEntry::Filter), LensWindow->Item(MenuEntry::Effect), LensWindow->Item(MenuEntry::Negative), LensWindow->Item(MenuEntry::VerticalMirror),
                           LensWindow->Item(MenuEntry::HorizontalMirror), LensWindow->Item(MenuEntry::SolidBorder)})
        EXPECT_FALSE(Marked(off));
    // This process runs as Windows 10 (composition on, the full-screen entry points found).
    ASSERT_TRUE(LensWindow->CompositionEnabled());
    // Fatal, because the menu entries checked next depend on it: the full-screen mode is offered
    // and the absolute outside mode is not.
    ASSERT_TRUE(LensWindow->MagnifierRuns());
    EXPECT_TRUE(InMenu(LensWindow->Item(MenuEntry::SystemFullscreenMode)));
    EXPECT_TRUE(LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled());
    EXPECT_FALSE(InMenu(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)));
    // No line between the view modes and the border width; between them only the docked bar's
    // own submenu, hidden while the lens is not docked.
    const TMenuItem* modes = LensWindow->Item(MenuEntry::ViewMode);
    // MenuIndex counts the program's own list of items, in which a hidden item keeps its place.
    // That is why the docked bar's submenu is found at +1 although Windows' menu doesn't have it.
    EXPECT_EQ(Probe().Menu().Items().Items(modes->MenuIndex() + 1), LensWindow->Item(MenuEntry::DockAt));
    EXPECT_FALSE(InMenu(LensWindow->Item(MenuEntry::DockAt)));
    EXPECT_EQ(Probe().Menu().Items().Items(modes->MenuIndex() + 2), LensWindow->Item(MenuEntry::BorderWide));
    EXPECT_TRUE(GetWindowLongPtrW(LensWindow->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(LensWindow->Caption(), L"Tarnwick 4");
    EXPECT_EQ(Probe().TrayIcon().Hint(), L"Brackenmoorsys\r\nScreen Magnifier\r\nTarnwick 4");
    EXPECT_TRUE(Probe().TrayIcon().Visible());

    Destroy();
    // The 17 settings and Version. A setting added to the stored ones changes this number here and
    // in the tests below.
    EXPECT_EQ(UserValueCount(Key), 18);
    EXPECT_EQ(Stored(L"Fx"), 1438u);
    EXPECT_EQ(Stored(L"Fw"), 482u);
    EXPECT_EQ(Stored(L"OT"), 1u);
    EXPECT_EQ(Stored(L"VM"), 2u);
    EXPECT_EQ(Stored(L"BC"), 255u);
}

TEST_F(LensWindowStart, AStoredConfigurationComesBackAndIsWrittenBackAsItWas) {
    SetUserString(Key, L"Version", L"4");
    for (auto& [name, v] : Configuration) SetUserDword(Key, name, static_cast<DWORD>(v));
    Create();
    const RECT r = WindowRectOfLens();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right - r.left, 600);
    EXPECT_EQ(r.bottom - r.top, 400);
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.ViewMode, vmInside);
    EXPECT_EQ(s.MagPercent, 500);
    EXPECT_EQ(s.BorderColor, 65280u);
    // The border of 4 is taken off on both sides: 600 - 2 * 4 = 592.
    EXPECT_EQ(s.ViewWidth, 600 - 8);
    EXPECT_TRUE(s.ColorNegative);
    EXPECT_FALSE(s.CaptureCursor);
    // RR 3 makes each period three screen refreshes long: 3 * 1000 / 60 = 50 ms, kept as the
    // fraction 3000 / 60.
    EXPECT_EQ(Probe().Clock().PeriodMilliseconds(), 3000u);
    EXPECT_EQ(Probe().Clock().PeriodParts(), 60u);
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::Zoom)), std::vector<int>{5});  // 5, below the zoom-now row
    // Widths start at 1 and rows at 0, so width 4 marks row 3. The refresh ratio goes the same
    // way, 3 to row 2, while effect and filter numbers are the rows themselves.
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::BorderWide)), std::vector<int>{3});
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::BorderStyle)), std::vector<int>{1});
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::CaptureSpeed)), std::vector<int>{2});
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::Effect)), std::vector<int>{6});
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::Filter)), std::vector<int>{9});
    // The mirrors are two independent switches, not a radio group, so both rows may be marked.
    EXPECT_EQ(MarksOf(LensWindow->Item(MenuEntry::Mirror)), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Marked(LensWindow->Item(MenuEntry::Negative)));
    EXPECT_FALSE(Marked(LensWindow->Item(MenuEntry::Pointer)));
    EXPECT_FALSE(Marked(LensWindow->Item(MenuEntry::StayOnTop)));
    EXPECT_FALSE(GetWindowLongPtrW(LensWindow->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    Destroy();
    EXPECT_EQ(UserValueCount(Key), 18);
    // Compares each value with what was stored before the start, so a setting that is read but
    // rounded or repaired on the way would fail here.
    for (auto& [name, v] : Configuration) EXPECT_EQ(Stored(name), static_cast<DWORD>(v)) << name;
}

TEST_F(LensWindowStart, AKeyOfAnotherVersionIsDroppedAtStartAndRewrittenAtExit) {
    for (int variant = 0; variant < 3; ++variant) {
        // The values are valid ones that differ from a first start's, so if the window took them
        // in spite of the version, the zoom and position below would show it.
        for (auto& [name, v] : Configuration) SetUserDword(Key, name, static_cast<DWORD>(v));
        if (variant == 0) SetUserString(Key, L"Version", L"3");
        if (variant == 1) SetUserDword(Key, L"Version", 4);  // not a string: another version
        // variant 2: no version at all
        Create();
        // Checked while the window is still open: the key goes during the start, not at the exit,
        // which writes a new one.
        EXPECT_FALSE(UserKeyExists(Key)) << variant;
        EXPECT_EQ(Probe().Lens().MagPercent, 200) << variant;
        EXPECT_EQ(WindowRectOfLens().left, 1438) << variant;
        Destroy();
        TRegistry reg;
        std::wstring version;
        ASSERT_TRUE(reg.OpenKey(L"\\" + Key, false));
        EXPECT_TRUE(reg.ReadString(L"Version", version));
        EXPECT_EQ(version, L"4");
        EXPECT_EQ(UserValueCount(Key), 18);
        // SetUp runs once for the whole test, so each round has to remove the key that its own
        // exit wrote.
        DeleteUserKey(Key);
    }
}

TEST_F(LensWindowStart, ReadingStopsAtAValueOfTheWrongType) {
    for (auto& [name, v] : Configuration) SetUserDword(Key, name, static_cast<DWORD>(v));
    SetUserString(Key, L"Version", L"4");
    // Replaces the number just stored under ZL by a string with the same digit, so only the type
    // is wrong. The start reads in the order of Configuration, which puts ZL right after VM.
    SetUserString(Key, L"ZL", L"5");
    Create();
    const LensState& s = Probe().Lens();
    // OT to VM were read ...
    EXPECT_EQ(WindowRectOfLens().left, 100);
    EXPECT_EQ(s.BorderWide, 4);
    EXPECT_EQ(s.ViewMode, vmInside);
    EXPECT_FALSE(Marked(LensWindow->Item(MenuEntry::StayOnTop)));
    // ... ZL and everything after it kept their values at creation.
    EXPECT_EQ(s.ZoomLevel, 2);
    EXPECT_EQ(s.RefreshRatio, 1);
    EXPECT_FALSE(s.ColorNegative);
    EXPECT_TRUE(s.CaptureCursor);
    EXPECT_FALSE(s.MirrorVertical);
    // A wrong type ends the reading but leaves the key in place, unlike a wrong version, which
    // drops it.
    EXPECT_TRUE(UserKeyExists(Key));
}

TEST_F(LensWindowStart, StoredValuesOutOfRangeAreRepaired) {
    // One stored value and the rows that its group marks after the start; an empty list means that
    // no row is marked.
    struct Case {
        const wchar_t* name;
        int32_t stored;
        MenuEntry group;
        std::vector<int> marks;
    };
    // The repairs differ by setting. A zoom of 0 or 13 falls back to 2, an effect of 7 to row 0,
    // while a refresh ratio of 9 goes to the last row, 3. Filter 12 is in range and stays. A
    // border of 9 is kept though no row names it, so nothing is marked; 40 ends at row 11.
    const Case cases[] = {
        {L"ZL", 0, MenuEntry::Zoom, {2}},      {L"ZL", 13, MenuEntry::Zoom, {2}},  // 2, below the zoom-now row
        {L"RR", 0, MenuEntry::CaptureSpeed, {0}},    {L"RR", 9, MenuEntry::CaptureSpeed, {3}},
        {L"CF", -1, MenuEntry::Filter, {0}},    {L"CF", 12, MenuEntry::Filter, {12}},
        {L"CE", 7, MenuEntry::Effect, {0}},     {L"Fb", 9, MenuEntry::BorderWide, {}},
        {L"Fb", 0, MenuEntry::BorderWide, {0}},     {L"Fb", 40, MenuEntry::BorderWide, {11}},
        {L"BP", 2, MenuEntry::BorderStyle, {0}},
    };
    for (const auto& c : cases) {
        // A full set of valid values, so that the one overwritten next is the only one out of
        // range and the reading doesn't stop early at a missing value.
        StoreConfiguration({{L"OT", 1}, {L"Fx", 1438}, {L"Fy", 0}, {L"Fw", 482}, {L"Fh", 272}, {L"Fb", 1},
                            {L"BP", 0}, {L"BC", 255}, {L"VM", 2}, {L"ZL", 2}, {L"RR", 1}, {L"CN", 0},
                            {L"CE", 0}, {L"CF", 0}, {L"CC", 1}, {L"MH", 0}, {L"MV", 0}});
        SetUserDword(Key, c.name, static_cast<DWORD>(c.stored));
        Create();
        EXPECT_EQ(MarksOf(LensWindow->Item(c.group)), c.marks) << c.name << " " << c.stored;
        Destroy();
        DeleteUserKey(Key);
    }
    // The absolute outside mode is the GDI renderer's: with composition on it becomes outside,
    // as does a mode out of range.
    for (auto [stored, mode] : {std::pair{3, vmOutside}, std::pair{9, vmOutside}, std::pair{-1, vmOutside},
                                std::pair{5, vmFullscreen2}, std::pair{0, vmCursor}}) {
        // The modes 5 and 0 are in range and must come through unchanged, which shows that the
        // repair doesn't simply turn everything into outside. Mode 3 becomes outside only because
        // composition is on.
        StoreConfiguration({{L"OT", 1}, {L"Fx", 1438}, {L"Fy", 0}, {L"Fw", 482}, {L"Fh", 272}, {L"Fb", 1},
                            {L"BP", 0}, {L"BC", 255}, {L"VM", stored}});
        Create();
        EXPECT_EQ(Probe().Lens().ViewMode, mode) << stored;
        Destroy();
        DeleteUserKey(Key);
    }
}

TEST_F(LensWindowStart, HostileStoredRectanglesEndOnTheScreenWithAPicture) {
    // Position, size and border as stored. The extremes would overflow 32-bit sums such as x + w,
    // and the others are empty, negative, too large, or partly off the screen.
    struct Case { int32_t x, y, w, h, b; };
    const Case cases[] = {
        {INT32_MAX, 0, 482, 272, 1},  {0, INT32_MAX, 482, 272, 1},   {INT32_MIN, 0, 482, 272, 1},
        {0, 0, INT32_MIN, 272, 1},    {0, 0, 482, INT32_MAX, 1},     {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 16},
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, {0, 0, 0, 0, 1},  {50, 50, -300, -200, 1},
        {10, 10, 20, 20, INT32_MAX},  {100, 0, 3000, 272, 1},        {-500, -500, 700, 700, 1},
    };
    for (const auto& c : cases) {
        StoreConfiguration({{L"OT", 1}, {L"Fx", c.x}, {L"Fy", c.y}, {L"Fw", c.w}, {L"Fh", c.h}, {L"Fb", c.b}});
        Create();
        const RECT r = WindowRectOfLens();
        // The border as the window repaired it, not as stored: with INT32_MAX the checks below
        // would overflow.
        const int32_t bw = Probe().Lens().BorderWide;
        EXPECT_GE(r.left, 0) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, 1920);
        EXPECT_LE(r.bottom, 1080);
        // At least one pixel of picture must remain between the borders. A window 20 pixels wide
        // with a border of 16 would have 20 - 2 * 16 = -12.
        EXPECT_GE(r.right - r.left - 2 * bw, 1);
        EXPECT_GE(r.bottom - r.top - 2 * bw, 1);
        // The lens must reckon with the window's final width: a size corrected on the window
        // alone, and not in the lens state, would fail here.
        EXPECT_EQ(Probe().Lens().ViewWidth, r.right - r.left - 2 * bw);
        Destroy();
        DeleteUserKey(Key);
    }
}
