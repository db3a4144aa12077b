"""Scene 5, the living quarters: a corridor off the main hall with the sitting room and the bedroom
to the north, the kitchen and the nursery to the south, and the waterworks door at its west end.
Dynamite (kitchen), the Lighter (bedside drawer), the letter with the library code (sitting room)
and the security tablet (kitchen table)."""
from kit import (Uids, ambience, bed, block, chest_of_drawers, closet, crate, deco, door, door_gap, exit_door, find_uid,
                 groans, group, item, leave, letter, level, lighting, model, path_point, pendant, point_light,
                 portrait, rig, room, rug, ruveva, sconce, services, shelf, spawn, table, table_lamp,
                 tape_recorder, window)

SCENE = 5
H = 3.0
CODE_LETTER = "textures/journal/letter_05.png"  # its code opens the library


def sitting_room(u):
    x0, x1, z0, z1 = -7.9, 0.0, 1.2, 7.2
    out = room("Sitting Room", x0, z0, x1, z1, H, "wallpaper-green", "parquet", "ceiling", skip="S", skirting="wainscot")
    # Fireplace on the north wall with a low fire: the room's warm light.
    out.append(block("Hearth", (-4.0, 0.6, 6.95), (1.8, 1.2, 0.5), "hearth"))
    out.append(deco("Firebox", (-4.0, 0.4, 6.69), (0.9, 0.6, 0.02), "iron"))
    out.append(deco("Embers", (-4.0, 0.15, 6.75), (0.7, 0.1, 0.2), "flame"))
    out.append(deco("Mantel", (-4.0, 1.25, 6.9), (2.1, 0.08, 0.6), "dark-wood"))
    out.append(deco("Candle", (-4.8, 1.38, 6.9), (0.05, 0.18, 0.05), "porcelain", "cylinder"))
    out.append(point_light("Fire Light", (-4.0, 0.6, 6.2), 1.0, 6, "#ff9850"))
    out.append(portrait("Portrait Over Mantel", (-4.0, 2.1, 7.15), 180, 0.9, 0.7, "canvas-c"))
    # The sofa and two armchairs round a low table on a rug.
    out.append(rug("Sitting Rug", (-4.0, 0, 4.0), 3.4, 2.6))
    out.append(block("Sofa Seat", (-4.0, 0.25, 2.2), (2.0, 0.5, 0.85), "fabric-red"))
    out.append(deco("Sofa Back", (-4.0, 0.75, 1.85), (2.0, 0.6, 0.2), "fabric-red"))
    for s in (-1, 1):
        out.append(deco("Sofa Arm", (-4.0 + s * 0.95, 0.6, 2.2), (0.16, 0.35, 0.85), "fabric-red"))
        out.append(block("Armchair", (-4.0 + s * 2.1, 0.3, 4.2), (0.8, 0.6, 0.8), "fabric-green"))
        out.append(deco("Armchair Back", (-4.0 + s * 2.45, 0.85, 4.2), (0.15, 0.7, 0.8), "fabric-green"))
    out.append(table("Low Table", (-4.0, 0, 4.0), 1.0, 0.6, 0.45, "dark-wood"))
    out.append(deco("Teacup", (-3.8, 0.48, 4.1), (0.08, 0.06, 0.08), "porcelain", "cylinder"))
    # The side table by the east wall with the lamp and the letter.
    out.append(table("Side Table", (-0.6, 0, 4.6), 0.5, 0.5, 0.7, "dark-wood"))
    out.append(table_lamp("Sitting Lamp", (-0.6, 0.7, 4.4), 0.8, 4.5))
    out.append(letter("codeLetter", (-0.6, 0.71, 4.75), 100, u.next(), CODE_LETTER))
    for z in (3.9, 4.92):
        out.append(model("Bookshelf", "bookshelf", (-7.72, 0, z), 90))
    out.append(window("Sitting Window", (-1.8, 1.6, 7.18), 180, 1.0, 1.5))
    out.append(point_light("Moon Through Window", (-1.8, 1.8, 6.4), 0.35, 4, "#9fb4d8"))
    return out


