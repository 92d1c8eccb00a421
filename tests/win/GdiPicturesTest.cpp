// The GDI renderer's frames, pixel by pixel: a pattern window of our own on the screen, frames
// rendered straight into the buffers, and every pixel compared with what this test computes
// on its own from the pattern, the zoom, the mirrors and the colour rules.
#include <gtest/gtest.h>
#include <windows.h>

#include <psapi.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ColorMatrix.h"
#include "forms/Application.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
constexpr int PatX = 200, PatY = 100, PatW = 1600, PatH = 300;

// Every pixel of the pattern differs from its neighbours in each channel.
uint32_t PatternAt(int x, int y) {  // 0x00RRGGBB, as the DIB stores it
    const uint32_t r = (x * 3 + y) & 0xFF, g = (y * 5 + x * 2) & 0xFF, b = ((x + y) * 7) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

// The screen as the pattern paints it (only inside the pattern).
uint32_t ScreenAt(int x, int y) { return PatternAt(x - PatX, y - PatY); }

// The pointer shown now, as if it were at (x, y).
PointerReading PointerAt(int32_t x, int32_t y) {
    PointerReading p = LensWindowProbe::ReadPointer();
    p.X = x;
    p.Y = y;
    return p;
}

uint8_t Ch(uint32_t c, int shift) { return static_cast<uint8_t>((c >> shift) & 0xFF); }

// The colour rules, computed here from their definitions.
struct Colour {
    int32_t effect, filter;
    bool negative;
};
// Returns the expected pixel and the tolerance per channel.
uint32_t Expected(uint32_t p, const Colour& c, int& tolerance) {
    tolerance = 0;
    const GdiTint tint = GdiTintFor(c.filter);
    if (c.effect != 0) {
        // Through the matrix; a value a hair from a half may round the other way.
        const ColorMatrix m = ComposeColorMatrix(c.effect, c.negative, c.filter);
        const float in[4] = {Ch(p, 16) / 255.0f, Ch(p, 8) / 255.0f, Ch(p, 0) / 255.0f, 1.0f};
        float out[4];
        ApplyColorMatrix(m, in, out);
        auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255)); };
        tolerance = 1;
        return (byte(out[0]) << 16) | (byte(out[1]) << 8) | byte(out[2]);
    }
    const uint32_t q = c.negative ? (~p & 0xFFFFFF) : p;
    if (tint.FilterAlpha > 0) {
        // Blue keeps (256 - alpha) / 255 of itself, rounded; red and green stay.
        const uint32_t a = static_cast<uint32_t>(256 - tint.FilterAlpha);
        const uint32_t b = (Ch(q, 0) * a + 127) / 255;
        return (q & 0xFFFF00) | b;
    }
    // The tint ANDs every channel with its brush byte (0x00BBGGRR turned into 0x00RRGGBB).
    const uint32_t mask = ((tint.MagColor & 0xFF) << 16) | (tint.MagColor & 0xFF00) | ((tint.MagColor >> 16) & 0xFF);
    return q & mask;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int s : {0, 8, 16})
        if (std::abs(int(Ch(a, s)) - int(Ch(b, s))) > tolerance) return false;
    return true;
}

