// What the system changes under the lens: a new display density, monitors that come, go or
// change, and desktop composition switched on or off (which decides the renderer again); the
// view modes the menu offers for the renderer that draws. Members in lens/DisplayChanges.cpp.
#pragma once
#include "core/LensState.h"

class TLensWindow;
struct LensParts;

class SystemChanges {
public:
    explicit SystemChanges(LensParts& parts);

    void DisplayChanged();
    // A new display density (another monitor's, or the user's new scale): the lens keeps its
    // rectangle in physical pixels.
    void KeepPlaceAtNewDensity();
    void CompositionChanged();
    // Offers in the menu the view modes of the renderer that draws.
    void OfferRendererModes();

private:
    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
};
