"""Scene 4, the main hall: a two-storey lobby with the front double door, a staircase up to a
gallery under the attic hatch, portraits, and doors to the living quarters, the library (keypad),
the basement and the vault chamber. Two key doors: one into the vestibule before the living
quarters (Rooms Key), one across the gallery's west end under the hatch (Key). The endgame plays
out here."""
from kit import (OPENING_H, WALL, Uids, ambience, block, chest_of_drawers, closet, deco, door, door_gap, exit_door,
                 floor, groans, group, item, lamp_shade, leave, letter, level, lighting, model, path_point, pendant, point_light,
                 portrait, rig, room, rug, ruveva, ruveva_figure, sconce, services, spawn, table,
                 tape_recorder, wall, window)

SCENE = 4
H = 6.0
GALLERY_Y = 3.0
GALLERY_Z = 3.6   # the gallery runs from here to the north wall
LIBRARY_CODE = [2, 7, 4, 1]  # written on the sitting-room letter (journal letter 5)
PASSAGE_DOOR_X = 5.0  # the gallery's doorway north into the passage
RUVEVA_WAITS = (9.8, GALLERY_Y, 7.2)  # at the passage's east end, behind the hall's north wall
HATCH_WALL_X = -4.2  # the partition closing off the gallery's west end under the attic hatch
QUARTERS_Z = -3.0    # the doorway in the hall's west wall into the living quarters' vestibule
VESTIBULE_X = -9.4   # the vestibule's west wall, where the living quarters' door stands


def staircase():
    out = []
    steps, rise, run = 16, GALLERY_Y / 16, 0.28
    z0 = GALLERY_Z - steps * run
    for i in range(steps):
        h = (i + 1) * rise
        out.append(floor("Stair", (0, h / 2, z0 + (i + 0.5) * run), (2.0, h, run), "dark-wood"))
        out.append(deco("Stair Runner", (0, h + 0.005, z0 + (i + 0.5) * run), (1.2, 0.01, run - 0.02), "fabric-red"))
    for s in (-1, 1):
        out.append(deco("Stair Rail", (s * 1.05, GALLERY_Y / 2 + 0.95, z0 + steps * run / 2), (0.07, 0.07, 5.4), "dark-wood",
                        rot=(-33.7, 0, 0)))
        out.append(block("Newel Post", (s * 1.05, 0.6, z0 + 0.1), (0.14, 1.2, 0.14), "dark-wood"))
        for i in range(0, steps, 2):
            h = (i + 1) * rise
            out.append(deco("Baluster", (s * 1.05, h + 0.45, z0 + (i + 0.5) * run), (0.04, 0.9, 0.04), "dark-wood", "cylinder"))
        out.append({"name": "Stair Side", "position": [s * 1.05, GALLERY_Y / 2 + 0.5, z0 + steps * run / 2],
                    "scale": [0.08, GALLERY_Y + 1.0, steps * run], "components": [{"type": "BoxCollider", "navRole": "Ignore"}]})
    return out


