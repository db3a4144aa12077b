"""Scene 2, the grounds at night: the gate, a gravel path through the garden to the house, the
tool shed with its workbench, the family grave and the cellar door in the house's front."""
import math
import random

from kit import (MOON, Uids, ambience, block, closet, crate, deco, exit_door, floor, footsteps, group, item,
                 leave, level, lighting, model, path_point, point_light, radio_talk, rig, ruveva, services,
                 spawn, tape_recorder, wall, window)

SCENE = 2


def gravel(name, pos, size, material):
    """A gravel path: a thin solid over the grass so steps on it crunch."""
    o = block(name, pos, size, material, nav="Ignore")
    return footsteps(o, "gravel")


def fence(z, x0, x1, gate_w):
    """Wrought-iron railings along z with a closed gate in the middle; one collider per run."""
    out = []
    for side in (-1, 1):
        a, b = (x0, -gate_w / 2 - 0.3) if side < 0 else (gate_w / 2 + 0.3, x1)
        out.append({"name": "Railing Run", "position": [(a + b) / 2, 1.0, z], "scale": [b - a, 2.0, 0.1],
                    "components": [{"type": "BoxCollider"}]})
        out.append(deco("Rail Top", ((a + b) / 2, 1.75, z), (b - a, 0.05, 0.05), "iron"))
        out.append(deco("Rail Low", ((a + b) / 2, 0.3, z), (b - a, 0.05, 0.05), "iron"))
        n = int((b - a) / 0.4)
        for i in range(n + 1):
            x = a + i * (b - a) / n
            out.append(deco("Bar", (x, 0.95, z), (0.03, 1.9, 0.03), "iron", "cylinder"))
            out.append(deco("Spike", (x, 1.93, z), (0.05, 0.05, 0.05), "iron", rot=(45, 0, 45)))
    for s in (-1, 1):  # stone gate pillars with lanterns' caps
        out.append(block("Gate Pillar", (s * (gate_w / 2 + 0.15), 1.3, z), (0.5, 2.6, 0.5), "stone"))
        out.append(deco("Pillar Cap", (s * (gate_w / 2 + 0.15), 2.66, z), (0.62, 0.12, 0.62), "headstone"))
    # The gate itself, shut behind the player: two leaves of bars with a scroll band.
    out.append({"name": "Gate", "position": [0, 1.1, z], "scale": [gate_w, 2.2, 0.1], "components": [{"type": "BoxCollider"}]})
    for i in range(13):
        x = -gate_w / 2 + 0.1 + i * (gate_w - 0.2) / 12
        out.append(deco("Gate Bar", (x, 1.1, z), (0.035, 2.2, 0.035), "iron", "cylinder"))
    for y in (0.25, 1.2, 2.1):
        out.append(deco("Gate Band", (0, y, z), (gate_w, 0.05, 0.06), "iron"))
    out.append(deco("Gate Lock", (0.05, 1.1, z - 0.05), (0.12, 0.18, 0.06), "rust"))
    return out


def tree(name, pos, seed):
    """The garden's old trees, each turned and sized on its own; the trunk is what stops a walker."""
    r = random.Random(seed)
    s = r.uniform(0.85, 1.15)
    return group(name, pos, [model("Tree Model", "tree", (0, 0, 0), r.uniform(0, 360), solid=False, scale=(s, s, s)),
                             {"name": "Trunk", "position": [0, 1.25, 0], "components": [{"type": "BoxCollider", "size": [0.45, 2.5, 0.45]}]}])


