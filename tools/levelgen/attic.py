"""Scene 8: the attic under the roof.

Bare rafters over a plank floor, clutter under dust sheets, the hatch down to the main hall. A
bricked-up doorway in the brick partition at the east end hides the old nursery store, where the
Key of Time lies: dynamite and a lighter blow the bricks out. The Valve lies among the clutter.
"""
import math

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import *  # noqa: E402,F403

X0, X1, Z0, Z1 = 0.0, 12.0, 0.0, 7.0
WING_X0 = -10.0      # the roof runs on west over a dark wing beyond the chimney wall at X0
WING_DOOR_Z = 2.4    # the chimney wall's doorway, off the line from the hatch to the wing's end
KNEE, RIDGE = 1.2, 3.0
PARTITION_X = 9.5
HATCH = (1.6, 0.0, 3.5)


def roof():
    out = []
    half = (Z1 - Z0) / 2
    rise = RIDGE - KNEE
    slope = math.degrees(math.atan2(rise, half))
    length = math.hypot(half, rise)
    mid_y = KNEE + rise / 2
    for side, z, angle in (("South", Z0 + half / 2, -slope), ("North", Z1 - half / 2, slope)):
        out.append(block(f"Roof {side}", ((WING_X0 + X1) / 2, mid_y + 0.1, z), (X1 - WING_X0 + 0.4, 0.16, length + 0.1), "attic/roof", rot=(angle, 0, 0)))
        # Rafters under each roof slope, every 1.2 m.
        x = WING_X0 + 0.3
        while x < X1:
            out.append(block(f"Rafter {side}", (x, mid_y - 0.02, z), (0.1, 0.16, length), "attic/beam", collide=False, rot=(angle, 0, 0)))
            x += 1.2
    out.append(block("Ridge Beam", ((WING_X0 + X1) / 2, RIDGE - 0.05, (Z0 + Z1) / 2), (X1 - WING_X0, 0.2, 0.14), "attic/beam", collide=False))
    x = X0 + 1.5
    while x < X1 - 0.5:
        out.append(block("Collar Tie", (x, 2.3, (Z0 + Z1) / 2), (0.1, 0.12, 2.0), "attic/beam", collide=False))
        x += 2.4
    for z in (Z0, Z1):
        out.append(block("Knee Wall", ((WING_X0 + X1) / 2, KNEE / 2, z + (0.1 if z == Z0 else -0.1)), (X1 - WING_X0, KNEE, 0.2), "attic/planks"))
    for px, pz in ((4.2, 2.3), (4.2, 4.7), (7.8, 2.3), (7.8, 4.7)):
        out.append(block("Post", (px, 1.2, pz), (0.16, 2.4, 0.16), "attic/beam"))
    return out


