// The finder's rings, by time.
#include "core/FindPointer.h"

#include <algorithm>
#include <cmath>

int32_t FinderSpanFor(uint32_t dpi, int32_t zoomPercent) {
    const int64_t span = int64_t{FindPointerSpan} * (dpi ? dpi : 96) * 100 / (96 * int64_t{std::max(zoomPercent, 100)});
    return static_cast<int32_t>(std::max<int64_t>(span, FindPointerSpan / 10));
}

std::vector<FinderRing> FinderRingsAt(uint32_t elapsed, int32_t span) {
    std::vector<FinderRing> rings;
    if (elapsed >= FindPointerMilliseconds) return rings;
    const double scale = static_cast<double>(span) / FindPointerSpan;
    const double outer = span / 2.0 - 8 * scale, inner = 6 * scale;
    const double t = static_cast<double>(elapsed) / FindPointerMilliseconds;  // 0..1
    for (int i = 0; i < 3; ++i) {
        // Each ring a third of the way behind the one before; a ring that has not begun, or
        // has reached the tip, is not drawn.
        const double own = t * 1.5 - i * 0.25;
        if (own < 0 || own > 1) continue;
        FinderRing r;
        r.Order = i;
        r.Radius = outer - (outer - inner) * own;
        r.Thickness = (10 - 6 * own) * scale;
        r.Opacity = own < 0.85 ? 1.0 : (1 - own) / 0.15;
        rings.push_back(r);
    }
    return rings;
}

double RingCover(const FinderRing& ring, double distance) {
    const double off = std::fabs(distance - ring.Radius) - ring.Thickness / 2;
    return ring.Opacity * std::clamp(0.5 - off, 0.0, 1.0);
}
