// The mouse on the lens and its frame, with mouse messages sent to the real window, under
// either renderer (lens_test: the magnifier control; lens_gdi_test: the GDI renderer).
#include <gtest/gtest.h>
#include <windows.h>

#include <windowsx.h>

#include "forms/Application.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

class Mouse : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        // The pointer rests over the lens, as it does during a real drag.
        SetCursorPos(150, 150);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        Place(100, 100);
    }
    void TearDown() override {
        Application->DestroyForms();
        LensWindow = nullptr;
        DeleteUserKey(Key);
    }
    // Puts the lens at (left, top), 482 x 272, in the outside mode.
    void Place(int left, int top, TViewModes mode = vmOutside) {
        Probe().SetLensRect({left, top, 482, 272});
        LensWindow->SetViewMode(mode);
    }
    void Send(UINT msg, WPARAM keys, int x, int y) { SendMessageW(LensWindow->Handle(), msg, keys, MAKELPARAM(x, y)); }
    RECT Rect() {
        RECT r{};
        GetWindowRect(LensWindow->Handle(), &r);
        return r;
    }
    // Whether that system pointer is the one shown now, not just the one the form stores.
    static bool Shows(LPCWSTR id) { return GetCursor() == LoadCursorW(nullptr, id); }
};
}  // namespace

TEST_F(Mouse, ALeftDragStopsAtTheEdgeAndMovingBackActsAtOnce) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
    EXPECT_EQ(LensWindow->Cursor(), crSizeAll);
    EXPECT_TRUE(Shows(IDC_SIZEALL)) << "the mouse is captured: no WM_SETCURSOR shows it";
    Send(WM_MOUSEMOVE, MK_LBUTTON, 20, 50);
    EXPECT_EQ(Rect().left, 70);
    // The pointer on the screen's left edge: client -70 of the lens at 70.
    Send(WM_MOUSEMOVE, MK_LBUTTON, -70, 60);
    EXPECT_EQ(Rect().left, 0);
    EXPECT_EQ(Rect().top, 110);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 0, 80);  // sliding down the edge
    EXPECT_EQ(Rect().left, 0);
    EXPECT_EQ(Rect().top, 140);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 10, 80);  // 10 back to the right
    EXPECT_EQ(Rect().left, 10);
    SetCursorPos(200, 250);  // the pointer over the lens, as the moves say
    EXPECT_FALSE(MenuOpens([&] { Send(WM_LBUTTONUP, 0, 10, 80); }));  // a left click opens no menu
    EXPECT_EQ(LensWindow->Cursor(), crHandPoint);
    EXPECT_TRUE(Shows(IDC_HAND));
    EXPECT_FALSE(Probe().Lens().Moving);
    Send(WM_MOUSEMOVE, 0, 300, 60);  // no drag: nothing moves
    EXPECT_EQ(Rect().left, 10);
}

TEST_F(Mouse, ARightDragResizesWithinItsLimits) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 481, 271);
    EXPECT_TRUE(Shows(IDC_SIZEALL));
    Send(WM_MOUSEMOVE, MK_RBUTTON, 10, 10);
    EXPECT_TRUE(Shows(IDC_SIZEALL));
    RECT r = Rect();
    EXPECT_EQ(r.right - r.left, 242);
    EXPECT_EQ(r.bottom - r.top, 242);
    EXPECT_EQ(r.left, 100);  // the top-left corner stays
    Send(WM_MOUSEMOVE, MK_RBUTTON, 5000, 5000);
    r = Rect();
    EXPECT_EQ(r.right, 1920);
    EXPECT_EQ(r.bottom, 1080);
    EXPECT_EQ(Probe().Lens().ViewWidth, 1820 - 2);
    if (LensWindow->MagnifierRuns()) {
        RECT box{};
        GetWindowRgnBox(MagnifierControl(), &box);
        EXPECT_EQ(box.right, Probe().Lens().ViewWidth);
        EXPECT_EQ(box.bottom, Probe().Lens().ViewHeight);
    }
    // Back to the first size: it resized, so the release opens no menu.
    Send(WM_MOUSEMOVE, MK_RBUTTON, 481, 271);
    EXPECT_FALSE(MenuOpens([&] { Send(WM_RBUTTONUP, 0, 481, 271); }));
}

