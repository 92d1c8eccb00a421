#!/usr/bin/env python3
"""Checks a screenshot of the lens against the test pattern of `twctl pattern`.

usage: lenscheck.py SHOT.ppm VIEW_X VIEW_Y VIEW_W VIEW_H ZOOM SRC_X SRC_Y PAT_W PAT_H
                    [--skip X0 Y0 X1 Y1] [--mirror-x] [--mirror-y]

(VIEW_X, VIEW_Y) is the screen position of the picture's top-left pixel, SRC_X, SRC_Y the
pattern pixel that the picture shows there (before mirroring), and --skip a rectangle of the
view (e.g. the magnified cursor) left out. Every 3rd pixel of the view that shows the pattern
must have the pattern's colour, enlarged ZOOM times."""
import sys


def pattern_color(x, y):
    cx, cy = x // 16, y // 16
    return ((cx * 40 + 30) & 0xFF, (cy * 50 + 20) & 0xFF, 220 if (cx + cy) % 2 else 60)


def read_ppm(path):
    data = open(path, 'rb').read()
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        parts.append(data[start:pos])
    assert parts[0] == b'P6' and parts[3] == b'255', 'not a binary 8-bit PPM'
    return int(parts[1]), int(parts[2]), data[pos + 1:]


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--mirror')]
    mirror_x, mirror_y = '--mirror-x' in argv, '--mirror-y' in argv
    skip = None
    if '--skip' in args:
        i = args.index('--skip')
        skip = tuple(int(v) for v in args[i + 1:i + 5])
        args = args[:i] + args[i + 5:]
    shot = args[0]
    vx, vy, vw, vh, zoom, sx, sy, pw, ph = (int(v) for v in args[1:10])
    width, _, pixels = read_ppm(shot)
    checked = wrong = 0
    first_wrong = None
    for cy in range(0, vh, 3):
        for cx in range(0, vw, 3):
            if skip and skip[0] <= cx < skip[2] and skip[1] <= cy < skip[3]:
                continue
            mx = vw - 1 - cx if mirror_x else cx
            my = vh - 1 - cy if mirror_y else cy
            px, py = sx + mx // zoom, sy + my // zoom
            if not (0 <= px < pw and 0 <= py < ph):
                continue
            o = ((vy + cy) * width + (vx + cx)) * 3
            got = tuple(pixels[o:o + 3])
            checked += 1
            if got != pattern_color(px, py):
                wrong += 1
                if first_wrong is None:
                    first_wrong = (cx, cy, got, pattern_color(px, py))
    print(f'checked {checked} pixels, {wrong} differ' + (f'; first at view {first_wrong}' if first_wrong else ''))
    return 0 if checked > 1000 and wrong <= checked // 200 else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
