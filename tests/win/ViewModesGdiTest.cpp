// The view modes with the GDI renderer.
#include "tests/win/ViewModesFixture.h"
#include "tests/win/LensProbe.h"

// A colour effect chosen beforehand falls back to 0 on entering the cursor mode, with the first
// entry checked and the Effect menu disabled until the outside mode enables it again.
TEST_F(GdiViewModes, TheGdiRendererDropsTheColorEffectWhereItOffersNone) {
    ChooseColors(3, 0, false);
    LensWindow->SetViewMode(vmCursor);
    EXPECT_EQ(Probe().Lens().ColorEffect, 0);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Effect)->Items(0)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Effect)->Items(3)->Checked());
    EXPECT_FALSE(LensWindow->Item(MenuEntry::Effect)->Enabled());
    LensWindow->SetViewMode(vmOutside);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Effect)->Enabled());
}

