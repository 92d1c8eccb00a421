// Lens state: creation values, derived geometry, screen fit and repairs.
#include "core/LensState.h"

#include <limits>

#include "core/ViewModes.h"
#include "core/Zoom.h"

// Derives the lens's geometry from a few leading fields and fits its window to a monitor. The
// window's rectangle and the border give the view size; that and the zoom give the source
// rectangle, its enlarged span, its half size and the cursor offsets. The geometry functions run
// different selections of these steps on one LensState, so the leading fields must be set before
// the call. The rest fits rectangles that were stored or outlived a display change, brings
// settings into range and picks a mode the renderer offers.
LensRect CreationRect(int32_t cxScreen, int32_t cyScreen, int32_t screenWidth) {
    const int32_t bw = 1;
    const int32_t w = cxScreen / 4 + 2 * bw, h = cyScreen / 4 + 2 * bw;
    return {screenWidth - w, 0, w, h};
}

void SetCreationValues(LensState& s, int32_t cxScreen, int32_t cyScreen, int32_t screenWidth) {
    s.ViewWidth = cxScreen / 4;
    s.ViewHeight = cyScreen / 4;
    s.BorderPattern = 0;
    s.BorderColor = 255;
    // Must agree with the border in CreationRect: a screen 1920 wide gives a view of 480 and a
    // window of 482, from which ApplyViewSize gets 480 again.
    s.BorderWide = 1;
    s.SetRect(CreationRect(cxScreen, cyScreen, screenWidth));
    SetZoom(s, 200);
    s.ColorNegative = false;
    s.MirrorVertical = false;
    s.MirrorHorizontal = false;
    s.CaptureCursor = true;
    s.RefreshRatio = 1;
    s.ViewMode = vmOutside;
}

void ApplyViewSize(LensState& s) {
    s.ViewWidth = s.FormWidth - 2 * s.BorderWide;
    s.ViewHeight = s.FormHeight - 2 * s.BorderWide;
}

namespace {
// The exactly fitting source size; the real source is one pixel larger so that the
// magnified picture always fills the view.
int32_t FitW(const LensState& s) { return Reduced(s.ViewWidth, s.MagPercent); }
int32_t FitH(const LensState& s) { return Reduced(s.ViewHeight, s.MagPercent); }

void ApplySourceSize(LensState& s) {
    s.SrcWidth = FitW(s) + 1;
    s.SrcHeight = FitH(s) + 1;
}
// The fitting source is centred on the lens's own centre.
void ApplySourceOrigin(LensState& s) {
    // Works with twice the centre so that halving happens once. A window at 100, 482 wide, with a
    // fitting width of 240 gives (200 + 482 - 240) / 2 = 221, and 221 + 120 is the window's
    // centre, 341.
    s.SrcLeft = (2 * s.FormLeft + s.FormWidth - FitW(s)) / 2;
    s.SrcTop = (2 * s.FormTop + s.FormHeight - FitH(s)) / 2;
}
// Reads the source size, so ApplySourceSize has to run first.
void ApplySpan(LensState& s) {
    s.SrcSpanX = Enlarged(s.SrcWidth, s.MagPercent);
    s.SrcSpanY = Enlarged(s.SrcHeight, s.MagPercent);
}
void ApplyHalfSize(LensState& s) {
    s.SrcHalfWidth = FitW(s) / 2;
    s.SrcHalfHeight = FitH(s) / 2;
}
// The magnified hot spot lies this far from the lens's top-left corner.
void ApplyCursorOffsets(LensState& s) {
    ApplyHalfSize(s);
    s.CursorOffsetX = Enlarged(s.SrcHalfWidth, s.MagPercent) + s.BorderWide;
    s.CursorOffsetY = Enlarged(s.SrcHalfHeight, s.MagPercent) + s.BorderWide;
}
}  // namespace

void ApplySourceRect(LensState& s) {
    ApplySourceOrigin(s);
    ApplySourceSize(s);
}

// The view size is taken as it stands. The cursor offsets include the half size, so both fields
// are fresh after ToCursorOffset.
void ApplyViewModeGeometry(LensState& s, SourceSteps last) {
    ApplySourceRect(s);
    ApplySpan(s);
    if (last == SourceSteps::ToHalfSize) ApplyHalfSize(s);
    if (last == SourceSteps::ToCursorOffset) ApplyCursorOffsets(s);
}