def explosive_wall(lv):
    """The brick partition with its bricked-up doorway, the charge, the blast and its rubble."""
    out = wall("Brick Partition", "z", PARTITION_X, Z0, Z1, 0.0, RIDGE, "attic/brick", [(3.5, 1.2, 2.0)], 0.24)
    y, z = 1.0, 3.5
    out.append({"name": "Bricked Doorway", "id": "brickedDoorway", "tag": "Interactive", "position": r3((PARTITION_X, y, z)),
                "components": [
                    {"type": "BoxCollider", "size": [0.26, 2.0, 1.2], "navRole": "Obstacle"},  # the way on once it is blown
                    {"type": "AudioSource", "playOnAwake": False, "minDistance": 2, "maxDistance": 30},
                    {"type": "UID", "id": lv.uid()},
                    {"type": "InteractiveQuestExplosiveWall", "soundExplosion": "sounds/explosion.ogg", "fxExplosion": "blastRubble", "wallToRemove": "bricks",
                     "dynamiteObject": "charge", "cinematicObject": "blastWatch", "explosionLight": "blastLight",
                     "baseMaterial": "bricks"}],
                "children": [{"name": "Bricks", "id": "bricks", "scale": [0.22, 2.0, 1.2],
                              "components": [renderer("box", "attic/brick", static=False)]}]})
    # The planted charge: its fuse fizzes from the moment it shows until the blast hides it.
    out.append({"name": "Charge", "id": "charge", "active": False, "position": r3((PARTITION_X - 0.2, 0.12, z - 0.2)),
                "components": [{"type": "AudioSource", "clip": "sounds/wick_loop.ogg", "loop": True, "minDistance": 2, "maxDistance": 25}],
                "children": [
        {"name": "Stick", "position": [0, 0, dz], "rotation": [0, 0, 90], "scale": [0.05, 0.07, 0.05],
         "components": [renderer("cylinder", "items/red", static=False)]} for dz in (-0.06, 0.0, 0.06)] + [
        {"name": "Wick", "position": [-0.15, 0.02, 0], "scale": [0.02, 0.02, 0.02], "components": [renderer("sphere", "attic/wick", static=False)]}]})
    out.append({"name": "Blast Light", "id": "blastLight", "active": False, "position": r3((PARTITION_X - 0.6, 1.0, z)),
                "components": [{"type": "Light", "lightType": "Point", "color": "#ffb060", "intensity": 4.0, "range": 9}],
                "children": [{"name": "Flash", "scale": [1.6, 1.6, 1.6], "components": [renderer("sphere", "attic/flash", static=False)]}]})
    out.append({"name": "Blast Watch", "id": "blastWatch", "active": False, "position": r3((PARTITION_X - 3.0, 1.6, z))})
    rubble = []
    for i, (dx, dz, ry) in enumerate([(-0.5, -0.4, 20), (-0.8, 0.3, 65), (-0.3, 0.5, 110), (-1.2, -0.1, 40), (0.4, 0.2, 80),
                                      (0.6, -0.3, 15), (-0.6, 0.0, 150), (-1.0, 0.6, 95)]):
        rubble.append({"name": "Brick", "position": r3((dx, 0.05, dz)), "rotation": [0, ry, 8 * (i % 3)], "scale": [0.22, 0.08, 0.11],
                       "components": [renderer("box", "attic/brick", static=False)]})
    rubble.append({"name": "Dust Heap", "position": [-0.3, 0.02, 0], "scale": [1.2, 0.06, 1.3], "components": [renderer("sphere", "attic/rubble", static=False)]})
    out.append({"name": "Blast Rubble", "id": "blastRubble", "active": False, "position": r3((PARTITION_X, 0.0, z)), "children": rubble})
    return out


def clutter():
    out = []
    for i, (x, z, w, h, d, r) in enumerate([(3.0, 0.9, 1.4, 0.8, 0.8, 5), (5.5, 6.0, 1.8, 1.0, 0.9, -8), (7.0, 0.9, 1.0, 1.3, 0.7, 12)]):
        out.append(sheeted(f"Dust Sheet {i + 1}", (x, 0.0, z), (w, h, d), "attic/sheet", r))
    for i, (x, z, s, r) in enumerate([(5.4, 1.0, 0.6, 10), (5.9, 1.1, 0.5, -15), (5.6, 1.05, 0.45, 30), (8.6, 6.2, 0.7, 0), (8.7, 5.4, 0.6, 20)]):
        out.append(block(f"Crate {i + 1}", (x, s / 2 if i != 2 else 0.6 + 0.225, z), (s, s, s), "attic/crate", rot=(0, r, 0)))
    out.append(model("Old Bed", "bed", (3.2, 0.0, 6.0), 90, size=(2.1, 1.2, 1.0)))
    out.append(model("Broken Chair", "chair", (6.8, 0.0, 5.8), 140, size=(0.46, 0.96, 0.44)))
    out.append(model("Old Drawers", "drawers", (1.0, 0.0, 6.3), 90, size=(0.94, 0.88, 0.5)))
    out.append(block("Trunk", (8.8, 0.3, 1.0), (1.0, 0.6, 0.6), "attic/trunk"))
    out.append(floor("Rolled Carpet", (4.8, 0.15, 3.0), (0.3, 2.2, 0.3), "library/rug", mesh="cylinder", rot=(0, 0, 90)))
    out.append(block("Mirror Frame", (X0 + 0.3, 1.4, 1.5), (0.06, 1.4, 0.7), "library/frame", rot=(0, 0, 8)))
    return out


