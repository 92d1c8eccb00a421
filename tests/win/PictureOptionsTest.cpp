// What the picture does for the eye, with either renderer: the zoom as a fraction and past 12,
// smooth or crisp, brightness, contrast and the inverted lightness, in the menu, the registry
// and the pixels the user sees (the GDI renderer's picture, or the screen where the magnifier
// control drew).
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorMatrix.h"
#include "core/Hotkeys.h"
#include "forms/Application.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "tests/win/LensProbe.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
const std::wstring ZoomKey = Key + L"\\Zoom", PictureKey = Key + L"\\Picture";

// A pattern of our own: a black-and-white grid of 8-pixel cells on the left, colour patches of
// 40 x 40 on the right.
constexpr int PatX = 200, PatY = 100, PatW = 800, PatH = 240, GridW = 400, Cell = 8, Patch = 40;
const uint32_t Patches[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080, 0xFFFF00, 0x3366CC, 0x20C040, 0xC08030};

uint32_t PatternAt(int x, int y) {  // 0x00RRGGBB
    if (x < GridW) return ((x / Cell + y / Cell) % 2) ? 0xFFFFFFu : 0u;
    const int i = (x - GridW) / Patch + 10 * (y / Patch);
    return Patches[static_cast<size_t>(i) % std::size(Patches)];
}
uint32_t ScreenAt(int x, int y) {
    if (x < PatX || y < PatY || x >= PatX + PatW || y >= PatY + PatH) return 0xDEAD;  // never a pattern colour
    return PatternAt(x - PatX, y - PatY);
}

int Ch(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int s : {0, 8, 16})
        if (std::abs(Ch(a, s) - Ch(b, s)) > tolerance) return false;
    return true;
}

class PictureOptions : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Pattern = ShowPattern(PatX, PatY, PatW, PatH, PatternAt);
    }
    static void TearDownTestSuite() { DestroyWindow(Pattern); }

    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(1000, 900);  // the real pointer far from every source
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        LensWindow->Item(MenuEntry::Pointer)->Click();  // no pointer drawn into the picture
        ASSERT_FALSE(Probe().Lens().CaptureCursor);
        PumpFor(50);
    }
    void TearDown() override {
        if (LensWindow) Destroy();
        DeleteUserKey(Key);
    }
    static void Destroy() {
        Application->DestroyForms();
        LensWindow = nullptr;
    }

    // One picture of the outside mode with the source around (x, y), at `percent`, then the
    // view as the user sees it.
    void Show(int32_t percent, int32_t x, int32_t y) {
        LensWindow->SetViewMode(vmOutside);
        LensWindow->SetZoomPercent(percent);
        LensWindow->SetViewMode(vmOutside);
        Picture(x, y);
    }
    void Picture(int32_t x, int32_t y) {
        // The real pointer there too: the clock's own ticks agree with this one.
        SetCursorPos(x, y);
        PointerReading p{x, y, 0};
        Probe().DrawingRenderer().Invalidate();
        Probe().TickWith(p);
        const LensState& s = Probe().Lens();
        FView = std::make_unique<TBitmap32>(s.ViewWidth, s.ViewHeight);
        if (!LensWindow->MagnifierRuns()) {
            GdiFlush();
            for (int vy = 0; vy < s.ViewHeight; ++vy)
                for (int vx = 0; vx < s.ViewWidth; ++vx)
                    FView->Bits()[vy * s.ViewWidth + vx] = GdiPicture()->Pixel(s.BorderWide + vx, s.BorderWide + vy);
            return;
        }
        // The control paints on request; the screen then shows its picture inside the ring.
        RedrawWindow(MagnifierControl(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(150);
        WindowDC screen(nullptr);
        BitBlt(FView->DC(), 0, 0, s.ViewWidth, s.ViewHeight, screen.Get(), s.FormLeft + s.BorderWide,
               s.FormTop + s.BorderWide, SRCCOPY);
        GdiFlush();
    }
    uint32_t At(int vx, int vy) const { return FView->Bits()[vy * FView->Width() + vx] & 0xFFFFFF; }

    // Every view pixel shows the source pixel its place divides back to (a whole zoom: exactly
    // the stretch's; a fraction: within one pixel either way). Returns the pixels that do not.
    int Misplaced(int32_t limitX, int32_t limitY) {
        const LensState& s = Probe().Lens();
        int wrong = 0;
        for (int vy = 0; vy < limitY; ++vy)
            for (int vx = 0; vx < limitX; ++vx) {
                bool ok = false;
                for (int dy = -1; dy <= 1 && !ok; ++dy)
                    for (int dx = -1; dx <= 1 && !ok; ++dx) {
                        const int sx = s.SrcLeft + std::max(0, vx + dx) * 100 / s.MagPercent;
                        const int sy = s.SrcTop + std::max(0, vy + dy) * 100 / s.MagPercent;
                        ok = At(vx, vy) == ScreenAt(sx, sy);
                    }
                if (!ok && wrong++ == 0)
                    ADD_FAILURE() << "zoom " << s.MagPercent << "%, source at " << s.SrcLeft << "," << s.SrcTop
                                  << ": view pixel (" << vx << ", " << vy << ") is " << std::hex
                                  << At(vx, vy) << ", expected "
                                  << ScreenAt(s.SrcLeft + vx * 100 / s.MagPercent, s.SrcTop + vy * 100 / s.MagPercent);
            }
        return wrong;
    }

    static HWND Pattern;
    std::unique_ptr<TBitmap32> FView;
};
HWND PictureOptions::Pattern = nullptr;

int CheckedZoomRows() {
    int n = 0;
    for (int i = 0; i < LensWindow->Item(MenuEntry::Zoom)->Count(); ++i)
        n += LensWindow->Item(MenuEntry::Zoom)->Items(i)->Checked() ? 1 : 0;
    return n;
}
void SendHotkey(HotkeyAction action) {
    // Each action's first key has the id 1 + 2 x its number.
    SendMessageW(LensWindow->Handle(), WM_HOTKEY, 1 + 2 * static_cast<WPARAM>(action), 0);
}
}  // namespace

