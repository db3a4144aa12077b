"""Scene 7: the waterworks under the living quarters.

A concrete pump hall with a flooded pit. The valve's code moves the water surface in its parent's
space from (-13.95, -4.29, 4.42) to (-13.95, -8, 4.42), so the surface hangs under a frame placed
to put it 0.7 m under the pit's rim, and it sinks 3.71 m to the pit floor. The gate at the top of
the pit's steps is the blocker the valve removes; the Key of Knowledge lies at the bottom. The
level's Ruveva sleeps until the water is gone.
"""
import math

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import *  # noqa: E402,F403

H = 4.0
X0, X1, Z0, Z1 = 0.0, 14.0, 0.0, 10.0           # the pump hall
PX0, PX1, PZ0, PZ1 = 4.0, 10.0, 1.6, 9.0         # the pit in its floor
PIT_FLOOR = -4.6
WATER_LOCAL = (-13.95, -4.29, 4.42)
WATER_CENTRE = ((PX0 + PX1) / 2, -0.69, (PZ0 + PZ1) / 2)
FRAME = (WATER_CENTRE[0] - WATER_LOCAL[0], WATER_CENTRE[1] - WATER_LOCAL[1], WATER_CENTRE[2] - WATER_LOCAL[2])
STEP_RISE, STEP_RUN, STEPS = 0.2, 0.3, 22
STAIR_X0, STAIR_X1 = PX0, PX0 + 1.2


def hall_floor():
    """The hall's floor slab with the pit cut out of it."""
    t = 0.2
    parts = [((X0 - t, PX0), (Z0 - t, Z1 + t)), ((PX1, X1 + t), (Z0 - t, Z1 + t)),
             ((PX0, PX1), (Z0 - t, PZ0)), ((PX0, PX1), (PZ1, Z1 + t))]
    return [footsteps(block("Hall Floor", ((a + b) / 2, -0.15, (c + d) / 2), (b - a, 0.3, d - c), "waterworks/concrete-floor"),
                      "waterworks/concrete-floor") for (a, b), (c, d) in parts]


def pit():
    out = [floor("Pit Floor", ((PX0 + PX1) / 2, PIT_FLOOR - 0.15, (PZ0 + PZ1) / 2), (PX1 - PX0 + 0.4, 0.3, PZ1 - PZ0 + 0.4), "waterworks/silt")]
    depth = -PIT_FLOOR - 0.01  # the walls' tops stay a centimetre under the floor they run beneath
    y = PIT_FLOOR
    out += wall("Pit Wall West", "z", PX0 - 0.1, PZ0, PZ1, y, depth, "waterworks/concrete-dark", ())
    out += wall("Pit Wall East", "z", PX1 + 0.1, PZ0, PZ1, y, depth, "waterworks/concrete-dark", ())
    out += wall("Pit Wall South", "x", PZ0 - 0.1, PX0 - 0.2, PX1 + 0.2, y, depth, "waterworks/concrete-dark", ())
    out += wall("Pit Wall North", "x", PZ1 + 0.1, PX0 - 0.2, PX1 + 0.2, y, depth, "waterworks/concrete-dark", ())
    # Steps down the pit's west side, from the south rim to the floor, each block solid to the floor.
    for i in range(STEPS):
        top = -STEP_RISE * (i + 1)
        z = PZ0 + STEP_RUN * (i + 0.5)
        height = top - PIT_FLOOR
        out.append(block("Pit Step", ((STAIR_X0 + STAIR_X1) / 2, PIT_FLOOR + height / 2, z), (STAIR_X1 - STAIR_X0, height, STEP_RUN), "waterworks/concrete", collide=False))
    # Feet and the navmesh walk the flight as one even slope laid along the steps' nosings.
    run, drop = STEP_RUN * STEPS, STEP_RISE * STEPS
    angle = math.degrees(math.atan2(drop, run))
    out.append({"name": "Pit Steps Slope", "position": r3(((STAIR_X0 + STAIR_X1) / 2, -drop / 2 - 0.05, PZ0 + run / 2)), "rotation": r3((angle, 0, 0)),
                "components": [{"type": "BoxCollider", "size": r3((STAIR_X1 - STAIR_X0, 0.1, math.hypot(run, drop)))}]})
    footsteps(out[-1], "waterworks/concrete")
    # A tide line of rust and silt where the water stood for years.
    out.append(block("Tide Line", ((PX0 + PX1) / 2 + 0.6, -0.72, PZ1 - 0.02), (PX1 - PX0 - 1.2, 0.12, 0.02), "waterworks/rust", collide=False))
    return out


