"""Scene 3, the basement: a brick passage from the cellar door, the boiler room with the fuse
box, storage shelves, a workshop commode holding the Lobby Key, and the stairwell up to the hall
behind a door that the Lobby Key unlocks.
Before the fuse lever only an emergency lamp burns; the lever lights the rest."""
from kit import (WALL, Uids, ambience, block, cage_lamp, chest_of_drawers, closet, crate, deco, door, door_gap, exit_door, find_uid, floor,
                 groans, item, leave, level, lighting, path_point, pendant, point_light, radio_talk, rig, room, ruveva,
                 services, shelf, spawn, table, tape_recorder, wall)

SCENE = 3
WINE_DOOR_Z = 5.2  # the wine store's doorway, at the north end of the cellar's west wall
H = 2.7
STAIR_TOP = 1.08  # the landing at the head of the stairwell's six steps


def boiler_room(u):
    out = []
    # The boiler: an iron drum on a plinth, a firebox door, gauges and pipes up into the ceiling.
    out.append(block("Boiler Plinth", (4.3, 0.1, -2.0), (1.8, 0.2, 1.8), "concrete"))
    out.append(block("Boiler Drum", (4.3, 1.1, -2.0), (1.4, 1.8, 1.4), "boiler", "cylinder"))
    out.append(deco("Boiler Firebox", (3.58, 0.6, -2.0), (0.04, 0.45, 0.5), "iron"))
    out.append(deco("Boiler Glow", (3.56, 0.5, -2.0), (0.02, 0.08, 0.36), "flame"))
    out.append(deco("Gauge", (3.65, 1.5, -1.6), (0.16, 0.02, 0.16), "porcelain", "cylinder", rot=(0, 0, 90)))
    out.append(deco("Flue", (4.3, 2.3, -2.0), (0.3, 0.8, 0.3), "rust", "cylinder"))
    for i, z in enumerate((-5.6, -4.9)):
        out.append(deco("Pipe Run", (0.0, 2.45 - i * 0.15, z), (0.12, 11.6, 0.12), "pipe", "cylinder", rot=(0, 0, 90)))
    out.append(deco("Pipe Riser", (5.6, 1.3, -4.9), (0.12, 2.6, 0.12), "copper", "cylinder"))
    out.append(deco("Pipe Feed", (5.0, 2.35, -2.0), (0.1, 1.2, 0.1), "copper", "cylinder", rot=(0, 0, 90)))
    out.append(deco("Valve Wheel", (5.6, 1.2, -4.75), (0.24, 0.03, 0.24), "rust", "cylinder", rot=(90, 0, 0)))
    # A dome rising out of the floor (its lower half under it) with lumps spilled round its foot:
    # a whole ellipsoid would stand on one point like a black egg.
    out.append(deco("Coal Heap", (4.6, 0.0, 1.0), (1.6, 1.0, 1.3), "coal", "sphere"))
    for i, (dx, dz, r) in enumerate(((-0.85, 0.3, 0.16), (-0.7, -0.45, 0.12), (0.1, 0.72, 0.14), (0.75, 0.5, 0.1),
                                     (-0.3, -0.7, 0.13), (0.55, -0.55, 0.11), (-0.95, -0.05, 0.09))):
        out.append(deco("Coal Lump %d" % (i + 1), (4.6 + dx, r * 0.3, 1.0 + dz), (r * 1.4, r, r * 1.2), "coal", "sphere",
                        rot=(0, 37 * i, 0)))
    out.append({"name": "Coal Heap Body", "position": [4.6, 0.25, 1.0], "scale": [1.3, 0.5, 1.0], "components": [{"type": "BoxCollider"}]})
    out.append(deco("Coal Shovel", (3.7, 0.4, 1.5), (0.04, 0.8, 0.04), "oak", "cylinder", rot=(0, 0, 25)))
    return out


def fuse_box(u):
    """The fuse box on the east wall: a grey cabinet with a lever that throws the house's power."""
    out = [deco("Fuse Cabinet", (5.85, 1.45, 3.0), (0.18, 0.7, 0.5), "fuse-box"),
           deco("Fuse Conduit", (5.92, 2.2, 3.0), (0.06, 0.8, 0.06), "pipe", "cylinder"),
           deco("Fuse Label", (5.755, 1.75, 3.0), (0.005, 0.08, 0.3), "paper")]
    power = {"name": "House Power", "id": "housePower", "tag": "Trigger",
             "components": [{"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": u.next()},
                            {"type": "TriggerTurnOnHousePower", "detectCollision": False, "audioSource": "housePower",
                             "soundActivate": "sounds/door_unlock.ogg",
                             "lightUpHouse": ["powerLamp0", "powerLamp1", "powerLamp2", "powerLamp3"]}]}
    lever = {"name": "Fuse Lever", "id": "fuseLever", "tag": "Interactive", "position": [5.72, 1.4, 3.0], "rotation": [0, 0, 0],
             "components": [{"type": "BoxCollider", "size": [0.12, 0.4, 0.12], "center": [0, 0.15, 0]},
                            {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": u.next()},
                            {"type": "PullLever", "useTapIcon": True, "canOnlyBePulledOnce": True, "useInteractiveSound": False,
                             "openSound": "sounds/door_unlock.ogg", "closeSound": "sounds/door_close.ogg",
                             "openAmount": [0, 0, 150], "activateOnUse": "housePower", "baseMaterial": "fuseHandle"}],
             "children": [{"name": "Handle", "id": "fuseHandle", "position": [0, 0.15, 0], "scale": [0.04, 0.3, 0.04],
                           "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": ["materials/house/iron.json"]}]},
                          {"name": "Grip", "position": [0, 0.31, 0], "scale": [0.07, 0.07, 0.07],
                           "components": [{"type": "MeshRenderer", "mesh": "sphere", "materials": ["materials/house/toy-red.json"]}]}]}
    return out + [power, lever]