TEST_F(Mouse, ARightClickOpensTheMenuAtThePointer) {
    SetCursorPos(500, 300);  // still over the lens, but not where the menu opens
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 30, 40);
    RECT menu{};
    EXPECT_TRUE(MenuOpens([&] { Send(WM_RBUTTONUP, 0, 30, 40); }, &menu));
    EXPECT_EQ(menu.left, 130);
    EXPECT_EQ(menu.top, 140);
    // Releasing the right button during a left drag ends the move and opens the menu.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 40, 40);
    Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 30, 40);
    EXPECT_TRUE(MenuOpens([&] { Send(WM_RBUTTONUP, MK_LBUTTON, 30, 40); }));
    EXPECT_FALSE(Probe().Lens().Moving);
}

TEST_F(Mouse, TheMiddleButtonDoesNothing) {
    const RECT before = Rect();
    Send(WM_MBUTTONDOWN, MK_MBUTTON, 30, 40);
    Send(WM_MOUSEMOVE, MK_MBUTTON, 300, 200);
    EXPECT_FALSE(MenuOpens([&] { Send(WM_MBUTTONUP, 0, 300, 200); }));
    const RECT after = Rect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(LensWindow->Cursor(), crHandPoint);
    EXPECT_TRUE(Shows(IDC_HAND));
}

TEST_F(Mouse, ADragWhoseReleaseGoesElsewhereEndsOnATickOrALeave) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 481, 271);
    Send(WM_MOUSEMOVE, MK_RBUTTON, 500, 280);
    ASSERT_TRUE(Probe().Lens().DragChanged);
    // Another window takes the mouse: the release will go there.
    ReleaseCapture();
    SetCursorPos(5, 1000);  // over the desktop
    LensWindow->Tick();
    EXPECT_FALSE(Probe().Lens().Resizing);
    EXPECT_FALSE(Probe().Lens().DragChanged);
    EXPECT_EQ(LensWindow->Cursor(), crHandPoint);
    const int width = Rect().right - Rect().left;
    Send(WM_MOUSEMOVE, MK_RBUTTON, 600, 300);  // no longer resizes
    EXPECT_EQ(Rect().right - Rect().left, width);
    EXPECT_TRUE(MenuOpens([&] { Send(WM_RBUTTONUP, 0, 600, 300); }));
    // Leaving the lens also ends such a drag.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
    ReleaseCapture();
    SendMessageW(LensWindow->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Probe().Lens().Moving);
}

TEST_F(Mouse, ADragLastsWhileItsButtonIsHeldWhereverThePointerGoes) {
    {
        Send(WM_RBUTTONDOWN, MK_RBUTTON, 478, 268);
        ASSERT_EQ(GetCapture(), LensWindow->Handle());
        Send(WM_MOUSEMOVE, MK_RBUTTON, 500, 280);
        // The pointer outran the growing lens: neither the tick nor the leave ends the resize.
        SetCursorPos(5, 1000);
        LensWindow->Tick();
        SendMessageW(LensWindow->Handle(), WM_MOUSELEAVE, 0, 0);
        EXPECT_TRUE(Probe().Lens().Resizing);
        Send(WM_MOUSEMOVE, MK_RBUTTON, 700, 400);
        EXPECT_EQ(Rect().right - Rect().left, 482 + 700 - 478);
        EXPECT_EQ(Rect().bottom - Rect().top, 272 + 400 - 268);
    }
    // The release of a resize opens no menu, even from outside the lens.
    EXPECT_FALSE(MenuOpens([&] { Send(WM_RBUTTONUP, 0, 700, 400); }));
    EXPECT_FALSE(Probe().Lens().Resizing);
    {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
        SendMessageW(LensWindow->Handle(), WM_MOUSELEAVE, 0, 0);
        EXPECT_TRUE(Probe().Lens().Moving);
        Send(WM_MOUSEMOVE, MK_LBUTTON, 50, 40);
        EXPECT_EQ(Rect().left, 120);
        // A right click during the move that goes on moving: its release opens no menu.
        Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 50, 40);
        Send(WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, 70, 40);
        EXPECT_FALSE(MenuOpens([&] { Send(WM_RBUTTONUP, MK_LBUTTON, 70, 40); }));
    }
    Send(WM_LBUTTONUP, 0, 70, 40);
    EXPECT_FALSE(Probe().Lens().Moving);
}