class GdiPictures : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Pattern = ShowPattern(PatX, PatY, PatW, PatH, PatternAt);
    }
    static void TearDownTestSuite() { DestroyWindow(Pattern); }

    void SetUp() override {
        DeleteUserKey(Key);
        Application->CreateForm(LensWindow);
        ASSERT_FALSE(LensWindow->MagnifierRuns()) << "these tests run with the GDI renderer (win7)";
        DrawPointer(false);
    }
    void TearDown() override {
        Application->DestroyForms();
        LensWindow = nullptr;
        DeleteUserKey(Key);
    }

    // Sets the lens up as a user would through the menu, in the outside mode.
    void Configure(int zoom, bool mirrorV, bool mirrorH, const Colour& c) {
        ChooseColors(c.effect, c.filter, c.negative);
        LensWindow->SetViewMode(vmOutside);
        LensWindow->SetZoomPercent(zoom * 100);
        LensWindow->SetViewMode(vmOutside);  // the span follows the new zoom
        ChooseColors(c.effect, c.filter, c.negative);
        ChooseMirrors(mirrorV, mirrorH);
    }

    // Compares the view of the GDI picture with the pattern seen through the rules.
    // Returns the number of pixels that differ (and reports the first).
    int CompareView(const Colour& c, const std::string& what) {
        const LensState& s = Probe().Lens();
        const TBitmap32& cap = *GdiPicture();
        GdiFlush();
        int wrong = 0;
        for (int cy = 0; cy < s.ViewHeight; ++cy) {
            const int ky = s.MirrorHorizontal ? s.ViewHeight - 1 - cy : cy;
            if (ky >= s.SrcSpanY) continue;  // beyond the enlarged source
            for (int cx = 0; cx < s.ViewWidth; ++cx) {
                const int kx = s.MirrorVertical ? s.ViewWidth - 1 - cx : cx;
                if (kx >= s.SrcSpanX) continue;
                int tol;
                const uint32_t want = Expected(ScreenAt(s.SrcLeft + kx / (s.MagPercent / 100), s.SrcTop + ky / (s.MagPercent / 100)), c, tol);
                const uint32_t got = cap.Pixel(s.BorderWide + cx, s.BorderWide + cy) & 0xFFFFFF;
                if (!Near(got, want, tol) && wrong++ == 0)
                    ADD_FAILURE() << what << ": view pixel (" << cx << ", " << cy << ") is " << std::hex << got
                                  << ", expected " << want;
            }
        }
        return wrong;
    }

    // A frame at zoom 2 in that colour with `pointer` shown and drawn at (800, 250).
    void FrameWithPointer(const Colour& colour, HCURSOR pointer) {
        Configure(2, false, false, colour);
        DrawPointer(true);
        SetCursorPos(800, 250);
        SetCursor(pointer);
        PumpFor(20);
        Probe().TickWith(PointerAt(800, 250));
    }

    // Draws a frame with `pointer` shown at (800, 250) and compares it with the pattern under
    // the same pointer drawn by the test at its own size; `changed` counts the pixels the
    // pointer covers. Returns the number of picture pixels that differ.
    int CompareWithPointer(const Colour& colour, HCURSOR pointer, int& changed) {
        FrameWithPointer(colour, pointer);
        const LensState& s = Probe().Lens();
        TBitmap32 own(s.SrcWidth, s.SrcHeight);
        for (int y = 0; y < s.SrcHeight; ++y)
            for (int x = 0; x < s.SrcWidth; ++x) own.Bits()[y * s.SrcWidth + x] = ScreenAt(s.SrcLeft + x, s.SrcTop + y);
        CURSORINFO ci{};
        ci.cbSize = sizeof ci;
        EXPECT_TRUE(GetCursorInfo(&ci));
        EXPECT_EQ(ci.hCursor, pointer);
        ICONINFO ii{};
        EXPECT_TRUE(GetIconInfo(ci.hCursor, &ii));
        DrawIconEx(own.DC(), 800 - s.SrcLeft - static_cast<int>(ii.xHotspot),
                   250 - s.SrcTop - static_cast<int>(ii.yHotspot), ci.hCursor, 0, 0, 0, nullptr, DI_NORMAL);
        DeleteObject(ii.hbmMask);
        DeleteObject(ii.hbmColor);
        GdiFlush();
        int wrong = 0;
        changed = 0;
        const TBitmap32& cap = *GdiPicture();
        for (int cy = 0; cy < s.ViewHeight && cy < s.SrcSpanY; ++cy)
            for (int cx = 0; cx < s.ViewWidth && cx < s.SrcSpanX; ++cx) {
                const int sx = cx / 2, sy = cy / 2;
                const uint32_t base = own.Pixel(sx, sy) & 0xFFFFFF;
                if (base != ScreenAt(s.SrcLeft + sx, s.SrcTop + sy)) ++changed;
                int tol;
                const uint32_t want = Expected(base, colour, tol);
                if (!Near(cap.Pixel(s.BorderWide + cx, s.BorderWide + cy) & 0xFFFFFF, want, tol)) ++wrong;
            }
        return wrong;
    }

    static HWND Pattern;
};
HWND GdiPictures::Pattern = nullptr;

