#!/usr/bin/env python3
"""Draws the letter found in the sitting room: a yellowed note in a hurried hand whose last line
is the library's keypad code, written large and underlined, with a sketch of the keypad.
Writes assets/textures/house/letter-library-code.png (384 x 512). Deterministic; Python 3 only.
    tools/ui/make_code_letter.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_hud_sprites import write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 384, 512
CODE = "3816"
INK = (0.16, 0.12, 0.18)

# Digits as pen strokes in a 0..1 box (y up), drawn as polylines.
DIGITS = {
    "3": [[(0.1, 0.9), (0.8, 0.9), (0.4, 0.55), (0.85, 0.4), (0.8, 0.12), (0.45, 0.02), (0.1, 0.12)]],
    "8": [[(0.5, 0.55), (0.15, 0.75), (0.5, 0.98), (0.85, 0.75), (0.5, 0.55), (0.1, 0.28), (0.5, 0.02), (0.9, 0.28), (0.5, 0.55)]],
    "1": [[(0.25, 0.75), (0.55, 0.98), (0.55, 0.02)], [(0.3, 0.02), (0.8, 0.02)]],
    "6": [[(0.8, 0.92), (0.45, 0.85), (0.15, 0.45), (0.2, 0.1), (0.5, 0.02), (0.82, 0.2), (0.75, 0.45), (0.45, 0.5), (0.17, 0.35)]],
}


class Canvas:
    def __init__(self):
        r = random.Random(3)
        self.px = []
        for y in range(H):
            row = []
            for x in range(W):
                # Yellowed paper, darker toward the edges, with a fold across the middle.
                edge = min(x, W - 1 - x, y, H - 1 - y) / 40.0
                tone = 0.78 + 0.1 * min(1.0, edge) + r.uniform(-0.02, 0.02) - (0.06 if abs(y - H / 2) < 2 else 0.0)
                row.append([tone * 0.98, tone * 0.92, tone * 0.76])
            self.px.append(row)

    def stroke(self, pts, width):
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            x0, x1 = int(min(ax, bx) - width - 1), int(max(ax, bx) + width + 2)
            y0, y1 = int(min(ay, by) - width - 1), int(max(ay, by) + width + 2)
            dx, dy = bx - ax, by - ay
            ll = dx * dx + dy * dy or 1.0
            for y in range(max(0, y0), min(H, y1)):
                for x in range(max(0, x0), min(W, x1)):
                    t = max(0.0, min(1.0, ((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / ll))
                    d = math.hypot(x + 0.5 - ax - t * dx, y + 0.5 - ay - t * dy) - width / 2
                    cov = max(0.0, min(1.0, 0.5 - d))
                    if cov > 0:
                        p = self.px[y]
                        p[x] = [c * (1 - cov) + i * cov for c, i in zip(p[x], INK)]

    def pixel(self, x, y):
        r, g, b = self.px[int(y)][int(x)]
        return (r, g, b, 1.0)


def scribble_line(c, r, x0, x1, y):
    """A line of hurried handwriting: words as runs of small loops with gaps between them."""
    x = x0
    while x < x1 - 20:
        word = r.randint(18, 60)
        pts = []
        for i in range(word // 3):
            px = x + i * 3
            pts.append((px, y + 5 * math.sin(i * 1.9 + r.random()) + r.uniform(-1.5, 1.5) + (6 if r.random() < 0.08 else 0)))
        c.stroke(pts, 1.6)
        x += word + r.randint(8, 14)


def main():
    c = Canvas()
    r = random.Random(11)
    top = H - 60
    for i in range(9):
        scribble_line(c, r, 36, W - 36 - (80 if i == 8 else 0), top - i * 26)
    # The code, large, with a double underline.
    size, gap, left, base = 58, 16, 60, 150
    for n, ch in enumerate(CODE):
        ox = left + n * (size * 0.75 + gap)
        for line in DIGITS[ch]:
            c.stroke([(ox + px * size * 0.75 + r.uniform(-1, 1), base + py * size) for px, py in line], 5.0)
    c.stroke([(50, base - 14), (330, base - 18)], 3.0)
    c.stroke([(60, base - 24), (320, base - 27)], 2.5)
    # A small keypad sketch in the corner and a signature scrawl.
    for i in range(3):
        for j in range(4):
            kx, ky = 290 + i * 16, 96 - j * 16
            c.stroke([(kx, ky), (kx + 10, ky), (kx + 10, ky - 10), (kx, ky - 10), (kx, ky)], 1.4)
    scribble_line(c, r, 40, 200, 60)
    out = os.path.join(ROOT, "assets", "textures", "house", "letter-library-code.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_png(out, W, H, c.pixel)
    print(out)


if __name__ == "__main__":
    main()
