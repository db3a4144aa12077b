#!/usr/bin/env python3
"""Draws the letters, journal pages and scrapbook pictures into assets/textures/journal/.

Every picture is old paper with handwriting-like scribble (no words of any language, so one
picture serves all five), ink sketches and, on the letters that give a keypad code, the code's
digits written large. One picture per letter, per journal page and per scrapbook entry, plus the
scrapbook's page backgrounds, the journal button, the new-entry notice and the brain icon.
Then writes the HUD's scrapbook screen (assets/templates/Scrapbook.json), whose eight pages list
those entry pictures. Deterministic (seeded); needs only Python 3.
    tools/ui/make_journal_pictures.py
"""
import json
import math
import os
import random
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "textures", "journal")
TEMPLATE = os.path.join(ROOT, "assets", "templates", "Scrapbook.json")

INK = (0.13, 0.10, 0.09)
RED_INK = (0.45, 0.07, 0.05)
PENCIL = (0.30, 0.28, 0.27)

# Journal pages 1..12: the sketch each one carries (page 0 is the empty slot's paper).
JOURNAL_PAGES = ["house", "gate", "key", "grave", "valve", "sword", "book", "candle", "eye", "door", "figure", "vault"]
# Letters: (file name, sketch, keypad code or None). The doors test's keypad opens with 1984.
LETTERS = [
    ("letter_01", "house", None), ("letter_02", "key", None), ("letter_03", None, "1984"),
    ("letter_04", "candle", None), ("letter_05", "door", "2741"), ("letter_06", "grave", None),
    ("letter_07", "eye", "0613"), ("letter_08", "tree", None), ("letter_09", "moon", "5830"),
    ("letter_10", "book", None),
]
# Scrapbook: eight pages of ten entries, each a small photograph of one motif.
MOTIFS = ["house", "gate", "key", "grave", "valve", "sword", "book", "candle", "eye", "door", "tree", "moon",
          "figure", "vault", "skull"]
SCRAPBOOK_PAGES = 8
ENTRIES = 10


class Canvas:
    """RGBA float image, y from the bottom (as the engine stores rows)."""

    def __init__(self, w, h, colour=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(colour) for _ in range(w * h)]

    def blend(self, x, y, rgb, a):
        if a <= 0.0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        p = self.px[y * self.w + x]
        a = min(1.0, a)
        out_a = a + p[3] * (1.0 - a)
        for i in range(3):
            p[i] = (rgb[i] * a + p[i] * p[3] * (1.0 - a)) / out_a if out_a > 0 else 0.0
        p[3] = out_a

    def segment(self, ax, ay, bx, by, width, rgb, alpha=1.0):
        r = width / 2.0
        x0, x1 = int(min(ax, bx) - r - 1), int(max(ax, bx) + r + 2)
        y0, y1 = int(min(ay, by) - r - 1), int(max(ay, by) + r + 2)
        vx, vy = bx - ax, by - ay
        vv = vx * vx + vy * vy or 1e-9
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                px, py = x + 0.5 - ax, y + 0.5 - ay
                t = max(0.0, min(1.0, (px * vx + py * vy) / vv))
                d = math.hypot(px - vx * t, py - vy * t) - r
                cov = max(0.0, min(1.0, 0.5 - d))
                if cov > 0:
                    self.blend(x, y, rgb, cov * alpha)

    def polyline(self, points, width, rgb, alpha=1.0):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            self.segment(ax, ay, bx, by, width, rgb, alpha)

    def circle(self, cx, cy, radius, width, rgb, alpha=1.0, start=0.0, end=2 * math.pi, steps=28):
        pts = [(cx + radius * math.cos(start + (end - start) * i / steps), cy + radius * math.sin(start + (end - start) * i / steps))
               for i in range(steps + 1)]
        self.polyline(pts, width, rgb, alpha)

    def disc(self, cx, cy, radius, rgb, alpha=1.0):
        for y in range(max(0, int(cy - radius - 1)), min(self.h, int(cy + radius + 2))):
            for x in range(max(0, int(cx - radius - 1)), min(self.w, int(cx + radius + 2))):
                cov = max(0.0, min(1.0, radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5))
                self.blend(x, y, rgb, cov * alpha)

    def save(self, path):
        rows = bytearray()
        for row in range(self.h):
            rows.append(0)
            y = self.h - 1 - row
            for x in range(self.w):
                rows += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in self.px[y * self.w + x])

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def paper(w, h, rng, tint=(0.86, 0.80, 0.66), ruled=False, stains=2):
    """Aged paper: a warm tone, soft blotches, darker edges, a few stains and maybe ruled lines."""
    c = Canvas(w, h)
    blobs = [(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(w * 0.15, w * 0.4), rng.uniform(-0.05, 0.04)) for _ in range(6)]
    for y in range(h):
        for x in range(w):
            shade = 1.0
            for bx, by, br, amount in blobs:
                d = math.hypot(x - bx, y - by) / br
                if d < 1.0:
                    shade += amount * (1.0 - d * d)
            edge = min(x, y, w - 1 - x, h - 1 - y) / (0.09 * min(w, h))
            shade *= 0.78 + 0.22 * min(1.0, edge)
            grain = ((x * 7919 + y * 104729) % 97) / 97.0 * 0.05 - 0.025
            c.px[y * w + x] = [tint[0] * shade + grain, tint[1] * shade + grain, tint[2] * shade + grain, 1.0]
    for _ in range(stains):
        cx, cy, r = rng.uniform(0.1 * w, 0.9 * w), rng.uniform(0.1 * h, 0.9 * h), rng.uniform(0.05 * w, 0.12 * w)
        c.circle(cx, cy, r, 2.2, (0.55, 0.42, 0.28), 0.25)
    if ruled:
        for i in range(int(h * 0.12), int(h * 0.9), int(h * 0.055)):
            c.segment(w * 0.06, i, w * 0.94, i, 1.0, (0.45, 0.55, 0.7), 0.22)
    return c


