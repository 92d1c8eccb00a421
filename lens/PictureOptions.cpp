// What the picture does for the eye: the smooth enlargement, the finer zoom steps, brightness,
// contrast and the lightness inverted with the colours kept; and the pointer aids.
#include "lens/LensWindow.h"

void TLensWindow::ToggleSmooth() {
    if (!Item(MenuEntry::Smooth)->Enabled()) return;  // the hotkey, where the renderer cannot
    Lens.Smooth = !Lens.Smooth;
    MarkPictureOptions();
    renderer().ApplySmoothing(Lens);
}

void TLensWindow::ToggleFineSteps() {
    Lens.FineSteps = !Lens.FineSteps;
    MarkPictureOptions();
}

void TLensWindow::ToggleInvertLightness() {
    Lens.InvertLightness = !Lens.InvertLightness;
    MarkPictureOptions();
    ApplyColor();
}

void TLensWindow::SetBrightness(int32_t percent) {
    Lens.Brightness = percent;
    MarkPictureOptions();
    ApplyColor();
}

void TLensWindow::SetContrast(int32_t percent) {
    Lens.Contrast = percent;
    MarkPictureOptions();
    ApplyColor();
}

void TLensWindow::MarkPictureOptions() {
    Item(MenuEntry::Smooth)->SetChecked(Lens.Smooth);
    Item(MenuEntry::MoreZoomLevels)->SetChecked(Lens.FineSteps);
    Item(MenuEntry::InvertLightness)->SetChecked(Lens.InvertLightness);
    Mark(MenuGroup::Brightness, Lens.Brightness);
    Mark(MenuGroup::Contrast, Lens.Contrast);
    Mark(MenuGroup::Tracking, Lens.TrackEdges ? 1 : 0);
    Item(MenuEntry::Crosshair)->SetChecked(Lens.Crosshair);
    Mark(MenuGroup::PointerSize, Lens.PointerSize);
}

void TLensWindow::FindPointer() { Finder.Start(); }

void TLensWindow::ToggleCrosshair() {
    Lens.Crosshair = !Lens.Crosshair;
    MarkPictureOptions();  // the next picture shows it or not
}

void TLensWindow::SetPointerSize(int32_t percent) {
    const bool controlSizeBefore = Lens.PointerSize == 100;
    Lens.PointerSize = percent;
    MarkPictureOptions();
    // Whether the magnifier control draws the pointer itself is fixed when it is made.
    if (Lens.CaptureCursor && controlSizeBefore != (percent == 100) && renderer().RestartForPointer(*this))
        SetViewMode(Lens.ViewMode);
}

void TLensWindow::SetTracking(bool atEdges) {
    Lens.TrackEdges = atEdges;
    Lens.EdgeViewKnown = false;  // starts from where the view is now, on the next tick
    MarkPictureOptions();
}

void TLensWindow::OfferSmoothing() { Item(MenuEntry::Smooth)->SetEnabled(renderer().SmoothsIn(Lens.ViewMode)); }
