"""The Ruveva: a 2.3 m gaunt, pale figure of rigid parts with too-long arms and fingers and a
blank face. Clips: "idle" and "walk" (cycles), "freeze" (a held mid-motion pose: a reaching hand,
a turned head) and "grab" (reaches, then seizes; plays once and holds).
Blender's axes: Z up, the figure faces -Y, its left side is +X."""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
# Grey, waxy skin with a green cast rather than a clean pale: the figure should not read as a
# wooden mannequin. The bones showing through are only a shade lighter than the skin.
skin = mk.material('RuvevaSkin', '#a3a193', roughness=0.6)
bone = mk.material('RuvevaBone', '#c4bfae', roughness=0.55)
nail = mk.material('RuvevaNail', '#2a2420', roughness=0.4)
rag = mk.material('RuvevaRag', '#1d1b18', roughness=1.0)
hollow = mk.material('RuvevaHollow', '#0a0808', roughness=1.0)

root = mk.empty('Ruveva')
pelvis = mk.sphere('Pelvis', 0.1, (0, 0, 1.24), root, skin, scale=(1.35, 0.8, 0.8), offset=(0, 0, 0.02),
                   segments=12, rings=7)
# What is left of a shroud: a cord round the hips and torn strips of uneven length hanging from it.
mk.cylinder('Cord', 0.145, 0.03, (0, 0, 0.03), pelvis, rag, segments=12)
RAGS = [(-0.1, -0.11, 0.46, 0.09, 4), (0.0, -0.125, 0.3, 0.07, -3), (0.09, -0.11, 0.52, 0.08, 6),
        (0.14, 0.0, 0.36, 0.07, 0), (0.1, 0.1, 0.5, 0.09, -5), (-0.02, 0.12, 0.4, 0.1, 3), (-0.13, 0.06, 0.28, 0.07, 0),
        (-0.14, -0.04, 0.42, 0.06, 8)]
for i, (x, y, length, width, lean) in enumerate(RAGS):
    mk.box('Rag%d' % i, (width, 0.012, length), (x, y, 0.03), pelvis, rag, offset=(0, 0, -length / 2),
           rot=(-lean if y < 0 else lean, 0, math.degrees(math.atan2(x, -y))), taper=(1.3, 1.0))
spine = mk.cylinder('Spine', 0.055, 0.26, (0, 0, 0.09), pelvis, skin, segments=8, offset=(0, 0, 0.13), radius2=0.075,
                    rot=(10, 0, 0))
for i in range(3):  # the spine's knobs along the back
    mk.sphere('Vertebra%d' % i, 0.018, (0, 0.05 + 0.005 * i, 0.05 + 0.08 * i), spine, bone, segments=6, rings=4)
chest = mk.sphere('Chest', 0.1, (0, 0, 0.25), spine, skin, scale=(1.55, 0.95, 1.9), offset=(0, 0, 0.16),
                  segments=14, rings=9, rot=(8, 0, 0))
mk.cylinder('Collar', 0.016, 0.38, (0, -0.01, 0.33), chest, bone, segments=6, axis='X', radius2=0.012)
for i, z in enumerate((0.08, 0.14, 0.2)):  # ribs showing through the skin
    mk.cylinder('Rib%d' % i, 0.008, 0.17 + 0.03 * i, (0, -0.078 - 0.006 * i, z), chest, bone, segments=5, axis='X')
for i, z in enumerate((0.06, 0.14, 0.22, 0.3)):
    mk.sphere('Knob%d' % i, 0.017, (0, 0.088 + 0.004 * i, z), chest, bone, segments=6, rings=4)
for side in (-1, 1):  # shoulder blades jutting from the hunched back
    mk.sphere('Blade' + ('L' if side > 0 else 'R'), 0.07, (0.075 * side, 0.075, 0.24), chest, skin,
              scale=(0.75, 0.3, 1.0), segments=8, rings=5, rot=(0, 0, -12 * side))
