"""A 1.0 x 2.05 m iron-and-wood single bed: a tall headboard and a low footboard with posts, a
mattress, a pillow and a turned-back blanket. Origin: floor centre; the head at +Y (Blender),
the engine's -Z."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('BedWood', '#4a3122', roughness=0.7)
linen = mk.material('Linen', '#b9b2a2', roughness=0.95)
blanket = mk.material('Blanket', '#5a2e2a', roughness=1.0)
iron = mk.material('Iron', '#2b2b2c', roughness=0.5, metallic=0.7)

W, L = 1.0, 2.05
root = mk.empty('Bed')
for end, height in ((1, 1.15), (-1, 0.75)):
    tag = 'Head' if end > 0 else 'Foot'
    y = end * (L / 2 - 0.03)
    for side in (-1, 1):
        mk.cylinder('%sPost%s' % (tag, 'L' if side > 0 else 'R'), 0.03, height, (side * (W / 2 - 0.03), y, height / 2),
                    root, wood, segments=8)
        mk.sphere('%sFinial%s' % (tag, 'L' if side > 0 else 'R'), 0.04, (side * (W / 2 - 0.03), y, height + 0.02),
                  root, wood, segments=8, rings=6)
    mk.box(tag + 'Board', (W - 0.06, 0.03, height * 0.45), (0, y, height * 0.62), root, wood)
    mk.box(tag + 'Rail', (W - 0.06, 0.04, 0.05), (0, y, height - 0.04), root, wood)
    for k in range(5):  # iron spindles between the board and the top rail
        mk.cylinder('%sBar%d' % (tag, k), 0.008, height * 0.16, (-0.3 + 0.15 * k, y, height * 0.88), root, iron,
                    segments=5)
for side in (-1, 1):
    mk.box('SideRail' + ('L' if side > 0 else 'R'), (0.04, L - 0.06, 0.14), (side * (W / 2 - 0.03), 0, 0.3), root, wood)
mk.box('Mattress', (W - 0.1, L - 0.12, 0.18), (0, 0, 0.44), root, linen)
mk.sphere('Pillow', 0.1, (0, L / 2 - 0.28, 0.56), root, linen, scale=(3.6, 1.7, 0.7), segments=12, rings=6)
mk.box('Blanket', (W - 0.06, L * 0.6, 0.04), (0, -L * 0.18, 0.545), root, blanket)
mk.box('BlanketFold', (W - 0.06, 0.12, 0.05), (0, L * 0.1 + 0.02, 0.56), root, linen)
for side in (-1, 1):
    mk.box('BlanketSide' + ('L' if side > 0 else 'R'), (0.03, L * 0.6, 0.22), (side * (W / 2 - 0.035), -L * 0.18, 0.45),
           root, blanket)
mk.export('assets/models/bed.glb')
