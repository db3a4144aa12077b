"""A 0.9 x 2.1 m panelled door in its frame. Nodes: "Frame" (jambs, head and stops), "Leaf" (its
origin on the hinge line, the leaf reaching across from there) with "Handle" (a brass lever on
each side, rose and keyhole plate). Clip "open": the leaf swings 95 degrees towards the front over a second.
The model's origin is the middle of the threshold; the wall's plane is its XZ plane."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('DoorWood', '#5a3d26', roughness=0.7)
panel = mk.material('DoorPanel', '#4a301d', roughness=0.75)
trim = mk.material('DoorFrame', '#6b4a30', roughness=0.7)
brass = mk.material('Brass', '#c9a04a', roughness=0.3, metallic=0.9)
dark = mk.material('Keyhole', '#0c0a08')

W, H, T = 0.9, 2.1, 0.045
root = mk.empty('Door')
frame = mk.empty('Frame', parent=root)
for side in (-1, 1):
    mk.box('Jamb' + ('L' if side > 0 else 'R'), (0.09, 0.16, H + 0.09), (side * (W / 2 + 0.045), 0, (H + 0.09) / 2),
           frame, trim)
    mk.box('Casing' + ('L' if side > 0 else 'R'), (0.07, 0.02, H + 0.1), (side * (W / 2 + 0.08), -0.085, (H + 0.1) / 2),
           frame, trim)
mk.box('Head', (W + 0.18, 0.16, 0.09), (0, 0, H + 0.045), frame, trim)
mk.box('HeadCasing', (W + 0.3, 0.025, 0.12), (0, -0.087, H + 0.1), frame, trim)
for side in (-1, 1):
    mk.box('Stop' + ('L' if side > 0 else 'R'), (0.015, 0.03, H), (side * (W / 2 - 0.0075), 0.04, H / 2), frame, trim)

# The leaf hangs on the hinge at +X (Blender; the engine's -X) and reaches across to -X.
leaf = mk.box('Leaf', (W - 0.006, T, H - 0.01), (W / 2, 0, 0.005), root, wood, offset=(-W / 2, 0, (H - 0.01) / 2))
for face in (-1, 1):
    for col, x in enumerate((-0.69, -0.21)):
        for row, (z, h) in enumerate(((0.25, 0.75), (1.2, 0.75))):
            mk.box('Panel%d%d%s' % (row, col, 'F' if face < 0 else 'B'), (0.34, 0.012, h - 0.08),
                   (x, face * (T / 2 + 0.004), z + h / 2 - 0.04), leaf, panel)
    mk.box('Rail%s' % ('F' if face < 0 else 'B'), (W - 0.1, 0.006, 0.06), (-W / 2, face * (T / 2 + 0.002), 1.1), leaf, wood)
for z in (0.25, H - 0.3):
    mk.cylinder('Hinge%d' % int(z * 10), 0.012, 0.1, (0.0, 0.0, z), leaf, brass, segments=6)

handle = mk.empty('Handle', (-W + 0.075, 0, 1.02), leaf)
for face in (-1, 1):
    tag = 'F' if face < 0 else 'B'
    mk.box('Plate' + tag, (0.05, 0.008, 0.2), (0, face * (T / 2 + 0.004), -0.04), handle, brass)
    mk.cylinder('Rose' + tag, 0.02, 0.03, (0, face * (T / 2 + 0.02), 0), handle, brass, segments=10, axis='Y')
    mk.box('Lever' + tag, (0.12, 0.018, 0.018), (0.055, face * (T / 2 + 0.04), 0), handle, brass)
    mk.box('Keyhole' + tag, (0.008, 0.004, 0.025), (0, face * (T / 2 + 0.009), -0.1), handle, dark)

mk.pose('open', 0, {leaf: ((0, 0, 0), (W / 2, 0, 0.005))})
mk.pose('open', 30, {leaf: ((0, 0, 95), (W / 2, 0, 0.005))})
mk.finish_clips([leaf], {leaf: ((0, 0, 0), (W / 2, 0, 0.005))})
mk.export('assets/models/door.glb')