def bedroom(u):
    x0, x1, z0, z1 = -16.0, -8.1, 1.2, 7.2
    out = room("Bedroom", x0, z0, x1, z1, H, "wallpaper-blue", "floorboards", "ceiling", skip="SE")
    out.append(model("Bed", "bed", (-12.0, 0, 6.1), 180))
    out.append(rug("Bedside Rug", (-12.0, 0, 4.0), 2.2, 1.2))
    lighter = item("Lighter", "lighter", (0.05, 0, 0.0), u.next(), 70)
    out.append(chest_of_drawers("Nightstand", (-10.7, 0, 6.8), 180, u, {0: [lighter]}, 0.5, 0.6, 0.4, "dark-wood", "nightstand"))
    # A carved effigy stands on the bedside table.
    out.append(item("Effigy", "effigyBedside", (-10.55, 0.63, 6.75), find_uid(SCENE, 1), 200))
    out.append(table_lamp("Bedside Lamp", (-10.7, 0.63, 6.8), 0.6, 4.0))
    out.append(closet("bedroomCloset", (-15.3, 0, 2.4), 90))
    out.append(chest_of_drawers("Dresser", (-15.6, 0, 5.2), 90, u, {}, 1.0, 0.9, 0.5, "dark-wood", "dresser"))
    out.append(deco("Mirror", (-15.9, 1.6, 5.2), (0.03, 0.8, 0.6), "window-dark"))
    out.append(window("Bedroom Window", (-12.0, 1.6, 7.18), 180, 1.0, 1.5))
    out.append(pendant("Bedroom Lamp", (-12.0, H, 3.5), 0.7, 6, drop=0.5))
    return out


def kitchen(u):
    x0, x1, z0, z1 = -7.9, 0.0, -7.2, -1.2
    out = room("Kitchen", x0, z0, x1, z1, H, "plaster-dirty", "tiles-kitchen", "ceiling", skip="N")
    # Counters and cupboards along the south wall, the range, the sink under the window.
    out.append(block("Counter", (-4.5, 0.45, -6.9), (5.6, 0.9, 0.6), "paint-blue"))
    out.append(deco("Counter Top", (-4.5, 0.92, -6.88), (5.7, 0.05, 0.66), "oak"))
    for i in range(6):
        out.append(deco("Cupboard Door", (-7.0 + i * 0.95, 0.45, -6.59), (0.86, 0.8, 0.02), "paint-blue"))
        out.append(deco("Wall Cupboard", (-7.0 + i * 0.95, 2.1, -7.0), (0.9, 0.7, 0.35), "paint-blue"))
    out.append(block("Range", (-0.9, 0.45, -6.8), (1.0, 0.9, 0.7), "iron"))
    out.append(deco("Range Pipe", (-0.9, 1.9, -7.0), (0.18, 2.0, 0.18), "iron", "cylinder"))
    out.append(deco("Pot", (-1.1, 1.0, -6.8), (0.3, 0.2, 0.3), "pipe", "cylinder"))
    out.append(deco("Sink", (-4.5, 0.9, -6.85), (0.8, 0.1, 0.45), "porcelain"))
    out.append(window("Kitchen Window", (-4.5, 1.7, -7.18), 0, 0.9, 1.0))
    # The table with the security tablet; the dynamite on the pantry shelf.
    out.append(model("Kitchen Table", "table", (-4.0, 0, -3.8)))
    for dx in (-0.35, 0.35):
        out.append(model("Kitchen Chair", "chair", (-4.0 + dx, 0, -3.0), 180))
        out.append(model("Kitchen Chair", "chair", (-4.0 + dx, 0, -4.6), 0))
    out.append(item("Tablet", "tablet", (-4.2, 0.76, -3.8), u.next(), 160))
    # A security scanner beside the tablet: it shows the cameras' watch on the move.
    out.append(item("SecurityScanner", "scannerKitchen", (-3.75, 0.76, -3.65), find_uid(SCENE, 2), 200))
    out.append(shelf("Pantry Shelf", (-7.65, 0, -3.5), 1.4, 2.0, 0.4, 90, "oak", 4, ["jar", "jar", "cardboard"]))
    out.append(crate("Pantry Crate", (-7.3, 0, -5.6), 0.6, 5))
    out.append(item("Dynamite", "dynamite", (-7.3, 0.6, -5.6), u.next(), 80))
    out.append(pendant("Kitchen Lamp", (-4.0, H, -3.8), 0.9, 6.5, drop=0.7))
    return out


