// The lens window with the renderer this process gets: the magnifier control under a win10
// prefix (lens_test.exe), the GDI renderer under win7 (lens_gdi_test.exe). Entry points are
// pointed at recorders that pass every call on to the stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Screen.h"
#include "lens/MainUnit.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

// What the program asked of the magnification API, in order.
struct Call {
    std::string Name;
    HWND Window = nullptr;
    RECT Source{};
    float Values[3] = {};
    BYTE LensAlpha = 0;     // the lens's opacity at the moment of the call
    bool KeySaved = false;  // whether the settings were written already
};
std::vector<Call> Calls;
TMagApi Real;

BYTE LensAlpha() {
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    if (!MainForm || !GetLayeredWindowAttributes(MainForm->Handle(), &key, &alpha, &flags)) return 255;
    return alpha;
}
Call& Record(const char* name) {
    Calls.push_back({name});
    Calls.back().LensAlpha = LensAlpha();
    Calls.back().KeySaved = UserKeyExists(Key);
    return Calls.back();
}
BOOL WINAPI RecInitialize() { Record("MagInitialize"); return Real.MagInitialize(); }
BOOL WINAPI RecUninitialize() { Record("MagUninitialize"); return Real.MagUninitialize(); }
BOOL WINAPI RecSetSource(HWND w, RECT r) {
    Record("MagSetWindowSource").Source = r;
    Calls.back().Window = w;
    return Real.MagSetWindowSource(w, r);
}
BOOL WINAPI RecSetTransform(HWND w, MagTransformMatrix* m) {
    Call& c = Record("MagSetWindowTransform");
    c.Window = w;
    c.Values[0] = m->v[0][0];
    c.Values[1] = m->v[1][1];
    c.Values[2] = m->v[2][2];
    return Real.MagSetWindowTransform(w, m);
}
BOOL WINAPI RecSetEffect(HWND w, MagColorEffect* e) {
    Record("MagSetColorEffect").Window = w;
    return Real.MagSetColorEffect(w, e);
}
BOOL WINAPI RecFullTransform(float f, int x, int y) {
    Call& c = Record("MagSetFullscreenTransform");
    c.Values[0] = f;
    c.Values[1] = static_cast<float>(x);
    c.Values[2] = static_cast<float>(y);
    return Real.MagSetFullscreenTransform(f, x, y);
}
BOOL WINAPI RecFullEffect(MagColorEffect* e) {
    Record("MagSetFullscreenColorEffect");
    return Real.MagSetFullscreenColorEffect(e);
}

std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (auto& c : Calls) n.push_back(c.Name);
    return n;
}
const Call* Last(const std::string& name) {
    for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
        if (it->Name == name) return &*it;
    return nullptr;
}

bool Api() { return MainForm->CompositionEnabled; }
LONG_PTR ExStyle() { return GetWindowLongPtrW(MainForm->Handle(), GWL_EXSTYLE); }
RECT Rect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}
std::vector<int> DisabledTopItems() {
    std::vector<int> off;
    for (int i = 0; i < MainForm->PopupMenu1.Items().Count(); ++i)
        if (!MainForm->PopupMenu1.Items().Items(i)->Enabled()) off.push_back(i);
    return off;
}

class ViewModes : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(1000, 500);
        Application->CreateForm(MainForm);
        MainForm->Show();
        // From here on every call is recorded, then carried out by the stand-in.
        Real = MagApi;
        if (Api()) {
            MagApi.MagInitialize = RecInitialize;
            MagApi.MagUninitialize = RecUninitialize;
            MagApi.MagSetWindowSource = RecSetSource;
            MagApi.MagSetWindowTransform = RecSetTransform;
            MagApi.MagSetColorEffect = RecSetEffect;
            if (Real.MagSetFullscreenTransform) MagApi.MagSetFullscreenTransform = RecFullTransform;
            if (Real.MagSetFullscreenColorEffect) MagApi.MagSetFullscreenColorEffect = RecFullEffect;
        }
        Calls.clear();
    }
    void TearDown() override {
        if (MainForm) {
            Application->DestroyForms();
            MainForm = nullptr;
        }
        MagApi = Real;
        DeleteUserKey(Key);
    }
};
}  // namespace

