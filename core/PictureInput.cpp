// The picture's input, built from the lens state.
#include "core/PictureInput.h"

#include "core/MagGeometry.h"

BorderRing RingOf(const LensState& s) {
    return {s.BorderWide, s.BorderPattern, s.BorderColor, s.FormWidth, s.FormHeight};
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
    in.Tint = s.MagColor;
    in.FilterAlpha = s.FilterAlpha;
    return in;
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
    if (in.PointerDrawn) in.Pointer = pointer;
    return in;
}

PictureInput FullscreenPicture(const LensState& s, int32_t x, int32_t y, const MonitorRect& covered) {
    PictureInput in = Common(s, PicturePath::Fullscreen);
    // The source's place by the rule the magnifier control follows; its size exactly the
    // covered area's over the factor, since the stretch fills the picture to the pixel.
    const int32_t f = s.MagFactor > 0 ? s.MagFactor : 1;
    const SourceRect around = FullscreenSource(x, y, f, covered);
    in.Source = {around.Left, around.Top, covered.Width() / f, covered.Height() / f};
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
        in.MagnifierSource = FullscreenSource(x, y, s.MagFactor, covered);
        return in;
    case vmFullscreen2:
        in.Path = PicturePath::SystemFullscreen;
        in.Factor = s.MagFactor;
        in.DriveX = x;
        in.DriveY = y;
        in.Desktop = desktop;
        return in;
    case vmCursor:
    case vmInside:
    case vmOutside:
    case vmOutsidepre:
        break;
    }
    in = WindowedPicture(s, s.ViewMode == vmOutsidepre ? PicturePath::AbsoluteOutside : PicturePath::Windowed, pointer);
    in.MagnifierSource = MirroredSource(s);
    return in;
}
