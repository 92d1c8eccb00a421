// Reading a pointer's shape.
#include "render/PointerShapes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "forms/Bitmap.h"
#include "forms/Handles.h"
#include "core/PointerMarks.h"
#include "forms/SystemEntries.h"

bool DrawOnBlackAndWhite(HCURSOR pointer, TBitmap32& onBlack, TBitmap32& onWhite, UINT step) {
    if (!onBlack.Valid() || !onWhite.Valid()) return false;
    const int32_t w = onBlack.Width(), h = onBlack.Height();
    const RECT all{0, 0, w, h};
    (void)FillRect(onBlack.DC(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    (void)FillRect(onWhite.DC(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    (void)DrawIconEx(onBlack.DC(), 0, 0, pointer, w, h, step, nullptr, DI_NORMAL);
    (void)DrawIconEx(onWhite.DC(), 0, 0, pointer, w, h, step, nullptr, DI_NORMAL);
    GdiFlush();
    return true;
}

namespace {
unsigned PointersGeneration = 1;  // the lens's thread only

// How long each step of an animated pointer shows, in jiffies; empty where the system does not
// say, one entry for a still pointer.
std::vector<uint32_t> StepTimes(HCURSOR pointer) {
    std::vector<uint32_t> jiffies;
    const auto frameInfo = System().GetCursorFrameInfo;
    DWORD rate = 0, steps = 0;
    if (!frameInfo || !frameInfo(pointer, 0, 0, &rate, &steps)) return jiffies;
    constexpr DWORD MostSteps = 256;  // an animation's own limit is far below
    steps = std::min(steps, MostSteps);
    for (DWORD i = 0; i < steps; ++i) {
        DWORD n = 0;
        if (i > 0 && !frameInfo(pointer, 0, i, &rate, &n)) break;
        jiffies.push_back(rate);
    }
    return jiffies;
}

// A copy of a pointer that inverts some pixels, those drawn white with a black outline (the
// pixels round them that it leaves clear); null where it inverts none or the copy fails.
HCURSOR ShownOnAnyGround(HCURSOR pointer, int32_t w, int32_t h, DWORD hotX, DWORD hotY) {
    if (w <= 0 || h <= 0) return nullptr;
    TBitmap32 onBlack(w, h), onWhite(w, h);
    if (!DrawOnBlackAndWhite(pointer, onBlack, onWhite)) return nullptr;
    enum Kind : uint8_t { Clear, Covers, Inverts };
    std::vector<uint8_t> kind(static_cast<size_t>(w) * static_cast<size_t>(h));
    bool any = false;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int32_t bg = (onBlack.Pixel(x, y) >> 8) & 0xFF, wg = (onWhite.Pixel(x, y) >> 8) & 0xFF;
            const Kind k = wg + 128 < bg ? Inverts : wg - bg < 128 ? Covers : Clear;
            kind[static_cast<size_t>(y) * w + x] = k;
            any = any || k == Inverts;
        }
    if (!any) return nullptr;
    // The colour (alpha 0 throughout: the mask says what shows) and the AND mask (1: clear).
    TBitmap32 colour(w, h);
    if (!colour.Valid()) return nullptr;
    const int32_t stride = ((w + 15) / 16) * 2;  // a monochrome bitmap's rows are whole words
    std::vector<uint8_t> mask(static_cast<size_t>(stride) * static_cast<size_t>(h), 0);
    const auto at = [&](int32_t x, int32_t y) { return kind[static_cast<size_t>(y) * w + x]; };
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint32_t c = 0;
            bool clear = false;
            switch (at(x, y)) {
            case Covers: c = onBlack.Pixel(x, y) & 0xFFFFFFu; break;
            case Inverts: c = 0xFFFFFFu; break;
            case Clear: {
                bool edge = false;  // next to an inverting pixel: the outline
                for (int32_t dy = -1; dy <= 1 && !edge; ++dy)
                    for (int32_t dx = -1; dx <= 1 && !edge; ++dx) {
                        const int32_t nx = x + dx, ny = y + dy;
                        edge = nx >= 0 && ny >= 0 && nx < w && ny < h && at(nx, ny) == Inverts;
                    }
                clear = !edge;
                break;
            }
            }
            colour.Bits()[static_cast<size_t>(y) * w + x] = clear ? 0 : c;
            if (clear) mask[static_cast<size_t>(y) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    GdiFlush();
    GdiObject<HBITMAP> andMask(CreateBitmap(w, h, 1, 1, mask.data()));
    // The colour as a bitmap of its own (the buffer's stays with it).
    GdiObject<HBITMAP> colours(CreateCompatibleBitmap(onBlack.DC(), w, h));
    if (!andMask || !colours) return nullptr;
    {
        WindowDC screen(nullptr);
        const HDC dc = CreateCompatibleDC(screen.Get());
        const HGDIOBJ old = SelectObject(dc, colours.Get());
        (void)BitBlt(dc, 0, 0, w, h, colour.DC(), 0, 0, SRCCOPY);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    ICONINFO ii{FALSE, hotX, hotY, andMask.Get(), colours.Get()};
    return CreateIconIndirect(&ii);
}
}  // namespace

PointerShapes::~PointerShapes() {
    if (FOwnCopy) DestroyCursor(FOwnCopy);
}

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
        if (FOwnCopy) DestroyCursor(FOwnCopy);
        FOwnCopy = nullptr;
        // An animated pointer is drawn as itself, at its step: a copy would hold one step.
        const bool animated = StepTimes(pointer).size() > 1;
        if (!animated)
            FOwnCopy = ShownOnAnyGround(pointer, FLast.Width, FLast.Height, ii.xHotspot, ii.yHotspot);
        FLast.Drawn = FOwnCopy ? FOwnCopy : pointer;
    }
    shape = FLast;
    return true;
}

int32_t PointerAnimation::StepAt(HCURSOR pointer, uint32_t nowMs) {
    if (!pointer) return 0;
    if (pointer != FPointer || FRead != PointersGeneration) {
        FPointer = pointer;
        FRead = PointersGeneration;
        FSince = nowMs;
        FJiffies = StepTimes(pointer);
    }
    return AnimationStepAt(FJiffies, nowMs - FSince);
}
