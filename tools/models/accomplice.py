"""The accomplice who waits out front: a 1.8 m man in a long dark overcoat with the collar up, a
brimmed hat pulled low and gloved hands, rigid parts. Clips: "idle" (a slow breath and a shift of
weight, a cycle) and "walk" (an unhurried walk, one stride pair every two seconds, about 0.75 m a
cycle: the ending walks him away at that pace). Origin: between the feet on the floor.
Blender's axes: Z up, the figure faces -Y, its left side is +X."""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
coat = mk.material('AccompliceCoat', '#23211f', roughness=0.95)
lining = mk.material('AccompliceCollar', '#2f2b27', roughness=0.9)
trousers = mk.material('AccompliceTrousers', '#1b1c20', roughness=0.9)
leather = mk.material('AccompliceLeather', '#120f0d', roughness=0.45)
skin = mk.material('AccompliceSkin', '#9c7a66', roughness=0.7)
felt = mk.material('AccompliceHat', '#191816', roughness=0.85)

HIP = 0.95
root = mk.empty('Accomplice')
hips = mk.box('Hips', (0.34, 0.22, 0.16), (0, 0, HIP), root, trousers, offset=(0, 0, 0.02))
# The coat's skirt hangs from the hips to below the knees, a little wider at the hem.
mk.cylinder('Skirt', 0.2, 0.56, (0, 0.01, -0.22), hips, coat, segments=12, offset=(0, 0, 0), radius2=0.19)
torso = mk.cylinder('Torso', 0.2, 0.56, (0, 0, 0.08), hips, coat, segments=12, offset=(0, 0, 0.28), radius2=0.23,
                    rot=(4, 0, 0))
mk.box('Shoulders', (0.46, 0.24, 0.1), (0, 0, 0.53), torso, coat, taper=(0.85, 0.9))
mk.cylinder('Collar', 0.12, 0.14, (0, 0.01, 0.62), torso, lining, segments=10, radius2=0.1)
mk.box('Lapel', (0.05, 0.01, 0.34), (0, -0.205, 0.34), torso, lining)
for i, z in enumerate((0.12, 0.24, 0.36)):
    mk.sphere('Button%d' % i, 0.012, (0.04, -0.212, z), torso, leather, segments=6, rings=4)
head = mk.sphere('Head', 0.1, (0, -0.01, 0.72), torso, skin, scale=(0.85, 0.95, 1.12), offset=(0, 0, 0.06),
                 segments=12, rings=8)
mk.sphere('Nose', 0.02, (0, -0.095, 0.05), head, skin, scale=(0.7, 1.0, 1.2), segments=6, rings=4)
mk.cylinder('HatBrim', 0.2, 0.015, (0, 0, 0.14), head, felt, segments=16)
mk.cylinder('HatCrown', 0.11, 0.12, (0, 0, 0.2), head, felt, segments=14, radius2=0.095)
mk.cylinder('HatBand', 0.112, 0.025, (0, 0, 0.16), head, leather, segments=14)


def arm(side):
    s = 'L' if side > 0 else 'R'
    upper = mk.cylinder('UpperArm' + s, 0.06, 0.32, (0.25 * side, 0, 0.5), torso, coat, segments=8,
                        offset=(0, 0, -0.16), radius2=0.052, rot=(0, -4 * side, 0))
    fore = mk.cylinder('Forearm' + s, 0.052, 0.3, (0, 0, -0.32), upper, coat, segments=8, offset=(0, 0, -0.15),
                       radius2=0.058)
    mk.sphere('Hand' + s, 0.045, (0, -0.005, -0.34), fore, leather, scale=(0.7, 1.0, 1.5), segments=8, rings=6)
    return upper, fore