// A colour pointer of a size (64: twice the standard one) and hot spot, whose colour changes
// with every pixel, so that a squeezed or clipped drawing of it is told apart.
HCURSOR LargePointer(int size = 64, DWORD hotX = 5, DWORD hotY = 7) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof bi.bmiHeader, size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            static_cast<uint32_t*>(bits)[y * size + x] =
                (uint32_t(x * 256 / size) << 16) | (uint32_t(y * 256 / size) << 8) | 0xC0;
    std::vector<BYTE> zeros(static_cast<size_t>(size * size / 8), 0);  // the AND mask: every pixel opaque
    HBITMAP mask = CreateBitmap(size, size, 1, 1, zeros.data());
    ICONINFO ii{FALSE, hotX, hotY, mask, color};
    HCURSOR c = CreateIconIndirect(&ii);
    DeleteObject(mask);
    DeleteObject(color);
    return c;
}
}  // namespace

TEST_F(GdiPictures, EveryColorPathZoomAndMirror) {
    struct Case {
        const char* name;
        int zoom;
        bool mirrorV, mirrorH;
        Colour colour;
    };
    const Case cases[] = {
        {"plain zoom 2", 2, false, false, {0, 0, false}},
        {"plain zoom 1", 1, false, false, {0, 0, false}},
        {"plain zoom 12", 12, false, false, {0, 0, false}},
        {"negative", 2, false, false, {0, 0, true}},
        {"yellow (brush AND source)", 2, false, false, {0, 7, false}},
        {"violet", 2, false, false, {0, 8, false}},
        {"cyan", 2, false, false, {0, 9, false}},
        {"blue", 2, false, false, {0, 10, false}},
        {"green", 2, false, false, {0, 11, false}},
        {"red with negative (brush AND NOT source)", 2, false, false, {0, 12, true}},
        {"yellow with negative", 3, false, false, {0, 7, true}},
        {"low blue 3%", 2, false, false, {0, 1, false}},
        {"low blue 5%", 2, false, false, {0, 2, false}},
        {"low blue 10%", 2, false, false, {0, 3, false}},
        {"low blue 15%", 2, false, false, {0, 4, false}},
        {"low blue 20%", 2, false, false, {0, 5, false}},
        {"low blue 25% with negative", 2, false, false, {0, 6, true}},
        {"G-R-B", 2, false, false, {1, 0, false}},
        {"R-B-G", 2, false, false, {2, 0, false}},
        {"B-G-R", 2, false, false, {3, 0, false}},
        {"G-B-R", 2, false, false, {4, 0, false}},
        {"B-R-G with negative", 2, false, false, {5, 0, true}},
        {"grayscale", 2, false, false, {6, 0, false}},
        {"G-R-B with the red filter", 2, false, false, {1, 12, false}},
        {"grayscale with low blue 10%", 2, false, false, {6, 3, false}},
        {"mirror left-right", 2, true, false, {0, 0, false}},
        {"mirror top-bottom", 2, false, true, {0, 0, false}},
        {"both mirrors (180 degrees)", 3, true, true, {0, 0, false}},
        {"both mirrors with an effect", 2, true, true, {4, 0, true}},
    };
    for (const Case& c : cases) {
        Configure(c.zoom, c.mirrorV, c.mirrorH, c.colour);
        Probe().TickWith(PointerAt(800, 250));  // the source lies inside the pattern at every zoom
        ASSERT_GE(Probe().Lens().SrcLeft, PatX) << c.name;
        ASSERT_LE(Probe().Lens().SrcTop + Probe().Lens().SrcHeight, PatY + PatH) << c.name;
        EXPECT_EQ(CompareView(c.colour, c.name), 0) << c.name;
    }
}