neck = mk.cylinder('Neck', 0.03, 0.16, (0, -0.01, 0.33), chest, skin, segments=7, offset=(0, 0, 0.08),
                   rot=(-14, 0, 0))
head = mk.sphere('Head', 0.1, (0, 0, 0.15), neck, skin, scale=(0.8, 1.05, 1.5), offset=(0, -0.005, 0.16),
                 segments=12, rings=9)
# A long, narrow jaw hanging below the skull and a heavy brow: a face too long to be a person's.
mk.sphere('Jaw', 0.058, (0, -0.045, 0.01), head, skin, scale=(0.62, 0.9, 1.6), segments=10, rings=6)
mk.sphere('Brow', 0.05, (0, -0.078, 0.215), head, skin, scale=(1.45, 0.55, 0.42), segments=10, rings=5)
# No eyes, no mouth: two shallow shadows where the eyes should be, nothing else.
for side in (-1, 1):
    mk.sphere('Socket' + ('L' if side > 0 else 'R'), 0.026, (0.03 * side, -0.1, 0.18), head, hollow,
              scale=(1.05, 0.45, 0.95), segments=8, rings=5)


def arm(side):
    s = 'L' if side > 0 else 'R'
    upper = mk.cylinder('UpperArm' + s, 0.029, 0.56, (0.21 * side, 0, 0.29), chest, skin, segments=8,
                        offset=(0, 0, -0.28), radius2=0.028 if False else None, rot=(0, -5 * side, 0))
    mk.sphere('Shoulder' + s, 0.04, (0, 0, 0), upper, skin, segments=8, rings=6)
    fore = mk.cylinder('Forearm' + s, 0.024, 0.56, (0, 0, -0.56), upper, skin, segments=8, offset=(0, 0, -0.28),
                       radius2=0.017)
    mk.sphere('Elbow' + s, 0.029, (0, 0.006, 0), fore, skin, scale=(1, 1.2, 1), segments=8, rings=6)
    hand = mk.box('Hand' + s, (0.03, 0.095, 0.12), (0, 0, -0.56), fore, skin, offset=(0, 0, -0.06),
                  taper=(1.0, 0.8))
    fingers = []
    for i, y in enumerate((-0.036, -0.012, 0.012, 0.036)):
        length = (0.15, 0.18, 0.17, 0.13)[i]
        f = mk.cylinder('Finger%d%s' % (i + 1, s), 0.009, length, (0, y, -0.12), hand, skin, segments=6,
                        offset=(0, 0, -length / 2), radius2=0.006)
        mk.cylinder('Nail%d%s' % (i + 1, s), 0.007, 0.03, (0, 0, -length), f, nail, segments=5, offset=(0, 0, -0.012),
                    radius2=0.002)
        fingers.append(f)
    thumb = mk.cylinder('Thumb' + s, 0.01, 0.1, (-0.012 * side, -0.045, -0.035), hand, skin, segments=6,
                        offset=(0, 0, -0.05), radius2=0.007, rot=(35, 0, 0))
    fingers.append(thumb)
    return upper, fore, hand, fingers


def leg(side):
    s = 'L' if side > 0 else 'R'
    thigh = mk.cylinder('Thigh' + s, 0.048, 0.6, (0.1 * side, 0, 0), pelvis, skin, segments=8, offset=(0, 0, -0.3),
                        radius2=0.042)
    shin = mk.cylinder('Shin' + s, 0.035, 0.58, (0, 0, -0.6), thigh, skin, segments=8, offset=(0, 0, -0.29),
                       radius2=0.026)
    mk.sphere('Knee' + s, 0.04, (0, -0.012, 0), shin, skin, scale=(1, 1.15, 1), segments=8, rings=6)
    foot = mk.box('Foot' + s, (0.07, 0.27, 0.04), (0, 0, -0.58), shin, skin, offset=(0, -0.085, -0.02),
                  taper=(0.75, 1.0))
    return thigh, shin, foot


