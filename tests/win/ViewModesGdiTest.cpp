// The view modes with the GDI renderer.
#include "tests/win/ViewModesFixture.h"

TEST_F(ViewModes, TheGdiRendererDropsTheColourEffectWhereItOffersNone) {
    MainForm->Lens.ColorEffect = 3;
    MainForm->ApplyColourChoice(0xFFFFFF);
    MainForm->SetViewMode(vmCursor);
    EXPECT_EQ(MainForm->Lens.ColorEffect, 0);
    EXPECT_TRUE(MainForm->EffectMenu->Items(0)->Checked());
    EXPECT_FALSE(MainForm->EffectMenu->Items(3)->Checked());
    EXPECT_FALSE(MainForm->EffectMenu->Enabled());
    MainForm->SetViewMode(vmOutside);
    EXPECT_TRUE(MainForm->EffectMenu->Enabled());
}

