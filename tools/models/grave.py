"""A small family grave: a low earth mound ("Mound", the part a shovel digs), a kerb of stone, and a
weathered headstone with a rounded top and a carved cross. Origin: ground centre; the headstone at
+Y (Blender), the engine's -Z."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
stone = mk.material('Headstone', '#7a7a74', roughness=0.9)
kerb = mk.material('Kerb', '#65645e', roughness=0.95)
earth = mk.material('Earth', '#3b2c20', roughness=1.0)
moss = mk.material('Moss', '#3c4a2a', roughness=1.0)
carve = mk.material('Carving', '#3e3e3a', roughness=1.0)

root = mk.empty('Grave')
mk.sphere('Mound', 0.5, (0, -0.15, 0.0), root, earth, scale=(0.8, 1.9, 0.32), segments=12, rings=6)
for side in (-1, 1):
    mk.box('Kerb' + ('L' if side > 0 else 'R'), (0.08, 2.0, 0.12), (side * 0.48, -0.15, 0.06), root, kerb)
mk.box('KerbFoot', (1.04, 0.08, 0.12), (0, -1.15, 0.06), root, kerb)
head = mk.empty('Headstone', (0, 0.9, 0), root, rot=(-4, 0, 3))
mk.box('Slab', (0.7, 0.12, 0.75), (0, 0, 0.375), head, stone)
mk.cylinder('Arch', 0.35, 0.12, (0, 0, 0.75), head, stone, segments=16, axis='Y')
mk.box('Base', (0.85, 0.25, 0.12), (0, 0, 0.06), head, kerb)
mk.box('CrossV', (0.05, 0.01, 0.3), (0, -0.062, 0.7), head, carve)
mk.box('CrossH', (0.2, 0.01, 0.05), (0, -0.062, 0.78), head, carve)
for k in range(3):
    mk.box('Line%d' % k, (0.4 - 0.08 * k, 0.01, 0.02), (0, -0.062, 0.42 - 0.07 * k), head, carve)
mk.box('MossBase', (0.86, 0.26, 0.02), (0, 0, 0.125), head, moss)
mk.export('assets/models/grave.glb')