def railings():
    """A rail round the pit's rim, open only at the top of the steps."""
    out = []
    y = 0.5
    rails = [((PX0 + PX1) / 2 + 0.6, PZ1 + 0.05, PX1 - PX0 - 1.2, 0.06, "x"),
             (PX1 + 0.05, (PZ0 + PZ1) / 2, PZ1 - PZ0, 0.06, "z"),
             ((STAIR_X1 + PX1) / 2, PZ0 - 0.05, PX1 - STAIR_X1, 0.06, "x"),
             (PX0 - 0.05, (PZ0 + PZ1) / 2 + 0.6, PZ1 - PZ0 - 1.2, 0.06, "z")]
    for i, (x, z, length, t, axis) in enumerate(rails):
        size = (length, 1.0, t) if axis == "x" else (t, 1.0, length)
        o = {"name": f"Pit Rail {i + 1}", "position": r3((x, y, z)), "components": [{"type": "BoxCollider", "size": r3(size)}],
             "children": [{"name": "Top Bar", "position": [0, 0.5, 0], "scale": r3((size[0], 0.05, size[2]) if axis == "x" else (size[0], 0.05, size[2])),
                           "components": [renderer("box", "waterworks/hazard")]},
                          {"name": "Mid Bar", "position": [0, 0.0, 0], "scale": r3((size[0], 0.04, size[2])),
                           "components": [renderer("box", "waterworks/grate")]}]}
        out.append(o)
    return out


def pipes():
    """Big mains along the walls, a pump and branch pipes dropping into the pit."""
    out = []
    out.append(block("Main North", (7.0, 3.3, Z1 - 0.35), (0.5, 14.0, 0.5), "waterworks/pipe", mesh="cylinder", collide=False, rot=(0, 0, 90)))
    out.append(block("Main West", (X0 + 0.35, 2.7, 5.0), (0.4, 10.0, 0.4), "waterworks/pipe-green", mesh="cylinder", collide=False, rot=(90, 0, 0)))
    for i, x in enumerate((5.0, 9.0)):
        out.append(block(f"Drop Pipe {i + 1}", (x, -0.9, Z1 - 0.35), (0.3, 8.4, 0.3), "waterworks/pipe", mesh="cylinder", collide=False))
    for i, x in enumerate((2.0, 12.0)):
        out.append(block(f"Riser {i + 1}", (x, 2.0, Z1 - 0.35), (0.35, 4.0, 0.35), "waterworks/pipe", mesh="cylinder", collide=False))
        out.append(block(f"Flange {i + 1}", (x, 1.2, Z1 - 0.35), (0.5, 0.08, 0.5), "waterworks/rust", mesh="cylinder", collide=False))
    # The pump: a squat drum on a plinth in the hall's south-east corner.
    out.append(block("Pump Plinth", (12.2, 0.2, 2.2), (2.0, 0.4, 1.6), "waterworks/concrete-dark"))
    out.append(block("Pump Drum", (12.2, 0.95, 2.2), (1.1, 0.55, 1.1), "waterworks/pipe-green", mesh="cylinder", rot=(0, 0, 90)))
    out.append(block("Pump Motor", (12.2, 1.0, 1.3), (0.7, 0.7, 0.6), "waterworks/grate"))
    out.append(block("Pump Outlet", (12.2, 2.5, 2.2), (0.3, 2.2, 0.3), "waterworks/pipe", mesh="cylinder", collide=False))
    return out


def valve(lv):
    """The valve stem on the north wall's riser; the fitted wheel turns about its own z."""
    x, y, z = 12.0, 1.3, Z1 - 0.62
    return [
        {"name": "Valve Stem", "position": r3((x, y, z + 0.13)), "rotation": [90, 0, 0], "scale": [0.08, 0.07, 0.08],
         "components": [renderer("cylinder", "fixtures/iron")]},
        {"name": "Fitted Valve", "id": "fittedValve", "active": False, "position": r3((x, y, z)), "children": [
            {"name": "Rim", "rotation": [90, 0, 0], "scale": [0.5, 0.015, 0.5], "components": [renderer("cylinder", "waterworks/valve-wheel", static=False)]},
            {"name": "Spoke A", "scale": [0.46, 0.04, 0.04], "components": [renderer("box", "waterworks/valve-wheel", static=False)]},
            {"name": "Spoke B", "scale": [0.04, 0.46, 0.04], "components": [renderer("box", "waterworks/valve-wheel", static=False)]}]},
        {"name": "Pipe Valve", "id": "pipeValve", "tag": "Interactive", "position": r3((x, y, z + 0.05)), "components": [
            {"type": "BoxCollider", "size": [0.6, 0.6, 0.4]},
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "UID", "id": lv.uid()},
            {"type": "InteractiveQuestValve", "valveObject": "fittedValve", "valveTurnSound": "sounds/valve_turn.ogg",
             "drainSound": "sounds/water_drain.ogg",
             "waterDisplay": "water", "blockers": ["pitGate"], "baseMaterial": "valveSocket",
             "waterFull": list(WATER_LOCAL), "waterDrained": [-13.95, -8.0, 4.42]}],
         "children": [{"name": "Socket", "id": "valveSocket", "position": [0, 0, 0.1], "scale": [0.18, 0.05, 0.18], "rotation": [90, 0, 0],
                       "components": [renderer("cylinder", "waterworks/rust", static=False)]}]},
        {"name": "Valve Sign", "position": r3((x, y + 0.6, Z1 - 0.52)), "scale": [0.5, 0.22, 0.02],
         "components": [renderer("box", "waterworks/hazard")]}]