// A setting that changes the picture shows at the next tick even over a still scene: the
// user who picks a new solid colour for the ring sees it, not the old one.
TEST_F(GdiPictures, ANewRingColorOverAStillSceneShowsAtTheNextTick) {
    Configure(2, false, false, Colour{0, 0, false});
    Probe().Clock().SetEnabled(false);  // the test ticks by hand
    SetCursorPos(800, 250);
    PumpFor(20);
    LensWindow->Item(MenuEntry::SolidBorder)->Click();
    Probe().DrawingRenderer().Invalidate();
    LensWindow->Tick();
    uint64_t still = GdiPresented();
    LensWindow->Tick();
    ASSERT_EQ(GdiPresented(), still) << "the scene is still";
    ASSERT_EQ(Probe().Lens().BorderColor, 0x0000FFu);  // red, as at the start
    for (const uint32_t colour : {0x00FF00u, 0xFF0000u, 0x123456u}) {
        ConfirmBorderColor(colour);
        LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), still + 1) << std::hex << colour;
        GdiFlush();
        EXPECT_EQ(GdiPicture()->Pixel(0, 0) & 0xFFFFFF, ((colour & 0xFF) << 16) | (colour & 0xFF00) | (colour >> 16))
            << std::hex << colour;
        LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), still + 1) << "still again";
        ++still;
    }
}

// At rest the lens makes and presents nothing after its first frame; a change on the screen
// under the still pointer (a window opening or closing) is in the picture at the next tick.
TEST_F(GdiPictures, AStillScenePresentsOnceAndAChangeUnderAStillPointerShowsAtTheNextTick) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"TwTestCover";
    wc.hbrBackground = CreateSolidBrush(RGB(0, 200, 0));
    RegisterClassW(&wc);
    for (const Colour colour : {Colour{0, 0, false}, Colour{0, 3, true}, Colour{6, 0, false}}) {
        Configure(2, false, false, colour);
        Probe().Clock().SetEnabled(false);  // the test ticks by hand
        const LensState& s = Probe().Lens();
        SetCursorPos(800, 250);
        PumpFor(20);
        Probe().DrawingRenderer().Invalidate();  // whatever was shown before, the next tick presents
        const uint64_t first = GdiPresented();
        for (int i = 0; i < 5; ++i) LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), first + 1) << "a still scene is presented once";
        EXPECT_EQ(CompareView(colour, "still"), 0);

        // A window opens under the still pointer.
        HWND cover = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"TwTestCover", L"", WS_POPUP | WS_VISIBLE, 760,
                                     230, 30, 30, nullptr, nullptr, nullptr, nullptr);
        UpdateWindow(cover);
        PumpFor(50);
        LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), first + 2) << "the change is presented at the next tick";
        int tol;
        const uint32_t covered = Expected(0x0000C800, colour, tol);
        const int vx = s.BorderWide + (770 - s.SrcLeft) * (s.MagPercent / 100), vy = s.BorderWide + (240 - s.SrcTop) * (s.MagPercent / 100);
        GdiFlush();
        EXPECT_TRUE(Near(GdiPicture()->Pixel(vx, vy) & 0xFFFFFF, covered, tol))
            << "the new window is in the picture: " << std::hex << GdiPicture()->Pixel(vx, vy);
        LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), first + 2);

        // It closes again: the pattern is back in the picture, pixel for pixel.
        DestroyWindow(cover);
        PumpFor(50);
        LensWindow->Tick();
        EXPECT_EQ(GdiPresented(), first + 3);
        EXPECT_EQ(CompareView(colour, "after the window closed"), 0);
    }
    UnregisterClassW(L"TwTestCover", nullptr);
    DeleteObject(wc.hbrBackground);
}

TEST_F(GdiPictures, TheCursorIsDrawnWithItsHotSpotOnThePixelUnderThePointer) {
    for (const Colour colour : {Colour{0, 0, false}, Colour{0, 0, true}, Colour{0, 3, false}, Colour{6, 0, false}}) {
        int changed = 0;
        const int wrong = CompareWithPointer(colour, LoadCursorW(nullptr, IDC_ARROW), changed);
        EXPECT_GT(changed, 20) << "the cursor covers some pixels";
        EXPECT_EQ(wrong, 0) << "effect " << colour.effect << " filter " << colour.filter << " negative " << colour.negative;
    }
    // A hidden cursor leaves the picture as the screen is.
    Configure(2, false, false, {0, 0, false});
    DrawPointer(true);
    while (ShowCursor(FALSE) >= 0) {
    }
    Probe().TickWith(PointerAt(800, 250));
    while (ShowCursor(TRUE) < 0) {
    }
    EXPECT_EQ(CompareView({0, 0, false}, "hidden cursor"), 0);
}