TEST_F(ViewModes, TheRendererFollowsTheReportedComposition) {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExW(&v);
    const bool win8OrLater = v.dwMinorVersion >= 2 || v.dwMajorVersion == 10;
    EXPECT_EQ(Api(), win8OrLater);  // Wine: composition on for win10, off for win7
    // magnification.dll is bound with either renderer, from system32.
    ASSERT_NE(MainForm->MagLibrary, nullptr);
    EXPECT_TRUE(Real.WindowedBound());
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(MainForm->MagLibrary, path, MAX_PATH);
    EXPECT_NE(std::wstring(path).find(L"system32"), std::wstring::npos) << path;
    // The absolute outside mode is the GDI renderer's; the advanced full screen needs the
    // full-screen entry points, which a win7 system does not resolve.
    EXPECT_EQ(MainForm->Outsidepre1->Visible(), !Api());
    EXPECT_EQ(MainForm->FullscreenCursor1->Visible(), win8OrLater);
    EXPECT_EQ(MainForm->MagWindow != nullptr, Api());
    EXPECT_EQ(MainForm->CaptureBitmap != nullptr, !Api());
}

TEST_F(ViewModes, EachModeLeavesTheStateOfTheTable) {
    using Handler = void (TMainForm::*)(TObject*);
    struct Row {
        TViewModes mode;
        Handler apiTimer, gdiTimer;
        bool mouse, clickThrough, fullScreen, stayOnTopAlways;
        std::vector<int> apiDisabled, gdiDisabled;
    };
    const Row rows[] = {
        {vmCursor, &TMainForm::Timer1Timer, &TMainForm::Timer1Timer_GDI, false, true, false, true, {1, 12}, {1, 3, 12}},
        {vmInside, &TMainForm::Timer1Timer, &TMainForm::Timer1Timer_GDI, true, false, false, false, {}, {}},
        {vmOutside, &TMainForm::Timer1Timer, &TMainForm::Timer1Timer_GDI, true, false, false, false, {}, {}},
        {vmOutsidepre, &TMainForm::Timer1Timer_GDI_Pre, &TMainForm::Timer1Timer_GDI_Pre, true, false, false, false, {}, {}},
        {vmFullscreen, &TMainForm::Timer1Timer_Fullscreen, &TMainForm::Timer1Timer_Fullscreen_GDI, false, true, true, true,
         {1, 5, 9, 10, 11, 12}, {1, 3, 5, 9, 10, 11, 12}},
        {vmFullscreen2, &TMainForm::Timer1Timer_Fullscreen2, nullptr, false, false, false, false, {1, 5, 6, 9, 10, 11, 12}, {}},
    };
    for (bool stayOnTop : {true, false}) {
        MainForm->Stayontop1->SetChecked(stayOnTop);
        for (const Row& r : rows) {
            if (r.mode == vmFullscreen2 && (!Api() || !MainForm->FullscreenCursor1->Enabled())) continue;
            if (r.mode == vmOutsidepre && Api()) continue;  // not offered with the magnifier control
            const std::string what = "mode " + std::to_string(r.mode) + (stayOnTop ? " on top" : "");
            MainForm->SetViewMode(vmOutside);  // from a plain windowed mode each time
            if (r.mode == vmFullscreen2) MainForm->SetZoomLevel(2);
            const LensRect before = MainForm->Lens.Rect();
            MainForm->SetViewMode(r.mode);
            MainForm->Show();
            const LensState& s = MainForm->Lens;
            EXPECT_EQ(s.ViewMode, r.mode) << what;
            EXPECT_EQ(MainForm->Timer1.OnTimer(), Bind(MainForm, Api() ? r.apiTimer : r.gdiTimer)) << what;
            EXPECT_EQ(static_cast<bool>(MainForm->OnMouseDown), r.mouse) << what;
            if (r.mouse) {
                EXPECT_EQ(MainForm->OnMouseDown, Bind(MainForm, &TMainForm::FormMouseDown_)) << what;
                const bool gdiMove = !Api() || r.mode == vmOutsidepre;
                EXPECT_EQ(MainForm->OnMouseMove, Bind(MainForm, gdiMove ? &TMainForm::FormMouseMove_GDI
                                                                        : &TMainForm::FormMouseMove_)) << what;
            } else {
                EXPECT_FALSE(static_cast<bool>(MainForm->OnMouseMove)) << what;
            }
            EXPECT_TRUE(ExStyle() & WS_EX_LAYERED) << what;
            EXPECT_EQ((ExStyle() & WS_EX_TRANSPARENT) != 0, r.clickThrough) << what;
            EXPECT_EQ(DisabledTopItems(), Api() ? r.apiDisabled : r.gdiDisabled) << what;
            EXPECT_TRUE(MainForm->ViewModes1->Items(r.mode)->Checked()) << what;
            const bool topmost = (ExStyle() & WS_EX_TOPMOST) != 0;
            EXPECT_EQ(topmost, r.stayOnTopAlways || stayOnTop) << what;
            EXPECT_EQ(MainForm->Timer1.Enabled(), true) << what;

            const RECT w = Rect(MainForm->Handle());
            if (r.fullScreen) {
                EXPECT_EQ(w.left, 0) << what;
                EXPECT_EQ(w.right - w.left, 1920) << what;
                EXPECT_EQ(w.bottom - w.top, 1080) << what;
                EXPECT_EQ(s.Rect(), before) << what;  // the stored lens rectangle is kept
            } else if (r.mode != vmCursor) {
                EXPECT_EQ(w.left, s.FormLeft) << what;
                EXPECT_EQ(w.right - w.left, s.FormWidth) << what;
            }
            if (Api()) {
                RECT box{};
                const bool control = r.mode != vmFullscreen2;
                ASSERT_EQ(MainForm->MagWindow != nullptr, control) << what;
                if (control) {
                    ASSERT_NE(GetWindowRgnBox(MainForm->MagWindow, &box), ERROR) << what;
                    EXPECT_EQ(box.right, r.fullScreen ? 1920 : s.ViewWidth) << what;
                    EXPECT_EQ(box.bottom, r.fullScreen ? 1080 : s.ViewHeight) << what;
                    // The control draws the magnified cursor except over the whole screen.
                    const bool cursor = GetWindowLongPtrW(MainForm->MagWindow, GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR;
                    EXPECT_EQ(cursor, !r.fullScreen) << what;
                }
            }
        }
    }
}

TEST_F(ViewModes, TheCursorModeTicksPutTheMagnifiedHotSpotOnTheRealOne) {
    MainForm->SetViewMode(vmCursor);
    SetCursorPos(1000, 500);
    MainForm->Timer1.OnTimer()(MainForm);
    const LensState& s = MainForm->Lens;
    EXPECT_EQ(s.SrcLeft, 880);
    EXPECT_EQ(s.FormLeft, 759);
    if (!Api()) MainForm->Flip();
    EXPECT_EQ(Rect(MainForm->Handle()).left, 759);
    EXPECT_EQ(Rect(MainForm->Handle()).top, 500 - 135);
    if (Api()) {
        ASSERT_NE(Last("MagSetWindowSource"), nullptr);
        const RECT r = Last("MagSetWindowSource")->Source;
        EXPECT_EQ(r.left, 880);
        EXPECT_EQ(r.top, 433);
        EXPECT_EQ(r.right, 241);   // signed extents, not edges
        EXPECT_EQ(r.bottom, 136);
    }
}

TEST_F(ViewModes, MirrorsReachTheControlAsFarEdgeOriginsAndNegativeScales) {
    if (!Api()) GTEST_SKIP() << "the magnifier control's calls";
    MainForm->SetViewMode(vmOutside);
    MainForm->Lens.MirrorVertical = true;
    MainForm->SetMagLevel(2);
    const Call* t = Last("MagSetWindowTransform");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Values[0], -2.0f);
    EXPECT_EQ(t->Values[1], 2.0f);
    EXPECT_EQ(t->Values[2], 1.0f);
    for (auto [x, left] : {std::pair{10, 0}, std::pair{1910, 1679}, std::pair{1000, 880}}) {
        SetCursorPos(x, 500);
        MainForm->Timer1Timer(MainForm);
        const RECT r = Last("MagSetWindowSource")->Source;
        EXPECT_EQ(r.left, left + 241) << x;
        EXPECT_EQ(r.right, -241) << x;
        EXPECT_EQ(MainForm->Lens.SrcLeft, left) << x;  // the stored source stays unmirrored
    }
    MainForm->Lens.MirrorHorizontal = true;
    SetCursorPos(1000, 500);
    MainForm->Timer1Timer(MainForm);
    const RECT r = Last("MagSetWindowSource")->Source;
    EXPECT_EQ(r.top, 433 + 136);
    EXPECT_EQ(r.bottom, -136);
}