def build():
    lv = Level(7, "waterworks", "Waterworks")
    lv.add(lighting("#05070c", 0.055, "#181a1c", cell=0.2, climb=0.35))
    for o in room("Pump Hall", X0, Z0, X1, Z1, H, "waterworks/concrete", "waterworks/concrete-floor", "waterworks/concrete", {"S": [(2.0, 1.1, 2.2)], "E": [(7.5, 1.4, 2.4)]}, y0=0.0):
        if o["name"] != "Pump Hall Floor":
            lv.add(o)
    for o in hall_floor() + pit() + railings() + pipes() + valve(lv):
        lv.add(o)
    # The water: a frame whose child surface the valve moves.
    lv.add({"name": "Pit Water Frame", "position": r3(FRAME), "children": [
        {"name": "Water Surface", "id": "water", "position": list(WATER_LOCAL), "scale": r3((PX1 - PX0 - 0.02, 0.04, PZ1 - PZ0 - 0.02)),
         # Solid to stand on, so a player who jumps the rail cannot wade to the key before it drains.
         "components": [renderer("box", "waterworks/water", static=False), {"type": "BoxCollider", "navRole": "Ignore"}]}]})
    # The gate across the top of the steps: the valve takes it away.
    lv.add({"name": "Pit Gate", "id": "pitGate", "position": r3(((STAIR_X0 + STAIR_X1) / 2, 0.6, PZ0 - 0.05)), "components": [
        {"type": "BoxCollider", "size": [1.2, 1.2, 0.1], "navRole": "Obstacle"}], "children": [
        {"name": "Bar Top", "position": [0, 0.55, 0], "scale": [1.2, 0.05, 0.05], "components": [renderer("box", "waterworks/grate", static=False)]},
        {"name": "Bar Low", "position": [0, -0.45, 0], "scale": [1.2, 0.05, 0.05], "components": [renderer("box", "waterworks/grate", static=False)]}] + [
        {"name": "Upright", "position": [x, 0, 0], "scale": [0.035, 1.15, 0.035], "components": [renderer("box", "waterworks/grate", static=False)]}
        for x in (-0.55, -0.33, -0.11, 0.11, 0.33, 0.55)] + [
        {"name": "Chain", "position": [0, 0.1, -0.04], "rotation": [0, 0, 35], "scale": [0.9, 0.03, 0.03], "components": [renderer("box", "fixtures/iron", static=False)]},
        {"name": "Danger Plate", "position": [0, 0.2, -0.05], "scale": [0.4, 0.25, 0.01], "components": [renderer("box", "waterworks/hazard", static=False)]}]})
    # At the bottom: the drain grate and the Key of Knowledge on the sluice ledge.
    lv.add(block("Drain Grate", (8.2, PIT_FLOOR + 0.01, 7.6), (1.2, 0.02, 1.2), "waterworks/grate", collide=False))
    lv.add(block("Sluice Ledge", (8.2, PIT_FLOOR + 0.45, PZ1 - 0.3), (1.4, 0.9, 0.6), "waterworks/concrete"))
    lv.add(item("KeyOfKnowledge", "keyOfKnowledge", (8.2, PIT_FLOOR + 0.9, PZ1 - 0.3), lv.uid(), rot=(0, 180, 0)))
    # The control room east of the hall, where the Ruveva sleeps: a desk, a locker to hide in.
    for o in room("Control Room", X1 + 0.2, 4.0, X1 + 5.5, 10.0, 3.0, "waterworks/concrete", "waterworks/concrete-floor", "waterworks/concrete", y0=0.0, skip="W"):
        lv.add(o)
    lv.add(model("Control Desk", "table", (X1 + 3.8, 0, 9.3), 0, size=(1.2, 0.75, 0.8)))
    lv.add(model("Control Chair", "chair", (X1 + 3.8, 0, 8.6), 180, size=(0.46, 0.96, 0.44)))
    lv.add(block("Cabinet Screen", (X1 + 2.5, 1.1, 9.0), (0.3, 2.2, 2.0), "waterworks/grate"))
    lv.add(model("Filing Drawers", "drawers", (X1 + 5.0, 0, 5.2), -90, size=(0.94, 0.88, 0.5)))
    lv.add(block("Pipe Run Control", (X1 + 2.8, 2.7, 9.85), (0.2, 5.2, 0.2), "waterworks/pipe-green", mesh="cylinder", collide=False, rot=(0, 0, 90)))
    lv.add(block("Gauge Panel", (X1 + 5.45, 1.6, 7.0), (0.08, 1.0, 1.8), "waterworks/grate"))
    for i, z in enumerate((6.5, 7.0, 7.5)):
        lv.add(block(f"Gauge {i + 1}", (X1 + 5.39, 1.75, z), (0.22, 0.02, 0.22), "fixtures/letter-paper", mesh="cylinder", collide=False, rot=(0, 0, 90)))
    lv.add(letter("valvePage", (X1 + 4.1, 0.755, 9.2), 15, lv.uid(), unlockJournalPage=5))
    lv.add(closet("controlCloset", (X1 + 1.5, 0, 4.8), 0))
    lv.add(closet("hallCloset", (1.2, 0, Z1 - 1.6), 90))
    lv.add(tape_recorder("hallRecorder", (13.0, 0.4, 2.9), 0))
    # A save by the door out, out of the sight of the control room: a save made with the Ruveva
    # awake never restarts the player in its view.
    lv.add(crate("Door Recorder Crate", (5.0, 0.0, 0.55), 0.55, 6))
    lv.add(tape_recorder("doorRecorder", (5.0, 0.55, 0.55), 180))
    # The door back up to the living quarters.
    lv.add(exit_door("quartersDoor", (2.0, 0.0, Z0 - 0.1), 0, lv.uid(), 5, 1, canBeUsedInEndgame=True))
    # A bottle of Sany-T by the door crate: the way down to the key costs sanity, and every save
    # after it keeps what is left.
    lv.add(item("SanyT", "sanyWaterworks", (5.5, 0.0, 0.5), lv.uid(), 30))
    # Light: caged work lamps in pools, a cold one over the pit, the control room's desk lamp.
    lv.add(pendant("Work Lamp Door", (2.2, 3.2 + 0.7, 1.6), 1.0, 7.0, drop=0.5))
    lv.add(pendant("Work Lamp Valve", (12.0, 3.2 + 0.7, 8.2), 1.1, 7.0, drop=0.5))
    lv.add(point_light("Pit Light", (7.0, 2.6, 5.3), 1.0, 9.0, color="#a8c0c8"))
    lv.add(point_light("Pit Bottom Glow", (8.2, -3.0, 7.0), 0.8, 5.0, color="#6a8a8a"))
    lv.add(point_light("Control Lamp", (X1 + 3.8, 1.5, 9.0), 1.0, 6.0))
    lv.add(ambience("sounds/ambience_waterworks_loop.ogg", 0.5))
    # Arrival, the sleeping Ruveva and its rounds.
    lv.add(spawn("spawnFromQuarters", (2.0, 0.0, 0.9), 0))
    lv.add(rig((2.0, 0.0, 0.9), 0))
    points = [("pathDoor", (2.5, 0.0, 2.5)), ("pathNorth", (2.5, 0.0, 8.8)), ("pathValve", (11.5, 0.0, 8.0)),
              ("pathControl", (X1 + 2.5, 0.0, 7.0)), ("pathPump", (11.0, 0.0, 4.0)), ("pathPitBottom", (7.5, PIT_FLOOR, 6.5))]
    for pid, pos in points:
        lv.add(path_point(pid, pos))
    # It sleeps in the control room's north-east corner behind a cabinet screen: the valve, where
    # the game saves as it wakes, and both tape recorders are out of its sight. Woken, it stands
    # there until it first sees the player: a restart at the valve is not a walk into its arms.
    lv.add(dict(ruveva((X1 + 5.0, 0.0, 9.4), -120, active=False), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    lv.add(level("Waterworks", ["spawnFromQuarters"], [p for p, _ in points]))
    lv.write()
    write_walkthrough(7, "Waterworks", [
        {"action": "tap", "object": "hallRecorder", "note": "save on the tape recorder by the pump before the valve"},
        {"action": "use", "object": "pipeValve", "item": "Valve", "note": "the water drains, the gate goes, the Ruveva wakes"},
        {"action": "wait", "object": "pipeValve", "seconds": 6},
        {"action": "pickup", "object": "keyOfKnowledge", "item": "Key of Knowledge"},
        {"action": "pickup", "object": "sanyWaterworks", "note": "the bottle of Sany-T by the door crate"},
        {"action": "tap", "object": "doorRecorder", "note": "save on the tape recorder by the door"},
        {"action": "door", "object": "quartersDoor", "to": {"scene": 5, "spawn": 1}}])


if __name__ == "__main__":
    build()
