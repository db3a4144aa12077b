#!/usr/bin/env python3
"""Checks a PNG screenshot: not blank, and the pixels listed in an expectation file have their
colours. Each expectation line: "x y r g b tolerance what" (x, y from the top-left, colours 0..1;
the mean of a 5 x 5 box is compared). Uses only the standard library.
  check-picture.py shot.png [shot.png.expect]"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG file')
    pos, idat, width, height, ctype = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError('only 8-bit RGB/RGBA, not interlaced')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    width, height, bpp, rows = read_png(sys.argv[1])
    failures = 0
    colours = set()
    lum = []
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            r, g, b = rows[y][x * bpp:x * bpp + 3]
            colours.add((r >> 4, g >> 4, b >> 4))
            lum.append(0.299 * r + 0.587 * g + 0.114 * b)
    mean = sum(lum) / len(lum)
    spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
    print(f'{sys.argv[1]}: {width} x {height}, {len(colours)} colours, brightness {mean:.1f} +- {spread:.1f}')
    if len(colours) < 40 or spread < 8 or mean < 8:
        print('FAIL: the picture is blank or nearly so')
        failures += 1
    if len(sys.argv) > 2:
        for line in open(sys.argv[2]):
            parts = line.split()
            if len(parts) < 6:
                continue
            x, y = int(parts[0]), int(parts[1])
            want = [float(v) for v in parts[2:5]]
            tol, what = float(parts[5]), ' '.join(parts[6:])
            box = [rows[min(max(y + dy, 0), height - 1)][min(max(x + dx, 0), width - 1) * bpp + k] / 255.0
                   for dy in range(-2, 3) for dx in range(-2, 3) for k in range(3)]
            got = [sum(box[k::3]) / 25.0 for k in range(3)]
            ok = all(abs(g - w) <= tol for g, w in zip(got, want))
            print(f"  {'ok  ' if ok else 'FAIL'} {what} at ({x}, {y}): "
                  f"{' '.join(f'{v:.2f}' for v in got)} (want {' '.join(f'{v:.2f}' for v in want)} +- {tol})")
            failures += not ok
    print('picture check passed' if not failures else f'picture check failed ({failures})')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