// A text pointer inverts what lies below it: on mid-grey or a dark page an inversion vanishes.
// Drawn white with a black outline instead, it shows on any ground (as over the magnifier's
// control): a 32 x 32 monochrome pointer whose bar (two pixels wide, rows 4 to 27) inverts.
TEST_F(GdiPictures, AnInvertingPointerShowsWhiteWithABlackOutlineOnAnyGround) {
    std::vector<BYTE> andBits(32 * 4, 0xFF), xorBits(32 * 4, 0x00);
    for (int y = 4; y < 28; ++y) xorBits[static_cast<size_t>(y) * 4 + 1] = 0x01, xorBits[static_cast<size_t>(y) * 4 + 2] = 0x80;
    // Columns 15 and 16: bit 0 of byte 1 and bit 7 of byte 2.
    const HCURSOR beam = CreateCursor(nullptr, 16, 16, 32, 32, andBits.data(), xorBits.data());
    ASSERT_NE(beam, nullptr);
    FrameWithPointer({0, 0, false}, beam);
    const LensState& s = Probe().Lens();
    const auto view = [&s](int sx, int sy) {  // a desktop pixel's colour in the picture
        return GdiPicture()->Pixel(s.BorderWide + (sx - s.SrcLeft) * 2, s.BorderWide + (sy - s.SrcTop) * 2) & 0xFFFFFF;
    };
    GdiFlush();
    // The pointer's (15, y) lies on the desktop at (800 - 16 + 15, 250 - 16 + y).
    int white = 0, black = 0;
    for (int y = 4; y < 28; ++y) {
        const int sy = 250 - 16 + y;
        white += (view(799, sy) == 0xFFFFFFu) + (view(800, sy) == 0xFFFFFFu);
        black += (view(798, sy) == 0u) + (view(801, sy) == 0u);
    }
    EXPECT_EQ(white, 48) << "the bar white";
    EXPECT_EQ(black, 48) << "outlined in black";
    EXPECT_EQ(view(796, 250), ScreenAt(796, 250) & 0xFFFFFFu) << "the ground beside it as it is";
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    DestroyCursor(beam);
}