// Moves the window and leaves its size alone. The right and bottom edges are checked last and win:
// a lens 1200 wide on a monitor from 0 to 1000 ends at -200.
void KeepOnScreen(LensState& s, const MonitorRect& m) {
    if (s.FormLeft < m.Left) s.FormLeft = m.Left;
    if (s.FormTop < m.Top) s.FormTop = m.Top;
    if (s.FormLeft + s.FormWidth > m.Right) s.FormLeft = m.Right - s.FormWidth;
    if (s.FormTop + s.FormHeight > m.Bottom) s.FormTop = m.Bottom - s.FormHeight;
}

void ApplyZoomGeometry(LensState& s) {
    ApplySourceRect(s);
    ApplyCursorOffsets(s);
}

void ApplyFullGeometry(LensState& s) {
    ApplyViewSize(s);
    ApplySourceRect(s);
    ApplySpan(s);
    ApplyCursorOffsets(s);
}

// Without recenter the source keeps its top-left corner while its size follows the window.
void ApplyResizeGeometry(LensState& s, bool recenter) {
    ApplyViewSize(s);
    if (recenter) ApplySourceOrigin(s);
    ApplySourceSize(s);
    ApplySpan(s);
    ApplyCursorOffsets(s);
}

void ChangeBorderWide(LensState& s, int32_t bw, const MonitorRect& m) {
    s.FormWidth = s.ViewWidth + 2 * bw;
    s.FormHeight = s.ViewHeight + 2 * bw;
    // Keeps the picture where it is while the border grows outwards: at 100 with a border of 1, a
    // new border of 5 moves the window to 96, and the picture still starts at 101. This needs the
    // old BorderWide, which is therefore replaced only further down.
    s.FormLeft = s.FormLeft + s.BorderWide - bw;
    s.FormTop = s.FormTop + s.BorderWide - bw;
    if (s.ViewMode == vmCursor) {
        if (s.FormWidth > m.Width()) s.FormWidth = m.Width();
        if (s.FormHeight > m.Height()) s.FormHeight = m.Height();
    } else {
        KeepOnScreen(s, m);
    }
    s.BorderWide = bw;
    // The window may have been cut to the monitor above, so the view size is taken anew from it.
    ApplyFullGeometry(s);
}

// Moves the window in from the right and bottom, then cuts what sticks out at the left and top. A
// lens 1200 wide on a monitor from 0 to 1000 goes to -200 and is cut to 1000. One lying wholly to
// the left would get a width below zero, so callers have to rule that out first.
void ScreenFit(LensState& s, const MonitorRect& m) {
    if (s.FormLeft + s.FormWidth > m.Right) s.FormLeft = m.Right - s.FormWidth;
    if (s.FormTop + s.FormHeight > m.Bottom) s.FormTop = m.Bottom - s.FormHeight;
    if (s.FormLeft < m.Left) {
        s.FormWidth = s.FormWidth + s.FormLeft - m.Left;
        s.FormLeft = m.Left;
    }
    if (s.FormTop < m.Top) {
        s.FormHeight = s.FormHeight + s.FormTop - m.Top;
        s.FormTop = m.Top;
    }
}

void FitAfterDisplayChange(LensState& s, const MonitorRect* monitors, size_t count) {
    // The centre is taken in 64 bits, as the sum may not fit in 32.
    const int64_t x = int64_t{s.FormLeft} + s.FormWidth / 2, y = int64_t{s.FormTop} + s.FormHeight / 2;
    bool holds = false;
    for (size_t i = 0; i < count && !holds; ++i) holds = monitors[i].Contains(x, y);
    const MonitorRect m = NearestMonitor(monitors, count, x, y);
    // Without a usable monitor the lens stays as it was.
    if (m.Width() <= 0 || m.Height() <= 0) return;
    if (s.ViewMode == vmCursor) {
        if (s.FormWidth > m.Width()) s.FormWidth = m.Width();
        if (s.FormHeight > m.Height()) s.FormHeight = m.Height();
        return;
    }
    // It may lie wholly beside the nearest monitor: moved onto it before it is cut.
    if (!holds) KeepOnScreen(s, m);
    ScreenFit(s, m);
}

