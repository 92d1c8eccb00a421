// Following the keyboard focus and the text caret.
#include "core/Follow.h"

// Turns a focused object or a caret into a screen point, decides which input drives the lens and
// works out the view's way to a new target. DrivingPoint holds one current point and its source:
// Pointer and Caret replace them on a move, Focus on each call, and Forget hands them back to the
// pointer. Glide shares no state with it: Start stores the ends and the time, and At derives the
// place from the clock alone.
std::optional<ScreenPoint> FocusPoint(const ScreenRect& o, int32_t sourceWidth, int32_t sourceHeight) {
    if (o.Width() <= 0 || o.Height() <= 0) return std::nullopt;
    const int32_t x = o.Width() > sourceWidth ? o.Left + sourceWidth / 2 : o.Left + o.Width() / 2;
    const int32_t y = o.Height() > sourceHeight ? o.Top + sourceHeight / 2 : o.Top + o.Height() / 2;
    return ScreenPoint{x, y};
}

std::optional<ScreenPoint> CaretPoint(const ScreenRect& c) {
    if (c.Height() <= 0 || c.Width() < 0) return std::nullopt;
    return ScreenPoint{c.Left + c.Width() / 2, c.Top + c.Height() / 2};
}

void DrivingPoint::Pointer(ScreenPoint p) {
    const bool moved = !FPointerKnown || p != FPointer;
    FPointer = p;
    FPointerKnown = true;
    // A resting pointer leaves the point of the focus or caret in force, though this runs each
    // tick.
    if (moved || FSource == DrivingSource::Pointer) {
        FPoint = p;
        FSource = DrivingSource::Pointer;
    }
}

void DrivingPoint::Focus(ScreenPoint p) {
    FPoint = p;
    FSource = DrivingSource::Focus;
}

ScreenRect CaretOnScreen(const ScreenRect& r, ScreenPoint o, uint32_t monitorDpi, uint32_t windowDpi) {
    // Both densities must be known, or the ratio is 1/1. With 144 over 96 a client coordinate of
    // 100 becomes 150 before the origin is added.
    const int64_t num = monitorDpi && windowDpi ? monitorDpi : 1, den = monitorDpi && windowDpi ? windowDpi : 1;
    const auto at = [&](int32_t v, int32_t origin) { return static_cast<int32_t>(origin + int64_t{v} * num / den); };
    return {at(r.Left, o.X), at(r.Top, o.Y), at(r.Right, o.X), at(r.Bottom, o.Y)};
}

void DrivingPoint::Caret(std::optional<ScreenRect> caret) {
    const std::optional<ScreenPoint> at = caret ? CaretPoint(*caret) : std::nullopt;
    if (!at) {
        // Gone for now (a blink, its window inactive): its last place is kept, so that a caret
        // back where it was is no move.
        FCaretKnown = true;
        return;
    }
    // FCaretKnown without FCaret means that no caret was there at the last look, so the first one
    // to appear counts as a move.
    const bool moved = FCaretKnown && (!FCaret || *FCaret != *caret);
    FCaret = caret;
    FCaretKnown = true;
    if (!moved) return;
    FPoint = *at;
    FSource = DrivingSource::Caret;
}

void DrivingPoint::Forget() {
    FCaret.reset();
    FCaretKnown = false;
    FSource = DrivingSource::Pointer;
    if (FPointerKnown) FPoint = FPointer;
}

void Glide::Start(ScreenPoint from, ScreenPoint to, uint64_t now, uint32_t span) {
    FFrom = from;
    FTo = to;
    FStart = now;
    FSpan = span;
}

ScreenPoint Glide::At(uint64_t now) const {
    // This also keeps a span of 0 from reaching the division below.
    if (Arrived(now)) return FTo;
    const int64_t done = static_cast<int64_t>(now - FStart), span = FSpan;
    // Truncation toward zero keeps every step between the start and the target.
    auto along = [&](int32_t a, int32_t b) { return static_cast<int32_t>(a + (int64_t{b} - a) * done / span); };
    return {along(FFrom.X, FTo.X), along(FFrom.Y, FTo.Y)};
}
