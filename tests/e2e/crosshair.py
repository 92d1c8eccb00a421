#!/usr/bin/env python3
"""Finds the crosshair in a screenshot of the lens.

usage: crosshair.py SHOT.ppm VIEW_X VIEW_Y VIEW_W VIEW_H R G B WIDTH [--absent]

A column (row) of the view belongs to the vertical (horizontal) line where more than half of
its pixels have exactly the colour R G B. The lines must be WIDTH columns and WIDTH rows wide,
each one run; prints where they cross. With --absent: no column or row comes near that."""
import sys

from lenscheck import read_ppm


def main(argv):
    absent = '--absent' in argv
    args = [a for a in argv[1:] if a != '--absent']
    shot = args[0]
    vx, vy, vw, vh, r, g, b, width = (int(v) for v in args[1:9])
    img_w, _, pixels = read_ppm(shot)
    colour = bytes((r, g, b))

    def hit(x, y):
        o = ((vy + y) * img_w + (vx + x)) * 3
        return pixels[o:o + 3] == colour

    columns = [x for x in range(vw) if sum(hit(x, y) for y in range(vh)) * 2 > vh]
    rows = [y for y in range(vh) if sum(hit(x, y) for x in range(vw)) * 2 > vw]
    if absent:
        near = [x for x in range(vw) if sum(hit(x, y) for y in range(vh)) * 4 > vh]
        print(f'{len(near)} columns with the colour')
        return 0 if not near and not rows else 1
    one_run = lambda v: bool(v) and v[-1] - v[0] + 1 == len(v)
    print(f'columns {columns}, rows {rows}')
    if len(columns) != width or len(rows) != width or not one_run(columns) or not one_run(rows):
        return 1
    print(f'crossing at {columns[0] + width // 2} {rows[0] + width // 2}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
