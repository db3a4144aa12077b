"""An old garden tree gone half bare: a leaning, tapering trunk that forks, crooked branches with
twigs, and a few ragged clumps of leaves left at their ends, so it reads against the night sky as a
tree and not a ball on a stick. One part (bark and leaves as two materials), about 5 m tall.
Origin: the foot of the trunk. Blender's axes: Z up."""
import math
import os
import random
import sys

import bmesh
import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
bark = mk.material('Bark', '#3a2e26', roughness=1.0)
leaves = mk.material('Leaves', '#26331f', roughness=1.0)
rng = random.Random(5)
root = mk.empty('Tree')
parts = []


def limb(name, start, direction, length, r0, r1, segments=6):
    """A tapering cylinder from `start` along `direction`; returns its far end."""
    d = Vector(direction).normalized()
    mid = Vector(start) + d * (length / 2)
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, d.z))))
    yaw = math.degrees(math.atan2(d.y, d.x))
    o = mk.cylinder(name, r0, length, tuple(mid), root, bark, segments=segments, radius2=r1, rot=(0, pitch, yaw))
    parts.append(o)
    return Vector(start) + d * length


def clump(name, centre, radius):
    """A ragged ball of leaves: an icosphere with its points pushed in and out."""
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=1, radius=radius)
    for v in bm.verts:
        v.co *= rng.uniform(0.7, 1.2)
        v.co.z *= 0.75
    for f in bm.faces:
        f.smooth = False
    o = mk._object(name, bm, leaves, root, tuple(centre), (0, 0, 0))
    parts.append(o)


# The trunk leans a little and forks at about 2.4 m.
fork = limb('Trunk', (0, 0, 0), (0.08, 0.03, 1), 2.5, 0.24, 0.16, segments=8)
leaders = [limb('Leader%d' % i, fork, d, l, 0.15, 0.07, segments=7)
           for i, (d, l) in enumerate((((0.45, 0.1, 1), 1.9), ((-0.5, -0.2, 1), 1.6)))]
tips = []
for i in range(6):
    a = 2 * math.pi * i / 6 + rng.uniform(-0.3, 0.3)
    base = leaders[i % 2] if i < 4 else fork + Vector((0, 0, rng.uniform(-0.6, -0.2)))
    up = rng.uniform(0.35, 0.9)
    end = limb('Branch%d' % i, base - Vector((0, 0, rng.uniform(0.0, 0.6))), (math.cos(a), math.sin(a), up),
               rng.uniform(1.2, 1.9), 0.08, 0.035)
    for j in range(2):  # crooked twigs off each branch's end
        b = a + rng.uniform(-0.9, 0.9)
        tips.append(limb('Twig%d_%d' % (i, j), end, (math.cos(b), math.sin(b), rng.uniform(0.2, 1.2)),
                         rng.uniform(0.5, 0.9), 0.035, 0.014, segments=5))
# What is left of the crown: a big clump over each leader, smaller ones over most twigs, close
# enough to run together in places and leave holes the sky shows through in others.
for i, end in enumerate(leaders):
    clump('Crown%d' % i, end + Vector((0, 0, 0.3)), rng.uniform(0.9, 1.1))
for i, end in enumerate(tips):
    if i % 4 != 3:
        clump('Leaves%d' % i, end + Vector((0, 0, 0.1)), rng.uniform(0.45, 0.7))

mk.join(parts[0], parts[1:])
parts[0].name = 'Tree Body'
mk.export('assets/models/tree.glb')
