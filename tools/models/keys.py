"""The four vault keys, each 0.16 m long, one file each: a steel shaft and bit with a head of its
own shape and colour -- "key_skull" (bone white skull), "key_book" (a closed book), "key_sun"
(a rayed gold disc) and "key_pillar" (a fluted column). Origin: the key's middle; the shaft lies
along X (Blender), the engine's -X."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk


def shaft(root, metal):
    mk.cylinder('Shaft', 0.006, 0.1, (0.03, 0, 0), root, metal, segments=8, axis='X')
    mk.box('Bit', (0.025, 0.004, 0.022), (0.068, 0, -0.012), root, metal)
    mk.box('Tooth', (0.006, 0.004, 0.01), (0.058, 0, -0.027), root, metal)
    mk.cylinder('Collar', 0.01, 0.008, (-0.022, 0, 0), root, metal, segments=10, axis='X')


def skull():
    root = mk.empty('KeySkull')
    bone = mk.material('KeyBone', '#e2dccb', roughness=0.6)
    hollow = mk.material('KeyHollow', '#1a1512', roughness=1.0)
    shaft(root, mk.material('KeyIron', '#5a5c5e', roughness=0.4, metallic=0.8))
    mk.sphere('Cranium', 0.028, (-0.05, 0, 0.004), root, bone, scale=(1.0, 0.9, 1.0), segments=12, rings=8)
    mk.box('Jaw', (0.024, 0.02, 0.014), (-0.05, -0.008, -0.022), root, bone)
    for side in (-1, 1):
        mk.sphere('Eye' + ('L' if side > 0 else 'R'), 0.007, (-0.05 + 0.01 * side, -0.023, 0.0), root, hollow,
                  segments=6, rings=4)
    mk.box('Nose', (0.005, 0.004, 0.008), (-0.05, -0.026, -0.011), root, hollow)


def book():
    root = mk.empty('KeyBook')
    cover = mk.material('KeyCover', '#2c4a8a', roughness=0.6)
    pages = mk.material('KeyPages', '#e8e0c8', roughness=0.9)
    gilt = mk.material('KeyGilt', '#d4a840', roughness=0.3, metallic=0.9)
    shaft(root, gilt)
    mk.box('Cover', (0.04, 0.016, 0.052), (-0.05, 0, 0), root, cover)
    mk.box('Pages', (0.036, 0.017, 0.047), (-0.048, 0, 0), root, pages)
    mk.box('Spine', (0.006, 0.018, 0.052), (-0.07, 0, 0), root, cover)
    mk.box('Clasp', (0.008, 0.019, 0.01), (-0.03, 0, 0), root, gilt)


def sun():
    root = mk.empty('KeySun')
    gold = mk.material('KeyGold', '#f0b830', roughness=0.3, metallic=0.9)
    shaft(root, gold)
    mk.cylinder('Disc', 0.02, 0.008, (-0.05, 0, 0), root, gold, segments=16, axis='Y')
    for k in range(12):
        a = 2 * math.pi * k / 12
        mk.box('Ray%d' % k, (0.012, 0.005, 0.005), (-0.05 + 0.026 * math.cos(a), 0, 0.026 * math.sin(a)), root, gold,
               rot=(0, -math.degrees(a), 0), taper=(0.4, 1.0))


def pillar():
    root = mk.empty('KeyPillar')
    marble = mk.material('KeyMarble', '#d8d6cc', roughness=0.5)
    bronze = mk.material('KeyBronze', '#9a6a38', roughness=0.35, metallic=0.9)
    shaft(root, bronze)
    mk.box('Capital', (0.012, 0.03, 0.03), (-0.032, 0, 0), root, marble)
    mk.cylinder('Column', 0.01, 0.04, (-0.058, 0, 0), root, marble, segments=10, axis='X')
    for k in range(6):
        a = 2 * math.pi * k / 6
        mk.box('Flute%d' % k, (0.04, 0.003, 0.003), (-0.058, 0.01 * math.cos(a), 0.01 * math.sin(a)), root, marble)
    mk.box('Plinth', (0.012, 0.03, 0.03), (-0.084, 0, 0), root, marble)


for name, build in (('key_skull', skull), ('key_book', book), ('key_sun', sun), ('key_pillar', pillar)):
    mk.reset()
    mk._materials.clear()
    build()
    mk.export('assets/models/%s.glb' % name)