def storage(u):
    out = [shelf("Shelves West", (-5.7, 0, -2.5), 2.2, 2.1, 0.45, 90, "crate", 4, ["jar", "cardboard", "jar", "cardboard"]),
           shelf("Shelves West 2", (-5.7, 0, 0.6), 2.2, 2.1, 0.45, 90, "crate", 4, ["cardboard", "jar", "cardboard"]),
           crate("Crate", (-3.6, 0, -5.2), 0.7, 10), crate("Crate", (-2.8, 0, -5.4), 0.6, -15),
           crate("Crate Top", (-3.6, 0.7, -5.2), 0.5, 40),
           block("Barrel", (-4.8, 0.45, 4.9), (0.6, 0.9, 0.6), "dark-wood", "cylinder"),
           block("Barrel", (-4.1, 0.45, 5.2), (0.6, 0.9, 0.6), "dark-wood", "cylinder"),
           deco("Dust Sheet", (-1.5, 0.7, 4.7), (1.6, 1.4, 0.9), "linen", "sphere"),
           {"name": "Dust Sheet Body", "position": [-1.5, 0.6, 4.7], "scale": [1.4, 1.2, 0.8], "components": [{"type": "BoxCollider"}]}]
    # The workshop commode against the north wall: the Lobby Key in its middle drawer.
    key = item("LobbyKey", "lobbyKey", (0.1, 0, -0.02), u.next(), 200)
    out.append(chest_of_drawers("Workshop Commode", (1.4, 0, 5.7), 180, u, {1: [key]}, 1.1, 0.95, 0.5, "dark-wood", "commode"))
    out.append(table("Work Table", (-1.0, 0, -1.0), 1.6, 0.9, 0.8, "oak"))
    out.append(deco("Paint Tin", (-1.4, 0.87, -1.1), (0.16, 0.16, 0.16), "rust", "cylinder"))
    out.append(deco("Rag", (-0.6, 0.81, -0.8), (0.3, 0.02, 0.25), "linen"))
    return out


def wine_cellar():
    """An unlit wine store off the cellar's west wall. Its doorway is at the north end and the
    Ruveva waits at the south end: the line between them ends on the cellar's north wall, so
    only a player in the doorway meets its eyes."""
    out = room("Wine Store", -10.0, 0.0, -6.2, 6.0, H, "brick", "stone-floor", "concrete", skip="E")
    out.append(shelf("Wine Rack", (-9.7, 0, 3.4), 2.6, 2.0, 0.45, 90, "crate", 4, ["jar", "jar", "jar", "jar"]))
    out.append(block("Cask", (-6.9, 0.45, 0.8), (0.7, 0.9, 0.7), "dark-wood", "cylinder"))
    return out


