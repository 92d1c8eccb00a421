// The finder's rings, by time.
#include "core/FindPointer.h"

#include <algorithm>
#include <cmath>

std::vector<FinderRing> FinderRingsAt(uint32_t elapsed) {
    std::vector<FinderRing> rings;
    if (elapsed >= FindPointerMilliseconds) return rings;
    const double outer = FindPointerSpan / 2.0 - 8, inner = 6;
    const double t = static_cast<double>(elapsed) / FindPointerMilliseconds;  // 0..1
    for (int i = 0; i < 3; ++i) {
        // Each ring a third of the way behind the one before; a ring that has not begun, or
        // has reached the tip, is not drawn.
        const double own = t * 1.5 - i * 0.25;
        if (own < 0 || own > 1) continue;
        FinderRing r;
        r.Order = i;
        r.Radius = outer - (outer - inner) * own;
        r.Thickness = 10 - 6 * own;
        r.Opacity = own < 0.85 ? 1.0 : (1 - own) / 0.15;
        rings.push_back(r);
    }
    return rings;
}

double RingCover(const FinderRing& ring, double distance) {
    const double off = std::fabs(distance - ring.Radius) - ring.Thickness / 2;
    return ring.Opacity * std::clamp(0.5 - off, 0.0, 1.0);
}
