// Reading a pointer's shape.
#include "render/PointerShapes.h"

#include "forms/Handles.h"

#include "forms/SystemEntries.h"

namespace {
unsigned PointersGeneration = 1;  // the lens's thread only
}  // namespace

void PointerShapes::ForgetAll() { ++PointersGeneration; }

bool PointerShapes::ShapeOf(HCURSOR pointer, PointerShape& shape) {
    if (!pointer) return false;
    if (pointer != FLast.Handle || FRead != PointersGeneration) {
        // Large pointers (an accessibility setting) keep their size in the picture: the size
        // and hot spot come from the pointer's bitmaps, once per shape.
        ICONINFO ii{};
        if (!System().GetIconInfo(pointer, &ii)) return false;
        // GetIconInfo hands us its bitmaps to delete.
        GdiObject<HBITMAP> mask(ii.hbmMask), color(ii.hbmColor);
        BITMAP bm{};
        if (!GetObjectW(color ? color.Get() : mask.Get(), sizeof bm, &bm)) return false;
        FLast.Handle = pointer;
        FRead = PointersGeneration;
        FLast.HotX = static_cast<int32_t>(ii.xHotspot);
        FLast.HotY = static_cast<int32_t>(ii.yHotspot);
        FLast.Width = bm.bmWidth;
        // A monochrome pointer's mask holds the AND and the XOR halves one above the other.
        FLast.Height = color ? bm.bmHeight : bm.bmHeight / 2;
    }
    shape = FLast;
    return true;
}