def gallery(u):
    out = [floor("Gallery Floor", (0, GALLERY_Y - 0.1, (GALLERY_Z + 6) / 2), (14, 0.2, 6 - GALLERY_Z), "parquet"),
           deco("Gallery Fascia", (0, GALLERY_Y - 0.3, GALLERY_Z + 0.02), (14, 0.4, 0.06), "dark-wood")]
    for (a, b) in ((-7, -1.0), (1.0, 7)):
        out.append(block("Gallery Rail", ((a + b) / 2, GALLERY_Y + 1.0, GALLERY_Z + 0.05), (b - a, 0.08, 0.1), "dark-wood"))
        out.append({"name": "Gallery Guard", "position": [(a + b) / 2, GALLERY_Y + 0.5, GALLERY_Z + 0.05],
                    "scale": [b - a, 1.0, 0.1], "components": [{"type": "BoxCollider"}]})
        n = int((b - a) / 0.3)
        for i in range(n + 1):
            out.append(deco("Baluster", (a + i * (b - a) / n, GALLERY_Y + 0.5, GALLERY_Z + 0.05), (0.04, 1.0, 0.04), "dark-wood", "cylinder"))
    # Under the gallery: the hall's quiet end with a clock, a closet and the tape recorder.
    out.append(block("Clock Case", (3.8, 1.1, 5.7), (0.55, 2.2, 0.35), "dark-wood"))
    out.append(deco("Clock Face", (3.8, 1.85, 5.52), (0.34, 0.02, 0.34), "porcelain", "cylinder", rot=(90, 0, 0)))
    out.append(deco("Clock Pendulum", (3.8, 1.0, 5.52), (0.06, 0.6, 0.02), "brass"))
    out.append(closet("hallCloset", (-2.6, 0, 5.55), 180))
    out.append(table("Console", (5.6, 0, 5.55), 1.2, 0.45, 0.8, "dark-wood"))
    out.append(tape_recorder("recorderHall", (5.6, 0.8, 5.5), 180, u.next()))
    # The gallery's west end behind a partition with a key door: the hatch is out of reach until
    # the little Key opens it.
    # It reaches a hand past the rail and down over the fascia, so nobody climbs round its end.
    out += wall("Hatch Partition", "z", HATCH_WALL_X, GALLERY_Z - 0.1, 6.0, GALLERY_Y - 0.4, H - GALLERY_Y + 0.4,
                "wallpaper-red", [door_gap(4.8, height=OPENING_H + 0.4)])
    # The attic hatch in the hall's ceiling above the gallery's west end.
    out.append(deco("Hatch Frame", (-5.5, H - 0.04, 4.8), (1.1, 0.08, 1.1), "dark-wood"))
    out.append(deco("Hatch Cord", (-5.2, H - 0.5, 4.8), (0.012, 0.9, 0.012), "linen", "cylinder"))
    out.append(deco("Hatch Cord Pull", (-5.2, H - 0.95, 4.8), (0.05, 0.08, 0.05), "oak", "cylinder"))
    out.append({"name": "Attic Hatch", "id": "atticHatch", "tag": "Interactive", "position": [-5.5, H - 0.06, 4.8],
                "components": [{"type": "BoxCollider", "size": [0.95, 0.08, 0.95]}, {"type": "AudioSource", "playOnAwake": False},
                               {"type": "UID", "id": u.next()},
                               {"type": "Door", "useTapIcon": True, "interactiveRange": 3.2, "baseMaterial": "atticHatchLeaf",
                                "openSound": "sounds/door_open.ogg", "closeSound": "sounds/door_close.ogg",
                                "lockedSound": "sounds/door_locked.ogg", "soundDoorUnlock": "sounds/door_unlock.ogg",
                                "loadLevelOnUse": 8, "loadLevelSpawnPoint": 0, "loadLevelDoorTransition": 3}],
                "children": [{"name": "Leaf", "id": "atticHatchLeaf", "scale": [0.9, 0.05, 0.9],
                              "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/door-wood.json"]}]},
                             {"name": "Ring", "position": [0.3, -0.04, 0], "scale": [0.08, 0.02, 0.08],
                              "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": ["materials/door-brass.json"]}]}]})
    return out


