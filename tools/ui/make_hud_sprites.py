#!/usr/bin/env python3
"""Draws the HUD's sprites into assets/textures/ui/ as small RGBA PNG files.

White shapes with soft, anti-aliased edges: the HUD tints them with each image's colour, so
one picture serves every button and panel. Deterministic; needs only Python 3.
    tools/ui/make_hud_sprites.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "textures", "ui")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) floats 0..1, y from the bottom (as the engine stores rows)."""
    rows = bytearray()
    for row in range(height):
        rows.append(0)  # no filter
        y = height - 1 - row  # PNG rows run from the top
        for x in range(width):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def coverage(distance_inside):
    """Anti-aliased edge: 1 a pixel inside the shape, 0 a pixel outside."""
    return max(0.0, min(1.0, distance_inside + 0.5))


def ring(size, outer, inner, fill_alpha):
    c = size / 2.0

    def px(x, y):
        d = math.hypot(x - c, y - c)
        edge = coverage(outer - d)
        rim = coverage(d - inner)
        a = edge * (rim + (1.0 - rim) * fill_alpha)
        return (1.0, 1.0, 1.0, a)

    return px


def disc(size, radius, soft):
    c = size / 2.0

    def px(x, y):
        d = math.hypot(x - c, y - c)
        shade = 1.0 - soft * (d / radius)  # a little darker towards the rim
        return (shade, shade, shade, coverage(radius - d))

    return px


def rounded_rect(width, height, radius, border, fill_alpha):
    def px(x, y):
        # distance inside the rounded rectangle
        qx = max(radius - x, x - (width - radius), 0.0)
        qy = max(radius - y, y - (height - radius), 0.0)
        if qx > 0.0 and qy > 0.0:
            inside = radius - math.hypot(qx, qy)
        else:
            inside = min(x, width - x, y, height - y)
        edge = coverage(inside)
        if border <= 0:
            return (1.0, 1.0, 1.0, edge)
        rim = coverage(border - inside)
        return (1.0, 1.0, 1.0, edge * (rim + (1.0 - rim) * fill_alpha))

    return px


def main():
    os.makedirs(OUT, exist_ok=True)
    sprites = {
        "joystick_pad.png": (128, 128, ring(128, 62, 56, 0.35)),
        "joystick_knob.png": (96, 96, disc(96, 46, 0.25)),
        "panel.png": (96, 96, rounded_rect(96, 96, 18, 3, 0.92)),
        "button.png": (96, 48, rounded_rect(96, 48, 14, 0, 1.0)),
        "icon.png": (64, 64, rounded_rect(64, 64, 12, 4, 0.55)),
        "glow.png": (128, 64, rounded_rect(128, 64, 28, 0, 1.0)),
    }
    for name, (w, h, px) in sprites.items():
        write_png(os.path.join(OUT, name), w, h, px)
        print("wrote", os.path.relpath(os.path.join(OUT, name), ROOT))


if __name__ == "__main__":
    main()