def leg(side):
    s = 'L' if side > 0 else 'R'
    thigh = mk.cylinder('Thigh' + s, 0.075, 0.46, (0.1 * side, 0, -0.04), hips, trousers, segments=8,
                        offset=(0, 0, -0.23), radius2=0.062)
    shin = mk.cylinder('Shin' + s, 0.058, 0.44, (0, 0, -0.46), thigh, trousers, segments=8, offset=(0, 0, -0.22),
                       radius2=0.05)
    foot = mk.box('Foot' + s, (0.1, 0.27, 0.08), (0, 0, -0.44), shin, leather, offset=(0, -0.05, -0.03),
                  taper=(0.9, 0.8))
    return thigh, shin, foot


upperL, foreL = arm(1)
upperR, foreR = arm(-1)
thighL, shinL, footL = leg(1)
thighR, shinR, footR = leg(-1)

rest = {hips: ((0, 0, 0), (0, 0, HIP)), torso: ((4, 0, 0), (0, 0, 0.08)), head: ((0, 0, 0), (0, -0.01, 0.72))}
for side, upper, fore in ((1, upperL, foreL), (-1, upperR, foreR)):
    rest[upper] = ((0, -4 * side, 0), (0.25 * side, 0, 0.5))
    rest[fore] = ((0, 0, 0), (0, 0, -0.32))
for side, thigh, shin, foot in ((1, thighL, shinL, footL), (-1, thighR, shinR, footR)):
    rest[thigh] = ((0, 0, 0), (0.1 * side, 0, -0.04))
    rest[shin] = ((0, 0, 0), (0, 0, -0.46))
    rest[foot] = ((0, 0, 0), (0, 0, -0.44))
animated = list(rest.keys())


def full_pose(clip, frame, changes, drop=0.0):
    poses = {}
    for part, (rot, loc) in rest.items():
        if part is hips:
            loc = (loc[0], loc[1], loc[2] - drop)
        poses[part] = (changes.get(part, rot), loc)
    mk.pose(clip, frame, poses)


# idle: hands hang at the sides, a slow breath lifts the shoulders, the weight shifts to one leg.
for frame, k in ((0, 0.0), (45, 1.0), (90, 0.0)):
    full_pose('idle', frame, {torso: (4 + 2 * k, 0, 2 * k), head: (-3 * k, 0, -5 * k),
                              upperL: (2 * k, -4, 3 * k), upperR: (-2 * k, 4, 2 * k), foreL: (-8, 0, 0), foreR: (-8, 0, 0),
                              hips: (0, 2 * k, 0), thighL: (0, -2 * k, 0), thighR: (0, -2 * k, 0)}, drop=0.005 * k)


def stride(phase):
    """phase 0..1 over the two-second cycle; the left leg forward at 0."""
    s = math.cos(2 * math.pi * phase)
    lift_l = max(0.0, math.sin(2 * math.pi * phase))
    lift_r = max(0.0, -math.sin(2 * math.pi * phase))
    return {
        thighL: (-18 * s, 0, 0), thighR: (18 * s, 0, 0),
        shinL: (6 + 28 * lift_l, 0, 0), shinR: (6 + 28 * lift_r, 0, 0),
        footL: (-6 * lift_l, 0, 0), footR: (-6 * lift_r, 0, 0),
        upperL: (14 * s, -4, 0), upperR: (-14 * s, 4, 0), foreL: (-10, 0, 0), foreR: (-10, 0, 0),
        torso: (6, 0, 3 * s), head: (-2, 0, -3 * s), hips: (0, 0, -4 * s),
    }, 0.015 * abs(math.sin(2 * math.pi * phase))


for frame in range(0, 61, 5):
    changes, drop = stride(frame / 60.0)
    full_pose('walk', frame, changes, drop=drop)

mk.finish_clips(animated, rest)
objs = bpy.data.objects
mk.join(hips, [objs['Skirt']])
mk.join(torso, [objs[n] for n in ('Shoulders', 'Collar', 'Lapel', 'Button0', 'Button1', 'Button2')])
mk.join(head, [objs[n] for n in ('Nose', 'HatBrim', 'HatCrown', 'HatBand')])
for s in 'LR':
    mk.join(objs['Forearm' + s], [objs['Hand' + s]])
mk.export('assets/models/accomplice.glb')