def house_front(u):
    """The house seen from the garden: stone front with windows, porch, slate roof, cellar door."""
    out = []
    z = 20.0
    out += wall("House Front", "x", z, -16, 16, 0, 7.5, "stone", [(0, 1.8, 2.6), (11, 1.1, 2.2)], 0.4)
    out.append(block("House Body", (0, 3.75, 27.6), (32, 7.5, 14.8), "stone"))
    out.append(block("Cellar Stair Fill W", (-2.95, 3.75, 20.6), (26.1, 7.5, 0.8), "stone"))
    out.append(block("Cellar Stair Fill E", (13.9, 3.75, 20.6), (4.2, 7.5, 0.8), "stone"))
    out.append(block("Front Hall Fill", (5.6, 3.75, 20.6), (7.6, 7.5, 0.8), "stone"))
    out.append(deco("Cellar Stair Dark", (11, 1.1, 20.9), (1.1, 2.2, 0.05), "iron"))
    out.append(deco("Front Door Recess", (0, 1.3, 20.45), (1.8, 2.6, 0.05), "dark-wood"))
    for s in (-1, 1):
        out.append(deco("Front Leaf", (s * 0.45, 1.25, 20.2), (0.86, 2.45, 0.08), "dark-wood"))
        out.append(deco("Front Handle", (s * 0.12, 1.1, 20.14), (0.05, 0.05, 0.05), "brass", "sphere"))
    # Porch: steps, columns and a roof.
    out.append(floor("Porch Step 1", (0, 0.09, 19.0), (4.0, 0.18, 1.6), "headstone"))
    out.append(floor("Porch Step 2", (0, 0.27, 19.35), (4.0, 0.18, 1.0), "headstone"))
    for s in (-1, 1):
        out.append(block("Porch Column", (s * 1.8, 1.7, 18.6), (0.3, 3.0, 0.3), "paint-white", "cylinder"))
    out.append(deco("Porch Roof", (0, 3.3, 19.1), (4.4, 0.2, 2.0), "slate"))
    # Windows: two storeys, a faint glow in one upstairs where nobody should be.
    for x in (-13, -9, -5, 5, 15):
        out.append(window("Window Low", (x, 1.8, z - 0.22), 180, 1.1, 1.6))
    for x in (-13, -9, -5, 0, 5, 9, 13):
        out.append(window("Window High", (x, 5.0, z - 0.22), 180, 1.0, 1.5, "window-lit" if x == 9 else "window-dark"))
    out.append(deco("Cornice", (0, 7.55, z - 0.1), (32.6, 0.3, 0.6), "headstone"))
    out.append(deco("Roof Front", (0, 9.3, 23.5), (33, 0.3, 8.5), "slate", rot=(-35, 0, 0)))
    out.append(deco("Roof Back", (0, 9.3, 31.5), (33, 0.3, 8.5), "slate", rot=(35, 0, 0)))
    for x in (-9, 8):
        out.append(deco("Chimney", (x, 11.0, 27), (1.0, 3.0, 1.0), "brick"))
    out.append(exit_door("cellarDoor", (11, 0, z), 0, u.next(), 3, 0, 0))
    out.append(deco("Cellar Sign", (11, 2.45, z - 0.22), (0.6, 0.18, 0.02), "rust"))
    return out


def shed(u):
    """A plank tool shed west of the path: open doorway east, workbench inside, tools on the wall."""
    x0, x1, z0, z1, h = -16.0, -11.0, -6.5, -1.5, 2.5
    out = [floor("Shed Floor", (-13.5, 0.05, -4), (5.2, 0.1, 5.2), "floorboards")]
    out += wall("Shed Wall S", "x", z0, x0, x1, 0, h, "crate", (), 0.12)
    out += wall("Shed Wall N", "x", z1, x0, x1, 0, h, "crate", (), 0.12)
    out.append(block("Shed Wall W", (x0, h / 2, -4), (0.12, h, 5.0), "crate"))
    # The doorway is 1.4 m wide: a person with a shovel walks in without brushing the frame.
    out.append(block("Shed Wall E S", (x1, h / 2, -5.6), (0.12, h, 1.8), "crate"))
    out.append(block("Shed Wall E N", (x1, h / 2, -2.4), (0.12, h, 1.8), "crate"))
    out.append(block("Shed Lintel", (x1, 2.35, -4), (0.12, 0.3, 1.4), "crate"))
    out.append(deco("Shed Roof", (-13.5, h + 0.25, -4), (5.8, 0.12, 5.8), "slate", rot=(0, 0, 8)))
    # The workbench along the back wall, with a vice, a saw and tins; its top is the interactive.
    # Not batched: the bench glows as a whole while the player is in reach.
    out.append(model("Workbench Frame", "workbench", (-15.45, 0.1, -4), 90, oid="workbenchModel", static=False))
    out.append(deco("Vice", (-15.3, 1.02, -4.7), (0.18, 0.16, 0.14), "iron"))
    out.append(deco("Saw", (-15.9, 1.5, -3.4), (0.02, 0.14, 0.6), "pipe"))
    out.append(deco("Tool Board", (-15.92, 1.5, -4), (0.02, 0.8, 1.8), "dark-wood"))
    out.append(deco("Hammer", (-15.88, 1.6, -4.5), (0.03, 0.35, 0.05), "oak"))
    out.append(deco("Tin", (-15.4, 1.01, -3.3), (0.12, 0.14, 0.12), "rust", "cylinder"))
    out.append({"name": "Workbench", "id": "workbench", "tag": "Interactive", "position": [-15.4, 1.0, -4.0],
                "components": [{"type": "BoxCollider", "size": [0.8, 0.25, 2.2]}, {"type": "AudioSource", "playOnAwake": False},
                               {"type": "UID", "id": u.next()},
                               {"type": "InteractiveQuestGardenWorkbench", "useTapIcon": True, "giveOnUse": "shovel",
                                "repairSound": "sounds/door_unlock.ogg", "baseMaterial": "workbenchTop",
                                "additionalModels": ["workbenchModel"]}],
                "children": [{"name": "Bench Cloth", "id": "workbenchTop", "position": [0.05, 0.01, 0.3], "scale": [0.5, 0.01, 0.6],
                              "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/house/linen.json"]}]}]})
    # The repaired shovel: handed over by the bench, never seen lying here.
    out.append(item("Shovel", "shovel", (-15.4, 1.05, -4.0), u.next(), 90, startActive=False))
    out.append(crate("Shed Crate", (-12.0, 0.1, -6.0), 0.5, 12))
    out.append(crate("Shed Crate 2", (-12.2, 0.6, -6.0), 0.4, -20))
    out.append(closet("shedCloset", (-15.3, 0.1, -1.95), 90))
    out.append(point_light("Shed Lantern", (-13.6, 2.1, -4.0), 0.9, 5.5))
    out.append(deco("Lantern Glass", (-13.6, 2.2, -4.0), (0.14, 0.2, 0.14), "bulb", "cylinder"))
    return out


