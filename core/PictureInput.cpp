// The picture's input, built from the lens state.
#include "core/PictureInput.h"

#include "core/MagGeometry.h"
#include "core/Zoom.h"

BorderRing RingOf(const LensState& s) {
    return {s.BorderWide, s.BorderPattern, s.BorderColor, s.FormWidth, s.FormHeight};
}

MonitorRect PictureView(const PictureInput& in) {
    const int32_t inset = in.Path == PicturePath::Fullscreen ? 0 : in.Ring.Width;
    return {inset, inset, inset + in.ViewWidth, inset + in.ViewHeight};
}

namespace {
// The lens's colour choice, its window and its ring: what every path shares.
PictureInput Common(const LensState& s, PicturePath path) {
    PictureInput in;
    in.Path = path;
    in.Window = {s.FormLeft, s.FormTop, s.FormLeft + s.FormWidth, s.FormTop + s.FormHeight};
    in.ColorEffect = s.ColorEffect;
    in.ColorFilter = s.ColorFilter;
    in.ColorNegative = s.ColorNegative;
    in.Brightness = s.Brightness;
    in.Contrast = s.Contrast;
    in.InvertLightness = s.InvertLightness;
    in.Smooth = s.Smooth;
    in.Percent = s.MagPercent;
    return in;
}

// The crosshair through the pointer's tip, where it is on.
void MarkTip(PictureInput& in, const LensState& s, const PointerReading& pointer) {
    if (!s.Crosshair) return;
    in.CrosshairShown = true;
    in.Crosshair = {s.CrosshairColor, s.CrosshairWidth, s.CrosshairGap};
    in.TipX = pointer.X;
    in.TipY = pointer.Y;
}
}  // namespace

PictureInput WindowedPicture(const LensState& s, PicturePath path, const PointerReading& pointer) {
    PictureInput in = Common(s, path);
    in.Source = {s.SrcLeft, s.SrcTop, s.SrcWidth, s.SrcHeight};
    // The enlargement fills the span inside the ring; a mirror starts it on the far edge.
    in.Stretch = {s.BorderWide, s.BorderWide, s.SrcSpanX, s.SrcSpanY};
    if (s.MirrorVertical) {
        in.Stretch.Left = s.BorderWide + s.ViewWidth - 1;
        in.Stretch.Width = -s.SrcSpanX;
    }
    if (s.MirrorHorizontal) {
        in.Stretch.Top = s.BorderWide + s.ViewHeight - 1;
        in.Stretch.Height = -s.SrcSpanY;
    }
    in.ViewWidth = s.ViewWidth;
    in.ViewHeight = s.ViewHeight;
    in.Ring = RingOf(s);
    in.PointerDrawn = s.CaptureCursor && pointer.Shape != 0;
    if (in.PointerDrawn) {
        in.Pointer = pointer;
        in.PointerSize = s.PointerSize;
    }
    MarkTip(in, s, pointer);
    return in;
}

PictureInput FullscreenPicture(const LensState& s, int32_t x, int32_t y, const MonitorRect& covered) {
    PictureInput in = Common(s, PicturePath::Fullscreen);
    // The source's place by the rule the magnifier control follows; its size exactly the
    // covered area's over the factor, since the stretch fills the picture to the pixel.
    const int32_t f = s.MagPercent > 100 ? s.MagPercent : 100;
    SourceRect around = FullscreenSource(x, y, f, covered);
    if (s.TrackEdges && s.EdgeViewKnown) around = {s.EdgeViewLeft, s.EdgeViewTop, around.Width, around.Height};
    in.Source = {around.Left, around.Top, Reduced(covered.Width(), f), Reduced(covered.Height(), f)};
    in.MagnifierSource = around;
    in.Stretch = {0, 0, covered.Width(), covered.Height()};
    in.ViewWidth = covered.Width();
    in.ViewHeight = covered.Height();
    in.Window = covered;
    // No pointer drawn: the real one stays visible above the lens.
    return in;
}

PictureInput PictureFor(const LensState& s, const PointerReading& pointer, int32_t x, int32_t y,
                        const MonitorRect& covered, const MonitorRect& desktop) {
    PictureInput in;
    switch (s.ViewMode) {
    case vmFullscreen:
        in = FullscreenPicture(s, x, y, covered);
        MarkTip(in, s, pointer);
        return in;
    case vmFullscreen2:
        in.Path = PicturePath::SystemFullscreen;
        in.Percent = s.MagPercent;
        in.DriveX = x;
        in.DriveY = y;
        in.Desktop = desktop;
        MarkTip(in, s, pointer);
        in.Offset = s.TrackEdges && s.EdgeViewKnown ? FullscreenOffset{s.EdgeViewLeft, s.EdgeViewTop}
                                                    : SystemFullscreenOffset(x, y, s.MagPercent, desktop);
        return in;
    case vmCursor:
    case vmInside:
    case vmOutside:
    case vmOutsidepre:
    case vmDocked:
        break;
    }
    in = WindowedPicture(s, s.ViewMode == vmOutsidepre ? PicturePath::AbsoluteOutside : PicturePath::Windowed, pointer);
    in.MagnifierSource = MirroredSource(s);
    return in;
}