TEST_F(GdiPictures, ALargePointerKeepsItsOwnSizeInThePicture) {
    // Large pointers are an accessibility setting: neither squeezed to the icon size nor cut
    // to the standard pointer's patch.
    const HCURSOR large = LargePointer();
    ASSERT_NE(large, nullptr);
    for (const Colour colour : {Colour{0, 0, false}, Colour{0, 7, true}, Colour{0, 3, false}, Colour{6, 0, false}}) {
        int changed = 0;
        const int wrong = CompareWithPointer(colour, large, changed);
        EXPECT_GE(changed, 64 * 64 / 2) << "the whole pointer is in the picture";
        EXPECT_EQ(wrong, 0) << "effect " << colour.effect << " filter " << colour.filter << " negative " << colour.negative;
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    DestroyCursor(large);

    // Windows 10 and 11 draw pointers up to 256 pixels and more by themselves: one of 320 with
    // its tip near its bottom-right corner reaches from above-left of the picture to the tip,
    // and is whole there, not cut to a patch of the standard pointer's size.
    const HCURSOR huge = LargePointer(320, 300, 300);
    ASSERT_NE(huge, nullptr);
    for (const Colour colour : {Colour{0, 0, false}, Colour{0, 7, true}}) {
        int changed = 0;
        const int wrong = CompareWithPointer(colour, huge, changed);
        EXPECT_GE(changed, 100 * 100) << "the pointer fills the picture's top-left";
        EXPECT_EQ(wrong, 0) << "filter " << colour.filter << " negative " << colour.negative;
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    DestroyCursor(huge);
}

TEST_F(GdiPictures, TheAbsoluteOutsideModeBlacksOutTheLensPicture) {
    Configure(2, false, false, {0, 0, false});
    const LensState& s = Probe().Lens();
    // The lens (hidden here) stands over the pattern, right of the pointer.
    Probe().SetLensRect({850, 150, s.FormWidth, s.FormHeight});
    LensWindow->SetViewMode(vmOutsidepre);
    LensWindow->Hide();
    Probe().TickWith(PointerAt(800, 250));
    EXPECT_EQ(s.FormLeft, 850);  // the lens does not move
    const TBitmap32& cap = *GdiPicture();
    GdiFlush();
    int wrong = 0, black = 0;
    for (int cy = 0; cy < s.ViewHeight; ++cy)
        for (int cx = 0; cx < s.ViewWidth; ++cx) {
            const int sx = s.SrcLeft + cx / 2, sy = s.SrcTop + cy / 2;
            const bool inLensPicture = sx >= s.FormLeft + s.BorderWide && sx < s.FormLeft + s.FormWidth - s.BorderWide &&
                                       sy >= s.FormTop + s.BorderWide && sy < s.FormTop + s.FormHeight - s.BorderWide;
            const uint32_t want = inLensPicture ? 0 : ScreenAt(sx, sy);
            if ((cap.Pixel(s.BorderWide + cx, s.BorderWide + cy) & 0xFFFFFF) != want) ++wrong;
            black += inLensPicture;
        }
    EXPECT_GT(black, 1000);
    EXPECT_EQ(wrong, 0);
}

TEST_F(GdiPictures, FullScreenKeepsTheSourceOnTheDisplayAtBothEdges) {
    Configure(2, false, false, {0, 0, false});
    LensWindow->SetViewMode(vmFullscreen);
    LensWindow->Hide();
    for (auto [x, left] : {std::pair{0, 0}, std::pair{1919, 960}}) {
        SetCursorPos(x, 0);
        LensWindow->Tick();
        const TBitmap32& cap = *GdiPicture();
        GdiFlush();
        int wrong = 0, checked = 0;
        for (int Y = 2 * PatY; Y < 2 * (PatY + PatH) && Y < 1080; Y += 3)
            for (int X = 0; X < 1920; X += 3) {
                const int sx = left + X / 2, sy = Y / 2;
                if (sx < PatX || sx >= PatX + PatW) continue;
                ++checked;
                if ((cap.Pixel(X, Y) & 0xFFFFFF) != ScreenAt(sx, sy)) ++wrong;
            }
        EXPECT_GT(checked, 10000) << x;
        EXPECT_EQ(wrong, 0) << "pointer at x = " << x;
    }
}

namespace {
SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc);
    return pmc.PrivateUsage;
}
int FramesPerPath() {
    const char* n = std::getenv("TW_LEAK_FRAMES");
    return n ? std::atoi(n) : 10000;
}
}  // namespace

TEST_F(GdiPictures, NoPathLeaksOrGrows) {
    struct Path {
        const char* name;
        TViewModes mode;
        Colour colour;
    };
    const Path paths[] = {{"raster", vmOutside, {0, 0, false}},        {"raster tint negative", vmOutside, {0, 12, true}},
                          {"low blue", vmOutside, {0, 4, true}},       {"colour matrix", vmOutside, {6, 3, true}},
                          {"absolute outside", vmOutsidepre, {2, 0, false}}, {"full screen", vmFullscreen, {0, 5, true}}};
    DrawPointer(true);
    for (const Path& p : paths) {
        Configure(3, p.mode != vmFullscreen, false, p.colour);
        LensWindow->SetViewMode(p.mode);
        LensWindow->Hide();
        if (p.mode == vmFullscreen) LensWindow->SetBounds(0, 0, 482, 272);  // the same work, a smaller window
        // Every other frame is made in full whatever it shows; the others find a still scene.
        int made = 0;
        auto frame = [&] {
            if (made++ % 2 == 0) Probe().DrawingRenderer().Invalidate();
            LensWindow->Tick();
        };
        for (int i = 0; i < 100; ++i) frame();
        const DWORD objects = ProcessGdiObjects();
        const SIZE_T bytes = PrivateBytes();
        for (int i = 0; i < FramesPerPath(); ++i) frame();
        EXPECT_EQ(ProcessGdiObjects(), objects) << p.name;
        EXPECT_LE(PrivateBytes(), bytes + 64 * 1024) << p.name;
    }
}

