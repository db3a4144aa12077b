#!/usr/bin/env python3
# Usage: tools/ui/make_tap_icon.py assets/textures/tap_icon.png
# Draws the tap icon: a soft white ring around a dot, anti-aliased, 64 x 64 RGBA.
import math, struct, zlib, sys
N = 64
def coverage(d, r0, r1, soft=1.2):
    a = min(1.0, max(0.0, (d - r0) / soft + 0.5)) if r0 > 0 else 1.0
    b = min(1.0, max(0.0, (r1 - d) / soft + 0.5))
    return min(a, b)
rows = []
for y in range(N):
    row = bytearray([0])
    for x in range(N):
        d = math.hypot(x + 0.5 - N / 2, y + 0.5 - N / 2)
        ring = coverage(d, 22.0, 28.0)
        dot = coverage(d, 0.0, 9.0)
        halo = max(0.0, 1.0 - d / 31.0) ** 2 * 0.35
        a = max(ring, dot, halo)
        row += bytes([255, 244, 214, int(round(a * 255))])
    rows.append(bytes(row))
raw = b"".join(rows)
def chunk(t, data):
    c = struct.pack(">I", len(data)) + t + data
    return c + struct.pack(">I", zlib.crc32(t + data) & 0xffffffff)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
