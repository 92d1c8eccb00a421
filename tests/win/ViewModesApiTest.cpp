// The view modes with the magnifier control: what reaches the magnification API.
#include "tests/win/ViewModesFixture.h"

TEST_F(ViewModes, MirrorsReachTheControlAsFarEdgeOriginsAndNegativeScales) {
    MainForm->SetViewMode(vmOutside);
    MainForm->Lens.MirrorVertical = true;
    MainForm->ApplyZoomAndMirrors(2);
    const Call* t = Last("MagSetWindowTransform");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Values[0], -2.0f);
    EXPECT_EQ(t->Values[1], 2.0f);
    EXPECT_EQ(t->Values[2], 1.0f);
    for (auto [x, left] : {std::pair{10, 0}, std::pair{1910, 1679}, std::pair{1000, 880}}) {
        SetCursorPos(x, 500);
        MainForm->OnWindowedTick(MainForm);
        const RECT r = Last("MagSetWindowSource")->Source;
        EXPECT_EQ(r.left, left + 241) << x;
        EXPECT_EQ(r.right, -241) << x;
        EXPECT_EQ(MainForm->Lens.SrcLeft, left) << x;  // the stored source stays unmirrored
    }
    MainForm->Lens.MirrorHorizontal = true;
    SetCursorPos(1000, 500);
    MainForm->OnWindowedTick(MainForm);
    const RECT r = Last("MagSetWindowSource")->Source;
    EXPECT_EQ(r.top, 433 + 136);
    EXPECT_EQ(r.bottom, -136);
}

TEST_F(ViewModes, FullScreenModesKeepThePointUnderTheCursor) {
    MainForm->SetZoomLevel(2);
    MainForm->SetViewMode(vmFullscreen);
    SetCursorPos(1000, 500);
    MainForm->OnFullscreenTick(MainForm);
    RECT r = Last("MagSetWindowSource")->Source;
    EXPECT_EQ(r.left, 500);
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.right, 961);
    EXPECT_EQ(r.bottom, 541);
    if (!MainForm->SystemFullscreenModeItem->Enabled()) return;

    MainForm->SetViewMode(vmFullscreen2);
    const Call* f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 2.0f);
    EXPECT_EQ(f->Values[1], 500.0f);
    EXPECT_EQ(f->Values[2], 250.0f);
    EXPECT_EQ(MainForm->Magnifier.Control(), nullptr);  // no control in this mode
    EXPECT_EQ(LensAlpha(), 0);                // and the lens itself is invisible

    // A resting cursor costs no call; a zoom change still goes through at once.
    Calls.clear();
    MainForm->OnSystemFullscreenTick(MainForm);
    EXPECT_EQ(Last("MagSetFullscreenTransform"), nullptr);
    MainForm->SetZoomLevel(3);
    f = Last("MagSetFullscreenTransform");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Values[0], 3.0f);
    EXPECT_EQ(f->Values[1], 667.0f);
    EXPECT_EQ(f->Values[2], 334.0f);
    SetCursorPos(1200, 500);
    MainForm->OnSystemFullscreenTick(MainForm);
    EXPECT_EQ(Last("MagSetFullscreenTransform")->Values[1], static_cast<float>(1200 - (640 * 1200) / 1920));

    // At factor 1 the screen is normal and no timer runs.
    MainForm->SetZoomLevel(1);
    MainForm->SetViewMode(vmFullscreen2);
    f = Last("MagSetFullscreenTransform");
    EXPECT_EQ(f->Values[0], 1.0f);
    EXPECT_EQ(f->Values[1], 0.0f);
    EXPECT_EQ(f->Values[2], 0.0f);
    EXPECT_FALSE(MainForm->RefreshTimer.Enabled());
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
    MainForm->SetViewMode(vmFullscreen);
    EXPECT_FALSE(GetWindowLongPtrW(MainForm->Magnifier.Control(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    const HWND fullScreenControl = MainForm->Magnifier.Control();
    MainForm->SetViewMode(vmOutside);
    EXPECT_NE(MainForm->Magnifier.Control(), fullScreenControl);
    EXPECT_TRUE(GetWindowLongPtrW(MainForm->Magnifier.Control(), GWL_STYLE) & MS_SHOWMAGNIFIEDCURSOR);
    RECT box{};
    GetWindowRgnBox(MainForm->Magnifier.Control(), &box);
    EXPECT_EQ(box.right, 480);
    EXPECT_EQ(box.bottom, 270);
    POINT at{0, 0};
    MapWindowPoints(MainForm->Magnifier.Control(), MainForm->Handle(), &at, 1);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.y, 1);
    // Without the cursor option the control is kept.
    MainForm->Lens.CaptureCursor = false;
    MainForm->SetViewMode(vmFullscreen);
    const HWND kept = MainForm->Magnifier.Control();
    MainForm->SetViewMode(vmOutside);
    EXPECT_EQ(MainForm->Magnifier.Control(), kept);
}

TEST_F(ViewModes, ExitMakesTheLensTransparentThenReleasesTheApiThenSaves) {
    MainForm->Exit(MainForm);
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