namespace {
// The system has no memory for display-sized bitmaps (several 4K monitors, one 8K one).
bool RefuseLarge = true;
HBITMAP WINAPI NoLargeSections(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset) {
    if (RefuseLarge && info->bmiHeader.biWidth >= 1000) {
        if (bits) *bits = nullptr;
        return nullptr;
    }
    return CreateDIBSection(dc, info, usage, bits, section, offset);
}
}  // namespace

// Buffers the system cannot give: the lens lives on, framed round an empty picture, through
// ticks, mode changes and display changes, and takes them at the next display change that can.
TEST_F(GdiPictures, BuffersTheSystemCannotGiveLeaveALiveLens) {
    const SystemEntries saved = System();
    System().CreateDIBSection = NoLargeSections;
    RefuseLarge = true;
    SetCursorPos(700, 500);
    LensWindow->Show();
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));  // new buffers asked for
    EXPECT_FALSE(GdiRunning());
    for (TViewModes mode : {vmOutside, vmCursor, vmInside, vmOutsidepre, vmFullscreen, vmOutside}) {
        LensWindow->EnterViewMode(mode);
        EXPECT_FALSE(GdiRunning()) << mode;
        EXPECT_EQ(GdiPicture(), nullptr) << mode;
        for (int i = 0; i < 5; ++i) LensWindow->Tick();
        PumpFor(30);
        EXPECT_TRUE(LensWindow->Visible()) << mode;
    }
    // The frame round the empty picture, on the window itself.
    const RECT r = [] { RECT w{}; GetWindowRect(LensWindow->Handle(), &w); return w; }();
    LensWindow->SetBorderWide(4);
    LensWindow->Item(MenuEntry::SolidBorder)->Click();
    ConfirmBorderColor(RGB(0, 255, 0));
    PumpFor(50);
    HDC window = GetDC(LensWindow->Handle());
    EXPECT_EQ(GetPixel(window, 1, (r.bottom - r.top) / 2), RGB(0, 255, 0));
    ReleaseDC(LensWindow->Handle(), window);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_FALSE(GdiRunning());
    EXPECT_TRUE(LensWindow->Visible());
    // Memory again: the next display change brings the picture back.
    RefuseLarge = false;
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    ASSERT_TRUE(GdiRunning());
    EXPECT_NE(GdiPicture(), nullptr);
    LensWindow->Tick();
    System() = saved;
}

namespace {
// The secure desktop is up: the screen cannot be read.
bool CaptureFails = false;
BOOL WINAPI CaptureThatMayFail(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, DWORD rop) {
    return CaptureFails ? FALSE : BitBlt(d, x, y, w, h, s, sx, sy, rop);
}
}  // namespace

// While the screen cannot be read the lens keeps its last picture (never one coloured twice,
// never garbage), and the first tick after shows the screen again.
TEST_F(GdiPictures, WhileTheScreenCannotBeReadTheLastPictureStays) {
    const SystemEntries saved = System();
    System().CaptureScreen = CaptureThatMayFail;
    CaptureFails = false;
    const Colour negative{0, 0, true};
    Configure(2, false, false, negative);
    Probe().Clock().SetEnabled(false);  // the test ticks by hand
    SetCursorPos(800, 250);
    PumpFor(20);
    Probe().DrawingRenderer().Invalidate();
    LensWindow->Tick();
    ASSERT_EQ(CompareView(negative, "before"), 0);
    const uint64_t presented = GdiPresented();
    CaptureFails = true;
    for (int i = 0; i < 3; ++i) LensWindow->Tick();
    EXPECT_EQ(GdiPresented(), presented) << "nothing new while the screen is away";
    EXPECT_EQ(CompareView(negative, "while the capture fails"), 0);
    CaptureFails = false;
    LensWindow->Tick();
    EXPECT_EQ(GdiPresented(), presented + 1) << "back at the next tick";
    EXPECT_EQ(CompareView(negative, "after"), 0);
    System() = saved;
}