def front_door(u):
    """The double front door: shut for the whole story, the way out in the endgame."""
    leaves = []
    for s in (-1, 1):
        leaves += [{"name": "Leaf", "position": [s * 0.42, 1.2, 0], "scale": [0.82, 2.4, 0.08],
                    "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/door-wood.json"]}],
                    "id": "frontLeafL" if s < 0 else "frontLeafR"},
                   {"name": "Panel", "position": [s * 0.42, 1.55, -0.045], "scale": [0.6, 1.0, 0.02],
                    "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/door-panel.json"]}]},
                   {"name": "Panel Low", "position": [s * 0.42, 0.5, -0.045], "scale": [0.6, 0.6, 0.02],
                    "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/door-panel.json"]}]},
                   {"name": "Handle", "position": [s * 0.08, 1.1, -0.07], "scale": [0.05, 0.22, 0.05],
                    "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": ["materials/door-brass.json"]}]}]
    frame = [deco("Front Jamb L", (-0.95, 1.3, -6.0), (0.14, 2.6, 0.3), "dark-wood"),
             deco("Front Jamb R", (0.95, 1.3, -6.0), (0.14, 2.6, 0.3), "dark-wood"),
             deco("Front Pediment", (0, 2.75, -5.95), (2.2, 0.3, 0.35), "dark-wood"),
             deco("Fanlight", (0, 3.2, -6.05), (1.6, 0.6, 0.04), "window-dark"),
             rug("Door Mat", (0, 0, -5.3), 1.6, 0.9, "crate")]
    door = {"name": "Front Door", "id": "frontDoor", "tag": "Interactive", "position": [0, 0, -6.0],
            "components": [{"type": "BoxCollider", "size": [1.7, 2.4, 0.12], "center": [0, 1.2, 0]},
                           {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": u.next()},
                           {"type": "InteractiveEndgameDoor", "useTapIcon": True, "baseMaterial": "frontLeafL",
                            "additionalMaterials": ["frontLeafR"]}],
            "children": leaves}
    return frame + [door]


def endgame_staging(u):
    """The endgame's actors: figures that show while the player stands in their volumes, and one
    on the gallery that appears after a while and stays."""
    actors = []
    for i, (vol, fig) in enumerate((((0, 1, -2.5), (0, 0, 0.8)), ((-4.5, 1, -1.0), (-4.5, 0, 2.0)))):
        fid = "endgameFigure%d" % i
        actors.append({"name": "Endgame Volume %d" % i, "position": list(vol),
                       "components": [{"type": "BoxCollider", "size": [3, 2, 2.5], "isTrigger": True},
                                      {"type": "EndgameRuveva", "ruvevaObject": fid}]})
        actors.append(ruveva_figure("Endgame Figure %d" % i, fig, 180, fid))
    actors.append({"name": "Gallery Watcher", "components": [{"type": "RuvevaEnding", "timeToWait": 6, "ruveva": "galleryFigure"}]})
    actors.append(ruveva_figure("Gallery Figure", (2.5, GALLERY_Y, 4.6), 200, "galleryFigure"))
    stage = group("Endgame Actors", (0, 0, 0), actors, oid="endgameActors", active=False)
    secret = letter("secretLetter", (3.5, 0.76, -1.2), 20, u.next(), "textures/journal/letter_secret.png", isSecretLetter=True)
    secret["active"] = False
    ctrl = {"name": "Endgame", "id": "endgame", "components": [{"type": "Endgame", "secretLetter": "secretLetter",
                                                                 "endgameActors": ["endgameActors"]}]}
    return [stage, secret, ctrl]


def storage_box(pos, yaw, uid):
    """The iron-banded chest that keeps what the player's eight pockets cannot."""
    def part(name, at, scale, material):
        return {"name": name, "position": list(at), "scale": list(scale),
                "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/items/%s.json" % material]}]}
    return {"name": "Storage Box", "id": "storageBox", "tag": "Interactive", "position": list(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "size": [1.0, 0.62, 0.6], "center": [0, 0.31, 0]},
                           {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": uid},
                           {"type": "InteractiveUseStorageBox", "useTapIcon": True, "interactSound": "sounds/drawer_open.ogg"}],
            "children": [part("Body", (0, 0.25, 0), (1.0, 0.5, 0.6), "chest"), part("Lid", (0, 0.56, 0), (1.02, 0.12, 0.62), "chest"),
                         part("Band", (-0.3, 0.3, 0), (0.06, 0.62, 0.63), "steel"), part("Band 2", (0.3, 0.3, 0), (0.06, 0.62, 0.63), "steel"),
                         part("Lock", (0, 0.45, 0.31), (0.1, 0.12, 0.03), "brass")]}