def nursery(u):
    x0, x1, z0, z1 = -16.0, -8.1, -7.2, -1.2
    out = room("Nursery", x0, z0, x1, z1, H, "wallpaper-green", "floorboards", "ceiling", skip="NE")
    out.append(bed("Crib", (-14.6, 0, -6.2), 90, 0.8, 1.3, child=True))
    out.append(rug("Nursery Rug", (-12.0, 0, -4.2), 2.4, 2.0, "blanket"))
    # A rocking horse, toy blocks, a tin drum: the room stopped the day the children left.
    out.append(group("Rocking Horse", (-11.5, 0, -5.5), [
        deco("Rocker", (0, 0.08, 0), (0.1, 0.12, 1.0), "toy-red"), deco("Body", (0, 0.55, 0), (0.25, 0.3, 0.7), "paint-white"),
        deco("Head", (0, 0.85, 0.35), (0.2, 0.35, 0.2), "paint-white"), deco("Mane", (0, 0.95, 0.25), (0.05, 0.3, 0.2), "toy-yellow"),
        {"name": "Body Box", "position": [0, 0.45, 0], "scale": [0.4, 0.9, 1.0], "components": [{"type": "BoxCollider"}]}], rot=(0, 30, 0)))
    for i, (x, z, m) in enumerate(((-12.4, -3.6, "toy-red"), (-12.1, -3.4, "toy-blue"), (-12.25, -3.5, "toy-yellow"))):
        out.append(deco("Toy Block", (x, 0.07 + (0.14 if i == 2 else 0), z), (0.14, 0.14, 0.14), m, rot=(0, i * 25, 0)))
    out.append(deco("Drum", (-10.0, 0.12, -2.2), (0.3, 0.24, 0.3), "toy-red", "cylinder"))
    out.append(closet("nurseryCloset", (-15.3, 0, -2.3), 90))
    out.append(chest_of_drawers("Nursery Dresser", (-9.0, 0, -6.8), 0, u, {}, 1.0, 0.8, 0.45, "paint-white", "nurseryDresser"))
    out.append(tape_recorder("recorderNursery", (-9.0, 0.83, -6.8), 10, u.next()))
    out.append(window("Nursery Window", (-12.0, 1.6, -7.18), 0, 1.0, 1.4))
    out.append(pendant("Nursery Lamp", (-12.0, H, -4.0), 0.55, 5.5, drop=0.4))
    return out


def corridor(u):
    out = room("Corridor", -16.0, -1.0, 0.0, 1.0, H, "wallpaper-red", "floorboards", "ceiling",
               {"N": [door_gap(-2.0), door_gap(-12.0)], "S": [door_gap(-4.0), door_gap(-12.0)], "E": [door_gap(0)],
                "W": [door_gap(0)]}, skirting="wainscot")
    out.append(rug("Runner", (-8.0, 0, 0), 14.0, 0.9))
    # The nursery's door swings into the nursery: standing open in the corridor, hinged on its
    # east side, it would bar the way to the hall door and the kitchen.
    for oid, x, z, yaw in (("doorSittingN", -2.0, 1.1, 0), ("doorBedN", -12.0, 1.1, 0), ("doorKitchenS", -4.0, -1.1, 0),
                           ("doorNurseryS", -12.0, -1.1, 180)):
        out.append(door(oid, (x, 0, z), yaw, u.next()))
    out.append(sconce("Corridor Sconce", (-8.0, 2.0, 0.98), 180, 0.6, 4.5))
    out.append(sconce("Corridor Sconce", (-1.0, 2.0, -0.98), 0, 0.5, 4.0))
    out.append(sconce("Corridor Sconce", (-14.5, 2.0, -0.98), 0, 0.5, 4.0))
    out.append(portrait("Corridor Portrait", (-8.0, 1.7, -0.98), 0, 0.5, 0.7, "canvas-b"))
    out.append(exit_door("hallDoor", (0.1, 0, 0), 90, u.next(), 4, 2, 0, canBeUsedInEndgame=True))
    out.append(exit_door("waterworksDoor", (-16.1, 0, 0), 90, u.next(), 7, 0, 0))
    return out


CAMERAS = [("cameraCorridor", "Corridor", (-0.4, 2.7, 0.7), 270), ("cameraSitting", "Sitting Room", (-0.4, 2.7, 6.8), 225),
           ("cameraBedroom", "Bedroom", (-15.6, 2.7, 6.8), 135), ("cameraKitchen", "Kitchen", (-0.4, 2.7, -6.8), 315),
           ("cameraNursery", "Nursery", (-15.6, 2.7, -6.8), 45)]