def west_wing():
    """The chimney wall west of the hatch and the unlit wing beyond it under the same roof, where
    the Ruveva waits: its doorway is off to one side, so the hatch does not look into the wing."""
    out = wall("Chimney Wall", "z", X0 - 0.1, Z0, Z1, 0.0, RIDGE, "attic/brick", [(WING_DOOR_Z, 0.9, 2.0)], 0.2)
    for i, (x, z, w, h, d, r) in enumerate([(-4.0, 1.0, 1.2, 0.9, 0.8, -6), (-6.5, 6.0, 1.6, 1.0, 0.8, 10)]):
        out.append(sheeted(f"Wing Dust Sheet {i + 1}", (x, 0.0, z), (w, h, d), "attic/sheet", r))
    out.append(block("Wing Crate", (-8.8, 0.3, 1.1), (0.6, 0.6, 0.6), "attic/crate", rot=(0, 12, 0)))
    return out


def hatch(lv):
    x, y, z = HATCH
    return [
        block("Hatch Frame North", (x, 0.02, z + 0.55), (1.1, 0.04, 0.1), "attic/beam", collide=False),
        block("Hatch Frame South", (x, 0.02, z - 0.55), (1.1, 0.04, 0.1), "attic/beam", collide=False),
        block("Hatch Frame West", (x - 0.55, 0.02, z), (0.1, 0.04, 1.2), "attic/beam", collide=False),
        block("Hatch Frame East", (x + 0.55, 0.02, z), (0.1, 0.04, 1.2), "attic/beam", collide=False),
        {"name": "Attic Hatch", "id": "hatch", "tag": "Interactive", "position": r3((x, 0.03, z)), "components": [
            {"type": "BoxCollider", "size": [1.0, 0.06, 1.0]},
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "UID", "id": lv.uid()},
            {"type": "Door", "loadLevelOnUse": 4, "loadLevelSpawnPoint": 4, "loadLevelDoorTransition": 3,
             "canBeUsedInEndgame": True, "openSound": "sounds/door_open.ogg", "baseMaterial": "hatchBoards"}],
         "children": [
             {"name": "Boards", "id": "hatchBoards", "scale": [1.0, 0.05, 1.0], "components": [renderer("box", "attic/hatch", static=False)]},
             {"name": "Ring", "position": [0.3, 0.03, 0], "scale": [0.12, 0.01, 0.12], "components": [renderer("cylinder", "fixtures/iron", static=False)]}]},
        block("Ladder Rail West", (x - 0.3, 0.35, z - 0.45), (0.05, 0.7, 0.05), "attic/beam", collide=False),
        block("Ladder Rail East", (x + 0.3, 0.35, z - 0.45), (0.05, 0.7, 0.05), "attic/beam", collide=False)]