// The zoom submenu keeps 1-12, then 16, 24 and 32 and the switch of the finer steps; a zoom no
// row names shows in a first row of its own, checked, so the menu always tells the level. The
// picture submenu follows the language's.
TEST_F(PictureOptions, TheMenusOffersAndMarks) {
    TMenuItem* zoom = LensWindow->Item(MenuEntry::Zoom);
    ASSERT_EQ(zoom->Count(), 20);
    const wchar_t* captions[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11", L"12",
                                 L"-", L"16", L"24", L"32", L"-", L"更多缩放级别", L"缩放随显示器"};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(ZoomLevelRow(i)->Caption(), captions[i]) << i;
    TMenuItem* now = zoom->Items(0);
    EXPECT_FALSE(now->Visible()) << "at a zoom a row names";
    for (auto [percent, caption] : {std::pair{150, L"×1.5"}, std::pair{250, L"×2.5"}, std::pair{1400, L"×14"},
                                    std::pair{2000, L"×20"}, std::pair{2800, L"×28"}}) {
        LensWindow->SetZoomPercent(percent);
        EXPECT_EQ(CheckedZoomRows(), 1) << percent;
        EXPECT_TRUE(now->Visible() && now->Checked()) << percent;
        EXPECT_EQ(now->Caption(), caption);
    }
    {
        // Shown in the menu itself, first.
        wchar_t text[32] = L"";
        GetMenuStringW(zoom->Handle(), 0, text, 32, MF_BYPOSITION);
        EXPECT_STREQ(text, L"×28");
        EXPECT_EQ(GetMenuState(zoom->Handle(), 0, MF_BYPOSITION) & MF_CHECKED, UINT{MF_CHECKED});
    }
    LensWindow->ChooseLanguage(LanguageChoice::English);
    EXPECT_EQ(now->Caption(), L"×28") << "the same in every language";
    LensWindow->ChooseLanguage(LanguageChoice::Chinese);
    LensWindow->SetZoomPercent(300);
    EXPECT_FALSE(now->Visible());
    EXPECT_EQ(CheckedZoomRows(), 1);
    EXPECT_TRUE(ZoomLevelRow(2)->Checked());
    ZoomLevelRow(14)->Click();
    EXPECT_EQ(Probe().Lens().MagPercent, 2400);
    EXPECT_EQ(Probe().Lens().ZoomLevel, 12);
    EXPECT_TRUE(ZoomLevelRow(14)->Checked());
    EXPECT_EQ(CheckedZoomRows(), 1);
    EXPECT_FALSE(LensWindow->Item(MenuEntry::MoreZoomLevels)->Checked());
    LensWindow->Item(MenuEntry::MoreZoomLevels)->Click();
    EXPECT_TRUE(LensWindow->Item(MenuEntry::MoreZoomLevels)->Checked());

    // 画面 / Picture right after 语言 / Language.
    TMenuItem* language = LensWindow->Item(MenuEntry::Language);
    TMenuItem* picture = LensWindow->Item(MenuEntry::Picture);
    TPopupMenu& popup = Probe().Menu();
    int languageAt = -1, pictureAt = -1;
    for (int i = 0; i < popup.Items().Count(); ++i) {
        if (popup.Items().Items(i) == language) languageAt = i;
        if (popup.Items().Items(i) == picture) pictureAt = i;
    }
    EXPECT_EQ(pictureAt, languageAt + 1);
    EXPECT_EQ(picture->Caption(), L"画面");
    ASSERT_EQ(picture->Count(), 5);
    EXPECT_EQ(picture->Items(0), LensWindow->Item(MenuEntry::Smooth));
    EXPECT_EQ(picture->Items(0)->Caption(), L"平滑");
    EXPECT_EQ(picture->Items(1)->Caption(), L"-");
    EXPECT_EQ(picture->Items(2)->Caption(), L"亮度");
    EXPECT_EQ(picture->Items(3)->Caption(), L"对比度");
    EXPECT_EQ(picture->Items(4)->Caption(), L"反转亮度");
    const wchar_t* brightness[] = {L"-50 %", L"-25 %", L"0", L"+25 %", L"+50 %"};
    const wchar_t* contrast[] = {L"50 %", L"75 %", L"100 %", L"150 %", L"200 %"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picture->Items(2)->Items(i)->Caption(), brightness[i]);
        EXPECT_EQ(picture->Items(3)->Items(i)->Caption(), contrast[i]);
        EXPECT_EQ(picture->Items(2)->Items(i)->Checked(), i == 2) << "unchanged at first";
        EXPECT_EQ(picture->Items(3)->Items(i)->Checked(), i == 2) << "unchanged at first";
    }
    picture->Items(2)->Items(4)->Click();
    picture->Items(3)->Items(0)->Click();
    picture->Items(4)->Click();
    picture->Items(0)->Click();
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.Brightness, 150);
    EXPECT_EQ(s.Contrast, 50);
    EXPECT_TRUE(s.InvertLightness);
    EXPECT_TRUE(s.Smooth);
    EXPECT_TRUE(picture->Items(2)->Items(4)->Checked());
    EXPECT_FALSE(picture->Items(2)->Items(2)->Checked());
    EXPECT_TRUE(picture->Items(3)->Items(0)->Checked());
    EXPECT_TRUE(picture->Items(4)->Checked());
    EXPECT_TRUE(picture->Items(0)->Checked());
    // The smooth switch's hotkey, shown after the tab, switches it back.
    EXPECT_EQ(picture->Items(0)->ShortcutText(), L"Alt+Shift+S");
    SendHotkey(HotkeyAction::Smooth);
    EXPECT_FALSE(Probe().Lens().Smooth);
    EXPECT_FALSE(picture->Items(0)->Checked());
}

