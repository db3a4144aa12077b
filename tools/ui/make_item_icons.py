#!/usr/bin/env python3
"""Draws the inventory's item pictures into assets/textures/items/ as 128 px RGBA PNG files.

Each picture is a few flat shapes (keys, a page, the tablet, loot, the consumables, the tools)
with a dark outline so it reads on the inventory's dark slots. Shapes are signed distances in
pixels, anti-aliased over one pixel. Deterministic; needs only Python 3.
    tools/ui/make_item_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_hud_sprites import write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "textures", "items")
SIZE = 128
OUTLINE = 3.0
INK = (0.05, 0.04, 0.04)


def hexcolor(h):
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


# ---- shapes: functions (x, y) -> signed distance, negative inside; y grows upwards ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2.0


def box(cx, cy, hw, hh, radius=0.0, angle=0.0):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def d(x, y):
        px, py = x - cx, y - cy
        px, py = px * ca + py * sa, -px * sa + py * ca
        qx, qy = abs(px) - hw + radius, abs(py) - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            best = min(best, segment(ax, ay, bx, by, 0.0)(x, y))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


# ---- drawing ----

def render(name, layers):
    """layers: (shape, colour[, shade]) drawn in order; each gets the dark outline under it."""
    def px(x, y):
        r = g = b = a = 0.0
        for layer in layers:
            shape, colour = layer[0], layer[1]
            d = shape(x, y)
            for cov, col in ((max(0.0, min(1.0, OUTLINE - d + 0.5)), INK), (max(0.0, min(1.0, 0.5 - d)), colour)):
                if cov <= 0.0:
                    continue
                if col is not INK and len(layer) > 2:  # a soft light from the upper left
                    shade = 1.0 + layer[2] * ((x - y) / SIZE)
                    col = tuple(max(0.0, min(1.0, c * shade)) for c in col)
                r, g, b = (c0 * (1 - cov) + c1 * cov for c0, c1 in zip((r, g, b), col))
                a = a + (1 - a) * cov
        return (r, g, b, a)
    write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, px)


def key(colour, gem=None):
    bow = cut(circle(38, 88, 22), circle(38, 88, 9))
    shaft = box(74, 72, 40, 6, 2, -28)
    bit1 = box(94, 46, 6, 10, 1, -28)
    bit2 = box(106, 40, 5, 8, 1, -28)
    layers = [(union(bow, shaft, bit1, bit2), colour, -0.5)]
    if gem:
        layers.append((circle(38, 88, 7), gem, -0.6))
    return layers


def page():
    sheet = polygon([(28, 16), (100, 16), (100, 96), (82, 114), (28, 114)])
    fold = polygon([(82, 114), (82, 96), (100, 96)])
    layers = [(sheet, hexcolor("#e9dfc4"), -0.3), (fold, hexcolor("#b9ab88"))]
    for i, w in enumerate((56, 60, 48, 58, 40)):
        layers.append((box(36 + w / 2, 92 - i * 14, w / 2, 2, 1), hexcolor("#6a5a48")))
    return layers


def tablet():
    return [(box(64, 64, 46, 34, 8), hexcolor("#2a2d33"), -0.4),
            (box(64, 66, 36, 25, 3), hexcolor("#3fa6c8"), -0.6),
            (ring(64, 66, 10, 3), hexcolor("#d8f4ff")),
            (circle(64, 66, 3), hexcolor("#d8f4ff")),
            (circle(104, 64, 3), hexcolor("#6f7680"))]


def treasure():
    gold = hexcolor("#e8b83a")
    return [(box(64, 42, 44, 26, 5), hexcolor("#7a4a22"), -0.5),
            (box(64, 42, 44, 4, 1), hexcolor("#c59a3c")),
            (circle(44, 80, 17), gold, -0.6), (circle(76, 84, 17), gold, -0.6),
            (circle(60, 98, 15), gold, -0.6),
            (box(64, 46, 7, 9, 2), hexcolor("#d9c07a"))]


def bottle():
    glass = hexcolor("#4fbf6a")
    body = union(box(64, 50, 26, 34, 10), box(64, 92, 10, 14, 3))
    return [(body, glass, -0.6), (box(64, 110, 13, 6, 2), hexcolor("#8a5a30")),
            (box(64, 48, 20, 12, 2), hexcolor("#f1ecd8")),
            (segment(56, 48, 72, 48, 3), hexcolor("#c33d3d")), (segment(64, 40, 64, 56, 3), hexcolor("#c33d3d"))]


def effigy():
    wood = hexcolor("#b88a52")
    body = union(circle(64, 96, 14), segment(64, 80, 64, 44, 9), segment(64, 72, 38, 56, 6),
                 segment(64, 72, 90, 56, 6), segment(64, 46, 46, 16, 6), segment(64, 46, 82, 16, 6))
    return [(body, wood, -0.5), (segment(48, 66, 80, 66, 2), hexcolor("#6b1f1f"))]


def syringe():
    return [(segment(30, 30, 100, 100, 3), hexcolor("#c8ced6")),
            (box(70, 70, 30, 12, 4, 45), hexcolor("#e6eef4"), -0.4),
            (box(66, 66, 20, 8, 2, 45), hexcolor("#d9352b")),
            (box(96, 96, 14, 4, 1, 45), hexcolor("#8b939c")),
            (box(40, 40, 4, 16, 1, 45), hexcolor("#8b939c"))]


def shield():
    outline = polygon([(64, 114), (104, 98), (100, 50), (64, 12), (28, 50), (24, 98)])
    inner = polygon([(64, 102), (92, 90), (89, 54), (64, 26), (39, 54), (36, 90)])
    return [(outline, hexcolor("#8d96a8"), -0.5), (inner, hexcolor("#7b5cc4"), -0.6),
            (circle(64, 66, 10), hexcolor("#e8e0ff"))]


def scanner():
    return [(box(64, 58, 30, 46, 8), hexcolor("#3b3f46"), -0.4),
            (box(64, 72, 22, 22, 3), hexcolor("#17323a")),
            (ring(64, 72, 12, 3), hexcolor("#59e0ff")), (circle(64, 72, 4), hexcolor("#59e0ff")),
            (circle(52, 30, 5), hexcolor("#e84a3a")), (circle(76, 30, 5), hexcolor("#52c46a")),
            (box(64, 112, 8, 6, 2), hexcolor("#5d636c"))]


def tracker():
    return [(circle(64, 64, 48), hexcolor("#1d3a24"), -0.4),
            (ring(64, 64, 34, 3), hexcolor("#6ee07e")), (ring(64, 64, 18, 3), hexcolor("#6ee07e")),
            (segment(64, 64, 94, 90, 2.5), hexcolor("#a8ffb4")), (circle(84, 44, 6), hexcolor("#ff5a4a"))]


def noisemaker():
    return [(box(50, 64, 18, 20, 3), hexcolor("#6a6f78"), -0.4),
            (polygon([(60, 82), (92, 108), (92, 20), (60, 46)]), hexcolor("#8a909a"), -0.4),
            (ring(100, 64, 14, 3), hexcolor("#f0d060")), (ring(100, 64, 26, 3), hexcolor("#f0d060"))]


def dynamite():
    red = hexcolor("#c8302a")
    return [(box(42, 56, 12, 34, 4), red, -0.5), (box(64, 56, 12, 34, 4), red, -0.5),
            (box(86, 56, 12, 34, 4), red, -0.5), (box(64, 60, 36, 5, 1), hexcolor("#3a2a1c")),
            (segment(64, 90, 74, 110, 2.5), hexcolor("#d8d0b8")), (circle(76, 112, 6), hexcolor("#ffcf4a"))]


def lighter():
    return [(box(64, 50, 24, 34, 5), hexcolor("#9aa3ad"), -0.5), (box(64, 90, 24, 6, 2), hexcolor("#6c737c")),
            (circle(58, 90, 5), hexcolor("#3a3f46")),
            (polygon([(70, 98), (80, 108), (74, 124), (66, 108)]), hexcolor("#ffb030"))]


def shovel(broken=False):
    handle = segment(30, 104, 68 if broken else 78, 66 if broken else 56, 5)
    grip = segment(20, 94, 40, 114, 5)
    layers = [(union(handle, grip), hexcolor("#9a6a3a"), -0.4)]
    blade = polygon([(74, 62), (110, 34), (100, 14), (80, 20), (66, 50)])
    if broken:
        blade = polygon([(88, 44), (112, 28), (104, 10), (86, 16), (80, 34)])
        layers.append((segment(68, 66, 72, 56, 4), hexcolor("#9a6a3a")))
    layers.append((blade, hexcolor("#8e969e"), -0.5))
    return layers


def valve():
    wheel = union(ring(64, 64, 40, 9), segment(64, 28, 64, 100, 5), segment(28, 64, 100, 64, 5))
    return [(wheel, hexcolor("#b53a2e"), -0.5), (circle(64, 64, 11), hexcolor("#7a7f86"), -0.5)]


def empty_slot():
    return [(cut(box(64, 64, 52, 52, 12), box(64, 64, 46, 46, 9)), hexcolor("#5a5650"))]


def selected_slot():
    return [(cut(box(64, 64, 60, 60, 14), box(64, 64, 53, 53, 11)), hexcolor("#f2d27a"))]


def bag(open_):
    body = box(64, 50, 40, 36, 14)
    flap = box(64, 80 if not open_ else 96, 40, 12, 8, 0 if not open_ else -12)
    return [(segment(40, 86, 88, 86, 5) if not open_ else segment(40, 86, 60, 108, 5), hexcolor("#6a4a2a")),
            (body, hexcolor("#8a6038"), -0.4), (flap, hexcolor("#a87444"), -0.4),
            (circle(64, 72, 6), hexcolor("#d6a93c"))]


ICONS = {
    "key": key(hexcolor("#d6a93c")),
    "key-lobby": key(hexcolor("#b8853a"), hexcolor("#f4f0e0")),
    "key-rooms": key(hexcolor("#a9b0b8"), hexcolor("#2c2c2c")),
    "key-knowledge": key(hexcolor("#d6a93c"), hexcolor("#3a6fe0")),
    "key-time": key(hexcolor("#d6a93c"), hexcolor("#d8d8e8")),
    "key-life": key(hexcolor("#d6a93c"), hexcolor("#3fc45a")),
    "key-light": key(hexcolor("#d6a93c"), hexcolor("#ffe45a")),
    "page": page(),
    "tablet": tablet(),
    "treasure": treasure(),
    "sany-t": bottle(),
    "effigy": effigy(),
    "adrenaline": syringe(),
    "sanity-protect": shield(),
    "security-scanner": scanner(),
    "motion-tracker": tracker(),
    "noise-maker": noisemaker(),
    "dynamite": dynamite(),
    "lighter": lighter(),
    "shovel": shovel(),
    "shovel-broken": shovel(True),
    "valve": valve(),
    "empty-slot": empty_slot(),
    "selected-slot": selected_slot(),
    "bag": bag(False),
    "bag-open": bag(True),
}


def background(name, base, rim, planks):
    """The inventory screen's panel: a dark plate with a rim; the storage box's has planks."""
    w, h = 512, 320
    plate = box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 24)
    inner = box(w / 2, h / 2, w / 2 - 12, h / 2 - 12, 16)

    def px(x, y):
        d = plate(x, y)
        a = max(0.0, min(1.0, 0.5 - d))
        if inner(x, y) > 0:
            return rim + (a,)
        shade = 0.85 + 0.15 * (y / h)
        if planks and (y % 64) < 3:
            shade *= 0.6
        return tuple(c * shade for c in base) + (a,)
    write_png(os.path.join(OUT, name + ".png"), w, h, px)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        render(name, layers)
    background("inventory-background", hexcolor("#1c1d22"), hexcolor("#4a4640"), False)
    background("storage-background", hexcolor("#3a2616"), hexcolor("#8a6a3a"), True)
    print("wrote %d pictures to %s" % (len(ICONS) + 2, OUT))


if __name__ == "__main__":
    main()
