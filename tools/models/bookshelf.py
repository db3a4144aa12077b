"""A 1.0 x 2.0 m bookshelf of dark wood: sides, back, five shelves and rows of books of varied
height, thickness and colour, a few leaning. Origin: floor centre."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
wood = mk.material('ShelfWood', '#3f2a1c', roughness=0.75)
colours = [mk.material('Book%d' % i, c, roughness=0.8) for i, c in
           enumerate(('#5a1e1a', '#1f3a2a', '#2a2f4a', '#6a5a3a', '#3a2a20', '#702e22', '#4a4a3e'))]
random.seed(7)
W, H, D = 1.0, 2.0, 0.32
root = mk.empty('Bookshelf')
for side in (-1, 1):
    mk.box('Side' + ('L' if side > 0 else 'R'), (0.025, D, H), (side * (W / 2 - 0.0125), 0, H / 2), root, wood)
mk.box('Back', (W, 0.012, H), (0, D / 2 - 0.006, H / 2), root, wood)
mk.box('Crown', (W + 0.05, D + 0.03, 0.04), (0, 0, H + 0.02), root, wood)
shelves = [0.06, 0.44, 0.82, 1.2, 1.58, 1.96]
for i, z in enumerate(shelves):
    mk.box('Shelf%d' % i, (W - 0.05, D - 0.02, 0.02), (0, 0, z), root, wood)
for i, z in enumerate(shelves[:-1]):
    x = -W / 2 + 0.04
    n = 0
    while x < W / 2 - 0.1:
        t = random.uniform(0.025, 0.05)
        h = random.uniform(0.22, 0.31)
        lean = 0
        if random.random() < 0.08 and n > 0:
            lean = 14
        if random.random() < 0.1:
            x += random.uniform(0.05, 0.12)  # a gap in the row
        mk.box('Book%d_%d' % (i, n), (t, random.uniform(0.17, 0.23), h), (x + t / 2, 0.0, z + 0.01), root,
               random.choice(colours), offset=(0, 0, h / 2), rot=(0, lean, 0))
        x += t + 0.002 + (0.03 if lean else 0)
        n += 1
mk.export('assets/models/bookshelf.glb')
