// Popup menus: what the program sets is what the menu handles show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "forms/Application.h"
#include "forms/Handles.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "tests/win/WinTestSupport.h"

namespace {
struct Shown {
    std::wstring caption;
    bool checked, enabled, separator;
    HMENU submenu;
};

Shown At(HMENU menu, UINT pos) {
    wchar_t text[128] = {};
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    mi.dwTypeData = text;
    mi.cch = 128;
    EXPECT_TRUE(GetMenuItemInfoW(menu, pos, TRUE, &mi)) << pos;
    return {text, (mi.fState & MFS_CHECKED) != 0, (mi.fState & MFS_DISABLED) == 0, (mi.fType & MFT_SEPARATOR) != 0,
            mi.hSubMenu};
}

class ClickLog : public TObject {
public:
    std::wstring Clicked;
    void Click(TObject* sender) { Clicked = static_cast<TMenuItem*>(sender)->Caption(); }
};

// Presses keys in the open menu from a timer, since Popup waits for the choice.
std::vector<WPARAM> PendingKeys;
void CALLBACK PressKeys(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    for (WPARAM k : PendingKeys) {
        PostMessageW(Application->Handle(), WM_KEYDOWN, k, 0);
        PostMessageW(Application->Handle(), WM_KEYUP, k, 0xC0000000);
    }
}
}  // namespace

TEST(Menus, TreeStateIsMirroredIntoTheHandles) {
    TPopupMenu menu;
    TMenuItem* a = menu.Items().Add(L"缩放");
    TMenuItem* b = menu.Items().Add(L"镜像");
    TMenuItem* b0 = b->Add(L"垂直");
    TMenuItem* b1 = b->Add(L"水平");
    TMenuItem* line = menu.Items().Add(L"-");
    TMenuItem* c = menu.Items().Add(L"退出");
    c->SetVisible(false);

    ASSERT_EQ(GetMenuItemCount(menu.Handle()), 3);
    EXPECT_EQ(At(menu.Handle(), 0).caption, L"缩放");
    EXPECT_EQ(At(menu.Handle(), 1).submenu, b->Handle());
    EXPECT_EQ(a->Handle(), nullptr);
    EXPECT_TRUE(At(menu.Handle(), 2).separator);
    EXPECT_TRUE(line->IsLine());
    EXPECT_EQ(b1->MenuIndex(), 1);
    EXPECT_EQ(menu.Items().Items(1)->Items(0), b0);

    b0->SetChecked(true);
    b1->SetEnabled(false);
    a->SetCaption(L"Zoom");
    EXPECT_TRUE(At(b->Handle(), 0).checked);
    EXPECT_FALSE(At(b->Handle(), 1).enabled);
    EXPECT_EQ(At(menu.Handle(), 0).caption, L"Zoom");

    // An invisible item keeps its state and comes back at its place.
    c->SetChecked(true);
    c->SetVisible(true);
    ASSERT_EQ(GetMenuItemCount(menu.Handle()), 4);
    EXPECT_EQ(At(menu.Handle(), 3).caption, L"退出");
    EXPECT_TRUE(At(menu.Handle(), 3).checked);
    a->SetVisible(false);
    ASSERT_EQ(GetMenuItemCount(menu.Handle()), 3);
    EXPECT_EQ(At(menu.Handle(), 0).submenu, b->Handle());
    EXPECT_TRUE(At(b->Handle(), 0).checked);
    EXPECT_FALSE(At(b->Handle(), 1).enabled);
}

TEST(Menus, PopupRunsTheChosenItemsHandler) {
    Application->Initialize();
    TPopupMenu menu;
    ClickLog log;
    TMenuItem* first = menu.Items().Add(L"first");
    TMenuItem* second = menu.Items().Add(L"second");
    TMenuItem* off = menu.Items().Add(L"off");
    off->SetEnabled(false);
    for (TMenuItem* i : {first, second, off}) i->OnClick = Bind(&log, &ClickLog::Click);

    // Down twice selects the second item; Return chooses it.
    PendingKeys = {VK_DOWN, VK_DOWN, VK_RETURN};
    SetTimer(nullptr, 0, 100, PressKeys);
    menu.Popup(200, 200);
    EXPECT_EQ(log.Clicked, L"second");

    // Escape closes the menu without a choice.
    log.Clicked.clear();
    PendingKeys = {VK_ESCAPE};
    SetTimer(nullptr, 0, 100, PressKeys);
    menu.Popup(-50, 300);
    EXPECT_EQ(log.Clicked, L"");

    // A click from code runs the handler too.
    first->Click();
    EXPECT_EQ(log.Clicked, L"first");
}

namespace {
class TickTally : public TObject {
public:
    int Ticks = 0;
    void Tick(TObject*) { ++Ticks; }
};
}  // namespace

// The lens's clock keeps ticking while a menu (or any other loop of the system's) runs.
TEST(PopupMenu, TheClockKeepsTickingWhileTheMenuIsOpen) {
    Application->Initialize();
    TPopupMenu menu;
    menu.Items().Add(L"one");
    TickTally tally;
    TTimer clock;
    clock.SetPeriod(1000, 120);
    clock.SetOnTimer(Bind(&tally, &TickTally::Tick));
    PendingKeys = {VK_ESCAPE};
    SetTimer(nullptr, 0, 400, PressKeys);
    const DWORD opened = GetTickCount();
    menu.Popup(200, 200);
    clock.SetEnabled(false);
    ASSERT_GE(GetTickCount() - opened, 300u);  // the menu was open all that time
    EXPECT_GE(tally.Ticks, 10);
}

// A key text stands apart from its caption in every row, also beside the widest caption (Wine
// draws the keys' column right after the widest caption): measured on the screen, the gap
// between the row's caption and its keys is at least as wide as the menu font is high.
TEST(PopupMenu, EveryKeyTextStandsApartFromItsCaption) {
    Application->Initialize();
    TPopupMenu menu;
    TMenuItem* widest = menu.Items().Add(L"Find pointer");
    widest->SetShortcutText(L"Alt+Shift+F");
    menu.Items().Add(L"Crosshair")->SetShortcutText(L"Alt+Shift+C");
    SetCursorPos(900, 900);  // no row under the pointer
    int gap = -1;
    ActInsideModal([] { return FindWindowW(L"#32768", nullptr); },
                   [&gap](HWND popup) {
                       RECT r{};
                       GetWindowRect(popup, &r);
                       const int rowTop = r.top + 3, rowBottom = r.top + (r.bottom - r.top) / 2;
                       WindowDC screen(nullptr);
                       int first = -1, run = 0;
                       for (int x = r.left + 2; x < r.right - 2; ++x) {
                           bool ink = false;
                           for (int y = rowTop; y < rowBottom && !ink; ++y) {
                               const COLORREF c = GetPixel(screen.Get(), x, y);
                               ink = GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
                           }
                           if (!ink) {
                               ++run;
                               continue;
                           }
                           if (first >= 0) gap = std::max(gap, run);
                           if (first < 0) first = x;
                           run = 0;
                       }
                       EndMenu();
                   });
    menu.Popup(200, 200);
    HDC dc = GetDC(nullptr);
    SIZE space{};
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0);
    HFONT font = CreateFontIndirectW(&m.lfMenuFont);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, L"  ", 2, &space);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    EXPECT_GE(gap, std::max(static_cast<int>(space.cx), std::abs(static_cast<int>(m.lfMenuFont.lfHeight))))
        << "the widest caption runs into its keys";
}
