"""A 1.2 x 0.8 m dining table, 0.75 m high, on turned legs with an apron. Origin: floor centre."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('TableWood', '#5c3c25', roughness=0.65)
W, D, H = 1.2, 0.8, 0.75
root = mk.empty('Table')
mk.box('Top', (W, D, 0.04), (0, 0, H - 0.02), root, wood)
for sx in (-1, 1):
    for sy in (-1, 1):
        leg = mk.cylinder('Leg%d%d' % (sx, sy), 0.03, H - 0.04, (sx * (W / 2 - 0.07), sy * (D / 2 - 0.07), (H - 0.04) / 2),
                          root, wood, segments=8, radius2=0.022)
        mk.sphere('Turn%d%d' % (sx, sy), 0.04, (0, 0, 0.12), leg, wood, segments=8, rings=5, scale=(1, 1, 0.6))
        mk.box('Block%d%d' % (sx, sy), (0.06, 0.06, 0.12), (0, 0, (H - 0.04) / 2 - 0.06), leg, wood)
for sy in (-1, 1):
    mk.box('ApronX%d' % sy, (W - 0.16, 0.02, 0.1), (0, sy * (D / 2 - 0.07), H - 0.09), root, wood)
for sx in (-1, 1):
    mk.box('ApronY%d' % sx, (0.02, D - 0.16, 0.1), (sx * (W / 2 - 0.07), 0, H - 0.09), root, wood)
mk.export('assets/models/table.glb')
