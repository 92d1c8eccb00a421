// The colour state of the picture: one matrix for the magnifier, a tint or a low-blue strength
// for the GDI renderer.
#include <cstring>

#include "lens/MainUnit.h"
#include "magapi/ColorMatrix.h"

void TMainForm::SetMagColor(COLORREF aColor) {
    Lens.MagColor = aColor;
    if (MagnifierRuns) {
        const ColorMatrix m = ComposeColorMatrix(Lens.ColorEffect, Lens.ColorNegative, Lens.ColorFilter);
        MagColorEffect effect;
        static_assert(sizeof effect.transform == sizeof m.m);
        std::memcpy(effect.transform, m.m, sizeof m.m);
        if (Lens.ViewMode == vmFullscreen2) {
            MagApi.SetFullscreenColorEffect(&effect);
            FullscreenMagnified = true;
        }
        else
            MagApi.SetColorEffect(MagWindow, &effect);
        return;
    }
    // The GDI renderer reads the effect and the negative itself.
    const GdiTint tint = GdiTintFor(Lens.ColorFilter);
    Lens.MagColor = tint.MagColor;
    Lens.FilterAlpha = tint.FilterAlpha;
}

void TMainForm::SetColorEffect(COLORREF c) {
    // The GDI renderer offers no effect where the lens follows the cursor or covers the screen.
    if (!MagnifierRuns && (Lens.ViewMode == vmFullscreen || Lens.ViewMode == vmCursor) && Lens.ColorEffect != 0)
        Lens.ColorEffect = 0;
    Mark(MenuGroup::Filter, Lens.ColorFilter);
    Mark(MenuGroup::Effect, Lens.ColorEffect);
    Lens.MagColor = c;
    SetMagColor(c);
}