def security():
    """A camera high in a corner of every room and the corridor, watched on the kitchen's tablet;
    the two markers frame the tablet's floor plan (tools/ui/make_security_art.py draws it)."""
    out = [{"template": "SecurityCamera", "id": oid, "name": "Security Camera " + label, "position": list(pos),
            "rotation": [0, yaw, 0], "overrides": {"": {"SecurityCamera": {"cameraName": label}}}}
           for oid, label, pos, yaw in CAMERAS]
    out += [{"name": "Map Marker Lower", "id": "map_lower", "position": [0.9, 0.0, -8.8]},
            {"name": "Map Marker Upper", "id": "map_upper", "position": [-16.9, 0.0, 9.0]},
            {"name": "Security", "id": "security", "components": [
                {"type": "SecurityController", "mapMarkerLower": "map_lower", "mapMarkerUpper": "map_upper",
                 "mapGraphic": "textures/security/map-5.png", "cameras": [c[0] for c in CAMERAS]}]}]
    return out


def build():
    u = Uids(SCENE)
    objs = [services(), lighting("#05070c", 0.06, "#221e1a"), ambience("sounds/ambience_house_loop.ogg", 0.45), groans()]
    objs += corridor(u) + sitting_room(u) + bedroom(u) + kitchen(u) + nursery(u) + security()
    spawns = [("spawnHall", (-1.3, 0, 0), -90), ("spawnWaterworks", (-14.7, 0, 0), 90), ("spawnSitting", (-2.0, 0, 2.6), 0),
              ("spawnKitchen", (-4.0, 0, -2.2), 180), ("spawnNursery", (-12.0, 0, -3.0), 180), ("spawnBedroom", (-12.0, 0, 3.0), 0),
              ("spawnDreamReturn", (-10.9, 0, 4.4), 200)]
    objs += [spawn(n, p, y) for n, p, y in spawns]
    pts = [(-2.5, 0, 0), (-14, 0, 0), (-5.5, 0, 5.5), (-13.5, 0, 3.5), (-2.5, 0, -5.5), (-11, 0, -3), (-8, 0, 0)]
    objs += [path_point("path%d" % i, p) for i, p in enumerate(pts)]
    objs.append(level("The Living Quarters", [n for n, _, _ in spawns], ["path%d" % i for i in range(len(pts))], 30))
    # It waits in the kitchen's corner by the range, behind the kitchen door, still until it first
    # sees the player: the nursery's tape recorder can be reached without meeting it.
    objs.append(dict(ruveva((-0.8, 0, -5.9), -45), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    objs.append(rig((-1.3, 0, 0), -90))
    walk = [{"action": "door", "object": "doorSittingN", "note": "into the sitting room"},
            {"action": "read", "object": "codeLetter", "note": "the letter on the side table: the library code 2741"},
            {"action": "door", "object": "doorBedN", "note": "into the bedroom"},
            {"action": "use", "object": "nightstand_drawer0", "note": "the bedside drawer"},
            {"action": "pickup", "object": "lighter", "item": "Lighter"},
            {"action": "pickup", "object": "effigyBedside", "item": "Effigy", "note": "the effigy on the bedside table"},
            {"action": "door", "object": "doorNurseryS", "note": "into the nursery"},
            {"action": "tap", "object": "recorderNursery", "note": "save on the tape recorder on the dresser before the kitchen"},
            {"action": "door", "object": "doorKitchenS", "note": "into the kitchen, where the Ruveva waits by the range"},
            {"action": "pickup", "object": "dynamite", "item": "Dynamite", "note": "on the crate by the pantry shelf"},
            {"action": "pickup", "object": "tablet", "note": "the security tablet on the kitchen table: taken, it unlocks the tablet button"},
            {"action": "pickup", "object": "scannerKitchen", "item": "Security Scanner", "note": "the security scanner beside it"},
            dict({"action": "door", "object": "hallDoor", "note": "back to the hall for the attic"}, **leave(4, 2)),
            dict({"action": "door", "object": "waterworksDoor", "note": "the door at the corridor's west end"}, **leave(7, 0)),
            dict({"action": "door", "object": "hallDoor", "note": "back to the hall for the library"}, **leave(4, 2)),
            dict({"action": "door", "object": "hallDoor", "note": "woken from the dream by the bed: on to the vault"},
                 **leave(4, 2))]
    return objs, walk
