"""A 0.9 x 0.85 m chest of three drawers on short feet. Each drawer ("Drawer1" at the top to
"Drawer3") is a box open at the top with a brass pull; code slides it out along the front
(-Y in Blender, the engine's +Z). Clip "open1": the top drawer slides out 0.3 m. Origin: floor centre."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('DrawerWood', '#5b3b25', roughness=0.7)
inner = mk.material('DrawerInside', '#8a6a4a', roughness=0.9)
brass = mk.material('Brass', '#c9a04a', roughness=0.3, metallic=0.9)

W, H, D, T = 0.9, 0.85, 0.45, 0.02
root = mk.empty('Drawers')
body = mk.empty('Body', parent=root)
for side in (-1, 1):
    mk.box('Side' + ('L' if side > 0 else 'R'), (T, D, H - 0.08), (side * (W / 2 - T / 2), 0, (H - 0.08) / 2 + 0.08), body, wood)
    for fb in (-1, 1):
        mk.box('Foot%s%d' % ('L' if side > 0 else 'R', fb), (0.05, 0.05, 0.08), (side * (W / 2 - 0.04), fb * (D / 2 - 0.04), 0.04),
               body, wood, taper=(0.7, 0.7))
mk.box('Back', (W, T, H - 0.08), (0, D / 2 - T / 2, (H - 0.08) / 2 + 0.08), body, wood)
mk.box('Top', (W + 0.04, D + 0.03, 0.03), (0, 0, H + 0.015), body, wood)
mk.box('Base', (W, D, T), (0, 0, 0.09), body, wood)
drawer_h = (H - 0.12) / 3
drawers = []
for i in range(3):
    z = H - 0.02 - (i + 1) * drawer_h
    mk.box('Divider%d' % i, (W - 2 * T, D - 0.02, 0.012), (0, 0.01, z - 0.006), body, wood)
    d = mk.empty('Drawer%d' % (i + 1), (0, 0, z), root)
    mk.box('Front%d' % (i + 1), (W - 0.05, 0.022, drawer_h - 0.015), (0, -D / 2 + 0.011, drawer_h / 2), d, wood)
    mk.box('Bottom%d' % (i + 1), (W - 0.09, D - 0.05, 0.01), (0, 0.0, 0.02), d, inner)
    for side in (-1, 1):
        mk.box('Wall%d%s' % (i + 1, 'L' if side > 0 else 'R'), (0.012, D - 0.05, drawer_h - 0.05),
               (side * (W / 2 - 0.05), 0.0, drawer_h / 2 - 0.005), d, inner)
    mk.box('Rear%d' % (i + 1), (W - 0.09, 0.012, drawer_h - 0.05), (0, D / 2 - 0.03, drawer_h / 2 - 0.005), d, inner)
    for side in (-1, 1):
        mk.cylinder('Pull%d%s' % (i + 1, 'L' if side > 0 else 'R'), 0.018, 0.02, (side * 0.22, -D / 2 - 0.01, drawer_h / 2),
                    d, brass, segments=8, axis='Y')
    drawers.append((d, (0, 0, z)))
top, at = drawers[0]
mk.pose('open1', 0, {top: ((0, 0, 0), at)})
mk.pose('open1', 15, {top: ((0, 0, 0), (0, -0.3, at[2]))})
mk.finish_clips([top], {top: ((0, 0, 0), at)})
mk.export('assets/models/drawers.glb')