TEST_F(ViewModes, FullScreenModesKeepThePointUnderTheCursor) {
    if (!Api()) GTEST_SKIP() << "the magnifier control's calls";
    MainForm->SetZoomLevel(2);
    MainForm->SetViewMode(vmFullscreen);
    SetCursorPos(1000, 500);
    MainForm->Timer1Timer_Fullscreen(MainForm);
    RECT r = Last("MagSetWindowSource")->Source;
    EXPECT_EQ(r.left, 500);
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.right, 961);
    EXPECT_EQ(r.bottom, 541);
    if (!MainForm->FullscreenCursor1->Enabled()) return;

    MainForm->SetViewMode(vmFullscreen2);
    const Call* f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 2.0f);
    EXPECT_EQ(f->Values[1], 500.0f);
    EXPECT_EQ(f->Values[2], 250.0f);
    EXPECT_EQ(MainForm->MagWindow, nullptr);  // no control in this mode
    EXPECT_EQ(LensAlpha(), 0);                // and the lens itself is invisible

    // A resting cursor costs no call; a zoom change still goes through at once.
    Calls.clear();
    MainForm->Timer1Timer_Fullscreen2(MainForm);
    EXPECT_EQ(Last("MagSetFullscreenTransform"), nullptr);
    MainForm->SetZoomLevel(3);
    f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 3.0f);
    EXPECT_EQ(f->Values[1], 667.0f);
    EXPECT_EQ(f->Values[2], 334.0f);
    SetCursorPos(1200, 500);
    MainForm->Timer1Timer_Fullscreen2(MainForm);
    EXPECT_EQ(Last("MagSetFullscreenTransform")->Values[1], static_cast<float>(1200 - (640 * 1200) / 1920));

    // At factor 1 the screen is normal and no timer runs.
    MainForm->SetZoomLevel(1);
    MainForm->SetViewMode(vmFullscreen2);
    f = Last("MagSetFullscreenTransform");
    EXPECT_EQ(f->Values[0], 1.0f);
    EXPECT_EQ(f->Values[1], 0.0f);
    EXPECT_EQ(f->Values[2], 0.0f);
    EXPECT_FALSE(MainForm->Timer1.Enabled());
    EXPECT_EQ(LensAlpha(), 0);

    // Leaving it resets the whole screen, then starts the API afresh.
    Calls.clear();
    MainForm->SetViewMode(vmOutside);
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"MagSetFullscreenColorEffect", "MagSetFullscreenTransform", "MagUninitialize",
                                        "MagInitialize"}));
    EXPECT_EQ(LensAlpha(), 255);
}

