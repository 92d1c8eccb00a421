// The pointer's shape as both renderers draw it themselves: its handle, hot spot and own size,
// read from the system once per shape.
#pragma once
#include <windows.h>

#include <cstdint>

// The pointer as it is shown now: its handle, hot spot and own size, found once per shape, and
// the pointer to draw: itself, or where it inverts what lies below (the text pointer, Windows'
// "inverted" pointers) a copy drawn white with a black outline, which shows on any ground (an
// inversion vanishes on mid-grey, and over the magnifier's control nothing can be inverted).
struct PointerShape {
    HCURSOR Handle = nullptr, Drawn = nullptr;
    int32_t HotX = 0, HotY = 0, Width = 0, Height = 0;
};
class TBitmap32;

// A pointer drawn at the two pictures' size on black and on white: where the two are equal it
// covers the ground, black on black and white on white leave it clear, white on black and black
// on white invert it. False where the pictures are not there.
bool DrawOnBlackAndWhite(HCURSOR pointer, TBitmap32& onBlack, TBitmap32& onWhite);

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
