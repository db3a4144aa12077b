"""A plain wooden dining chair: seat 0.46 m high, four legs with stretchers, a back of three slats
under a curved top rail. Origin: floor centre; the back at +Y (Blender), the engine's -Z."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('ChairWood', '#5c3c25', roughness=0.65)
seat_mat = mk.material('ChairSeat', '#4a2e1c', roughness=0.8)
S, H = 0.44, 0.46
root = mk.empty('Chair')
mk.box('Seat', (S, S, 0.035), (0, 0, H), root, seat_mat)
for sx in (-1, 1):
    for sy in (-1, 1):
        tall = sy > 0
        h = 0.95 if tall else H
        mk.box('Leg%d%d' % (sx, sy), (0.035, 0.035, h), (sx * (S / 2 - 0.02), sy * (S / 2 - 0.02), h / 2), root, wood)
    mk.box('StretcherY%d' % sx, (0.02, S - 0.05, 0.02), (sx * (S / 2 - 0.02), 0, 0.15), root, wood)
mk.box('StretcherX', (S - 0.05, 0.02, 0.02), (0, 0, 0.15), root, wood)
for k in range(3):
    mk.box('Slat%d' % k, (0.05, 0.015, 0.34), (-0.12 + 0.12 * k, S / 2 - 0.02, H + 0.24), root, wood)
mk.box('TopRail', (S, 0.03, 0.08), (0, S / 2 - 0.02, 0.92), root, wood, taper=(1.05, 1.0))
mk.export('assets/models/chair.glb')
