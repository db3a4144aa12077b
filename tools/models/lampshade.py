"""A pleated cloth lampshade, 1 m across the bottom at scale 1 (levels scale it down per lamp): a
tapered open drum wider at the bottom, brass rims top and bottom, a wire spider holding the bulb
fitter. The cloth is "ShadeCloth" outside and "ShadeInner" inside, so a level gives both its own
glowing materials (the inside brighter, as a lit shade is). Origin: the shade's centre."""
import math
import os
import sys

import bmesh

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

BOTTOM, TOP, HEIGHT, PLEATS = 0.5, 0.3, 0.6, 16
WALL = 0.012

mk.reset()
cloth = mk.material('ShadeCloth', '#d8b080', roughness=0.9)
inner = mk.material('ShadeInner', '#f0d0a0', roughness=0.9)
brass = mk.material('ShadeTrim', '#6a5030', roughness=0.45, metallic=0.7)


def pleated(name, inset, mat, outward):
    """One skin of the shade: a ring of pleats (alternate corners pushed out) from bottom to top."""
    bm = bmesh.new()
    rings = []
    for z, r in ((-HEIGHT / 2, BOTTOM - inset), (HEIGHT / 2, TOP - inset)):
        row = []
        for i in range(2 * PLEATS):
            a = math.pi * i / PLEATS
            rr = r * (1.0 if i % 2 == 0 else 0.96)
            row.append(bm.verts.new((rr * math.cos(a), rr * math.sin(a), z)))
        rings.append(row)
    n = 2 * PLEATS
    for i in range(n):
        a, b = rings[0][i], rings[0][(i + 1) % n]
        c, d = rings[1][(i + 1) % n], rings[1][i]
        bm.faces.new((a, b, c, d) if outward else (d, c, b, a))
    return mk._object(name, bm, mat, root, (0, 0, 0), (0, 0, 0))


root = mk.empty('LampShade')
parts = [pleated('Cloth', 0.0, cloth, True), pleated('Inside', WALL, inner, False)]
for z, r, name in ((-HEIGHT / 2, BOTTOM, 'RimBottom'), (HEIGHT / 2, TOP, 'RimTop')):
    parts.append(mk.torus(name, r - WALL / 2, 0.014, (0, 0, z), root, brass, rot=(90, 0, 0), segments=20, ring=4))
for k in range(3):  # the spider: three wires from the top rim to the fitter ring
    a = 2 * math.pi * k / 3
    mid = (TOP - WALL) / 2
    parts.append(mk.box('Spider%d' % k, (TOP - WALL, 0.008, 0.008), (mid * math.cos(a), mid * math.sin(a), HEIGHT / 2 - 0.01),
                        root, brass, rot=(0, 0, math.degrees(a))))
parts.append(mk.cylinder('Fitter', 0.05, 0.04, (0, 0, HEIGHT / 2 - 0.02), root, brass, segments=12))
mk.join(parts[0], parts[1:])
mk.export('assets/models/lampshade.glb')