// Written at every exit: the zoom's hundredths beside its whole level, and the picture's options;
// read back at the next start. A whole level edited by hand wins over the hundredths.
TEST_F(PictureOptions, StoredAtExitAndReadAtTheNextStart) {
    LensWindow->SetZoomPercent(1600);
    LensWindow->Item(MenuEntry::MoreZoomLevels)->Click();
    LensWindow->Item(MenuEntry::Brightness)->Items(1)->Click();
    LensWindow->Item(MenuEntry::Contrast)->Items(3)->Click();
    LensWindow->Item(MenuEntry::InvertLightness)->Click();
    LensWindow->Item(MenuEntry::Smooth)->Click();
    Destroy();
    struct Stored { const std::wstring& key; const wchar_t* name; DWORD value; };
    const Stored stored[] = {{Key, L"ZL", 12},           {ZoomKey, L"Percent", 1600},  {ZoomKey, L"FineSteps", 1},
                             {PictureKey, L"Smooth", 1}, {PictureKey, L"Brightness", 75}, {PictureKey, L"Contrast", 150},
                             {PictureKey, L"InvertLightness", 1}};
    for (const Stored& want : stored) {
        DWORD v = 0;
        EXPECT_TRUE(ReadUserDword(want.key, want.name, v) && v == want.value) << std::wstring(want.name) << " is " << v;
    }

    Application->CreateForm(LensWindow);
    const LensState& s = Probe().Lens();
    EXPECT_EQ(s.MagPercent, 1600);
    EXPECT_TRUE(ZoomLevelRow(13)->Checked());
    EXPECT_TRUE(s.FineSteps && s.Smooth && s.InvertLightness);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Smooth)->Checked());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Brightness)->Items(1)->Checked());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Contrast)->Items(3)->Checked());
    Destroy();

    SetUserDword(Key, L"ZL", 4);  // edited by hand
    Application->CreateForm(LensWindow);
    EXPECT_EQ(Probe().Lens().MagPercent, 400);
    EXPECT_TRUE(ZoomLevelRow(3)->Checked());
}

