// The magnifier-control renderer against what the magnification API's documentation promises
// and no more: a control that paints on WM_PAINT only, a MagUninitialize that leaves the
// full-screen magnifier as it is, mirrored transforms that may be refused, a control that may
// keep the mouse, a loader without the system-folder flag, and no control at all.
#include <algorithm>

#include "tests/win/ViewModesFixture.h"
#include "tests/win/LensProbe.h"

namespace {
using FullscreenGetter = BOOL(WINAPI*)(float*, int*, int*);
using TransformGetter = BOOL(WINAPI*)(HWND, MagTransformMatrix*);

template <class F>
F StandinEntry(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"magnification.dll"), name)));
}

// What the system's full-screen magnifier shows now, read from the stand-in itself.
struct FullscreenState {
    float Factor = 0;
    int X = -1, Y = -1;
};
FullscreenState SystemFullscreen() {
    FullscreenState s;
    // The stand-in's own reading: the system's getter is refused once the API has ended.
    auto get = StandinEntry<FullscreenGetter>("TwFullscreenTransform");
    if (get) get(&s.Factor, &s.X, &s.Y);
    return s;
}

// The index of the last call of that name, or -1.
int LastIndex(const std::string& name) {
    for (int i = static_cast<int>(Calls.size()) - 1; i >= 0; --i)
        if (Calls[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

struct EnvSwitch {
    const wchar_t* Name;
    explicit EnvSwitch(const wchar_t* name, bool on) : Name(name) { SetEnvironmentVariableW(name, on ? L"1" : nullptr); }
    ~EnvSwitch() { SetEnvironmentVariableW(Name, nullptr); }
};
}  // namespace

TEST_F(MagnifierViewModes, EveryNewSourceAsksTheControlToRepaint) {
    ASSERT_TRUE(Api());
    for (TViewModes mode : {vmOutside, vmCursor, vmInside, vmFullscreen}) {
        LensWindow->SetViewMode(mode);
        ASSERT_NE(MagnifierControl(), nullptr);
        // Everything painted and no tick to come: nothing waits for WM_PAINT any more.
        Probe().Clock().SetEnabled(false);
        PumpFor(30);
        UpdateWindow(MagnifierControl());
        ASSERT_FALSE(GetUpdateRect(MagnifierControl(), nullptr, FALSE));
        LensWindow->Tick();
        EXPECT_TRUE(GetUpdateRect(MagnifierControl(), nullptr, FALSE)) << "mode " << mode;
    }
}

TEST_F(MagnifierViewModes, EveryWayOutOfTheSystemFullScreenLeavesTheScreenNormal) {
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) GTEST_SKIP() << "no full-screen entry points";
    struct Way {
        const char* name;
        void (*leave)();
    };
    static BOOL compositionOff = FALSE;
    const Way ways[] = {
        {"hide from the menu", [] { LensWindow->Item(MenuEntry::HideShow)->Click(); }},
        {"another view mode", [] { LensWindow->Item(MenuEntry::OutsideMode)->Click(); }},
        {"exit", [] {
             LensWindow->Item(MenuEntry::Exit)->Click();
             Application->DestroyForms();
             LensWindow = nullptr;
         }},
        {"end of the session", [] {
             EXPECT_EQ(SendMessageW(Application->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
             SendMessageW(Application->Handle(), WM_ENDSESSION, TRUE, 0);
             Application->DestroyForms();
             LensWindow = nullptr;
         }},
        {"composition switched off", [] {
             Dwm.DwmIsCompositionEnabled = [](BOOL* on) -> HRESULT { *on = compositionOff; return S_OK; };
             SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
             // The GDI renderer has no system magnifier to follow the pointer with.
             EXPECT_EQ(Probe().Lens().ViewMode, vmOutside);
             EXPECT_FALSE(LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible());
         }},
    };
    for (const Way& way : ways) {
        if (!LensWindow) {
            Application->CreateForm(LensWindow);
            LensWindow->Show();
            MagApi.MagSetFullscreenTransform = RecFullTransform;
            MagApi.MagSetFullscreenColorEffect = RecFullEffect;
            MagApi.MagUninitialize = RecUninitialize;
            MagApi.MagInitialize = RecInitialize;
        }
        LensWindow->SetZoomPercent(300);
        LensWindow->Item(MenuEntry::Negative)->Click();  // a negative screen, too
        LensWindow->Item(MenuEntry::SystemFullscreenMode)->Click();
        ASSERT_EQ(SystemFullscreen().Factor, 3.0f) << way.name;
        Calls.clear();
        way.leave();
        const FullscreenState now = SystemFullscreen();
        EXPECT_EQ(now.Factor, 1.0f) << way.name;
        EXPECT_EQ(now.X, 0) << way.name;
        EXPECT_EQ(now.Y, 0) << way.name;
        // Reset while the API still runs: after MagUninitialize nothing promises it is taken.
        const int reset = LastIndex("MagSetFullscreenTransform"), effect = LastIndex("MagSetFullscreenColorEffect");
        const int released = LastIndex("MagUninitialize");
        ASSERT_GE(reset, 0) << way.name;
        ASSERT_GE(effect, 0) << way.name;
        EXPECT_EQ(Calls[static_cast<size_t>(reset)].Values[0], 1.0f) << way.name;
        if (released >= 0) {
            EXPECT_LT(reset, released) << way.name;
            EXPECT_LT(effect, released) << way.name;
        }
        if (LensWindow && LensWindow->Item(MenuEntry::Negative)->Checked()) LensWindow->Item(MenuEntry::Negative)->Click();
        if (LensWindow && !LensWindow->Visible()) LensWindow->Item(MenuEntry::HideShow)->Click();
    }
}

TEST_F(MagnifierViewModes, AMirrorTheSystemRefusesIsTurnedOffAndUnmarked) {
    auto transformOfControl = StandinEntry<TransformGetter>("MagGetWindowTransform");
    ASSERT_NE(transformOfControl, nullptr);
    for (bool refused : {false, true}) {
        EnvSwitch noMirror(L"TW_STANDIN_NO_MIRROR", refused);
        LensWindow->Item(MenuEntry::OutsideMode)->Click();
        for (TMenuItem* mirror : {LensWindow->Item(MenuEntry::VerticalMirror), LensWindow->Item(MenuEntry::HorizontalMirror)}) {
            mirror->Click();
            MagTransformMatrix shown{};
            ASSERT_TRUE(transformOfControl(MagnifierControl(), &shown));
            const bool vertical = mirror == LensWindow->Item(MenuEntry::VerticalMirror);
            const float factor = vertical ? shown.v[0][0] : shown.v[1][1];
            const bool state = vertical ? Probe().Lens().MirrorVertical : Probe().Lens().MirrorHorizontal;
            EXPECT_EQ(mirror->Checked(), !refused) << "refused " << refused << ", vertical " << vertical;
            EXPECT_EQ(state, !refused);
            EXPECT_EQ(factor, refused ? 2.0f : -2.0f) << "the control shows what the mark says";
            if (mirror->Checked()) mirror->Click();
        }
    }
}

TEST_F(MagnifierViewModes, TheMouseOverThePictureBelongsToTheLens) {
    LensWindow->Item(MenuEntry::OutsideMode)->Click();
    RECT r = Rect(LensWindow->Handle());
    const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The control answers hit tests as transparent, so the lens gets the mouse.
    EXPECT_EQ(SendMessageW(MagnifierControl(), WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTTRANSPARENT);
    // A resize goes on while the pointer is over the picture, whichever window the point names;
    // its release went to another window, which took the mouse.
    SendMessageW(LensWindow->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(r.right - r.left - 1, r.bottom - r.top - 1));
    ReleaseCapture();
    ASSERT_TRUE(Probe().Lens().Resizing);
    SetCursorPos(middle.x, middle.y);
    LensWindow->Tick();
    EXPECT_TRUE(Probe().Lens().Resizing);
    SetCursorPos(r.left - 50, r.bottom + 50);
    LensWindow->Tick();
    EXPECT_FALSE(Probe().Lens().Resizing);
}

namespace {
std::vector<std::wstring> Loaded;
HMODULE WINAPI LoaderWithoutTheFlag(LPCWSTR name, HANDLE file, DWORD flags) {
    Loaded.push_back(name);
    if (flags & LOAD_LIBRARY_SEARCH_SYSTEM32) {
        SetLastError(ERROR_INVALID_PARAMETER);  // what Vista and 7 without the loader update say
        return nullptr;
    }
    return LoadLibraryExW(name, file, flags);
}
}  // namespace

TEST(SystemLibraries, WithoutTheSearchFlagTheyComeByFullPathFromTheSystemFolder) {
    const auto original = LoadLibraryExEntry;
    LoadLibraryExEntry = LoaderWithoutTheFlag;
    Loaded.clear();
    const HMODULE dwm = LoadSystemLibrary(L"dwmapi.dll");
    LoadLibraryExEntry = original;
    ASSERT_NE(dwm, nullptr);
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_EQ(Loaded.size(), 2u);
    EXPECT_EQ(Loaded[1], std::wstring(folder, n) + L"\\dwmapi.dll");
    wchar_t file[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(dwm, file, MAX_PATH), 0u);
    EXPECT_EQ(_wcsnicmp(file, folder, n), 0) << "loaded from the system folder";
}

// No magnifier control can be made: the GDI renderer takes over for real.
class NoControl : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableW(L"TW_STANDIN_NO_CONTROL", L"1");
        DeleteUserKey(Key);
        SetCursorPos(800, 450);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        Saved = MagApi;
        SavedDwm = Dwm;
    }
    void TearDown() override {
        if (LensWindow) Application->DestroyForms();
        LensWindow = nullptr;
        MagApi = Saved;
        Dwm = SavedDwm;
        SetEnvironmentVariableW(L"TW_STANDIN_NO_CONTROL", nullptr);
        DeleteUserKey(Key);
    }
    MagApiEntries Saved;
    DwmEntries SavedDwm;
};

TEST_F(NoControl, TheGdiRendererPresentsThePictureAndCompositionChangesStillWork) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(LensWindow->CompositionEnabled()) << round;
        EXPECT_FALSE(LensWindow->MagnifierRuns()) << round;
        EXPECT_EQ(MagnifierControl(), nullptr);
        ASSERT_NE(GdiPicture(), nullptr);
        EXPECT_EQ(Probe().Lens().ViewMode, vmOutsidepre);
        EXPECT_TRUE(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Visible());
        // A layered window that took SetLayeredWindowAttributes refuses UpdateLayeredWindow:
        // the lens must be a window the picture can be handed to.
        BYTE alpha = 0;
        DWORD flags = 0;
        COLORREF key = 0;
        EXPECT_FALSE(GetLayeredWindowAttributes(LensWindow->Handle(), &key, &alpha, &flags));
        POINT pos{Probe().Lens().FormLeft, Probe().Lens().FormTop}, src{0, 0};
        SIZE size{Probe().Lens().FormWidth, Probe().Lens().FormHeight};
        EXPECT_TRUE(UpdateLayeredWindow(LensWindow->Handle(), nullptr, &pos, &size, GdiPicture()->DC(), &src,
                                        0, nullptr, ULW_OPAQUE));
        // The frame is in the picture, not on the window.
        LensWindow->Tick();
        GdiFlush();
        EXPECT_EQ(GdiPicture()->Pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "the dashed frame's first dash";
        // Composition reported again: the API is still bound and is tried again.
        SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        EXPECT_TRUE(LensWindow->Visible());
        EXPECT_TRUE(MagApi.WindowedBound());
    }
    // Once a control can be made, the magnifier takes over again.
    SetEnvironmentVariableW(L"TW_STANDIN_NO_CONTROL", nullptr);
    SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
    EXPECT_TRUE(LensWindow->MagnifierRuns());
    EXPECT_NE(MagnifierControl(), nullptr);
    EXPECT_EQ(Probe().Lens().ViewMode, vmOutside);
}

TEST_F(MagnifierViewModes, NoRegionIsMadeWhereNoControlWouldTakeIt) {
    // Without the cursor option the full-screen control is kept; hidden, there is none. Then
    // another mode from the tray's menu: no region for a control that does not exist.
    LensWindow->Item(MenuEntry::Pointer)->Click();
    ASSERT_FALSE(Probe().Lens().CaptureCursor);
    auto cycle = [] {
        LensWindow->Item(MenuEntry::FullscreenMode)->Click();
        LensWindow->Item(MenuEntry::HideShow)->Click();
        ASSERT_EQ(MagnifierControl(), nullptr);
        LensWindow->Item(MenuEntry::OutsideMode)->Click();
        ASSERT_NE(MagnifierControl(), nullptr);
    };
    cycle();
    const DWORD objects = ProcessGdiObjects();
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(ProcessGdiObjects(), objects);
}

// The documentation says nothing of nesting MagInitialize: the program keeps its calls
// balanced, and the stand-in counts them.
TEST_F(MagnifierViewModes, InitialisationsStayBalancedThroughDisplayAndCompositionChangesAndExit) {
    using Count = LONG(WINAPI*)();
    const auto open = StandinEntry<Count>("TwInitializeCount");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open(), 1);
    static BOOL composition = TRUE;
    Dwm.DwmIsCompositionEnabled = [](BOOL* on) -> HRESULT { *on = composition; return S_OK; };
    const bool systemFullscreen = LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled();
    for (TViewModes mode : {vmOutside, vmFullscreen, vmFullscreen2, vmCursor}) {
        if (mode == vmFullscreen2 && !systemFullscreen) continue;
        LensWindow->EnterViewMode(mode);
        SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
        EXPECT_EQ(open(), 1) << "display change, mode " << mode;
        LensWindow->Item(MenuEntry::HideShow)->Click();
        SendMessageW(LensWindow->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
        LensWindow->Item(MenuEntry::HideShow)->Click();
        EXPECT_EQ(open(), 1) << "display change while hidden, mode " << mode;
        composition = FALSE;
        SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        EXPECT_EQ(open(), 0) << "composition off, mode " << mode;
        composition = TRUE;
        SendMessageW(LensWindow->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        EXPECT_EQ(open(), 1) << "composition on, mode " << mode;
    }
    LensWindow->Item(MenuEntry::Exit)->Click();
    Application->DestroyForms();
    LensWindow = nullptr;
    EXPECT_EQ(open(), 0) << "after exit";
}

// A session end that did not end the process: shown again, the system full screen runs, and
// the later exit still leaves the screen normal and the API released.
TEST_F(MagnifierViewModes, AfterASessionEndThatDidNotEndTheProcessTheExitStillReleases) {
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Enabled()) GTEST_SKIP() << "no full-screen entry points";
    using Count = LONG(WINAPI*)();
    const auto open = StandinEntry<Count>("TwInitializeCount");
    ASSERT_NE(open, nullptr);
    LensWindow->SetZoomPercent(300);
    LensWindow->Item(MenuEntry::SystemFullscreenMode)->Click();
    ASSERT_EQ(SystemFullscreen().Factor, 3.0f);
    EXPECT_EQ(SendMessageW(LensWindow->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageW(LensWindow->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(SystemFullscreen().Factor, 1.0f);
    EXPECT_EQ(open(), 0);
    LensWindow->Item(MenuEntry::HideShow)->Click();  // shown again
    SetCursorPos(1200, 600);
    LensWindow->Tick();
    EXPECT_EQ(SystemFullscreen().Factor, 3.0f);
    EXPECT_EQ(open(), 1);
    LensWindow->Item(MenuEntry::Exit)->Click();
    Application->DestroyForms();
    LensWindow = nullptr;
    EXPECT_EQ(SystemFullscreen().Factor, 1.0f);
    EXPECT_EQ(SystemFullscreen().X, 0);
    EXPECT_EQ(open(), 0);
}

// The stand-in refuses what the documentation calls an error, as the system's library does: a
// call before MagInitialize and after the MagUninitialize that matches the last one, a
// MagUninitialize with nothing to match (the count stays at zero), a full-screen factor outside
// 1.0 to 4096.0 and an offset outside -262144 to 262144.
TEST(MagnificationStandIn, RefusesWhatTheDocumentationCallsAnError) {
    const HMODULE library = LoadSystemLibrary(L"magnification.dll");
    ASSERT_NE(library, nullptr);
    const auto entry = [library](const char* name) { return reinterpret_cast<void*>(GetProcAddress(library, name)); };
    const auto init = reinterpret_cast<BOOL(WINAPI*)()>(entry("MagInitialize"));
    const auto uninit = reinterpret_cast<BOOL(WINAPI*)()>(entry("MagUninitialize"));
    const auto setFull = reinterpret_cast<BOOL(WINAPI*)(float, int, int)>(entry("MagSetFullscreenTransform"));
    const auto getFull = reinterpret_cast<BOOL(WINAPI*)(float*, int*, int*)>(entry("MagGetFullscreenTransform"));
    const auto open = reinterpret_cast<LONG(WINAPI*)()>(entry("TwInitializeCount"));
    ASSERT_TRUE(init && uninit && setFull && getFull && open);
    ASSERT_EQ(open(), 0) << "no lens holds the API in this test";
    float f = 0;
    int x = 0, y = 0;
    EXPECT_FALSE(setFull(2.0f, 0, 0)) << "before MagInitialize";
    EXPECT_FALSE(getFull(&f, &x, &y)) << "before MagInitialize";
    EXPECT_FALSE(uninit()) << "nothing to match";
    EXPECT_EQ(open(), 0);
    ASSERT_TRUE(init());
    ASSERT_TRUE(init());
    const struct {
        float factor;
        int x, y;
        bool taken;
    } cases[] = {{1.0f, 0, 0, true},       {4096.0f, 262144, -262144, true}, {0.99f, 0, 0, false},
                 {4097.0f, 0, 0, false},   {2.0f, 262145, 0, false},         {2.0f, 0, -262145, false},
                 {2.0f, 100, 50, true}};
    for (const auto& c : cases)
        EXPECT_EQ(setFull(c.factor, c.x, c.y) != FALSE, c.taken) << c.factor << " " << c.x << "," << c.y;
    EXPECT_TRUE(getFull(&f, &x, &y));
    EXPECT_EQ(f, 2.0f);
    EXPECT_TRUE(setFull(1.0f, 0, 0));
    EXPECT_TRUE(uninit());
    EXPECT_TRUE(getFull(&f, &x, &y)) << "one MagInitialize still open";
    EXPECT_TRUE(uninit());
    EXPECT_FALSE(getFull(&f, &x, &y)) << "after the last MagUninitialize";
    EXPECT_FALSE(setFull(1.0f, 0, 0));
    EXPECT_FALSE(uninit());
    EXPECT_EQ(open(), 0);
}
