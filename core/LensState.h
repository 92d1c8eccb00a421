// The lens state shared by every part of the lens window, and the rules that tie the lens
// rectangle, the border and the zoom factor to the magnified source rectangle.
// No <windows.h>: these rules are tested natively.
#pragma once
#include <cstdint>

#include "core/MonitorRect.h"

enum TViewModes : uint8_t { vmCursor, vmInside, vmOutside, vmOutsidepre, vmFullscreen, vmFullscreen2, vmDocked };

struct LensRect {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const LensRect&) const = default;
};

// The stored options: the lens's place and the user's choices, what the settings read and
// write.
struct LensOptions {
    // The lens window on the screen, border included.
    int32_t FormLeft = 0, FormTop = 0, FormWidth = 0, FormHeight = 0;
    int32_t BorderWide = 4;     // replaced by 1 at creation before anything reads it
    int32_t BorderPattern = 0;  // 0 dashed, 1 solid colour
    uint32_t BorderColor = 0;   // 0x00BBGGRR

    // The user's options.
    int32_t ZoomLevel = 0;      // the zoom's whole part, held to 1..12 (what older versions read)
    TViewModes ViewMode = vmCursor;
    int32_t RefreshRatio = 0;
    int32_t ColorEffect = 0;
    int32_t ColorFilter = 0;
    bool ColorNegative = false;
    bool MirrorVertical = false;
    bool MirrorHorizontal = false;
    bool CaptureCursor = false;
    // What the picture does for the eye (stored in their own subkeys): the smooth enlargement,
    // brightness and contrast in per cent (100 unchanged), the inversion that keeps colours,
    // and the finer zoom steps.
    bool Smooth = false;
    int32_t Brightness = 100, Contrast = 100;
    bool InvertLightness = false;
    bool FineSteps = false;
    // How the outside and full-screen views follow the point: centred on it (the rule of
    // every version before), or moved only where it comes near their edges (stored).
    bool TrackEdges = false;
    // The pointer aids (stored in the same subkey): the crosshair through the pointer's tip in
    // the picture (its colour as the system writes colours, its width and the clear gap round
    // the tip in pixels of the picture), and the pointer drawn at a multiple of its magnified
    // size, in per cent.
    bool Crosshair = false;
    uint32_t CrosshairColor = 0x000000FF;
    int32_t CrosshairWidth = 4, CrosshairGap = 24;
    int32_t PointerSize = 100;
    // The docked bar (stored in its own subkey): the edge it lies along (0 top, 1 bottom, 2
    // left, 3 right) and its thickness in pixels (0: a quarter of its monitor).
    int32_t DockEdge = 0, DockSize = 0;
    // The zoom remembered for each monitor and taken where the lens comes onto one (stored with
    // the zoom).
    bool ZoomPerMonitor = false;

    int32_t MagPercent = 0;     // the zoom all geometry uses, in hundredths (100..3200)
};

// Derived from the rectangle, the border and the zoom by the rules below; never stored.
struct LensGeometry {
    int32_t ViewWidth = 0, ViewHeight = 0;
    int32_t SrcLeft = 0, SrcTop = 0, SrcWidth = 0, SrcHeight = 0;
    int32_t SrcSpanX = 0, SrcSpanY = 0;
    int32_t SrcHalfWidth = 0, SrcHalfHeight = 0;
    int32_t CursorOffsetX = 0, CursorOffsetY = 0;

    // Tracking at the edges in the full screens: the top-left corner of the desktop area the
    // view shows (the in-window full screen's source; the system full screen's offset), kept
    // from tick to tick; unknown until the first tick of the mode, zoom or monitor.
    bool EdgeViewKnown = false;
    int32_t EdgeViewLeft = 0, EdgeViewTop = 0;
};

// A drag of the lens with the mouse: whether it moves or resizes the lens, whether it changed
// anything, and its bookkeeping in client coordinates, set at each button-down.
struct DragState {
    bool Moving = false, Resizing = false, DragChanged = false;
    int32_t DragPrevX = 0, DragPrevY = 0, DragPrevViewWidth = 0, DragPrevViewHeight = 0;
    int32_t DragAnchorX = 0, DragAnchorY = 0, DragAnchorWidth = 0, DragAnchorHeight = 0;
};

