"""The vault's round steel door, 2.0 m across, in its ring frame: "Door" (its origin on the hinge at
the ring's +X side in Blender, the engine's -X) carries "Wheel", a three-spoke handwheel, and the
locking bolts. Clips: "unlock" turns the wheel one and a half turns over 1.5 s; "open" swings the
door out 110 degrees over 3 s. Origin: the bottom of the ring on the wall's plane."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
steel = mk.material('VaultSteel', '#8d9296', roughness=0.35, metallic=0.9)
dark = mk.material('VaultDark', '#3a3d40', roughness=0.5, metallic=0.8)
bright = mk.material('VaultBright', '#c8ccd0', roughness=0.2, metallic=1.0)
R = 1.0
root = mk.empty('VaultDoor')
frame = mk.empty('Frame', (0, 0, R + 0.15), root)
mk.torus('Ring', R + 0.08, 0.12, (0, 0, 0), frame, dark, segments=24, ring=6)
hinge = (R + 0.05, -0.12, R + 0.15)
door = mk.empty('Door', hinge, root)
mk.cylinder('Slab', R - 0.02, 0.28, (-(R + 0.05), -0.02, 0), door, steel, segments=24, axis='Y')
mk.cylinder('Face', R - 0.2, 0.04, (-(R + 0.05), -0.17, 0), door, dark, segments=24, axis='Y')
for k in range(8):
    a = 2 * math.pi * k / 8
    mk.cylinder('Bolt%d' % k, 0.04, 0.05, (-(R + 0.05) + 0.86 * math.cos(a), -0.17, 0.86 * math.sin(a)), door, bright,
                segments=8, axis='Y')
mk.box('HingeBlock', (0.2, 0.3, 0.5), (0.0, 0.05, 0), door, dark)
wheel = mk.empty('Wheel', (-(R + 0.05), -0.26, 0), door)
mk.torus('Rim', 0.32, 0.025, (0, 0, 0), wheel, bright, segments=20, ring=6)
mk.cylinder('Hub', 0.07, 0.08, (0, 0.02, 0), wheel, bright, segments=12, axis='Y')
for k in range(3):
    mk.box('Spoke%d' % k, (0.3, 0.03, 0.03), (0, 0, 0), wheel, bright, offset=(0.16, 0, 0), rot=(0, 120 * k, 0))
mk.pose('unlock', 0, {wheel: (0, 0, 0)})
mk.pose('unlock', 23, {wheel: (0, 270, 0)})
mk.pose('unlock', 45, {wheel: (0, 540, 0)})
mk.pose('open', 0, {door: ((0, 0, 0), hinge)})
mk.pose('open', 90, {door: ((0, 0, 110), hinge)})
mk.finish_clips([wheel, door], {wheel: ((0, 0, 0), (-(R + 0.05), -0.26, 0)), door: ((0, 0, 0), hinge)})
mk.export('assets/models/vaultdoor.glb')
