// The pointer's shape as both renderers draw it themselves: its handle, hot spot and own size,
// read from the system once per shape.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// The pointer as it is shown now: its handle, hot spot and own size, found once per shape, and
// the pointer to draw: itself (an animated one always, drawn at the step its reading names), or
// where it inverts what lies below (the text pointer, Windows' "inverted" pointers) a copy drawn
// white with a black outline, which shows on any ground (an inversion vanishes on mid-grey, and
// over the magnifier's control nothing can be inverted).
struct PointerShape {
    HCURSOR Handle = nullptr, Drawn = nullptr;
    int32_t HotX = 0, HotY = 0, Width = 0, Height = 0;
};
class TBitmap32;

// A pointer drawn at the two pictures' size on black and on white: where the two are equal it
// covers the ground, black on black and white on white leave it clear, white on black and black
// on white invert it; an animated pointer at its step `step`. False where the pictures are not
// there.
bool DrawOnBlackAndWhite(HCURSOR pointer, TBitmap32& onBlack, TBitmap32& onWhite, UINT step = 0);

class PointerShapes {
public:
    PointerShapes() = default;
    ~PointerShapes();
    PointerShapes(const PointerShapes&) = delete;
    PointerShapes& operator=(const PointerShapes&) = delete;

    // The shape of the pointer with that handle; false for none.
    bool ShapeOf(HCURSOR pointer, PointerShape& shape);
    // The pointers' pictures changed (their size or colour in Windows' settings: the same
    // handles, new pictures): every shape, in every renderer, is read again.
    static void ForgetAll();

private:
    PointerShape FLast;           // the last shape found (no handle: none yet)
    HCURSOR FOwnCopy = nullptr;  // the copy made for it, destroyed with the next
    unsigned FRead = 0;  // the pointers' generation it was read in
};

// Which step of an animated pointer shows now: counted from when it was first seen, at the
// times the pointer gives (asked once per pointer, and again when the pointers' pictures
// change); 0 for a still pointer and where the system does not say.
class PointerAnimation {
public:
    int32_t StepAt(HCURSOR pointer, uint32_t nowMs);

private:
    HCURSOR FPointer = nullptr;
    unsigned FRead = 0;     // the pointers' generation it was read in
    uint32_t FSince = 0;    // when it was first seen
    std::vector<uint32_t> FJiffies;  // each step's time; fewer than two: a still pointer
};
