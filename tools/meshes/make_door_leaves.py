#!/usr/bin/env python3
"""Writes the three door leaves a door shows while the Ruveva batters it: intact, cracked and
wrecked, as OBJ meshes of boxes in the leaf's own frame (x across the leaf from the hinge at 0 to
-0.9, y through it, z up from the pivot at 1 m above the floor).

Usage: tools/meshes/make_door_leaves.py assets/meshes
Each file has two submeshes: "wood" (the slab or its planks) and "panel" (the raised panels).
"""
import math
import os
import random
import sys

W, H, T = 0.9, 2.1, 0.045  # the leaf
HZ = 1.0                   # the pivot's height above the floor
UV_PER_METRE = 0.5         # the wood texture once over two metres, as on the built-in boxes


def box(centre, size, tilt=0.0):
    """The 6 faces of a box, turned `tilt` degrees about y (in the leaf's plane)."""
    cx, cy, cz = centre
    sx, sy, sz = (s / 2 for s in size)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def at(x, y, z):
        return (cx + x * c + z * s, cy + y, cz - x * s + z * c)

    def turn(n):
        x, y, z = n
        return (x * c + z * s, y, -x * s + z * c)

    faces = []
    half = (sx, sy, sz)
    for axis in range(3):
        for sign in (-1, 1):
            n = [0, 0, 0]
            n[axis] = sign
            ua, va = (axis + 1) % 3, (axis + 2) % 3
            # Surfaces are lit at their vertices: a cell every 0.3 m lets the lamps' pools show.
            nu = max(1, math.ceil(2 * half[ua] / 0.3))
            nv = max(1, math.ceil(2 * half[va] / 0.3))
            for i in range(nu):
                for j in range(nv):
                    corners = []
                    uvs = []
                    for a, b in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)):
                        p = [0.0, 0.0, 0.0]
                        p[axis] = sign * half[axis]
                        p[ua] = (2 * a / nu - 1) * half[ua]
                        p[va] = (2 * b / nv - 1) * half[va]
                        corners.append(at(*p))
                        uvs.append((a / nu * 2 * half[ua] * UV_PER_METRE, b / nv * 2 * half[va] * UV_PER_METRE))
                    if sign < 0:
                        corners.reverse()
                        uvs.reverse()
                    faces.append((corners, turn(n), uvs))
    return faces


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _quad(corners, uv_of):
    """One face as the box faces are: corners turning so that (c1 - c0) x (c2 - c0) points out."""
    c0, c1, c2 = corners[0], corners[1], corners[2]
    n = _cross(tuple(b - a for a, b in zip(c0, c1)), tuple(b - a for a, b in zip(c0, c2)))
    length = math.sqrt(sum(v * v for v in n)) or 1.0
    return corners, tuple(v / length for v in n), [uv_of(c) for c in corners]


def raised_panel(centre, size, tilt, side, depth=0.012, bevel=0.025):
    """A raised panel standing `depth` proud of the leaf's face on `side` (+1 front, -1 back): a flat
    field with sloped edges `bevel` wide all round, so its edges catch the light as solid strips
    rather than hairlines a pixel wide. Its back lies on the leaf and is left out."""
    cx, cy, cz = centre
    sx, sz = size[0] / 2, size[1] / 2
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def at(x, y, z):  # panel frame -> leaf frame, turned about y like the box
        return (cx + x * c + z * s, cy + y, cz - x * s + z * c)

    def uv_of(p):
        return (p[2] * UV_PER_METRE, p[0] * UV_PER_METRE)

    y0, y1 = 0.0, side * depth
    base = [(-sx, y0, -sz), (sx, y0, -sz), (sx, y0, sz), (-sx, y0, sz)]
    top = [(-sx + bevel, y1, -sz + bevel), (sx - bevel, y1, -sz + bevel), (sx - bevel, y1, sz - bevel),
           (-sx + bevel, y1, sz - bevel)]
    faces = []

    def add(corners):
        corners = [at(*p) for p in corners]
        quad = _quad(corners, uv_of)
        if quad[1][1] * side < 0:  # the field faces out of the leaf
            corners = corners[:1] + corners[:0:-1]
            quad = _quad(corners, uv_of)
        faces.append(quad)

    # The field, in cells as the boxes are, so the lamps' pools show on it.
    nu, nv = max(1, math.ceil((2 * sx - 2 * bevel) / 0.3)), max(1, math.ceil((2 * sz - 2 * bevel) / 0.3))
    x0, x1, z0, z1 = -sx + bevel, sx - bevel, -sz + bevel, sz - bevel
    for i in range(nu):
        for j in range(nv):
            xa, xb = x0 + (x1 - x0) * i / nu, x0 + (x1 - x0) * (i + 1) / nu
            za, zb = z0 + (z1 - z0) * j / nv, z0 + (z1 - z0) * (j + 1) / nv
            add([(xa, y1, za), (xb, y1, za), (xb, y1, zb), (xa, y1, zb)])
    # The four bevels, each from its base edge up to the field's edge, facing outward.
    for k in range(4):
        b0, b1, t1, t0 = base[k], base[(k + 1) % 4], top[(k + 1) % 4], top[k]
        quad = [b0, b1, t1, t0]
        corners = [at(*p) for p in quad]
        n = _quad(corners, uv_of)[1]
        mid_out = tuple(b - a for a, b in zip(at(0, 0, 0), at((b0[0] + b1[0]) / 2, 0, (b0[2] + b1[2]) / 2)))
        if sum(a * b for a, b in zip(n, mid_out)) < 0:
            quad = quad[:1] + quad[:0:-1]
        faces.append(_quad([at(*p) for p in quad], uv_of))
    return faces


