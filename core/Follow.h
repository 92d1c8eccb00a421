// Following the keyboard: which point drives the lens (the pointer, the keyboard focus or the
// text caret, whichever moved last), where a focused object or a caret puts that point, and
// the glide that carries the view to a point the keyboard moved it to. No <windows.h>.
#pragma once
#include <cstdint>
#include <optional>

struct ScreenPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A rectangle on the desktop by its edges (right and bottom excluded).
struct ScreenRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool operator==(const ScreenRect&) const = default;
};

// The point a focused object shows: its centre; where it is wider (taller) than the lens's
// source, its left (top) edge plus half the source, so the start of a long field is seen.
// None for an object with no area.
std::optional<ScreenPoint> FocusPoint(const ScreenRect& object, int32_t sourceWidth, int32_t sourceHeight);
// The point a caret shows: its centre; none for a caret with no height (gone or empty).
std::optional<ScreenPoint> CaretPoint(const ScreenRect& caret);

// A caret's rectangle on the screen: `inWindow` is in its window's own client coordinates,
// which the system scales by monitorDpi / windowDpi for a program that is not aware of the
// monitor's density (0 for either: not scaled); `clientOrigin` is the client area's corner on
// the screen.
ScreenRect CaretOnScreen(const ScreenRect& inWindow, ScreenPoint clientOrigin, uint32_t monitorDpi, uint32_t windowDpi);

enum class DrivingSource : uint8_t { Pointer, Focus, Caret };

// The newest of the three drives: the pointer when it moved, the focus when it changed, the
// caret when it moved. The pointer takes over again only when it moves.
class DrivingPoint {
public:
    // The pointer where it is now (each tick); a place other than the last one is a move.
    void Pointer(ScreenPoint p);
    // The focus changed to an object that shows this point.
    void Focus(ScreenPoint p);
    // The caret as it is now (each tick while followed): a caret that moved, or appeared
    // somewhere other than its last place, drives; one that is gone drives nothing, and one
    // back where it was (it blinked, its window was inactive for a while) is no move. The
    // first sighting after Forget only learns where it is.
    void Caret(std::optional<ScreenRect> caret);
    // Starts afresh: the pointer drives, the caret's place is unknown.
    void Forget();

    ScreenPoint Point() const { return FPoint; }
    DrivingSource Source() const { return FSource; }

private:
    ScreenPoint FPoint, FPointer;
    bool FPointerKnown = false;
    std::optional<ScreenRect> FCaret;
    bool FCaretKnown = false;
    DrivingSource FSource = DrivingSource::Pointer;
};

// The view carried from one point to another over a span of milliseconds, on the refresh
// clock: it moves straight, never passes the target and ends exactly on it.
class Glide {
public:
    // From `from` to `to`, starting at `now` (ms); a span of 0 arrives at once.
    void Start(ScreenPoint from, ScreenPoint to, uint64_t now, uint32_t span);
    // Where the view is at `now`.
    ScreenPoint At(uint64_t now) const;
    bool Arrived(uint64_t now) const { return now - FStart >= FSpan; }
    ScreenPoint Target() const { return FTo; }

private:
    ScreenPoint FFrom, FTo;
    uint64_t FStart = 0;
    uint32_t FSpan = 0;
};