// The wheel's steps with the finer steps on: 12 to 32 and back, through 14, 16, 20, 24, 28.
TEST_F(PictureOptions, TheWheelWalksTheFinerSteps) {
    LensWindow->SetViewMode(vmOutside);
    LensWindow->Item(MenuEntry::MoreZoomLevels)->Click();
    LensWindow->SetZoomPercent(1200);
    const RECT lens = [] {
        RECT r;
        GetWindowRect(LensWindow->Handle(), &r);
        return r;
    }();
    const LPARAM over = MAKELPARAM((lens.left + lens.right) / 2, (lens.top + lens.bottom) / 2);
    const int32_t up[] = {1400, 1600, 2000, 2400, 2800, 3200, 3200};
    for (int32_t want : up) {
        SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), over);
        EXPECT_EQ(Probe().Lens().MagPercent, want);
    }
    const int32_t down[] = {2800, 2400, 2000, 1600, 1400, 1200, 1100};
    for (int32_t want : down) {
        SendMessageW(LensWindow->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), over);
        EXPECT_EQ(Probe().Lens().MagPercent, want);
    }
    SendHotkey(HotkeyAction::ZoomOut);  // 11 -> 10 -> ... the hotkeys walk the same ladder
    EXPECT_EQ(Probe().Lens().MagPercent, 1000);
    LensWindow->SetZoomPercent(100);
    SendHotkey(HotkeyAction::ZoomIn);
    EXPECT_EQ(Probe().Lens().MagPercent, 125);
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×1.25") << "the tip shows the fraction";
    SendHotkey(HotkeyAction::ZoomIn);
    EXPECT_EQ(Probe().Lens().MagPercent, 150);
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×1.5");
    LensWindow->SetZoomPercent(1200);
    SendHotkey(HotkeyAction::ZoomIn);
    EXPECT_EQ(Probe().ZoomTip().Text(), L"×14");
}

// Zoom 1.5 and 16 over the grid: every view pixel shows the cell it belongs to (within a pixel).
TEST_F(PictureOptions, FractionsAndZoomsPast12ShowEveryCellInPlace) {
    Show(150, PatX + 200, PatY + 120);
    EXPECT_EQ(Probe().Lens().SrcWidth, 321);
    EXPECT_EQ(Misplaced(Probe().Lens().ViewWidth - 1, Probe().Lens().ViewHeight - 1), 0) << "zoom 1.5";
    Show(1600, PatX + 200, PatY + 120);
    EXPECT_EQ(Probe().Lens().SrcWidth, 31);
    EXPECT_EQ(Misplaced(Probe().Lens().ViewWidth - 1, Probe().Lens().ViewHeight - 1), 0) << "zoom 16";
    if (LensWindow->MagnifierRuns()) {
        // The control is given the exact scale.
        MagTransformMatrix m{};
        BOOL(WINAPI * get)(HWND, MagTransformMatrix*) = nullptr;
        Resolve(GetModuleHandleW(L"magnification.dll"), "MagGetWindowTransform", get);
        ASSERT_TRUE(get && get(MagnifierControl(), &m));
        EXPECT_EQ(m.v[0][0], 16.0f);
        LensWindow->SetZoomPercent(150);
        ASSERT_TRUE(get(MagnifierControl(), &m));
        EXPECT_EQ(m.v[0][0], 1.5f);
    }
}