def build():
    u = Uids(SCENE)
    objs = [services(), lighting("#05070c", 0.06, "#2a2620"), ambience("sounds/ambience_basement_loop.ogg", 0.5), groans()]
    # The cellar passage from the garden door (south) into the boiler room.
    objs += room("Passage", -1.0, -12.0, 1.0, -6.2, H, "brick", "stone-floor", "concrete",
                 {"S": [door_gap(0)]}, skip="N")  # the cellar's south wall closes it
    objs += room("Cellar", -6.0, -6.0, 6.0, 6.0, H, "brick", "stone-floor", "concrete",
                 {"S": [door_gap(0, 1.4, 2.3)], "N": [door_gap(3.5)], "W": [door_gap(WINE_DOOR_Z, 1.4, 2.3)]}, skip="")
    objs += wine_cellar()
    objs += room("Stairwell", 2.4, 6.2, 4.6, 9.0, H + 0.6, "brick", "stone-floor", "concrete", skip="SN")
    for i in range(6):  # the stairs up from the locked door to the hall's door on the landing
        objs.append(floor("Stair", (3.5, 0.09 + i * 0.09, 6.8 + i * 0.28), (1.8, 0.18 + i * 0.18, 0.28), "floorboards"))
    objs.append(floor("Stair Landing", (3.5, STAIR_TOP / 2, 8.67 + WALL / 2), (2.2, STAIR_TOP, 0.66 + WALL), "floorboards"))
    # The wall under the landing's doorway stops 3 mm under the landing's top: level with it, the
    # brick and the boards would flicker in the threshold.
    objs += wall("Stairwell Wall N", "x", 9.0 + WALL / 2, 2.4 - WALL, 4.6 + WALL, 0.0, STAIR_TOP - 0.003, "brick")
    objs += wall("Stairwell Wall N Upper", "x", 9.0 + WALL / 2, 2.4 - WALL, 4.6 + WALL, STAIR_TOP, H + 0.6 - STAIR_TOP,
                 "brick", [door_gap(3.5)])
    objs.append(deco("Passage Steps Down", (0, 0.9, -11.7), (1.9, 0.1, 0.6), "stone-floor"))
    for x in (-6.0, -2.0, 2.0, 6.0):  # beams under the cellar's concrete ceiling
        objs.append(deco("Beam", (x * 0.95, H - 0.12, 0), (0.25, 0.25, 12.2), "dark-wood"))
    objs += boiler_room(u) + fuse_box(u) + storage(u)
    objs.append(exit_door("gardenDoor", (0, 0, -12.1), 0, u.next(), 2, 1, 0))
    objs.append(exit_door("stairsDoor", (3.5, STAIR_TOP, 9.1), 0, u.next(), 4, 1, 0))
    objs.append(closet("cellarCloset", (-5.35, 0, -4.9), 90))
    objs.append(crate("Recorder Crate", (1.9, 0, -5.4), 0.6, 4))
    objs.append(tape_recorder("recorderCellar", (1.9, 0.6, -5.4), 10, u.next()))
    # A step down the dark passage the accomplice asks for the power, early enough to be heard out
    # before the fuse box (its lever starts the next talk).
    objs.append(radio_talk("Cellar Chat", (0, 1, -9.3), (2.0, 2, 1.0), u.next(), 1, "cellarChat"))
    # Before the fuse: one caged emergency lamp in the passage and the boiler's glow.
    objs.append(point_light("Emergency Lamp", (0, 2.3, -7.0), 1.0, 8, "#ff9a60"))
    objs.append(point_light("Emergency Lamp Store", (-3.0, 2.35, 4.8), 0.6, 6, "#ff9a60"))
    objs.append(cage_lamp("Emergency Cage Store", (-3.0, 2.5, 5.9), H))
    objs.append(cage_lamp("Emergency Cage", (0, 2.45, -6.4), H))
    objs.append(point_light("Boiler Glow Light", (3.2, 0.7, -2.0), 0.5, 3.5, "#ff7030"))
    lamps = [(-3.0, 2.7, -2.5), (3.0, 2.7, 2.5), (-2.5, 2.7, 3.0), (3.5, H + 0.6, 8.0)]
    for i, p in enumerate(lamps):
        objs.append(pendant("Cellar Lamp %d" % i, p, 0.9, 6.5, oid="powerLamp%d" % i, active=False, drop=0.35))
    objs += [spawn("spawnSteps", (0, 0, -10.6), 0), spawn("spawnStairs", (3.5, 0, 4.7), 180)]
    pts = [(-4, 0, -4), (-3, 0, 3), (2.5, 0, 3.5), (2.5, 0, -3.5), (0, 0, -8.5), (-0.5, 0, 0.5)]
    objs += [path_point("path%d" % i, p) for i, p in enumerate(pts)]
    objs.append(level("The Basement", ["spawnSteps", "spawnStairs"], ["path%d" % i for i in range(len(pts))], 32))
    # It waits at the wine store's far end, out of sight of both ways in, still until it first
    # sees the player.
    objs.append(dict(ruveva((-8.6, 0, 1.0), 30), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    objs.append(rig((0, 0, -10.6)))
    # The stairwell's door at the foot of the stairs: the Lobby Key opens it, and it is used up.
    objs.append(door("stairwellDoor", (3.5, 0, 6.1), 0, u.next(), needsKey="lobbyKey"))
    # A motion tracker left on the workshop commode: the first of the house's finds.
    objs.append(item("MotionTracker", "trackerCommode", (1.0, 0.98, 5.68), find_uid(SCENE, 1), 160))
    walk = [{"action": "talk", "object": "cellarChat", "note": "down the passage: the accomplice asks for the power"},
            {"action": "tap", "object": "recorderCellar", "note": "save on the tape recorder by the passage"},
            {"action": "lever", "object": "fuseLever", "note": "the fuse box by the boiler: the lamps come on"},
            {"action": "use", "object": "commode_drawer1", "note": "the middle drawer of the commode by the stairs"},
            {"action": "pickup", "object": "lobbyKey", "item": "Lobby Key"},
            {"action": "pickup", "object": "trackerCommode", "item": "Motion Tracker", "note": "the motion tracker on the commode"},
            {"action": "door", "object": "stairwellDoor", "item": "Lobby Key", "note": "the Lobby Key opens the stairwell"},
            dict({"action": "door", "object": "stairsDoor", "note": "up the stairs to the main hall"}, **leave(4, 1))]
    return objs, walk
