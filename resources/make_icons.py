#!/usr/bin/env python3
"""Draws the program's two icons (a magnifying lens; the maker's mark) into .ico files.
Run once; the results are committed beside this script."""
import math
import struct
import sys
from pathlib import Path


def lens(size):
    """A round lens with a thin rim and a handle to the lower right, on transparency."""
    px = []
    c = size * 0.40
    r = size * 0.30
    rim = max(1.0, size / 14)
    for y in range(size):
        row = []
        for x in range(size):
            fx, fy = x + 0.5, y + 0.5
            d = math.hypot(fx - c, fy - c)
            # handle: a thick segment from the rim towards the corner
            t = ((fx - c) + (fy - c)) / 2
            off = abs((fx - c) - (fy - c)) / math.sqrt(2)
            if r - rim <= d <= r:
                row.append((40, 40, 48, 255))
            elif d < r - rim:
                shine = 1.0 - d / r
                row.append((int(150 + 80 * shine), int(200 + 40 * shine), 255, 235))
            elif t * math.sqrt(2) > r and t * math.sqrt(2) < size * 0.62 and off < size / 11:
                row.append((120, 72, 30, 255))
            else:
                row.append((0, 0, 0, 0))
        px.append(row)
    return px


def mark(size):
    """A square tile with a bold diagonal band: the maker's mark."""
    px = []
    for y in range(size):
        row = []
        for x in range(size):
            band = abs(x - y) < size / 5
            edge = x in (0, size - 1) or y in (0, size - 1)
            if edge:
                row.append((20, 60, 40, 255))
            elif band:
                row.append((230, 180, 40, 255))
            else:
                row.append((40, 120, 80, 255))
        px.append(row)
    return px


def ico(images):
    """images: list of (size, pixel rows of RGBA). Writes 32-bpp BMP entries."""
    header = struct.pack('<HHH', 0, 1, len(images))
    entries, blobs = b'', b''
    offset = 6 + 16 * len(images)
    for size, rows in images:
        bih = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        xor = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
        mask_row = ((size + 31) // 32) * 4
        and_mask = b''.join(
            bytes(int(''.join('1' if row[x + k][3] == 0 else '0' for k in range(8)), 2)
                  for x in range(0, size, 8)).ljust(mask_row, b'\0')
            for row in reversed(rows))
        blob = bih + xor + and_mask
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return header + entries + blobs


if __name__ == '__main__':
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
    (out / 'tarnwick.ico').write_bytes(ico([(s, lens(s)) for s in (16, 32, 48)]))
    (out / 'brackenmoorsys.ico').write_bytes(ico([(s, mark(s)) for s in (16, 32, 48)]))
