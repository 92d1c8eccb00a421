// What real machines do to the lens: any registry contents, display and composition changes
// in a row, and long runs of ticks. Counts come from TW_STRESS_SCALE (1 by default, 10 for the
// full runs of the README).
#include <gtest/gtest.h>
#include <windows.h>

#include <psapi.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <string>

#include "forms/Application.h"
#include "forms/Registry.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace {
// Puts the lens window through random registry contents, rapid display changes and long tick runs,
// checking that it stays usable and that its GDI objects and private memory do not pile up. Tests
// create the window through Application and run it by calling Tick directly. The two growth tests
// warm up first, take a baseline and then repeat the same steps, so what is allocated once is not
// counted as a leak.
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";
// These 17 names and Version make up the 18 values the first test counts, so a new setting has to
// change both places.
const wchar_t* const Names[] = {L"OT", L"Fx", L"Fy", L"Fw", L"Fh", L"Fb", L"BP", L"BC", L"VM",
                                L"ZL", L"RR", L"CN", L"CE", L"CF", L"CC", L"MH", L"MV"};

// An unset, non-numeric, zero or negative variable gives 1.
int Scale() {
    const char* s = std::getenv("TW_STRESS_SCALE");
    return s && std::atoi(s) > 0 ? std::atoi(s) : 1;
}

SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof pmc;
    // PrivateUsage exists only in the extended structure; the cast fits the function's signature,
    // and the size passed tells it which structure it has.
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc);
    return pmc.PrivateUsage;
}
DWORD GdiObjects() { return ProcessGdiObjects(); }

// The lens lies on the screen and has a picture inside two borders.
void ExpectUsable(const std::string& what) {
    RECT r{};
    GetWindowRect(LensWindow->Handle(), &r);
    const LensState& s = Probe().Lens();
    if (s.ViewMode == vmFullscreen) return;
    EXPECT_GE(s.ViewWidth, 1) << what;
    EXPECT_GE(s.ViewHeight, 1) << what;
    if (s.ViewMode == vmCursor || s.ViewMode == vmFullscreen2) return;  // follows the pointer / invisible
    EXPECT_GE(r.left, 0) << what;
    EXPECT_GE(r.top, 0) << what;
    // A RECT's right and bottom lie one past the last pixel, so a lens flush with the edge of a
    // 1280-pixel screen has right = 1280 and passes.
    EXPECT_LE(r.right, Screen->Width()) << what;
    EXPECT_LE(r.bottom, Screen->Height()) << what;
}

BOOL FakeComposition = TRUE;
HRESULT WINAPI FakeDwm(BOOL* on) {
    *on = FakeComposition;
    return S_OK;
}

class Robustness : public testing::Test {
protected:
    void SetUp() override { DeleteUserKey(Key); }
    void TearDown() override {
        // The first test destroys its own lens and clears the pointer. Here the forms go before
        // the key is deleted, so settings saved up to their end go with it.
        if (LensWindow) {
            Application->DestroyForms();
            LensWindow = nullptr;
        }
        Screen->OverrideSize(0, 0);
        DeleteUserKey(Key);
    }
};
}  // namespace

TEST_F(Robustness, AnyRegistryContentsStartAndLeaveAValidKey) {
    // The seed is fixed and the standard defines this generator's output, so a failing run number
    // brings back the same contents everywhere. Adding or removing a draw changes all later runs.
    std::mt19937 random(20261216);
    const int32_t extremes[] = {INT32_MIN, INT32_MAX, 0, -1, 1, 5, 13, 255, 65536};
    const int runs = 200 * Scale();
    for (int run = 0; run < runs; ++run) {
        SetUserString(Key, L"Version", L"4");
        for (const wchar_t* name : Names) {
            // Kinds 3 to 5 all store a plain DWORD, so about half the values have the right type
            // and size, though often an absurd number.
            const uint32_t kind = random() % 6;
            const uint32_t value = random() % 2 ? random() : static_cast<uint32_t>(extremes[random() % 9]);
            if (kind == 0) continue;  // missing
            if (kind == 1) {
                SetUserString(Key, name, std::to_wstring(value));  // another type
            } else if (kind == 2) {
                // Both halves hold the value: 5 becomes 0x0000000500000005.
                const uint64_t wide = (uint64_t{value} << 32) | value;  // longer than 4 bytes
                SetUserValue(Key, name, REG_DWORD, &wide, 8);
            } else {
                SetUserDword(Key, name, value);
            }
        }
        const std::string what = "run " + std::to_string(run);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        LensWindow->Tick();
        ExpectUsable(what);
        Application->DestroyForms();
        LensWindow = nullptr;
        // A valid key: version 4 and 18 values that a new start reads in full and in range.
        TRegistry reg;
        std::wstring version;
        ASSERT_TRUE(reg.OpenKey(L"\\" + Key, false)) << what;
        EXPECT_TRUE(reg.ReadString(L"Version", version));
        EXPECT_EQ(version, L"4") << what;
        EXPECT_EQ(UserValueCount(Key), 18) << what;
        int32_t v;
        // Success also proves the type and size, since ReadInteger refuses the strings and 8-byte
        // values planted above.
        for (const wchar_t* name : Names) EXPECT_TRUE(reg.ReadInteger(name, v)) << what;
        reg.ReadInteger(L"ZL", v);
        EXPECT_TRUE(v >= 1 && v <= 12) << what;
        reg.ReadInteger(L"Fb", v);
        EXPECT_TRUE(v >= 1 && v <= 16) << what;
        reg.ReadInteger(L"VM", v);
        EXPECT_TRUE(v >= 0 && v <= 5) << what;
        reg.CloseKey();
        if (HasFailure()) return;
        // Without this, a name left out in the next run would still hold the value saved in this
        // one.
        DeleteUserKey(Key);
    }
}