def grave(u):
    """The family plot east of the path: railing, three old headstones, one fresh mound."""
    cx, cz = 13.0, 2.0
    out = []
    for (a, b, zz) in ((cx - 2.6, cx + 2.6, cz - 2.1), (cx - 2.6, cx + 2.6, cz + 2.1)):
        for i in range(14):
            x = a + i * (b - a) / 13
            out.append(deco("Plot Post", (x, 0.45, zz), (0.03, 0.9, 0.03), "iron", "cylinder"))
        out.append(deco("Plot Rail", ((a + b) / 2, 0.85, zz), (b - a, 0.04, 0.04), "iron"))
    for xx in (cx - 2.6, cx + 2.6):
        out.append(deco("Plot Rail Side", (xx, 0.85, cz + (0.6 if xx > cx else 0)), (0.04, 0.04, 4.2 if xx < cx else 3.0), "iron"))
        out.append({"name": "Plot Fence", "position": [xx, 0.45, cz + (0.6 if xx > cx else 0)], "scale": [0.06, 0.9, 4.2 if xx < cx else 3.0],
                    "components": [{"type": "BoxCollider"}]})
    out.append({"name": "Plot Fence N", "position": [cx, 0.45, cz + 2.1], "scale": [5.2, 0.9, 0.06], "components": [{"type": "BoxCollider"}]})
    out.append({"name": "Plot Fence S", "position": [cx, 0.45, cz - 2.1], "scale": [5.2, 0.9, 0.06], "components": [{"type": "BoxCollider"}]})
    out.append(deco("Plot Earth", (cx, 0.01, cz), (5.0, 0.02, 4.0), "earth"))
    for i, x in enumerate((cx - 1.6, cx, cx + 1.6)):
        tilt = (-4, 0, 6)[i]
        out.append(block("Headstone", (x, 0.55, cz + 1.4), (0.7, 1.1, 0.16), "headstone", rot=(tilt, 0, tilt / 2)))
        out.append(deco("Headstone Top", (x, 1.1, cz + 1.4), (0.7, 0.16, 0.7), "headstone", "cylinder", rot=(90 + tilt, 0, 0)))
    out.append(deco("Old Mound W", (cx - 1.6, 0.1, cz + 0.3), (0.8, 0.2, 1.8), "grass"))
    out.append(deco("Old Mound E", (cx + 1.6, 0.1, cz + 0.3), (0.8, 0.2, 1.8), "grass"))
    # The middle grave: a fresh mound to dig; once dug, an open pit with the skull key in it.
    out.append(group("Grave Mound", (cx, 0, cz + 0.3), [
        model("Grave Model", "grave", (0, 0, 0), 0, solid=False, static=False, oid="graveModel"),
        dict(deco("Fresh Earth", (0, 0.2, 0.1), (0.8, 0.2, 1.7), "earth", "sphere", static=False), id="graveEarth")],
        oid="graveMound"))
    key = item("KeyOfLife", "keyOfLife", (0, 0.08, -0.2), u.next(), 180)
    out.append(group("Open Grave", (cx, 0, cz + 0.3), [
        deco("Pit", (0, 0.016, 0), (0.9, 0.02, 1.8), "iron", static=False),  # clear of the plot's earth
        deco("Spoil Heap", (0.9, 0.2, -0.2), (0.7, 0.4, 1.2), "earth", "sphere", static=False),
        deco("Coffin Lid", (0, 0.03, 0.3), (0.6, 0.03, 1.1), "dark-wood", static=False, rot=(0, 6, 0)), key,
    ], oid="openGrave", active=False))
    out.append({"name": "Grave", "id": "grave", "tag": "Interactive", "position": [cx, 0.3, cz + 0.3],
                "components": [{"type": "BoxCollider", "size": [1.0, 0.6, 2.0]}, {"type": "AudioSource", "playOnAwake": False},
                               {"type": "UID", "id": u.next()},
                               {"type": "InteractiveQuestDigGrave", "useTapIcon": True, "clearOnDig": "graveMound",
                                "revealItem": "openGrave", "digUpSound": "sounds/dig.ogg", "baseMaterial": "graveEarth",
                                "additionalModels": ["graveModel"]}]})
    return out


