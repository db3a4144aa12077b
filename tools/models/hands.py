"""The player's own hands, seen at the bottom of the view: a forearm in a dark jacket sleeve and a
bare hand, loosely closed, held forward with the thumb on top. Two files, the right hand and its
mirror the left: hand_right.glb, hand_left.glb. Origin: the wrist; the fingers point forward.
Blender's axes: Z up, forward is -Y; the right hand's palm faces -X (inwards)."""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

FINGERS = [  # (across the palm, length, curl in degrees)
    (0.026, 0.072, 38), (0.009, 0.082, 44), (-0.009, 0.078, 48), (-0.025, 0.064, 52)]


def build(side, filename):
    """side +1: a left hand in Blender's axes; -1: its mirror, the right."""
    mk.reset()
    sleeve = mk.material('HandSleeve', '#25272b', roughness=0.95)
    cuff = mk.material('HandCuff', '#3a3430', roughness=0.9)
    skin = mk.material('HandSkin', '#b08a74', roughness=0.7)
    root = mk.empty('Hand')
    # The hand is built palm down, then rolled so the thumb comes up and the palm faces inwards.
    arm = mk.empty('Arm', parent=root, rot=(0, 72 * side, 0))
    mk.cylinder('Sleeve', 0.05, 0.32, (0, 0.2, 0), arm, sleeve, segments=10, axis='Y', radius2=0.044)
    mk.cylinder('Cuff', 0.047, 0.035, (0, 0.035, 0), arm, cuff, segments=10, axis='Y')
    mk.cylinder('Wrist', 0.03, 0.05, (0, 0.0, 0), arm, skin, segments=8, axis='Y')
    mk.box('Palm', (0.075, 0.09, 0.03), (0, -0.065, 0), arm, skin, taper=(1.0, 1.0))
    mk.box('Knuckles', (0.074, 0.02, 0.026), (0, -0.112, 0.003), arm, skin)
    for i, (x, length, curl) in enumerate(FINGERS):
        # The index finger sits next to the thumb: on the hand's inner side.
        base = mk.cylinder('Finger%d' % i, 0.0095, length * 0.55, (-x * side, -0.118, 0), arm, skin, segments=6,
                           axis='Y', offset=(0, -length * 0.275, 0), rot=(curl * 0.6, 0, 0))
        mk.cylinder('Tip%d' % i, 0.0085, length * 0.45, (0, -length * 0.55, 0), base, skin, segments=6,
                    axis='Y', offset=(0, -length * 0.22, 0), rot=(curl, 0, 0))
    thumb = mk.cylinder('Thumb', 0.011, 0.045, (-0.036 * side, -0.04, -0.004), arm, skin, segments=6, axis='Y',
                        offset=(0, -0.022, 0), rot=(16, 0, -18 * side))
    mk.cylinder('ThumbTip', 0.0095, 0.035, (0, -0.045, 0), thumb, skin, segments=6, axis='Y',
                offset=(0, -0.017, 0), rot=(22, 0, 6 * side))
    # One rigid part: the hands never move on their own, the rig's animation moves them.
    parts = [o for o in bpy.data.objects if o.type == 'MESH' and o.name != 'Sleeve']
    mk.join(bpy.data.objects['Sleeve'], parts)
    mk.export(filename)


# The engine mirrors X as it loads a model, so the hand built with its thumb towards +X is the right.
build(-1, 'assets/models/hand_right.glb')
build(1, 'assets/models/hand_left.glb')