upperL, foreL, handL, fingersL = arm(1)
upperR, foreR, handR, fingersR = arm(-1)
thighL, shinL, footL = leg(1)
thighR, shinR, footR = leg(-1)

PELVIS_REST = (0, 0, 1.24)
rest = {pelvis: ((0, 0, 0), PELVIS_REST), spine: ((10, 0, 0), (0, 0, 0.09)), chest: ((8, 0, 0), (0, 0, 0.25)),
        neck: ((-14, 0, 0), (0, -0.01, 0.33)), head: ((0, 0, 0), (0, 0, 0.15))}
for side, (upper, fore, hand, fingers) in ((1, (upperL, foreL, handL, fingersL)), (-1, (upperR, foreR, handR, fingersR))):
    rest[upper] = ((0, -5 * side, 0), (0.21 * side, 0, 0.29))
    rest[fore] = ((0, 0, 0), (0, 0, -0.56))
    rest[hand] = ((0, 0, 0), (0, 0, -0.56))
    for f in fingers:
        rest[f] = (tuple(f.rotation_euler[i] * 57.29578 for i in range(3)), tuple(f.location))
for thigh, shin, foot in ((thighL, shinL, footL), (thighR, shinR, footR)):
    rest[thigh] = ((0, 0, 0), tuple(thigh.location))
    rest[shin] = ((0, 0, 0), (0, 0, -0.6))
    rest[foot] = ((0, 0, 0), (0, 0, -0.58))
# The stoop every pose carries on top of its own: the back bowed, the neck jutting forward and the
# head tipped back up to look ahead, as a thing too tall for the house's rooms.
HUNCH = {spine: 6, chest: 8, neck: 30, head: -34}
animated = list(rest.keys())


def hunched(part, rot):
    return (rot[0] + HUNCH.get(part, 0), rot[1], rot[2])


def full_pose(clip, frame, changes, bob=0.0):
    """Keys every part at `frame`: the rest pose with `changes` ({part: rotation}) on top."""
    poses = {}
    for part, (rot, loc) in rest.items():
        r = hunched(part, changes.get(part, rot))
        l = loc
        if part is pelvis:
            l = (loc[0], loc[1], loc[2] + bob)
        poses[part] = (r, l)
    mk.pose(clip, frame, poses)


def fingers_pose(fingers, side, curl, spread=0.0):
    out = {}
    for i, f in enumerate(fingers[:4]):
        out[f] = (0, 0, 0) if curl == 0 and spread == 0 else (spread * (i - 1.5), curl * side, 0)
    out[fingers[4]] = (35 + curl * 0.6, 0, -curl * 0.5 * side)
    return out


# idle: two seconds of slow breathing and a faint sway of the long arms.
for frame, k in ((0, 0.0), (30, 1.0), (60, 0.0)):
    full_pose('idle', frame, {spine: (10 + 3 * k, 0, 0), chest: (8 - 2 * k, 0, 0), head: (4 * k, 0, 6 * k),
                              upperL: (-3 * k, -5, 2), upperR: (3 * k, 5, -2), foreL: (-6 - 3 * k, 0, 0),
                              foreR: (-6 - 2 * k, 0, 0)}, bob=-0.01 * k)

# walk: one stride a second (the animator scales it by the speed), a stooped, swinging gait.
def stride(phase):
    """phase 0..1 over the cycle; the left leg forward at 0."""
    import math
    s = math.cos(2 * math.pi * phase)   # +1 left leg forward
    lift_l = max(0.0, math.sin(2 * math.pi * phase))      # the left knee bends as it passes
    lift_r = max(0.0, -math.sin(2 * math.pi * phase))
    return {
        thighL: (-30 * s, 0, 0), thighR: (30 * s, 0, 0),
        shinL: (10 + 45 * lift_l, 0, 0), shinR: (10 + 45 * lift_r, 0, 0),
        footL: (-10 * lift_l, 0, 0), footR: (-10 * lift_r, 0, 0),
        upperL: (24 * s, -6, 0), upperR: (-24 * s, 6, 0),
        foreL: (-10 - 12 * max(0.0, -s), 0, 0), foreR: (-10 - 12 * max(0.0, s), 0, 0),
        spine: (16, 0, 5 * s), chest: (10, -3 * s, -4 * s), head: (-8, 0, -6 * s), neck: (-18, 0, 0),
        pelvis: (0, 0, -6 * s),
    }, -0.03 * abs(math.sin(2 * math.pi * phase))


