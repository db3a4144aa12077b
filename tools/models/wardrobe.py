"""A 1.1 x 2.05 m wardrobe a player can hide in: a carcass open at the front, a plinth and a
crown, a hanging rail, two doors ("DoorL", "DoorR", each origin on its hinge at the outer edge)
with brass knobs. Clip "open": both doors swing out 100 degrees over 0.8 s. Origin: floor centre."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('WardrobeWood', '#4d3322', roughness=0.7)
dark = mk.material('WardrobeInside', '#1d140e', roughness=0.9)
brass = mk.material('Brass', '#c9a04a', roughness=0.3, metallic=0.9)

W, H, D, T = 1.1, 2.05, 0.6, 0.025
root = mk.empty('Wardrobe')
body = mk.empty('Body', parent=root)
mk.box('Back', (W, T, H - 0.1), (0, D / 2 - T / 2, H / 2 + 0.05), body, dark)
for side in (-1, 1):
    mk.box('Side' + ('L' if side > 0 else 'R'), (T, D, H - 0.1), (side * (W / 2 - T / 2), 0, H / 2 + 0.05), body, wood)
mk.box('Bottom', (W, D, T), (0, 0, 0.1), body, wood)
mk.box('Top', (W, D, T), (0, 0, H - 0.05 - T / 2), body, wood)
mk.box('Plinth', (W + 0.02, D + 0.02, 0.1), (0, 0, 0.05), body, wood)
mk.box('Crown', (W + 0.08, D + 0.06, 0.07), (0, 0, H - 0.015), body, wood, taper=(1.03, 1.05))
mk.cylinder('Rail', 0.012, W - 0.06, (0, 0.02, H - 0.3), body, brass, segments=6, axis='X')

doors = []
for side in (1, -1):
    s = 'L' if side > 0 else 'R'
    hinge = (side * (W / 2 - 0.005), -D / 2 - 0.012, 0.115)
    door = mk.box('Door' + s, (W / 2 - 0.01, 0.022, H - 0.2), hinge, root, wood,
                  offset=(-side * (W / 4 - 0.005), 0, (H - 0.2) / 2))
    mk.box('Panel' + s, (W / 2 - 0.12, 0.01, H - 0.55), (-side * (W / 4 - 0.005), -0.014, (H - 0.2) / 2), door, dark)
    mk.box('Moulding' + s, (W / 2 - 0.09, 0.006, H - 0.5), (-side * (W / 4 - 0.005), -0.012, (H - 0.2) / 2), door, wood)
    mk.sphere('Knob' + s, 0.02, (-side * (W / 2 - 0.07), -0.035, 1.0), door, brass, segments=8, rings=5)
    doors.append((door, hinge, side))

for door, hinge, side in doors:
    mk.pose('open', 0, {door: ((0, 0, 0), hinge)})
    mk.pose('open', 24, {door: ((0, 0, -100 * side), hinge)})
mk.finish_clips([d for d, _, _ in doors], {d: ((0, 0, 0), h) for d, h, _ in doors})
mk.export('assets/models/wardrobe.glb')
