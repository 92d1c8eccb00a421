// The view modes with the GDI renderer.
#include "tests/win/ViewModesFixture.h"

TEST_F(GdiViewModes, TheGdiRendererDropsTheColourEffectWhereItOffersNone) {
    LensWindow->Lens.ColorEffect = 3;
    LensWindow->ApplyColourChoice();
    LensWindow->SetViewMode(vmCursor);
    EXPECT_EQ(LensWindow->Lens.ColorEffect, 0);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Effect)->Items(0)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Effect)->Items(3)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Effect)->Enabled());
    LensWindow->SetViewMode(vmOutside);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Effect)->Enabled());
}