def garden(u):
    out = [floor("Ground", (0, -0.25, 6), (64, 0.5, 66), "grass")]
    # Gravel: the main path, and branches to the shed, the grave and the cellar door.
    out.append(gravel("Path Main", (0, 0.012, 0), (2.4, 0.02, 39), "gravel"))
    out.append(gravel("Path Shed", (-5.5, 0.013, -4), (11, 0.02, 1.6), "gravel"))
    out.append(gravel("Path Grave", (5.5, 0.013, 2), (11, 0.02, 1.6), "gravel"))
    out.append(gravel("Path Cellar", (5.5, 0.014, 17.4), (11, 0.02, 1.6), "gravel"))
    out.append(gravel("Path Cellar Door", (11, 0.017, 18.6), (1.6, 0.02, 2.6), "gravel"))  # 3 mm over the path it meets
    out += fence(-20.0, -26, 26, 2.6)
    # The side hedges run from the railings to the back wall: a gap at either end would let a
    # player out onto the ground's edge and off it.
    for s in (-1, 1):
        out.append(block("Hedge Side", (s * 26.5, 1.3, 8.25), (1.2, 2.6, 56.5), "hedge"))
    out.append(block("Back Wall", (0, 1.8, 36.5), (54, 3.6, 0.6), "stone"))
    # A dry fountain where the path bends round it.
    out.append(block("Fountain Basin", (0, 0.3, 9), (3.2, 0.6, 3.2), "headstone", "cylinder"))
    out.append(deco("Fountain Water", (0, 0.58, 9), (2.8, 0.04, 2.8), "water-dark", "cylinder"))
    out.append(deco("Fountain Column", (0, 1.2, 9), (0.3, 1.4, 0.3), "headstone", "cylinder"))
    out.append(deco("Fountain Bowl", (0, 1.9, 9), (1.0, 0.2, 1.0), "headstone", "cylinder"))
    out.append(gravel("Path Round W", (-2.3, 0.013, 9), (1.4, 0.02, 4.4), "gravel"))
    out.append(gravel("Path Round E", (2.3, 0.013, 9), (1.4, 0.02, 4.4), "gravel"))
    # Flower beds gone to seed, a bench and a wheelbarrow: the broken shovel lies by the west bed.
    for (x, z, w, d) in ((-5, 4, 4, 1.4), (5, 6, 4, 1.4), (-5, 13, 4, 1.4), (5, 13, 4, 1.4)):
        out.append(deco("Flower Bed", (x, 0.08, z), (w, 0.16, d), "earth"))
        for i in range(5):
            out.append(deco("Dead Shrub", (x - w / 2 + 0.4 + i * (w - 0.8) / 4, 0.3, z), (0.4, 0.45, 0.4), "hedge", rot=(0, 20 * i, 0)))
    out.append(item("BrokenShovel", "brokenShovel", (-3.2, 0.02, 5.6), u.next(), 35))
    out.append(block("Bench Seat", (-6.5, 0.45, 9), (0.5, 0.08, 1.8), "oak"))
    out.append(deco("Bench Back", (-6.75, 0.8, 9), (0.06, 0.5, 1.8), "oak"))
    for z in (8.3, 9.7):
        out.append(deco("Bench Leg", (-6.5, 0.22, z), (0.4, 0.44, 0.06), "iron"))
    out.append(deco("Wheelbarrow", (-7.5, 0.35, 3.0), (0.7, 0.35, 1.1), "rust", rot=(0, 25, 0)))
    out.append(deco("Wheel", (-7.25, 0.2, 3.55), (0.4, 0.06, 0.4), "iron", "cylinder", rot=(0, 25, 90)))
    for i, (x, z) in enumerate(((-20, -12), (-19, 4), (-22, 18), (-21, 28), (20, -14), (21, -2),
                                (18, 10), (22, 24), (-8, -15), (8, -16), (-14, 10), (15, 16))):
        out.append(tree("Tree", (x, 0, z), 100 + i))
    return out