def scribble_line(c, rng, x0, x1, y, size, rgb, width):
    """One line of handwriting: words of looping strokes that run right and bob up and down."""
    x = x0
    while x < x1 - size * 2:
        word = rng.randint(3, 8)
        pts = []
        phase = rng.uniform(0, math.pi)
        for i in range(word * 6):
            t = i / 6.0
            loop = math.sin(t * math.pi * 2 + phase)
            tall = size * (1.2 if (i // 6) % 3 == 1 and loop > 0.6 else 0.55)
            pts.append((x + t * size * 0.9 + math.cos(t * math.pi * 2) * size * 0.18, y + loop * tall * 0.5 + rng.uniform(-0.6, 0.6)))
        c.polyline(pts, width, rgb, 0.9)
        x = pts[-1][0] + size * rng.uniform(0.8, 1.4)


def text_block(c, rng, x0, x1, y_top, y_bottom, size, rgb=INK, width=1.6):
    y = y_top
    while y > y_bottom:
        end = x1 if rng.random() > 0.2 else x0 + (x1 - x0) * rng.uniform(0.4, 0.8)
        scribble_line(c, rng, x0 + rng.uniform(0, size), end, y, size, rgb, width)
        y -= size * 2.1


DIGIT_STROKES = {
    "0": [[(0, 0), (1, 0), (1, 2), (0, 2), (0, 0)]], "1": [[(0.3, 1.6), (0.6, 2), (0.6, 0)]],
    "2": [[(0, 1.6), (0.3, 2), (0.9, 2), (1, 1.5), (0, 0), (1, 0)]],
    "3": [[(0, 2), (1, 2), (0.4, 1.1), (1, 0.7), (0.8, 0), (0, 0.1)]],
    "4": [[(0.8, 0), (0.8, 2), (0, 0.6), (1.1, 0.6)]], "5": [[(1, 2), (0.1, 2), (0, 1.1), (0.9, 1.1), (1, 0.3), (0.6, 0), (0, 0.1)]],
    "6": [[(0.9, 2), (0.2, 1.4), (0, 0.4), (0.5, 0), (1, 0.4), (0.8, 1), (0, 0.8)]],
    "7": [[(0, 2), (1, 2), (0.35, 0)]], "8": [[(0.5, 1), (0, 1.5), (0.5, 2), (1, 1.5), (0.5, 1), (0, 0.5), (0.5, 0), (1, 0.5), (0.5, 1)]],
    "9": [[(1, 1.2), (0.2, 1.1), (0.1, 1.8), (0.8, 2), (1, 1.2), (0.7, 0)]],
}


def digits(c, code, x, y, size, rgb=RED_INK, width=4.0, rng=None, boxed=True):
    for ch in code:
        for stroke in DIGIT_STROKES[ch]:
            jitter = (lambda: rng.uniform(-0.04, 0.04)) if rng else (lambda: 0.0)
            c.polyline([(x + (px + jitter()) * size, y + (py + jitter()) * size) for px, py in stroke], width, rgb)
        x += size * 1.55
    if not boxed:
        return
    # A box drawn round the code, as a hand would to keep it.
    c.polyline([(x0, y0) for x0, y0 in [(x - size * 1.55 * len(code) - size * 0.4, y - size * 0.4), (x + size * 0.1, y - size * 0.45),
                                        (x + size * 0.15, y + size * 2.4), (x - size * 1.55 * len(code) - size * 0.45, y + size * 2.35),
                                        (x - size * 1.55 * len(code) - size * 0.4, y - size * 0.4)]], width * 0.45, rgb, 0.8)


def sketch(c, motif, cx, cy, s, rgb=PENCIL, width=2.0):
    """An ink sketch of a motif centred at (cx, cy), about 2s across."""
    L = lambda pts: c.polyline([(cx + x * s, cy + y * s) for x, y in pts], width, rgb)
    O = lambda x, y, r, a0=0.0, a1=2 * math.pi: c.circle(cx + x * s, cy + y * s, r * s, width, rgb, 1.0, a0, a1)
    if motif == "house":
        L([(-0.9, -0.8), (-0.9, 0.3), (0, 0.95), (0.9, 0.3), (0.9, -0.8), (-0.9, -0.8)])
        L([(-0.2, -0.8), (-0.2, -0.25), (0.2, -0.25), (0.2, -0.8)])
        for wx in (-0.6, 0.45):
            L([(wx, 0.0), (wx + 0.25, 0.0), (wx + 0.25, 0.25), (wx, 0.25), (wx, 0.0)])
        L([(0.5, 0.6), (0.5, 0.95), (0.7, 0.95), (0.7, 0.45)])
    elif motif == "gate":
        for i in range(7):
            x = -0.9 + i * 0.3
            L([(x, -0.9), (x, 0.7 + 0.15 * math.cos(i * 0.9))])
            L([(x - 0.06, 0.62 + 0.15 * math.cos(i * 0.9)), (x, 0.8 + 0.15 * math.cos(i * 0.9)), (x + 0.06, 0.62 + 0.15 * math.cos(i * 0.9))])
        L([(-0.95, -0.3), (0.95, -0.3)])
        L([(-0.95, 0.35), (0.95, 0.35)])
    elif motif == "key":
        O(-0.55, 0.0, 0.32)
        L([(-0.23, 0.0), (0.9, 0.0)])
        L([(0.6, 0.0), (0.6, -0.3)])
        L([(0.8, 0.0), (0.8, -0.25)])
    elif motif == "grave":
        L([(-0.5, -0.8), (-0.5, 0.3)])
        O(0.0, 0.3, 0.5, 0.0, math.pi)
        L([(0.5, 0.3), (0.5, -0.8)])
        L([(-0.9, -0.8), (0.9, -0.8)])
        L([(0.0, -0.3), (0.0, 0.45)])
        L([(-0.18, 0.22), (0.18, 0.22)])
    elif motif == "valve":
        O(0, 0, 0.75)
        O(0, 0, 0.15)
        for a in range(0, 360, 60):
            r = math.radians(a)
            L([(0.15 * math.cos(r), 0.15 * math.sin(r)), (0.75 * math.cos(r), 0.75 * math.sin(r))])
    elif motif == "sword":
        L([(0, -0.95), (0, 0.55)])
        L([(-0.08, 0.55), (0.0, 0.95), (0.08, 0.55)])
        L([(-0.4, -0.45), (0.4, -0.45)])
        O(0, -1.0, 0.08)
    elif motif == "book":
        L([(-0.9, -0.6), (-0.9, 0.6), (0, 0.45), (0.9, 0.6), (0.9, -0.6), (0, -0.75), (-0.9, -0.6)])
        L([(0, 0.45), (0, -0.75)])
        for i in range(3):
            L([(-0.7, 0.25 - i * 0.25), (-0.2, 0.18 - i * 0.25)])
            L([(0.2, 0.18 - i * 0.25), (0.7, 0.25 - i * 0.25)])
    elif motif == "candle":
        L([(-0.25, -0.9), (-0.25, 0.2), (0.25, 0.2), (0.25, -0.9)])
        L([(-0.55, -0.9), (0.55, -0.9)])
        L([(0, 0.2), (0, 0.35)])
        L([(0, 0.35), (-0.12, 0.55), (0, 0.85), (0.12, 0.55), (0, 0.35)])
    elif motif == "eye":
        c.polyline([(cx + x * s, cy + 0.45 * s * math.sin(math.pi * (x + 0.9) / 1.8)) for x in [i / 10.0 - 0.9 for i in range(19)]], width, rgb)
        c.polyline([(cx + x * s, cy - 0.45 * s * math.sin(math.pi * (x + 0.9) / 1.8)) for x in [i / 10.0 - 0.9 for i in range(19)]], width, rgb)
        O(0, 0, 0.28)
        c.disc(cx, cy, 0.12 * s, rgb)
    elif motif == "door":
        L([(-0.5, -0.95), (-0.5, 0.85), (0.5, 0.85), (0.5, -0.95)])
        L([(-0.35, 0.1), (-0.35, 0.7), (0.35, 0.7), (0.35, 0.1), (-0.35, 0.1)])
        L([(-0.35, -0.8), (-0.35, -0.05), (0.35, -0.05), (0.35, -0.8), (-0.35, -0.8)])
        O(0.33, -0.1, 0.06)
    elif motif == "tree":
        L([(0, -0.95), (0, 0.1)])
        for a, l in ((60, 0.7), (120, 0.7), (80, 0.9), (30, 0.5), (150, 0.5)):
            r = math.radians(a)
            L([(0, 0.0), (l * math.cos(r), l * math.sin(r) + 0.1)])
    elif motif == "moon":
        O(0, 0, 0.7, math.radians(60), math.radians(300))
        O(0.35, 0, 0.55, math.radians(100), math.radians(260))
    elif motif == "figure":
        O(0, 0.72, 0.16)
        L([(0, 0.56), (0.03, -0.3)])
        L([(0.0, 0.4), (-0.55, -0.35), (-0.62, -0.6)])
        L([(0.0, 0.4), (0.45, 0.05), (0.8, 0.3)])
        L([(0.03, -0.3), (-0.25, -0.98)])
        L([(0.03, -0.3), (0.28, -0.98)])
    elif motif == "vault":
        L([(-0.85, -0.85), (-0.85, 0.85), (0.85, 0.85), (0.85, -0.85), (-0.85, -0.85)])
        O(0, 0, 0.45)
        for a in range(0, 360, 90):
            r = math.radians(a + 45)
            L([(0, 0), (0.45 * math.cos(r), 0.45 * math.sin(r))])
    elif motif == "skull":
        O(0, 0.15, 0.6, math.radians(-30), math.radians(210))
        L([(-0.52, -0.15), (-0.3, -0.35), (-0.3, -0.7), (0.3, -0.7), (0.3, -0.35), (0.52, -0.15)])
        c.disc(cx - 0.22 * s, cy + 0.1 * s, 0.13 * s, rgb)
        c.disc(cx + 0.22 * s, cy + 0.1 * s, 0.13 * s, rgb)


def journal_page(number, motif, rng):
    w, h = 256, 320
    c = paper(w, h, rng, ruled=True)
    if number == 0:
        return c  # the empty slot: ruled paper, nothing written yet
    scribble_line(c, rng, 24, 150, h - 34, 7, INK, 2.0)  # a dated heading
    # The page's number, circled (digits read in any language).
    c.circle(w - 34, h - 32, 16, 1.6, INK)
    label = str(number)
    digits(c, label, w - 34 - 5.5 * 1.55 * len(label) / 2 + 1, h - 40, 5.5, INK, 1.8, boxed=False)
    text_block(c, rng, 22, w - 22, h - 70, h * 0.48, 5.5)
    sketch(c, motif, w * 0.5, h * 0.26, 48, PENCIL, 2.2)
    return c


def letter(motif, code, rng, secret=False):
    w, h = 320, 420
    c = paper(w, h, rng, tint=(0.88, 0.84, 0.74) if not secret else (0.78, 0.70, 0.62), stains=1 if not secret else 3)
    scribble_line(c, rng, 30, 170, h - 40, 8, INK, 2.0)  # the greeting
    bottom = h * 0.52 if (motif or code) else 70
    text_block(c, rng, 30, w - 30, h - 80, bottom, 6.0)
    if code:
        digits(c, code, w * 0.5 - 1.55 * 22 * len(code) / 2 + 4, h * 0.2, 22, RED_INK, 4.2, rng)
    elif motif:
        sketch(c, motif, w * 0.5, h * 0.3, 62, PENCIL, 2.4)
    scribble_line(c, rng, w - 140, w - 40, 40, 7, INK, 2.0)  # the signature
    if secret:
        c.disc(w * 0.5, 58, 22, (0.5, 0.05, 0.04), 0.95)  # a wax seal
        c.circle(w * 0.5, 58, 14, 1.8, (0.3, 0.02, 0.02))
        sketch(c, "figure", w * 0.5, h * 0.32, 70, RED_INK, 2.6)
    return c


def photo(motif, rng):
    """A small old photograph with a white border: the scrapbook's picture of an entry."""
    w = h = 112
    c = Canvas(w, h, (0.93, 0.91, 0.86, 1.0))
    tone = rng.uniform(0.26, 0.36)
    for y in range(8, h - 20):
        for x in range(8, w - 8):
            v = tone + 0.12 * (y - 8) / (h - 28) + ((x * 31 + y * 17) % 13) / 13.0 * 0.03
            c.px[y * w + x] = [v * 1.05, v * 0.97, v * 0.85, 1.0]
    sketch(c, motif, w / 2, h / 2 + 6, 32, (0.92, 0.88, 0.78), 2.4)
    return c


def scrapbook_page(index, rng):
    w, h = 512, 640
    c = paper(w, h, rng, tint=(0.55, 0.42, 0.30), stains=0)
    sx, sy = w / 340.0, h / 500.0  # the picture is shown at 340 x 500 on the screen
    for e in range(ENTRIES):  # tape at the top corners of each photograph's place
        left, top = 30 + (e % 2) * 160, 24 + (e // 2) * 98
        for corner, lean in ((left, 1), (left + 90, -1)):
            x, y = corner * sx, h - top * sy
            c.segment(x - 12 * lean, y - 10, x + 12 * lean, y + 10, 11, (0.82, 0.78, 0.62), 0.6)
    digits(c, str(index + 1), w - 40, h - 60, 12, (0.92, 0.88, 0.78), 3.0, boxed=False)
    return c


def icon_book():
    c = Canvas(96, 96)
    for y in range(14, 82):
        for x in range(18, 78):
            c.blend(x, y, (0.36, 0.2, 0.12) if x > 22 else (0.22, 0.12, 0.08), 1.0)
    c.polyline([(26, 30), (70, 30)], 2, (0.9, 0.8, 0.5))
    c.polyline([(26, 66), (70, 66)], 2, (0.9, 0.8, 0.5))
    c.circle(48, 48, 10, 2.2, (0.9, 0.8, 0.5))
    return c


def icon_notice():
    c = Canvas(128, 128)
    c.disc(64, 64, 58, (0.12, 0.1, 0.08), 0.85)
    c.circle(64, 64, 58, 4, (0.96, 0.84, 0.42))
    sketch(c, "book", 64, 70, 30, (0.96, 0.84, 0.42), 4)
    c.polyline([(52, 30), (76, 30)], 4, (0.96, 0.84, 0.42))
    c.polyline([(64, 18), (64, 42)], 4, (0.96, 0.84, 0.42))
    return c


def icon_brain(damaged=False, hit=False):
    """The sanity brain: two lobes with folds; the damaged overlay is the same shape in red, the
    hit flash a pale glow of it."""
    c = Canvas(96, 96)
    if hit:
        for r, a in ((30, 0.25), (27, 0.35), (24, 0.5)):
            for cx in (36, 60):
                c.disc(cx, 52, r, (1, 1, 1), a)
            c.disc(48, 36, r - 6, (1, 1, 1), a)
        return c
    body = (0.86, 0.6, 0.62) if not damaged else (0.55, 0.05, 0.05)
    for cx in (36, 60):
        c.disc(cx, 52, 24, body)
    c.disc(48, 36, 18, body)
    fold = (0.55, 0.3, 0.33) if not damaged else (0.25, 0.0, 0.0)
    for pts in ([(48, 76), (48, 30)], [(28, 60), (38, 52), (30, 42)], [(68, 60), (58, 52), (66, 42)], [(40, 70), (46, 62)], [(56, 70), (50, 62)]):
        c.polyline(pts, 2.4, fold)
    return c


def scrapbook_template(pages):
    """The HUD's scrapbook screen: the letter panel, the book's frame and the eight pages."""
    def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=None):
        r = {"type": "UiRect", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
        if pivot:
            r["pivot"] = list(pivot)
        return r

    def label(text, size, colour=(0.95, 0.93, 0.88), string_index=None, extra_index=None):
        comps = [rect((0, 0), (1, 1)), {"type": "Text", "text": text, "font": "fonts/DejaVuSans-Bold.ttf", "fontSize": size,
                                         "alignment": "MiddleCenter", "color": list(colour)}]
        if string_index is not None:
            comps.append({"type": "TranslateText", "stringIndex": string_index})
        return {"name": "Label", "components": comps}

    def button(name, oid, amin, pos, size, text, method, pivot=(0.5, 0.5), string_index=None):
        return {"name": name, "id": oid, "components": [
            rect(amin, amin, pos, size, pivot), {"type": "Image", "sprite": "textures/ui/button.png", "color": [0.12, 0.1, 0.08, 0.9]},
            {"type": "Button", "onClick": [{"target": "scrapbook", "method": method}]}],
            "children": [label(text, 30, string_index=string_index)]}

    page_objects = []
    for p, motifs in enumerate(pages):
        entries = []
        for e, motif in enumerate(motifs):
            col, row = e % 2, e // 2
            entries.append({"name": "Entry %d" % (e + 1), "id": "entry%d_%d" % (p, e), "active": False, "components": [
                rect((0, 1), (0, 1), (30 + col * 160, -24 - row * 98), (90, 90), (0, 1)),
                {"type": "Image", "sprite": "textures/journal/scrap_%d_%d.png" % (p + 1, e + 1), "raycastTarget": False}]})
        page_objects.append({"name": "Scrapbook Page %d" % (p + 1), "id": "page%d" % p, "active": False, "components": [
            rect((1, 0.5), (1, 0.5), (-40, 0), (340, 500), (1, 0.5)),
            {"type": "Image", "sprite": "textures/journal/scrapbook_page_%d.png" % (p + 1), "raycastTarget": False}],
            "children": entries})

    panel = {"name": "Scrapbook Panel", "id": "scrapbookPanel", "active": False,
             "components": [rect((0, 0), (1, 1))],
             "children": [
                 {"name": "Location", "id": "location", "components": [
                     rect((0, 1), (0, 1), (60, -24), (700, 56), (0, 1)),
                     {"type": "Text", "text": "", "font": "fonts/DejaVuSans-Bold.ttf", "fontSize": 34, "alignment": "MiddleLeft",
                      "color": [0.96, 0.84, 0.42]}]},
                 button("Close", "close", (1, 1), (-24, -24), (150, 72), "EXIT", "UiScrapbook.CloseScrapbook", (1, 1), 22),
                 button("Previous Journal Page", "bookPrevious", (0.3, 0), (-80, 40), (110, 72), "<", "UiScrapbook.PreviousJournalPage", (0.5, 0)),
                 button("Next Journal Page", "bookNext", (0.3, 0), (80, 40), (110, 72), ">", "UiScrapbook.NextJournalPage", (0.5, 0)),
                 button("Previous Scrapbook Page", "scrapPrevious", (1, 0), (-400, 24), (90, 60), "<", "UiScrapbook.PreviousScrapbookPage", (0, 0)),
                 button("Next Scrapbook Page", "scrapNext", (1, 0), (-130, 24), (90, 60), ">", "UiScrapbook.NextScrapbookPage", (0, 0)),
                 {"name": "Scrapbook Page Number", "id": "pageNumber", "components": [
                     rect((1, 0), (1, 0), (-245, 54), (110, 40), (0.5, 0.5)),
                     {"type": "Text", "text": "1 / 8", "font": "fonts/DejaVuSans-Bold.ttf", "fontSize": 26, "alignment": "MiddleCenter",
                      "color": [0.95, 0.93, 0.88]}]},
             ] + page_objects}

    letter_panel = {"name": "Letter Panel", "id": "letterPanel", "active": False, "components": [
        rect((0, 0), (1, 1)), {"type": "Image", "color": [0, 0, 0, 0.82]},
        {"type": "Button", "onClick": [{"target": "scrapbook", "method": "UiScrapbook.EndReadingLetter"}]}],
        "children": [
            {"name": "Letter", "id": "letterImage", "components": [
                rect((0.5, 0.5), (0.5, 0.5), (0, 0), (500, 656)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]},
            button("Close Letter", "letterClose", (1, 1), (-24, -24), (150, 72), "EXIT", "UiScrapbook.EndReadingLetter", (1, 1), 22)]}

    notice = {"name": "New Entry", "id": "newEntry", "active": False, "components": [
        rect((1, 1), (1, 1), (-200, -18), (96, 96), (1, 1)),  # left of EXIT, clear of it
        {"type": "Image", "sprite": "textures/journal/new_entry.png", "raycastTarget": False}]}

    scrapbook = {"type": "UiScrapbook", "locationTitleText": "location", "uiScrapbookNewEntry": "newEntry",
                 "uiLetterPanel": "letterPanel", "uiLetterImage": "letterImage", "pageNumberText": "pageNumber",
                 "newScrapbookEntrySound": "sounds/scrapbook_entry.ogg",
                 "scrapbookPages": [{"description": "page %d" % (p + 1), "pagePanel": "page%d" % p,
                                     "pageObjects": ["entry%d_%d" % (p, e) for e in range(len(m))]} for p, m in enumerate(pages)]}
    return {"comment": "Written by tools/ui/make_journal_pictures.py", "name": "Scrapbook", "id": "scrapbook",
            "components": [rect((0, 0), (1, 1)), scrapbook], "children": [panel, letter_panel, notice]}


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(1871)
    for n in range(len(JOURNAL_PAGES) + 1):
        journal_page(n, JOURNAL_PAGES[n - 1] if n else None, rng).save(os.path.join(OUT, "page_%02d.png" % n))
    for name, motif, code in LETTERS:
        letter(motif, code, rng).save(os.path.join(OUT, name + ".png"))
    letter(None, None, rng, secret=True).save(os.path.join(OUT, "letter_secret.png"))
    pages = []
    for p in range(SCRAPBOOK_PAGES):
        scrapbook_page(p, rng).save(os.path.join(OUT, "scrapbook_page_%d.png" % (p + 1)))
        motifs = [MOTIFS[(p * 3 + e * 7) % len(MOTIFS)] for e in range(ENTRIES)]
        for e, motif in enumerate(motifs):
            photo(motif, rng).save(os.path.join(OUT, "scrap_%d_%d.png" % (p + 1, e + 1)))
        pages.append(motifs)
    icon_book().save(os.path.join(OUT, "journal_button.png"))
    icon_notice().save(os.path.join(OUT, "new_entry.png"))
    icon_brain().save(os.path.join(OUT, "brain.png"))
    icon_brain(True).save(os.path.join(OUT, "brain_damaged.png"))
    icon_brain(hit=True).save(os.path.join(OUT, "brain_hit.png"))
    with open(TEMPLATE, "w") as f:
        json.dump(scrapbook_template(pages), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