def panels(side_filter=None, askew=None):
    out = []
    askew = askew or {}
    for side, y in (("front", T / 2), ("back", -T / 2)):
        for col, x in (("left", -W / 2 - 0.19), ("right", -W / 2 + 0.19)):
            for row, z, h in (("low", 0.55, 0.78), ("high", 1.5, 0.95)):
                key = (side, col, row)
                if side_filter and key not in side_filter:
                    continue
                tilt, drop = askew.get(key, (0.0, 0.0))
                out += raised_panel((x, y, z - HZ - drop), (0.3, h), tilt, 1 if side == "front" else -1)
    return out


def intact():
    wood = box((-W / 2, 0, H / 2 - HZ), (W - 0.01, T, H - 0.01))
    return wood, panels()


def cracked():
    # Split down the middle, the free half sagging; the lower left corner broken off.
    wood = []
    wood += box((-W * 0.75, 0, 1.28 - HZ), (W / 2 - 0.012, T, 1.6), 0.0)
    wood += box((-W * 0.75 + 0.01, 0, 0.22 - HZ), (W / 2 - 0.04, T * 0.9, 0.4), -4.0)
    wood += box((-W * 0.25, 0, H / 2 - HZ - 0.01), (W / 2 - 0.012, T, H - 0.03), 1.4)
    keep = [k for k in [(s, c, r) for s in ("front", "back") for c in ("left", "right") for r in ("low", "high")]
            if k != ("front", "left", "low")]
    return wood, panels(keep, {("front", "right", "high"): (9.0, 0.04), ("back", "left", "low"): (-5.0, 0.02)})


def wrecked():
    # Planks, some snapped short, one gone at the bottom: the room behind shows through.
    random.seed(7)
    wood = []
    planks = 6
    pw = W / planks
    for i in range(planks):
        x = -pw * (i + 0.5)
        if i == 1:  # snapped: only its top hangs on
            wood += box((x, 0, 1.55 - HZ), (pw - 0.02, T * 0.8, 1.1), 3.0)
        elif i == 3:  # broken through the middle
            wood += box((x, 0, 0.35 - HZ), (pw - 0.02, T * 0.8, 0.7), -2.0)
            wood += box((x + 0.01, 0, 1.65 - HZ), (pw - 0.02, T * 0.8, 0.85), 4.0)
        elif i == 4:  # gone below the handle
            wood += box((x, 0, 1.45 - HZ), (pw - 0.02, T * 0.8, 1.3), -1.5)
        else:
            wood += box((x, 0, H / 2 - HZ), (pw - 0.015, T * 0.85, H - 0.03), random.uniform(-1.2, 1.2))
    # Two cross battens still hold the planks together.
    wood += box((-W / 2, -T / 2 - 0.01, 1.85 - HZ), (W - 0.04, 0.02, 0.12), 2.0)
    wood += box((-W / 2, -T / 2 - 0.01, 0.25 - HZ), (W - 0.3, 0.02, 0.1), -6.0)
    keep = [("front", "right", "high"), ("back", "left", "high")]
    return wood, panels(keep, {("front", "right", "high"): (-14.0, 0.06)})


def write(path, parts):
    lines = ["# Door leaf for Ruveva, written by tools/meshes/make_door_leaves.py"]
    vi = 1
    for material, faces in parts:
        lines.append("usemtl " + material)
        for corners, n, uvs in faces:
            idx = []
            for (x, y, z), (u, v) in zip(corners, uvs):
                # OBJ is right-handed: the loader mirrors z back and turns the winding with it.
                lines.append("v %.5f %.5f %.5f" % (x, y, -z))
                lines.append("vt %.3f %.3f" % (u, v))
                lines.append("vn %.4f %.4f %.4f" % (n[0], n[1], -n[2]))
                idx.append(vi)
                vi += 1
            # A plain OBJ face, counter-clockwise seen from the front: the corners run the other
            # way round from the engine's (the first kept, so the loader's fan is the same).
            idx = idx[:1] + idx[:0:-1]
            lines.append("f " + " ".join("%d/%d/%d" % (i, i, i) for i in idx))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/meshes"
    for name, make in (("intact", intact), ("cracked", cracked), ("wrecked", wrecked)):
        wood, panel = make()
        write(os.path.join(out, "door-leaf-%s.obj" % name), [("wood", wood), ("panel", panel)])