def north_wall_and_passage():
    """The hall's north wall, with a doorway off the gallery's east end into a dark passage that
    runs on east behind the wall, where the Ruveva waits: no door or stair the player arrives by
    looks into its far end."""
    fixed, a, b = 6.0 + WALL / 2, -7.0 - WALL, 7.0 + WALL
    # The lower wall stops under the gallery's floor, so the passage floor runs through the doorway.
    below = GALLERY_Y - 0.2
    out = wall("Hall Wall N", "x", fixed, a, b, 0.0, below, "wallpaper-red")
    out += wall("Hall Wall N Upper", "x", fixed, a, b, below, H - below, "wallpaper-red", [door_gap(PASSAGE_DOOR_X, 1.4, 2.5)])
    passage = room("Gallery Passage", 3.8, 6.0 + WALL, 11.0, 8.2, 2.8, "wallpaper-red", "parquet", "ceiling", y0=GALLERY_Y, skip="S")
    # Its floor reaches under the hall's wall into the doorway but stops 3 mm short of the wall's
    # face: in the face's plane its edge would flicker through the wallpaper under the gallery.
    slab = next(o for o in passage if o["name"] == "Gallery Passage Floor")
    slab["position"][2] = round(slab["position"][2] + 0.0015, 4)
    slab["scale"][2] = round(slab["scale"][2] - 0.003, 4)
    out += passage
    out += wall("Gallery Passage Wall S", "x", fixed, b, 11.0 + WALL, GALLERY_Y, 2.8, "wallpaper-red")  # past the hall's end
    out.append(deco("Passage Boards", (10.98, GALLERY_Y + 1.2, 7.2), (0.04, 1.6, 1.6), "dark-wood"))
    return out


def quarters_vestibule():
    """A short lobby west of the hall between the Rooms Key's door and the living quarters' door."""
    out = room("Quarters Vestibule", VESTIBULE_X, QUARTERS_Z - 1.1, -7.0 - WALL, QUARTERS_Z + 1.1, 2.9, "wallpaper-red",
               "parquet", "ceiling", {"W": [door_gap(QUARTERS_Z)]}, skip="E", lower=1)
    out.append(rug("Vestibule Runner", ((VESTIBULE_X - 7.0 - WALL) / 2, 0, QUARTERS_Z), 1.4, 0.8))
    out.append(point_light("Vestibule Lamp", ((VESTIBULE_X - 7.0 - WALL) / 2, 2.5, QUARTERS_Z), 0.4, 3.5))
    return out


def key_doors(u):
    """The doors the hall's keys open, each using its key up: the vestibule's (Rooms Key) and the
    gallery partition's under the hatch (Key)."""
    return [door("vestibuleDoor", (-7.1, 0, QUARTERS_Z), 90, u.next(), needsKey="roomsKey"),
            door("hatchDoor", (HATCH_WALL_X, GALLERY_Y, 4.8), 90, u.next(), needsKey="key")]