bool StoredRectIsSound(const LensState& s, const MonitorRect& m) {
    // Run the fit in 64 bits and see whether every value it and the geometry compute
    // stays within 32 bits.
    auto fits = [](int64_t v) {
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    };
    int64_t l = s.FormLeft, t = s.FormTop, w = s.FormWidth, h = s.FormHeight;
    if (!fits(l + w) || !fits(t + h)) return false;
    // These steps repeat ScreenFit and must change along with it, or the test no longer speaks for
    // the real fit.
    if (l + w > m.Right) l = int64_t{m.Right} - w;
    if (t + h > m.Bottom) t = int64_t{m.Bottom} - h;
    if (!fits(l) || !fits(t)) return false;
    if (l < m.Left) { w += l - m.Left; l = m.Left; }
    if (t < m.Top) { h += t - m.Top; t = m.Top; }
    if (!fits(w) || !fits(h)) return false;
    // The stored border may be out of range too, so the test uses the width it will be repaired
    // to.
    const int64_t bw = RepairedBorderWide(s.BorderWide);
    if (w - 2 * bw < 1 || h - 2 * bw < 1) return false;  // no picture inside two borders
    // These are the doubled centres that ApplySourceOrigin computes in 32 bits.
    return fits(2 * l + w) && fits(2 * t + h);
}

void FitStoredRect(LensState& s, const LensRect& atCreation, const MonitorRect& m) {
    if (!StoredRectIsSound(s, m)) s.SetRect(atCreation);
    // The creation rectangle is fitted as well, since it may not suit this monitor.
    ScreenFit(s, m);
}

// Border width and refresh ratio go to the nearer limit when out of range; the other repairs fall
// back to a fixed value, so a zoom level of 13 becomes 2 and not 12.
int32_t RepairedBorderWide(int32_t bw) { return bw < 1 ? 1 : bw > 16 ? 16 : bw; }
int32_t RepairedBorderPattern(int32_t p) { return p == 0 || p == 1 ? p : 0; }
int32_t RepairedZoomLevel(int32_t z) { return z < 1 || z > 12 ? 2 : z; }
int32_t RepairedRefreshRatio(int32_t r) { return r < 1 ? 1 : r > 4 ? 4 : r; }
// Effect and filter are compared unsigned, so negative values are out of range too.
int32_t RepairedColorEffect(int32_t e) { return static_cast<uint32_t>(e) > 6 ? 0 : e; }
int32_t RepairedColorFilter(int32_t f) { return static_cast<uint32_t>(f) > 12 ? 0 : f; }

TViewModes RepairedViewMode(int32_t stored) {
    return stored < 0 || stored > vmDocked ? vmOutside : static_cast<TViewModes>(stored);
}

bool RendererOffersMode(TViewModes mode, bool magnifier, bool systemFullscreen) {
    const ViewModeTraits& t = TraitsOf(mode);
    if (!magnifier) return t.GdiOffers;
    // With the magnifier, a mode that shows the whole desktop also needs systemFullscreen; without
    // it that flag plays no part.
    return t.MagnifierOffers && (t.Shows != ViewArea::Desktop || systemFullscreen);
}

TViewModes ModeForRenderer(TViewModes mode, bool magnifier, bool systemFullscreen) {
    return RendererOffersMode(mode, magnifier, systemFullscreen) ? mode : vmOutside;
}

// The percentage and the level belong together, so a zoom change should come through here and not
// write MagPercent alone.
void SetZoom(LensOptions& s, int32_t percent) {
    s.MagPercent = percent;
    s.ZoomLevel = WholeZoomLevel(percent);
}

// Widths 1 to 8 are items 0 to 7, then the even ones follow: 10 / 2 + 3 = 8, up to 16 at item 11.
// A width between them, such as 9, has no item and gives -1.
int BorderWideItem(int32_t bw) {
    if (bw >= 1 && bw <= 8) return bw - 1;
    if (bw == 10 || bw == 12 || bw == 14 || bw == 16) return bw / 2 + 3;
    return -1;
}