TEST_F(Robustness, DisplayAndCompositionChangesInARowLeaveNoTrace) {
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    const bool api = LensWindow->MagnifierRuns();
    Dwm.DwmIsCompositionEnabled = FakeDwm;
    const TViewModes modes[] = {vmCursor, vmInside, vmOutside, vmOutsidepre, vmFullscreen, vmFullscreen2};
    const int sizes[][2] = {{1280, 720}, {1920, 1080}, {1024, 768}};
    // Mode, size and composition repeat together every six rounds, so a given mode meets the same
    // size each time. Modes that cannot run at the moment are replaced, and this is asked anew
    // each round.
    auto round = [&](int i) {
        TViewModes m = modes[i % 6];
        if (m == vmFullscreen2 && !LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) m = vmInside;
        if (m == vmOutsidepre && LensWindow->MagnifierRuns()) m = vmOutside;
        LensWindow->SetViewMode(m);
        if (i % 3 == 0) LensWindow->Item(MenuEntry::HideShow)->Click();  // hidden for some changes
        Screen->OverrideSize(sizes[i % 3][0], sizes[i % 3][1]);
        // The lParam, which normally carries the new resolution, is 0, so the size has to come
        // from Screen.
        SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, 0);
        // Composition flips each round. The last round's index is odd at every scale (99 at scale
        // 1), so the run ends with the value of api.
        FakeComposition = (i % 2 == 0) ? !api : api;
        SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        // The entry is a toggle, so it is clicked again only if the lens is still hidden.
        if (!LensWindow->Visible()) LensWindow->Item(MenuEntry::HideShow)->Click();
        LensWindow->Tick();
    };
    // Two full cycles of six.
    for (int i = 0; i < 12; ++i) round(i);  // everything that is made once is made by now
    const DWORD objects = GdiObjects();
    const SIZE_T bytes = PrivateBytes();
    const int runs = 100 * Scale();
    for (int i = 0; i < runs; ++i) round(i);
    // The allowance does not grow with the scale: one object leaked per round would already make
    // 100 at scale 1.
    EXPECT_LE(GdiObjects(), objects + 4);
    EXPECT_LE(PrivateBytes(), bytes + 2 * 1024 * 1024);
    // Usable afterwards: back at full size in the outside mode, a tick draws.
    Screen->OverrideSize(0, 0);
    SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, 0);
    LensWindow->EnterViewMode(vmOutside);
    EXPECT_TRUE(LensWindow->Visible());
    EXPECT_TRUE(Probe().Clock().Enabled());
    ExpectUsable("after the changes");
}

TEST_F(Robustness, LongRunsOfTicksInEveryModeStayFlat) {
    Application->CreateForm(LensWindow);
    LensWindow->Show();
    struct Setting { TViewModes mode; int effect, filter; bool negative; };
    const Setting settings[] = {{vmOutside, 0, 0, false}, {vmOutside, 0, 9, true},  {vmInside, 0, 3, false},
                                {vmInside, 6, 12, true},  {vmCursor, 0, 0, false},  {vmOutsidepre, 2, 0, false},
                                {vmFullscreen, 0, 5, true}, {vmFullscreen2, 0, 0, false}};
    // Scale 1 gives 1,250 ticks for each of the eight settings, 10,000 in all.
    const int ticksPerSetting = 12500 * Scale() / 10;  // 100,000 in all at scale 10
    auto apply = [&](const Setting& s) {
        TViewModes m = s.mode;
        if (m == vmFullscreen2 && !LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) m = vmOutside;
        if (m == vmOutsidepre && LensWindow->MagnifierRuns()) m = vmInside;
        ChooseColors(s.effect, s.filter, s.negative);
        LensWindow->SetViewMode(m);
        // Chosen again so that the new mode runs with these colors whatever the switch did to
        // them.
        ChooseColors(s.effect, s.filter, s.negative);
    };
    // Each setting runs briefly before the baseline, so what a mode or filter allocates on first
    // use is already there.
    for (const Setting& s : settings) {
        apply(s);
        for (int i = 0; i < 20; ++i) LensWindow->Tick();
    }
    const DWORD objects = GdiObjects();
    const SIZE_T bytes = PrivateBytes();
    for (const Setting& s : settings) {
        apply(s);
        for (int i = 0; i < ticksPerSetting; ++i) {
            // Every other frame is made in full whatever it shows; the others find a still scene.
            if (i % 2 == 0) Probe().DrawingRenderer().Invalidate();
            LensWindow->Tick();
        }
    }
    EXPECT_LE(GdiObjects(), objects + 4);
    // At scale 1 this allows about 105 bytes a tick, at scale 10 about 10, so longer runs find
    // smaller leaks.
    EXPECT_LE(PrivateBytes(), bytes + 1024 * 1024);
}