// Crisp is the plain enlargement to the pixel (only black and white over the grid); smooth
// shows levels between them at every edge of the grid, and none in the middle of a cell.
TEST_F(PictureOptions, SmoothOrCrispOverTheGrid) {
    const int32_t x = PatX + 200, y = PatY + 120;
    Show(400, x, y);
    const LensState& s = Probe().Lens();
    EXPECT_EQ(Misplaced(s.ViewWidth, s.ViewHeight), 0) << "crisp";
    for (int vy = 0; vy < s.ViewHeight; ++vy)
        for (int vx = 0; vx < s.ViewWidth; ++vx) ASSERT_TRUE(At(vx, vy) == 0 || At(vx, vy) == 0xFFFFFF) << vx << "," << vy;

    ASSERT_TRUE(LensWindow->Item(MenuEntry::Smooth)->Enabled());
    LensWindow->Item(MenuEntry::Smooth)->Click();
    Picture(x, y);
    // Along a row through the middle of a row of cells, each edge between two cells (the
    // grid's cells count from the pattern's corner).
    const int cellTop = PatY + ((s.SrcTop - PatY) / Cell + 1) * Cell;
    const int rowY = (cellTop + Cell / 2 - s.SrcTop) * 4;
    int edges = 0;
    for (int sx = PatX + ((s.SrcLeft - PatX) / Cell + 1) * Cell; (sx - s.SrcLeft) * 4 + Cell * 2 < s.ViewWidth; sx += Cell) {
        const int vx = (sx - s.SrcLeft) * 4;  // the first view pixel of the cell right of the edge
        bool between = false;
        for (int d = -4; d < 4; ++d) {
            const uint32_t g = At(vx + d, rowY);
            between = between || (g != 0 && g != 0xFFFFFF);
        }
        EXPECT_TRUE(between) << "no level between black and white at the edge at " << sx;
        ++edges;
        // The cells' middles keep their colour.
        EXPECT_EQ(At(vx + Cell * 2, rowY), ScreenAt(sx + Cell / 2, cellTop + Cell / 2)) << sx;
    }
    EXPECT_GE(edges, 10);
}

// Brightness, contrast and the inverted lightness over the colour patches: the middle of each
// patch as their definition gives it, within 2 levels; with the negative too.
TEST_F(PictureOptions, AdjustmentsOverColourPatches) {
    struct Case { int32_t brightness, contrast; bool invert, negative; };
    const Case cases[] = {{150, 100, false, false}, {50, 100, false, false}, {100, 200, false, false},
                          {100, 50, false, false},  {100, 100, true, false}, {125, 75, true, true}};
    const int32_t x = PatX + GridW + 200, y = PatY + 120;
    for (const Case& c : cases) {
        ChooseColors(0, 0, c.negative);
        LensWindow->SetViewMode(vmOutside);
        LensWindow->SetZoomPercent(200);
        LensWindow->SetViewMode(vmOutside);
        ChooseColors(0, 0, c.negative);
        const TMenuItem* b = LensWindow->Item(MenuEntry::Brightness);
        for (int i = 0; i < b->Count(); ++i)
            if (i == (c.brightness - 50) / 25) b->Items(i)->Click();
        static const int32_t contrasts[] = {50, 75, 100, 150, 200};
        for (int i = 0; i < 5; ++i)
            if (contrasts[i] == c.contrast) LensWindow->Item(MenuEntry::Contrast)->Items(i)->Click();
        if (Probe().Lens().InvertLightness != c.invert) LensWindow->Item(MenuEntry::InvertLightness)->Click();
        Picture(x, y);
        const LensState& s = Probe().Lens();
        const ColorMatrix m = PictureColorMatrix(0, c.negative, 0, c.brightness, c.contrast, c.invert);
        int patches = 0;
        for (int py = 0; py < PatH; py += Patch)
            for (int px = GridW; px < PatW; px += Patch) {
                const int cx = PatX + px + Patch / 2, cy = PatY + py + Patch / 2;
                const int vx = (cx - s.SrcLeft) * 2, vy = (cy - s.SrcTop) * 2;
                if (vx < 0 || vy < 0 || vx >= s.ViewWidth || vy >= s.ViewHeight) continue;
                const uint32_t p = ScreenAt(cx, cy);
                const float in[4] = {Ch(p, 16) / 255.0f, Ch(p, 8) / 255.0f, Ch(p, 0) / 255.0f, 1};
                float out[4];
                ApplyColorMatrix(m, in, out);
                auto level = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                const uint32_t want = level(out[0]) << 16 | level(out[1]) << 8 | level(out[2]);
                EXPECT_TRUE(Near(At(vx, vy), want, 2)) << "b" << c.brightness << " c" << c.contrast << " inv" << c.invert
                                                       << " neg" << c.negative << ": patch " << std::hex << p << " shows "
                                                       << At(vx, vy) << ", expected " << want;
                ++patches;
            }
        EXPECT_GE(patches, 8);
    }
}