def sky():
    """A moon low over the trees and a scatter of stars on a dome beyond the fog's reach."""
    out = [deco("Moon", (-26, 30, 44), (4, 4, 4), "moon", "sphere"),
           deco("Moon Halo", (-26.3, 30.2, 44.5), (6, 6, 0.1), "star", "sphere")]
    r = random.Random(7)
    for i in range(14):
        yaw, pitch = r.uniform(0, 2 * math.pi), r.uniform(0.35, 1.3)
        d = 48
        out.append(deco("Star", (d * math.cos(pitch) * math.cos(yaw), d * math.sin(pitch), 6 + d * math.cos(pitch) * math.sin(yaw)),
                        (0.3, 0.3, 0.3), "star", "sphere"))
    return out


def build():
    u = Uids(SCENE)
    objs = [services(), lighting("#070a12", 0.045, "#1a2030", ("#04060c", "#10182a", "#050605"), 0.3, 0.2), ambience("sounds/ambience_grounds_loop.ogg", 0.4)]
    objs.append({"name": "Moonlight", "rotation": [38, 140, 0],
                 "components": [{"type": "Light", "lightType": "Directional", "color": MOON, "intensity": 0.45}]})
    objs += sky() + garden(u) + house_front(u) + shed(u) + grave(u)
    objs.append(point_light("Porch Lamp", (0, 2.9, 18.5), 1.1, 8))
    objs.append(deco("Porch Lamp Glass", (0, 3.05, 18.5), (0.18, 0.28, 0.18), "bulb", "cylinder"))
    objs.append(point_light("Cellar Lamp", (11, 2.6, 19.4), 0.9, 6))
    objs.append(deco("Cellar Lamp Glass", (11, 2.7, 19.7), (0.14, 0.2, 0.14), "bulb", "cylinder"))
    objs.append(point_light("Gate Lantern", (1.9, 2.9, -19.7), 0.8, 7))
    objs.append(deco("Gate Lantern Glass", (1.75, 2.9, -19.7), (0.16, 0.24, 0.16), "bulb", "cylinder"))
    objs.append(crate("Recorder Crate", (-10.2, 0, -6.6), 0.55, 8))
    objs.append(tape_recorder("recorderShed", (-10.2, 0.55, -6.6), 200, u.next()))
    # The radio greets the player by itself at the gate; crossing the lawn in front of the house,
    # the accomplice says how to get in (the front is bolted, the cellar is not).
    objs.append(radio_talk("House Front Chat", (0, 1, 6), (32, 2, 1.5), u.next(), 2, "houseFrontChat"))
    objs += [spawn("spawnGate", (0, 0, -18.6), 0), spawn("spawnCellar", (11, 0, 18.4), 180)]
    pts = [(-18, 0, 13), (-8, 0, 16), (8, 0, 12), (18, 0, -8), (-17, 0, -14), (4, 0, -9), (-9, 0, 0), (9, 0, 5)]
    objs += [path_point("path%d" % i, p) for i, p in enumerate(pts)]
    objs.append(level("The Grounds", ["spawnGate", "spawnCellar"], ["path%d" % i for i in range(len(pts))], 70))
    # It waits by the house's west corner, out of sight of the garden and the shed, until it first
    # sees the player or the dig at the grave gives the player away: then it hunts.
    objs.append(dict(ruveva((-18, 0, 22), 140), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    objs.append(rig((0, 0, -18.6)))
    walk = [{"action": "tap", "object": "recorderShed", "note": "save on the tape recorder by the shed"},
            {"action": "pickup", "object": "brokenShovel", "item": "Broken Shovel", "note": "by the west flower bed"},
            {"action": "use", "object": "workbench", "item": "Broken Shovel", "note": "the shed's workbench mends it: Shovel"},
            {"action": "tap", "object": "recorderShed", "note": "save again with the Shovel in hand"},
            {"action": "use", "object": "grave", "item": "Shovel", "note": "the fresh grave; the Ruveva hunts from now on"},
            {"action": "pickup", "object": "keyOfLife", "item": "Key of Life"},
            {"action": "talk", "object": "houseFrontChat", "note": "the lawn before the house: the accomplice names the way in"},
            dict({"action": "door", "object": "cellarDoor", "note": "the cellar door in the house front"}, **leave(3, 0))]
    return objs, walk
