// What the picture does for the eye: the smooth enlargement, the finer zoom steps, brightness,
// contrast and the lightness inverted with the colours kept; and the pointer aids.
#include "lens/LensWindow.h"

void TLensWindow::ToggleSmooth() {
    if (!Item(MenuEntry::Smooth)->Enabled()) return;  // the hotkey, where the renderer cannot
    Lens.Smooth = !Lens.Smooth;
    renderer().ApplySmoothing(Lens);
}

void TLensWindow::ToggleInvertLightness() {
    Lens.InvertLightness = !Lens.InvertLightness;
    ApplyColor();
}

void TLensWindow::SetBrightness(int32_t percent) {
    Lens.Brightness = percent;
    ApplyColor();
}

void TLensWindow::SetContrast(int32_t percent) {
    Lens.Contrast = percent;
    ApplyColor();
}

void TLensWindow::SetPointerSize(int32_t percent) {
    const bool controlSizeBefore = Lens.PointerSize == 100;
    Lens.PointerSize = percent;
    // Whether the magnifier control draws the pointer itself is fixed when it is made.
    if (Lens.CaptureCursor && controlSizeBefore != (percent == 100) && renderer().RestartForPointer(Scene()))
        SetViewMode(Lens.ViewMode);
}

void TLensWindow::SetTracking(bool atEdges) {
    Lens.TrackEdges = atEdges;
    Lens.EdgeViewKnown = false;  // starts from where the view is now, on the next tick
}

void TLensWindow::OfferSmoothing() { Item(MenuEntry::Smooth)->SetEnabled(renderer().SmoothsIn(Lens.ViewMode)); }
