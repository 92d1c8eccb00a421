#!/usr/bin/env python3
"""Checks that the lens shows the desktop around a point: the picture of a screenshot's lens
is compared with the same screenshot's own pixels around the point, enlarged ZOOM times.

usage: lensmatch.py SHOT.ppm VIEW_X VIEW_Y VIEW_W VIEW_H ZOOM POINT_X POINT_Y [SLACK]

The source is centred on (POINT_X, POINT_Y); the best of the placements up to SLACK pixels
(default 3) off that is taken, so a rounding in the source rule does not count. Every 3rd
pixel of the view is compared; passes where at least 90 % match (a caret may blink between the
lens's picture and the screenshot), both of all pixels and of the detail (the pixels of another
colour than the source's most common one, its ground): over a plain page a lens showing a
nearby plain area matches the ground but none of the detail. A source with too little detail
to tell by (under 2 % of the pixels) fails with 2. Prints the best shares and offset."""
import sys

from lenscheck import read_ppm


def main(argv):
    shot = argv[1]
    vx, vy, vw, vh, zoom, px, py = (int(v) for v in argv[2:9])
    slack = int(argv[9]) if len(argv) > 9 else 3
    width, height, data = read_ppm(shot)

    def pixel(x, y):
        i = (y * width + x) * 3
        return data[i:i + 3]

    sw, sh = vw // zoom, vh // zoom
    # The ground: the most common colour of the source round the point.
    counts = {}
    for y in range(max(0, py - sh // 2), min(height, py + sh // 2)):
        for x in range(max(0, px - sw // 2), min(width, px + sw // 2)):
            c = bytes(pixel(x, y))
            counts[c] = counts.get(c, 0) + 1
    ground = max(counts, key=counts.get) if counts else b''
    best = (-1.0, -1.0, 0, 0, 0)
    for dy in range(-slack, slack + 1):
        for dx in range(-slack, slack + 1):
            left, top = px - sw // 2 + dx, py - sh // 2 + dy
            seen = same = detail = detail_same = 0
            for y in range(0, vh, 3):
                for x in range(0, vw, 3):
                    sx, sy = left + x // zoom, top + y // zoom
                    if not (0 <= sx < width and 0 <= sy < height):
                        continue
                    source = pixel(sx, sy)
                    hit = pixel(vx + x, vy + y) == source
                    seen += 1
                    same += hit
                    if bytes(source) != ground:
                        detail += 1
                        detail_same += hit
            share = same / seen if seen else 0.0
            detail_share = detail_same / detail if detail else 0.0
            if (detail_share, share) > best[:2]:
                best = (detail_share, share, dx, dy, detail)
    print('%.3f %.3f %d %d (%d detail)' % best)
    if best[4] < 0.02 * (vw // 3) * (vh // 3):
        return 2
    return 0 if best[0] >= 0.9 and best[1] >= 0.9 else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