TEST_F(Mouse, TheWheelZoomsOneLevelPerNotchWithinOneToTwelve) {
    auto wheel = [&](int delta) {
        SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(200, 200));
    };
    wheel(-120);  // towards the user: more
    EXPECT_EQ(Probe().Lens().ZoomLevel, 3);
    EXPECT_TRUE(ZoomLevelRow(2)->Checked());
    EXPECT_FALSE(ZoomLevelRow(1)->Checked());
    for (int i = 0; i < 20; ++i) wheel(-120);
    EXPECT_EQ(Probe().Lens().ZoomLevel, 12);
    EXPECT_EQ(Probe().Lens().MagPercent, 1200);
    for (int i = 0; i < 20; ++i) wheel(120);
    EXPECT_EQ(Probe().Lens().ZoomLevel, 1);
    EXPECT_TRUE(ZoomLevelRow(0)->Checked());
    EXPECT_EQ(Probe().Lens().SrcWidth, 481);
}

TEST_F(Mouse, TheFixedSizeSnapsThePictureToTheZoom) {
    LensWindow->SetZoomPercent(700);
    LensWindow->Item(MenuEntry::FixedSize)->Click();
    EXPECT_EQ(Probe().Lens().ViewWidth, 476);
    EXPECT_EQ(Rect().right - Rect().left, 478);
    EXPECT_EQ(Rect().bottom - Rect().top, 266 + 2);
    EXPECT_EQ(Probe().Lens().SrcWidth, 68);
    LensWindow->SetViewMode(vmFullscreen);
    LensWindow->Item(MenuEntry::FixedSize)->Click();
    EXPECT_EQ(Probe().Lens().ViewWidth, 476);
}

namespace {
// The frame as it must look, worked out per pixel: the ring in the border colour, or black
// with a white dash wherever one of the dashed lines over that pixel has a dash there. Dashes
// and gaps are 2 x the width long, each line's pattern starting at x = 0 or y = 0.
COLORREF ExpectedRing(int x, int y, int n, int w, int h, bool solid, COLORREF colour) {
    const int r = w - 1, b = h - 1;
    if (solid) return colour;
    const bool dashX = (x / (2 * n)) % 2 == 0, dashY = (y / (2 * n)) % 2 == 0;
    const bool white = (y < n && x < r && dashX) || (y > b - n && dashX) || (x > r - n && dashY) ||
                       (x < n && y < b && dashY);
    return white ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
}  // namespace

TEST_F(Mouse, TheFrameInBothStylesAndSeveralWidths) {
    for (int n : {1, 2, 5, 16}) {
        for (bool solid : {false, true}) {
            LensWindow->SetBorderWide(n);
            if (solid) {
                ConfirmBorderColor(RGB(0, 200, 50));
            } else {
                LensWindow->Item(MenuEntry::DashedBorder)->Click();
            }
            EXPECT_EQ(LensWindow->Item(MenuEntry::BorderWide)->Items(BorderWideItem(n))->Checked(), true);
            const LensState& s = Probe().Lens();
            Probe().DrawRing();
            GdiFlush();
            int wrong = 0;
            for (int y = 0; y < s.FormHeight; ++y)
                for (int x = 0; x < s.FormWidth; ++x) {
                    if (x >= n && y >= n && x < s.FormWidth - n && y < s.FormHeight - n) continue;  // the picture
                    const COLORREF want = ExpectedRing(x, y, n, s.FormWidth, s.FormHeight, solid, s.BorderColor);
                    COLORREF got;
                    if (LensWindow->MagnifierRuns()) {
                        got = GetPixel(LensWindow->Canvas().Handle(), x, y);
                    } else {
                        const uint32_t p = GdiPicture()->Pixel(x, y);
                        got = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
                    }
                    if (got != want && wrong++ == 0)
                        ADD_FAILURE() << "width " << n << (solid ? " solid" : " dashed") << ": pixel (" << x << ", "
                                      << y << ") is " << std::hex << got << ", expected " << want;
                }
            EXPECT_EQ(wrong, 0) << "width " << n << (solid ? " solid" : " dashed");
        }
    }
}

TEST_F(Mouse, ANewWidthKeepsThePictureInPlace) {
    LensWindow->Item(MenuEntry::BorderWide)->Items(3)->Click();
    EXPECT_EQ(Rect().left, 97);
    EXPECT_EQ(Rect().right - Rect().left, 488);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::BorderWide)->Items(3)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::BorderWide)->Items(0)->Checked());
}
