// What other programs' windows above the lens hide of it, as regions.
#include "lens/CoveredLens.h"

#include <vector>

#include "core/Covering.h"
#include "forms/Handles.h"
#include "forms/SystemEntries.h"

namespace {
int64_t Area(const RECT& r) { return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); }
}  // namespace

bool LensCovered(HWND lens, HWND application) {
    // What other programs' windows above the lens hide of it. Windows of the top band above a
    // lens that is not in it do not count (no click could bring the lens over them), nor do
    // the program's own windows (Help, About, the colour dialog), click-through and cloaked
    // ones. A strip such as a taskbar over an edge does not make a covered lens either: more
    // than a quarter must be hidden.
    RECT area{};
    if (!GetWindowRect(lens, &area)) return false;
    const int64_t whole = Area(area);
    if (whole <= 0) return false;
    const bool topmost = (GetWindowLongPtrW(lens, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    GdiObject<HRGN> seen(CreateRectRgnIndirect(&area));
    for (HWND w = GetWindow(lens, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
        if (!IsWindowVisible(w) || IsIconic(w)) continue;
        const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
        if ((ex & WS_EX_TOPMOST) && !topmost) continue;
        if (ex & WS_EX_TRANSPARENT) continue;
        const HWND owner = GetAncestor(w, GA_ROOTOWNER);
        if (owner == lens || owner == application || Dwm.Cloaked(w)) continue;
        RECT r{};
        if (!GetWindowRect(w, &r)) continue;
        GdiObject<HRGN> over(CreateRectRgnIndirect(&r));
        CombineRgn(seen.Get(), seen.Get(), over.Get(), RGN_DIFF);
    }
    // The visible part's area, from the region's rectangles.
    const DWORD size = GetRegionData(seen.Get(), 0, nullptr);
    if (size == 0) return false;
    std::vector<unsigned char> data(size);
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(seen.Get(), size, region) == 0) return false;
    const auto* rects = reinterpret_cast<const RECT*>(region->Buffer);
    int64_t visible = 0;
    for (DWORD i = 0; i < region->rdh.nCount; ++i) visible += Area(rects[i]);
    return HiddenMoreThanAQuarter(whole, visible);
}
