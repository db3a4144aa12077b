"""A shed's workbench, 1.6 x 0.7 m and 0.9 m high: a thick scarred top, four square legs, a lower
shelf, a vice at one end, a tool board at the back with a saw, a hammer and a spanner. Origin:
floor centre; the back at +Y (Blender), the engine's -Z."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
top_mat = mk.material('BenchTop', '#6b5038', roughness=0.85)
wood = mk.material('BenchWood', '#54402c', roughness=0.85)
iron = mk.material('ToolIron', '#3c3e40', roughness=0.45, metallic=0.8)
steel = mk.material('ToolSteel', '#9a9c9e', roughness=0.3, metallic=0.9)
handle = mk.material('ToolHandle', '#7a4a22', roughness=0.7)
W, D, H = 1.6, 0.7, 0.9
root = mk.empty('Workbench')
mk.box('Top', (W, D, 0.06), (0, 0, H - 0.03), root, top_mat)
for sx in (-1, 1):
    for sy in (-1, 1):
        mk.box('Leg%d%d' % (sx, sy), (0.08, 0.08, H - 0.06), (sx * (W / 2 - 0.08), sy * (D / 2 - 0.08), (H - 0.06) / 2),
               root, wood)
mk.box('Shelf', (W - 0.1, D - 0.1, 0.03), (0, 0, 0.2), root, wood)
mk.box('Board', (W, 0.03, 0.6), (0, D / 2 - 0.015, H + 0.3), root, wood)
vice = mk.empty('Vice', (W / 2 - 0.2, -D / 2 + 0.05, H), root)
mk.box('ViceBody', (0.16, 0.14, 0.1), (0, 0.03, 0.05), vice, iron)
mk.box('ViceJaw', (0.16, 0.03, 0.09), (0, -0.07, 0.045), vice, iron)
mk.cylinder('ViceScrew', 0.01, 0.2, (0, -0.1, 0.04), vice, steel, segments=6, axis='Y')
mk.cylinder('ViceBar', 0.007, 0.16, (0, -0.2, 0.04), vice, steel, segments=6, axis='X')
# tools hanging on the board
mk.box('SawBlade', (0.45, 0.005, 0.12), (-0.4, D / 2 - 0.04, H + 0.35), root, steel, taper=(1.0, 1.0))
mk.box('SawHandle', (0.1, 0.02, 0.1), (-0.15, D / 2 - 0.04, H + 0.36), root, handle)
mk.box('HammerHandle', (0.025, 0.02, 0.3), (0.15, D / 2 - 0.04, H + 0.3), root, handle)
mk.box('HammerHead', (0.1, 0.03, 0.03), (0.15, D / 2 - 0.04, H + 0.46), root, iron)
mk.box('Spanner', (0.02, 0.008, 0.22), (0.35, D / 2 - 0.035, H + 0.32), root, steel)
mk.box('Plank', (0.6, 0.12, 0.025), (-0.2, -0.05, H + 0.0125), root, wood, rot=(0, 0, 8))
mk.export('assets/models/workbench.glb')
