"""A portable reel-to-reel tape recorder on a table top, 0.34 x 0.24 m: a grey-green case, two reels
("ReelL", "ReelR", turning in the clip "play", a cycle), piano keys, a VU window and a carrying
handle. Origin: the middle of its base."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
case = mk.material('RecorderCase', '#4c5548', roughness=0.6)
deck = mk.material('RecorderDeck', '#2a2c2a', roughness=0.5)
metal = mk.material('Chrome', '#b8b8b0', roughness=0.25, metallic=1.0)
reel = mk.material('Reel', '#8a8d88', roughness=0.35, metallic=0.6)
tape = mk.material('Tape', '#3a2618', roughness=0.6)
amber = mk.material('VuAmber', '#e0a040', roughness=0.4)
keys = mk.material('Keys', '#d8d2c0', roughness=0.5)

root = mk.empty('TapeRecorder')
mk.box('Case', (0.34, 0.24, 0.09), (0, 0, 0.045), root, case)
mk.box('Deck', (0.32, 0.22, 0.006), (0, 0, 0.092), root, deck)
reels = []
for side in (-1, 1):
    r = mk.cylinder('Reel' + ('L' if side > 0 else 'R'), 0.058, 0.008, (side * 0.08, 0.03, 0.1), root, reel,
                    segments=16)
    mk.cylinder('Spool' + ('L' if side > 0 else 'R'), 0.04 if side > 0 else 0.028, 0.01, (0, 0, 0), r, tape, segments=14)
    for k in range(3):  # the reel's three windows read as spokes
        mk.box('Spoke%d%s' % (k, 'L' if side > 0 else 'R'), (0.006, 0.05, 0.012), (0, 0, 0.002), r, metal,
               rot=(0, 0, 60 * k))
    reels.append(r)
mk.box('Head', (0.05, 0.02, 0.02), (0, -0.04, 0.1), root, metal)
for i in range(5):
    mk.box('Key%d' % i, (0.026, 0.04, 0.014), (-0.06 + 0.03 * i, -0.09, 0.1), root, keys)
mk.box('Vu', (0.05, 0.004, 0.025), (0.11, -0.121, 0.06), root, amber)
mk.cylinder('Volume', 0.012, 0.012, (0.1, -0.09, 0.1), root, metal, segments=10)
for side in (-1, 1):
    mk.box('HandlePost' + ('L' if side > 0 else 'R'), (0.012, 0.012, 0.04), (side * 0.13, 0.105, 0.11), root, metal)
mk.cylinder('Handle', 0.008, 0.27, (0, 0.105, 0.13), root, metal, segments=6, axis='X')
for r in reels:
    mk.pose('play', 0, {r: (0, 0, 0)})
    mk.pose('play', 15, {r: (0, 0, -180)})
    mk.pose('play', 30, {r: (0, 0, -360)})
mk.finish_clips(reels, {r: ((0, 0, 0), tuple(r.location)) for r in reels})
mk.export('assets/models/taperecorder.glb')