for frame in range(0, 31, 3):
    changes, bob = stride(frame / 30.0)
    full_pose('walk', frame, changes, bob=bob)

# freeze: caught mid-stride, the right hand reaching out, the head turned hard over its shoulder.
freeze = {thighL: (-26, 0, 0), thighR: (22, 0, 0), shinL: (14, 0, 0), shinR: (38, 0, 0), footL: (-6, 0, 0),
          upperR: (-100, 0, 12), foreR: (-18, 0, 0), handR: (-20, 0, 0), upperL: (20, -8, 0), foreL: (-24, 0, 0),
          spine: (18, 0, -8), chest: (10, 6, 8), neck: (-20, 0, 0), head: (10, -18, -48), pelvis: (0, 0, 8)}
freeze.update(fingers_pose(fingersR, -1, 0, spread=9))
freeze.update(fingers_pose(fingersL, 1, 28))
full_pose('freeze', 0, freeze, bob=-0.04)
full_pose('freeze', 30, freeze, bob=-0.04)

# grab: both arms fly up and out in a third of a second, then the fingers close and pull in.
reach = {upperL: (-96, 0, -10), upperR: (-96, 0, 10), foreL: (-6, 0, 0), foreR: (-6, 0, 0),
         spine: (24, 0, 0), chest: (12, 0, 0), neck: (-26, 0, 0), head: (-6, 0, 0), thighL: (-14, 0, 0),
         thighR: (8, 0, 0), shinL: (10, 0, 0), shinR: (20, 0, 0)}
reach.update(fingers_pose(fingersL, 1, -12, spread=12))
reach.update(fingers_pose(fingersR, -1, -12, spread=12))
seize = dict(reach)
seize.update({upperL: (-74, 0, -16), upperR: (-74, 0, 16), foreL: (-48, 0, 0), foreR: (-48, 0, 0),
              spine: (28, 0, 0), head: (-14, 0, 0)})
seize.update(fingers_pose(fingersL, 1, 70))
seize.update(fingers_pose(fingersR, -1, 70))
full_pose('grab', 0, {})
full_pose('grab', 10, reach, bob=-0.03)
full_pose('grab', 16, seize, bob=-0.05)
full_pose('grab', 30, seize, bob=-0.05)

mk.finish_clips(animated, {part: (hunched(part, rot), loc) for part, (rot, loc) in rest.items()})
# The knobs, nails, ribs and rag never move on their own: they join the part they sit on.
objs = bpy.data.objects
mk.join(pelvis, [objs['Cord']] + [objs['Rag%d' % i] for i in range(len(RAGS))])
mk.join(spine, [objs['Vertebra%d' % i] for i in range(3)])
mk.join(chest, [objs['Collar'], objs['BladeL'], objs['BladeR']] + [objs['Rib%d' % i] for i in range(3)] +
        [objs['Knob%d' % i] for i in range(4)])
mk.join(head, [objs['Jaw'], objs['Brow'], objs['SocketL'], objs['SocketR']])
for s in 'LR':
    mk.join(objs['UpperArm' + s], [objs['Shoulder' + s]])
    mk.join(objs['Forearm' + s], [objs['Elbow' + s]])
    mk.join(objs['Shin' + s], [objs['Knee' + s]])
    for i in range(1, 5):
        mk.join(objs['Finger%d%s' % (i, s)], [objs['Nail%d%s' % (i, s)]])
mk.export('assets/models/ruveva.glb')