TEST_F(ViewModes, LeavingFullScreenRecreatesTheControlWithTheMagnifiedCursor) {
    if (!Api()) GTEST_SKIP() << "the magnifier control";
    MainForm->SetViewMode(vmFullscreen);
    EXPECT_FALSE(GetWindowLongPtrW(MainForm->MagWindow, GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    const HWND fullScreenControl = MainForm->MagWindow;
    MainForm->SetViewMode(vmOutside);
    EXPECT_NE(MainForm->MagWindow, fullScreenControl);
    EXPECT_TRUE(GetWindowLongPtrW(MainForm->MagWindow, GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    RECT box{};
    GetWindowRgnBox(MainForm->MagWindow, &box);
    EXPECT_EQ(box.right, 480);
    EXPECT_EQ(box.bottom, 270);
    POINT at{0, 0};
    MapWindowPoints(MainForm->MagWindow, MainForm->Handle(), &at, 1);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.y, 1);
    // Without the cursor option the control is kept.
    MainForm->Lens.CaptureCursor = false;
    MainForm->SetViewMode(vmFullscreen);
    const HWND kept = MainForm->MagWindow;
    MainForm->SetViewMode(vmOutside);
    EXPECT_EQ(MainForm->MagWindow, kept);
}

TEST_F(ViewModes, AModeOutOfRangeChangesNothingButRestartsTheTimer) {
    MainForm->SetViewMode(vmInside);
    const TNotifyEvent timer = MainForm->Timer1.OnTimer();
    const TMouseMoveEvent move = MainForm->OnMouseMove;
    MainForm->SetViewMode(static_cast<TViewModes>(7));
    EXPECT_EQ(MainForm->Lens.ViewMode, vmInside);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(MainForm->ViewModes1->Items(i)->Checked()) << i;
    EXPECT_EQ(MainForm->Timer1.OnTimer(), timer);
    EXPECT_EQ(MainForm->OnMouseMove, move);
    EXPECT_TRUE(MainForm->Timer1.Enabled());
}

TEST_F(ViewModes, TheGdiRendererDropsTheColourEffectWhereItOffersNone) {
    if (Api()) GTEST_SKIP() << "the GDI renderer";
    MainForm->Lens.ColorEffect = 3;
    MainForm->SetColorEffect(0xFFFFFF);
    MainForm->SetViewMode(vmCursor);
    EXPECT_EQ(MainForm->Lens.ColorEffect, 0);
    EXPECT_TRUE(MainForm->None2->Checked());
    EXPECT_FALSE(MainForm->BGR1->Checked());
    EXPECT_FALSE(MainForm->ColorEffect1->Enabled());
    MainForm->SetViewMode(vmOutside);
    EXPECT_TRUE(MainForm->ColorEffect1->Enabled());
}

TEST_F(ViewModes, ExitMakesTheLensTransparentThenReleasesTheApiThenSaves) {
    if (!Api()) GTEST_SKIP() << "the magnification API's release";
    MainForm->Exit1Click(MainForm);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(LensAlpha(), 0);
    Application->DestroyForms();
    MainForm = nullptr;
    const Call* un = Last("MagUninitialize");
    ASSERT_NE(un, nullptr);
    EXPECT_EQ(un->LensAlpha, 0);
    EXPECT_FALSE(un->KeySaved);
    EXPECT_EQ(UserValueCount(Key), 18);
}

TEST(StoredModes, AStoredAdvancedFullScreenOpensWhereItCanRun) {
    DeleteUserKey(Key);
    SetUserString(Key, L"Version", L"4");
    for (auto [name, v] : {std::pair{L"OT", 1}, std::pair{L"Fx", 1438}, std::pair{L"Fy", 0}, std::pair{L"Fw", 482},
                           std::pair{L"Fh", 272}, std::pair{L"Fb", 1}, std::pair{L"BP", 0}, std::pair{L"BC", 255},
                           std::pair{L"VM", 5}, std::pair{L"ZL", 2}})
        SetUserDword(Key, name, static_cast<DWORD>(v));
    Application->CreateForm(MainForm);
    // Without the system's full-screen magnifier (the GDI renderer here) the lens opens in the
    // outside mode, visible and usable.
    const bool fullScreenAvailable = MainForm->CompositionEnabled && MainForm->FullscreenCursor1->Enabled();
    EXPECT_EQ(MainForm->Lens.ViewMode, fullScreenAvailable ? vmFullscreen2 : vmOutside);
    EXPECT_TRUE(MainForm->ViewModes1->Items(MainForm->Lens.ViewMode)->Checked());
    Application->DestroyForms();
    MainForm = nullptr;
    DeleteUserKey(Key);
}