// The lens state the rules work on: the stored options, the geometry derived from them and the
// drag under way, each a part of its own (the settings take only the options).
struct LensState : LensOptions, LensGeometry, DragState {

    LensRect Rect() const { return {FormLeft, FormTop, FormWidth, FormHeight}; }
    void SetRect(const LensRect& r) { FormLeft = r.Left; FormTop = r.Top; FormWidth = r.Width; FormHeight = r.Height; }
};

// The lens at creation: a quarter of the display in each direction plus a 1-pixel border,
// in the top-right corner of the primary screen.
LensRect CreationRect(int32_t cxScreen, int32_t cyScreen, int32_t screenWidth);
// Sets the values every start begins with, before the stored settings are read over them.
void SetCreationValues(LensState& s, int32_t cxScreen, int32_t cyScreen, int32_t screenWidth);

// Derived geometry, by occasion: each applies just the steps its occasion recomputes.
void ApplyViewSize(LensState& s);            // the view is the window less two borders
void ApplySourceRect(LensState& s);          // source size and position from view and factor
// Entering a windowed mode: the source rectangle and its span, then as far as the mode needs.
enum class SourceSteps { ToSpan, ToHalfSize, ToCursorOffset };
void ApplyViewModeGeometry(LensState& s, SourceSteps last);
void ApplyZoomGeometry(LensState& s);        // the span keeps its value until the next occasion
void ApplyFullGeometry(LensState& s);        // border and display changes: everything
void ApplyResizeGeometry(LensState& s, bool recenter);  // the source moves only when recentred

// Keeps the lens on the monitor m for a windowed mode: left and top first, then right and
// bottom, so a lens larger than the monitor ends left of or above it.
void KeepOnScreen(LensState& s, const MonitorRect& m);

// A new border width: the picture keeps its size and place, the window grows or shrinks
// around it and is fitted to the monitor m (in the cursor mode only cut to its size, since
// the lens follows the cursor there); then all the geometry follows.
void ChangeBorderWide(LensState& s, int32_t bw, const MonitorRect& m);

// A lens partly off the monitor's right or bottom edge moves back; one larger than the
// monitor ends at its left or top edge with exactly its size.
void ScreenFit(LensState& s, const MonitorRect& m);

// After a display change, the monitors as they are now: a lens whose centre lies on one of
// them is fitted to it by ScreenFit alone (on one monitor, the rule of every version before);
// a lens whose monitor went away is first moved onto the nearest one. In the cursor mode only
// the size is cut to the monitor, since the lens follows the cursor there.
void FitAfterDisplayChange(LensState& s, const MonitorRect* monitors, size_t count);

// A stored rectangle that would overflow the fit or the geometry, or that leaves no picture
// inside two borders, is corrupt: the rectangle at creation replaces it. Then ScreenFit.
bool StoredRectIsSound(const LensState& s, const MonitorRect& m);
void FitStoredRect(LensState& s, const LensRect& atCreation, const MonitorRect& m);

// Repairs of stored values.
int32_t RepairedBorderWide(int32_t bw);
int32_t RepairedBorderPattern(int32_t p);
int32_t RepairedZoomLevel(int32_t z);
int32_t RepairedRefreshRatio(int32_t r);
int32_t RepairedColorEffect(int32_t e);
int32_t RepairedColorFilter(int32_t f);
TViewModes RepairedViewMode(int32_t stored);

// The view modes a renderer offers: the absolute outside mode is the GDI renderer's alone, the
// system full screen needs the magnifier renderer and the system's full-screen magnifier.
bool RendererOffersMode(TViewModes mode, bool magnifier, bool systemFullscreen);
// The view mode a renderer can show: a mode it does not offer becomes the outside mode.
TViewModes ModeForRenderer(TViewModes mode, bool magnifier, bool systemFullscreen);
// A new zoom, in hundredths: the factor and its whole level.
void SetZoom(LensOptions& s, int32_t percent);

// Index of the border-width menu item for a width, or -1 when no item has that width.
int BorderWideItem(int32_t bw);

