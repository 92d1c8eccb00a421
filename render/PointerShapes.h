// The pointer's shape as both renderers draw it themselves: its handle, hot spot and own size,
// read from the system once per shape.
#pragma once
#include <windows.h>

#include <cstdint>

// The pointer as it is shown now: its handle, hot spot and own size, found once per shape.
struct PointerShape {
    HCURSOR Handle = nullptr;
    int32_t HotX = 0, HotY = 0, Width = 0, Height = 0;
};
class PointerShapes {
public:
    // The shape of the pointer with that handle; false for none.
    bool ShapeOf(HCURSOR pointer, PointerShape& shape);

private:
    PointerShape FLast;  // the last shape found (no handle: none yet)
};