def build():
    lv = Level(8, "attic", "Attic")
    lv.add(lighting("#05070c", 0.055, "#1a1614", cell=0.2, climb=0.35))
    lv.add(floor("Attic Floor", ((WING_X0 + X1) / 2, -0.15, (Z0 + Z1) / 2), (X1 - WING_X0 + 0.4, 0.3, Z1 - Z0 + 0.4), "attic/planks"))
    lv.add(block("Gable West", (WING_X0 - 0.1, RIDGE / 2, (Z0 + Z1) / 2), (0.2, RIDGE, Z1 - Z0), "attic/brick"))
    lv.add(block("Gable East", (X1 + 0.1, RIDGE / 2, (Z0 + Z1) / 2), (0.2, RIDGE, Z1 - Z0), "attic/brick"))
    for o in roof() + west_wing() + explosive_wall(lv) + clutter() + hatch(lv):
        lv.add(o)
    # The store behind the bricks: the Key of Time on an old chest.
    lv.add(block("Store Chest", (11.2, 0.35, 3.5), (0.6, 0.7, 1.0), "attic/trunk"))
    lv.add(item("KeyOfTime", "keyOfTime", (11.2, 0.7, 3.5), lv.uid(), rot=(0, -90, 0)))
    lv.add(block("Store Candle", (11.3, 0.78, 4.2), (0.05, 0.16, 0.05), "fixtures/letter-paper", mesh="cylinder", collide=False))
    lv.add(point_light("Store Glow", (10.8, 1.4, 3.5), 0.7, 4.0, color="#ffc080"))
    # Stepping into the store flashes a figure in its corner.
    lv.add({"name": "Store Scare", "id": "storeScare", "active": False, "position": [11.9, 0.0, 4.6], "rotation": [0, -120, 0],
            "components": [{"type": "ModelInstance", "model": "models/ruveva.glb"}, {"type": "Animation", "clip": "models/ruveva.glb#freeze"}]})
    lv.add({"name": "Store Sting", "id": "storeSting", "tag": "Trigger", "position": [10.4, 1.0, 3.5], "components": [
        {"type": "BoxCollider", "size": [0.5, 2.0, 1.2], "isTrigger": True},
        {"type": "AudioSource", "playOnAwake": False, "spatial": False},
        {"type": "UID", "id": lv.uid()},
        {"type": "TriggerSting", "scareObject": "storeScare", "scareSound": "sounds/sting.ogg", "audioSource": "storeSting", "holdTime": 0.15}]})
    # The Valve on a crate among the sheeted furniture.
    lv.add(item("Valve", "valve", (5.6, 1.05, 1.05), lv.uid(), rot=(0, 30, 0)))
    lv.add(letter("candlePage", (11.0, 0.7, 3.1), 30, lv.uid(), unlockJournalPage=8))
    lv.add(letter("atticLetter", (3.1, 0.805, 0.85), -10, lv.uid(), "textures/journal/letter_04.png"))
    lv.add(tape_recorder("hatchRecorder", (1.0, 0.88, 6.3), 100))
    lv.add(closet("atticCloset", (X0 + 0.8, 0.0, 4.8), 90))
    # Light: a bare bulb by the hatch, another by the partition, moonlight through a roof light.
    lv.add(pendant("Bulb Hatch", (2.4, 2.35 + 0.6, 3.5), 1.1, 6.5, drop=0.4))
    lv.add(pendant("Bulb Partition", (7.6, 2.35 + 0.6, 3.5), 1.0, 6.0, drop=0.4))
    lv.add(point_light("Roof Light Moon", (5.0, 2.4, 1.2), 0.7, 5.5, color=MOON))
    lv.add(block("Roof Light Glass", (5.0, 2.1, 1.15), (0.8, 0.04, 0.6), "fixtures/letter-paper", collide=False, rot=(-27.2, 0, 0)))
    lv.add(ambience("sounds/ambience_attic_loop.ogg", 0.45))
    lv.add(groans())
    lv.add(spawn("spawnByHatch", (HATCH[0] + 0.9, 0.0, HATCH[2]), 90))
    lv.add(rig((HATCH[0] + 0.9, 0.0, HATCH[2]), 90))
    points = [("pathHatch", (3.0, 0.0, 2.4)), ("pathMiddle", (6.0, 0.0, 3.5)), ("pathPartition", (8.6, 0.0, 3.0)),
              ("pathBed", (5.0, 0.0, 4.8)), ("pathWest", (1.2, 0.0, 2.0)), ("pathWing", (-6.0, 0.0, 3.5))]
    for pid, pos in points:
        lv.add(path_point(pid, pos))
    # It waits in the west wing, still until it first sees the player or the blast gives them away.
    lv.add(dict(ruveva((-8.0, 0.0, 4.2), 90), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    lv.add(level("Attic", ["spawnByHatch"], [p for p, _ in points]))
    lv.write()
    write_walkthrough(8, "Attic", [
        {"action": "tap", "object": "hatchRecorder", "note": "save on the tape recorder by the hatch before the blast"},
        {"action": "pickup", "object": "valve", "item": "Valve"},
        {"action": "use", "object": "brickedDoorway", "item": "Dynamite", "note": "needs the Lighter too; the bricks blow 8 s later"},
        {"action": "wait", "object": "brickedDoorway", "seconds": 9},
        {"action": "pickup", "object": "keyOfTime", "item": "Key of Time"},
        {"action": "tap", "object": "hatchRecorder", "note": "save on the tape recorder"},
        {"action": "door", "object": "hatch", "to": {"scene": 4, "spawn": 4}}])


if __name__ == "__main__":
    build()