// Inverted, brightness acts on the picture as the user sees it: +25 % lifts what the inversion
// made dark. The white, black and mid-grey patches show 63.75, 255 and 190.75 (brightness before
// the inversion showed 0, 191 and 63).
TEST_F(PictureOptions, BrightnessActsOnTheInvertedPicture) {
    LensWindow->Item(MenuEntry::Brightness)->Items(3)->Click();  // +25 %
    LensWindow->Item(MenuEntry::InvertLightness)->Click();
    ASSERT_EQ(Probe().Lens().Brightness, 125);
    ASSERT_TRUE(Probe().Lens().InvertLightness);
    Show(200, PatX + GridW + 200, PatY + 120);
    const LensState& s = Probe().Lens();
    // Each row of patches repeats the same ten colours: white, black and grey are its 4th to 6th.
    const struct { int column; int level; } patches[] = {{3, 64}, {4, 255}, {5, 191}};
    for (const auto& p : patches) {
        const int cx = PatX + GridW + p.column * Patch + Patch / 2, cy = PatY + 2 * Patch + Patch / 2;
        const int vx = (cx - s.SrcLeft) * 2, vy = (cy - s.SrcTop) * 2;
        ASSERT_TRUE(vx >= 0 && vy >= 0 && vx < s.ViewWidth && vy < s.ViewHeight) << p.column;
        const uint32_t level = static_cast<uint32_t>(p.level);
        EXPECT_TRUE(Near(At(vx, vy), level << 16 | level << 8 | level, 2))
            << "patch " << std::hex << ScreenAt(cx, cy) << " shows " << At(vx, vy) << std::dec << ", expected " << p.level;
    }
}

// Without the smoothing calls (an older system's magnification library) the magnifier renderer
// offers no smooth switch: the item is greyed and its hotkey does nothing. The GDI renderer
// always smooths with its own scaler.
TEST_F(PictureOptions, SmoothIsGreyedWhereTheRendererCannotSmooth) {
    if (!LensWindow->MagnifierRuns()) {
        EXPECT_TRUE(LensWindow->Item(MenuEntry::Smooth)->Enabled());
        return;
    }
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Smooth)->Enabled()) << "the stand-in has the calls";
    const MagApiEntries saved = MagApi;
    MagApi.MagSetLensUseBitmapSmoothing = nullptr;
    MagApi.MagSetFullscreenUseBitmapSmoothing = nullptr;
    LensWindow->SetViewMode(vmOutside);
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Smooth)->Enabled());
    SendHotkey(HotkeyAction::Smooth);
    EXPECT_FALSE(Probe().Lens().Smooth);
    MagApi = saved;
    LensWindow->SetViewMode(vmOutside);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Smooth)->Enabled());
    SendHotkey(HotkeyAction::Smooth);
    EXPECT_TRUE(Probe().Lens().Smooth);
    BOOL(WINAPI * smoothing)(HWND) = nullptr;
    Resolve(GetModuleHandleW(L"magnification.dll"), "TwLensSmoothing", smoothing);
    ASSERT_NE(smoothing, nullptr);
    EXPECT_TRUE(smoothing(MagnifierControl())) << "the control was told to smooth";
}