def build():
    u = Uids(SCENE)
    objs = [services(), lighting("#05070c", 0.05, "#24201c"), ambience("sounds/ambience_house_loop.ogg", 0.45), groans()]
    objs += room("Hall", -7, -6, 7, 6, H, "wallpaper-red", "parquet", "ceiling",
                 {"S": [door_gap(0, 1.8, 2.5)], "W": [door_gap(-3), door_gap(2.5)], "E": [door_gap(-3), door_gap(2.5)]},
                 skip="N", skirting="wainscot")
    objs += north_wall_and_passage()
    for s in (-1, 1):
        objs.append(deco("Wainscot Side", (s * 6.99, 0.45, 0), (0.02, 0.9, 12), "wainscot"))
        objs.append(deco("Dado Rail", (s * 6.98, 0.92, 0), (0.03, 0.05, 12), "dark-wood"))
    objs.append(deco("Cornice", (0, H - 0.1, -5.97), (14, 0.2, 0.06), "paint-white"))
    objs += staircase() + gallery(u) + front_door(u)
    # Doors: living quarters (Rooms Key), library (keypad), basement, vault chamber, and back.
    objs += quarters_vestibule()
    objs.append(exit_door("quartersDoor", (VESTIBULE_X - WALL / 2, 0, QUARTERS_Z), 90, u.next(), 5, 0, 0))
    objs.append(exit_door("libraryDoor", (-7.1, 0, 2.5), 90, u.next(), 6, 0, 0, locked=True))
    objs.append({"template": "Keypad", "id": "libraryKeypad", "name": "Library Keypad", "position": [-6.98, 1.3, 1.65],
                 "rotation": [0, -90, 0], "components": [{"type": "UID", "id": u.next()}],
                 "overrides": {"": {"DoorCode": {"doorCode": LIBRARY_CODE, "useDoor": "libraryDoor/leaf"}}}})
    objs.append(exit_door("basementDoor", (7.1, 0, -3), -90, u.next(), 3, 1, 0))
    objs.append(exit_door("vaultDoor", (7.1, 0, 2.5), -90, u.next(), 9, 0, 0, canBeUsedInEndgame=True))
    # The two commodes: the Rooms Key west, the little Key east.
    rooms_key = item("RoomsKey", "roomsKey", (0.15, 0, 0.0), u.next(), 160)
    small_key = item("Key", "key", (-0.1, 0, 0.02), u.next(), 30)
    objs.append(chest_of_drawers("Commode West", (-6.6, 0, -0.3), 90, u, {0: [rooms_key]}, 1.2, 0.9, 0.5, "dark-wood", "commodeW"))
    objs.append(chest_of_drawers("Commode East", (6.6, 0, -0.3), -90, u, {2: [small_key]}, 1.2, 0.9, 0.5, "dark-wood", "commodeE"))
    objs.append(model("Hall Table", "table", (3.5, 0, -1.2), 90))
    objs.append(deco("Vase", (3.3, 0.9, -1.0), (0.16, 0.3, 0.16), "porcelain", "cylinder"))
    objs.append(model("Hall Chair", "chair", (4.6, 0, -2.3), -120))
    objs.append(rug("Hall Rug", (0, 0, -2.6), 4.0, 3.4))
    # Portraits of the family down the long walls and along the gallery.
    for i, (pos, yaw) in enumerate((((-6.95, 2.4, -4.6), 90), ((-6.95, 2.4, 0.2), 90), ((6.95, 2.4, 0.2), -90),
                                    ((6.95, 2.4, -4.6), -90), ((-3.5, 4.7, 5.95), 180), ((0, 4.8, 5.95), 180),
                                    ((3.5, 4.7, 5.95), 180))):
        objs.append(portrait("Portrait", pos, yaw, 0.7 if i < 4 else 0.8, 0.95 if i != 5 else 1.3,
                             ("canvas-a", "canvas-b", "canvas-c")[i % 3]))
    for x in (-4.0, 4.0):
        objs.append(window("Hall Window", (x, 3.6, -5.98), 0, 1.0, 2.2))
    objs.append(pendant("Chandelier", (0, H, -1.5), 1.5, 11, drop=1.8))
    # Four brass arms under the chandelier's shade, each holding a small shaded candle bulb.
    arm_y = H - 1.8 - 0.15
    objs.append(deco("Chandelier Hub", (0, arm_y, -1.5), (0.12, 0.1, 0.12), "brass", "sphere", static=False))
    for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        objs.append(deco("Chandelier Arm", (0.35 * dx, arm_y, -1.5 + 0.35 * dz), (0.5 if dx else 0.03, 0.03, 0.5 if dz else 0.03),
                         "brass", static=False))
        objs.append(group("Chandelier Candle", (0.6 * dx, arm_y, -1.5 + 0.6 * dz), [
            deco("Cup", (0, 0.04, 0), (0.05, 0.08, 0.05), "brass", "cylinder", static=False),
            deco("Bulb", (0, 0.1, 0), (0.05, 0.06, 0.05), "bulb", "sphere", static=False),
            lamp_shade((0, 0.13, 0), 0.16)]))
    for pos, yaw in (((-6.9, 2.2, -0.3), 90), ((6.9, 2.2, -0.3), -90), ((-1.6, GALLERY_Y + 1.9, 5.9), 180)):
        objs.append(sconce("Sconce", pos, yaw, 0.7, 5.0))
    objs.append(point_light("Under Gallery Lamp", (1.5, 2.4, 5.0), 0.5, 5))
    objs += endgame_staging(u)
    spawns = [("spawnFront", (0, 0, -4.6), 0), ("spawnBasement", (5.8, 0, -3), -90), ("spawnQuarters", (-5.8, 0, -3), 90),
              ("spawnLibrary", (-5.8, 0, 2.5), 90), ("spawnHatch", (-5.5, GALLERY_Y, 4.4), 90), ("spawnVault", (5.8, 0, 2.5), -90)]
    objs += [spawn(n, p, y) for n, p, y in spawns]
    pts = [(-4, 0, -4.5), (4.5, 0, -4.5), (5, 0, 1.5), (-5, 0, 1.5), (0, 0, 4.8), (-2.6, GALLERY_Y, 4.8), (4.5, GALLERY_Y, 4.8)]
    objs += [path_point("path%d" % i, p) for i, p in enumerate(pts)]
    objs.append(level("The Main Hall", [n for n, _, _ in spawns], ["path%d" % i for i in range(len(pts))], 40))
    # It waits in the dark passage off the gallery, still until it first sees the player.
    objs.append(dict(ruveva(RUVEVA_WAITS, 200), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    objs.append(rig((0, 0, -4.6)))
    objs.append(storage_box((-6.55, 0, -4.6), 90, u.next()))
    objs += key_doors(u)
    # A bottle of Sany-T on the hall table, for the vault chamber below.
    objs.append(item("SanyT", "sanyHall", (3.75, 0.75, -1.35), u.next(), 20))
    code = "".join(map(str, LIBRARY_CODE))
    walk = [{"action": "tap", "object": "recorderHall", "note": "save on the tape recorder under the gallery"},
            {"action": "use", "object": "commodeW_drawer0", "note": "top drawer of the west commode"},
            {"action": "pickup", "object": "roomsKey", "item": "Rooms Key"},
            {"action": "use", "object": "commodeE_drawer2", "note": "bottom drawer of the east commode"},
            {"action": "pickup", "object": "key", "item": "Key"},
            {"action": "door", "object": "vestibuleDoor", "item": "Rooms Key", "note": "the Rooms Key opens the vestibule"},
            dict({"action": "door", "object": "quartersDoor", "note": "through the vestibule"}, **leave(5, 0)),
            {"action": "door", "object": "hatchDoor", "item": "Key",
             "note": "up the stairs: the little Key opens the gallery's west end"},
            dict({"action": "door", "object": "atticHatch", "note": "the hatch over the gallery"}, **leave(8, 0)),
            {"action": "door", "object": "vestibuleDoor", "note": "open since the Rooms Key"},
            dict({"action": "door", "object": "quartersDoor", "note": "through the living quarters to the waterworks"},
                 **leave(5, 0)),
            # The house's keys are used up in their doors; the shovel has done its work and waits
            # in the chest, so the pockets hold the four vault keys.
            {"action": "store", "object": "storageBox", "item": "Shovel", "note": "into the chest by the quarters door"},
            {"action": "store", "object": "storageBox", "item": "Lighter", "note": "the wall is blown: the lighter goes in too"},
            {"action": "code", "object": "libraryKeypad", "code": code, "note": "the code from the sitting-room letter"},
            dict({"action": "door", "object": "libraryDoor"}, **leave(6, 0)),
            dict({"action": "read", "object": "secretLetter", "note": "on the round table once all four vault keys are found"},
                 **leave(11, 0)),
            {"action": "pickup", "object": "sanyHall", "note": "the bottle of Sany-T on the hall table"},
            dict({"action": "door", "object": "vaultDoor", "note": "down to the vault chamber"}, **leave(9, 0)),
            dict({"action": "door", "object": "frontDoor", "note": "the endgame: out through the front door"}, **leave(14, 0))]
    return objs, walk
