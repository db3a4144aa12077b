"""Scene 6: the library and the study.

The library's west wall hides a passage behind a bookcase that sinks into the floor when the four
swords on their plinths point as the painting over them shows (outer blades north, inner south:
180, 0, 0, 180). The bookcase's standing point (-47.33, -2, 5.121) is fixed by its code, so the
library floor lies at y = -2 and the west wall's inner face at x = -47.5.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import *  # noqa: E402,F403

FLOOR = -2.0
H = 3.2
X0, X1, Z0, Z1 = -47.5, -38.5, -1.5, 10.5        # the library
SX0, SX1, SZ0, SZ1 = -38.3, -32.5, 2.5, 10.5     # the study, east of it
BOOKCASE = (-47.33, -2.0, 5.121)
ENTRY_X = -43.0


def sword(level, i, x, z):
    """A sword lying on a stone plinth; its blade turns about the vertical in quarter turns."""
    top = FLOOR + 0.93
    blade_id = f"sword{i}Blade"
    steel_id = f"sword{i}Steel"
    plinth = [block(f"Sword Plinth {i + 1}", (x, FLOOR + 0.42, z), (0.45, 0.84, 0.45), "library/stone", mesh="cylinder"),
              block(f"Sword Dial {i + 1}", (x, FLOOR + 0.87, z), (1.35, 0.06, 1.35), "library/dial", mesh="cylinder"),
              block(f"Dial North Mark {i + 1}", (x, FLOOR + 0.905, z + 0.6), (0.06, 0.01, 0.1), "fixtures/brass", collide=False),
              block(f"Dial South Mark {i + 1}", (x, FLOOR + 0.905, z - 0.6), (0.03, 0.01, 0.06), "fixtures/brass", collide=False)]
    prop = {"name": f"Sword {i + 1}", "id": f"sword{i}", "tag": "Interactive", "position": r3((x, top, z)),
            "components": [
                {"type": "BoxCollider", "size": [0.9, 0.25, 0.9], "center": [0, 0.05, 0]},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "UID", "id": level.uid()},
                {"type": "InteractiveQuestTurnSword", "turnObject": blade_id, "mainBookcase": "bookcase",
                 "baseMaterial": steel_id, "additionalMaterials": [f"sword{i}Hilt"]}],
            # Pitched down a quarter turn, so a turn of its z angle shows in the y angle the
            # bookcase reads: at 0 the point faces the door (south), at 180 the painting (north).
            "children": [{"name": "Blade Mount", "id": blade_id, "rotation": [270, 0, 0], "children": [
                {"name": "Blade", "id": steel_id, "position": [0, 0.3, 0], "scale": [0.055, 0.62, 0.012],
                 "components": [renderer("box", "library/blade", static=False)]},
                {"name": "Point", "position": [0, 0.63, 0], "rotation": [0, 0, 45], "scale": [0.039, 0.039, 0.012],
                 "components": [renderer("box", "library/blade", static=False)]},
                {"name": "Guard", "id": f"sword{i}Hilt", "position": [0, -0.02, 0], "scale": [0.24, 0.035, 0.035],
                 "components": [renderer("box", "fixtures/brass", static=False)]},
                {"name": "Grip", "position": [0, -0.14, 0], "scale": [0.035, 0.06, 0.035],
                 "components": [renderer("cylinder", "library/hilt", static=False)]},
                {"name": "Pommel", "position": [0, -0.26, 0], "scale": [0.06, 0.06, 0.06],
                 "components": [renderer("sphere", "fixtures/brass", static=False)]}]}]}
    return plinth + [prop]


def moving_bookcase():
    """The bookcase that sinks: a few parts only, since a moving one is drawn piece by piece."""
    kids = [{"name": "Case Back", "position": [0, 1.02, -0.15], "scale": [1.06, 2.04, 0.04], "components": [renderer("box", "library/wainscot", False)]},
            {"name": "Case Side", "position": [-0.51, 1.02, 0], "scale": [0.04, 2.04, 0.34], "components": [renderer("box", "library/desk", False)]},
            {"name": "Case Side", "position": [0.51, 1.02, 0], "scale": [0.04, 2.04, 0.34], "components": [renderer("box", "library/desk", False)]},
            {"name": "Case Top", "position": [0, 2.02, 0], "scale": [1.1, 0.05, 0.36], "components": [renderer("box", "library/desk", False)]}]
    for i, y in enumerate((0.05, 0.55, 1.05, 1.55)):
        kids.append({"name": "Shelf Board", "position": [0, y, 0], "scale": [1.0, 0.03, 0.32], "components": [renderer("box", "library/desk", False)]})
        kids.append({"name": "Book Row", "position": [0.02 * (i % 2), y + 0.2, 0.01], "scale": [0.96, 0.36 - 0.03 * (i % 3), 0.24],
                     "components": [renderer("box", ("library/books-a", "library/books-b")[i % 2], False)]})
    return kids


def painting(x, z):
    """The painting over the plinths: four swords, the outer two pointing up, the inner two down."""
    y = FLOOR + 1.9
    kids = [{"name": "Frame", "scale": [2.3, 1.3, 0.06], "components": [renderer("box", "library/frame")]},
            {"name": "Canvas", "position": [0, 0, -0.035], "scale": [2.1, 1.1, 0.02], "components": [renderer("box", "library/canvas")]}]
    for i, sx in enumerate((-0.75, -0.25, 0.25, 0.75)):
        up = i in (0, 3)
        sign = 1 if up else -1
        kids += [
            {"name": "Painted Blade", "position": [sx, 0.08 * sign, -0.05], "scale": [0.05, 0.62, 0.01],
             "components": [renderer("box", "library/blade")]},
            {"name": "Painted Point", "position": [sx, 0.39 * sign, -0.05], "rotation": [0, 0, 45], "scale": [0.036, 0.036, 0.01],
             "components": [renderer("box", "library/blade")]},
            {"name": "Painted Guard", "position": [sx, -0.24 * sign, -0.05], "scale": [0.22, 0.03, 0.01],
             "components": [renderer("box", "fixtures/brass")]},
            {"name": "Painted Grip", "position": [sx, -0.33 * sign, -0.05], "scale": [0.03, 0.16, 0.01],
             "components": [renderer("box", "library/hilt")]}]
    return {"name": "Painting Of The Four Swords", "position": r3((x, y, z)), "children": kids}


def shelf_row(name, x0, z, count, rot_y, step=1.1):
    out = []
    for i in range(count):
        x = x0 + i * step
        out.append(model(f"{name} {i + 1}", "bookshelf", (x, FLOOR, z), rot_y, size=(1.06, 2.04, 0.34)))
    return out


def shelf_column(name, x, z0, count, rot_y, step=1.1):
    out = []
    for i in range(count):
        z = z0 + i * step
        o = model(f"{name} {i + 1}", "bookshelf", (x, FLOOR, z), rot_y, solid=False)
        o["components"].append({"type": "BoxCollider", "size": [1.06, 2.04, 0.34], "center": [0, 1.02, 0]})
        out.append(o)
    return out


def build():
    lv = Level(6, "library", "Library")
    lv.add(lighting("#05070c", 0.05, "#1a1816", cell=0.2, climb=0.35))
    # The library, its door from the main hall in the south wall, the study door in the east wall.
    for o in room("Library", X0, Z0, X1, Z1, H, "library/wallpaper", "library/parquet", "library/ceiling", {"S": [(ENTRY_X, 1.1, 2.2)], "E": [(6.0, 1.1, 2.2)],
                            "W": [(BOOKCASE[2], 1.1, 2.2)]}, y0=FLOOR):
        lv.add(o)
    # Wainscot: a dark oak band round the library's walls.
    for name, pos, scale in [("South", ((X0 + X1) / 2, FLOOR + 0.5, Z0 + 0.02), (X1 - X0, 1.0, 0.04)),
                             ("North", ((X0 + X1) / 2, FLOOR + 0.5, Z1 - 0.02), (X1 - X0, 1.0, 0.04))]:
        lv.add(block(f"Wainscot {name}", pos, scale, "library/wainscot", collide=False))
    rug = block("Rug", (-43.0, FLOOR + 0.005, 4.5), (4.2, 0.01, 6.0), "library/rug", nav="Ignore")
    lv.add(footsteps(rug, "library/rug"))
    # Bookshelves along the north wall (with the painting's bay free) and the east wall.
    for o in shelf_row("Shelf North", -47.0, Z1 - 0.18, 3, 180) + shelf_row("Shelf North East", -40.7, Z1 - 0.18, 2, 180):
        lv.add(o)
    for o in shelf_column("Shelf West", X0 + 0.18, -0.9, 3, 90) + shelf_column("Shelf West North", X0 + 0.18, 7.2, 3, 90):
        lv.add(o)
    for o in shelf_column("Shelf East", X1 - 0.18, -0.9, 4, -90):
        lv.add(o)
    # Reading tables and chairs in the middle.
    for i, (x, z) in enumerate([(-41.0, 1.5), (-41.0, 4.0)]):
        lv.add(model(f"Reading Table {i + 1}", "table", (x, FLOOR, z), 90, size=(0.8, 0.75, 1.2)))
        lv.add(model(f"Reading Chair {i + 1}", "chair", (x - 0.75, FLOOR, z), 90, size=(0.46, 0.96, 0.44)))
    lv.add(block("Open Book", (-41.0, FLOOR + 0.77, 1.4), (0.32, 0.03, 0.22), "library/leather", collide=False, rot=(0, 20, 0)))
    lv.add(block("Book Stack", (-40.8, FLOOR + 0.82, 4.2), (0.22, 0.14, 0.3), "library/leather", collide=False))
    # An effigy left by the books: the Ruveva waits in the study.
    lv.add(item("Effigy", "effigyLibrary", (-41.2, FLOOR + 0.75, 3.8), find_uid(6, 1), -70))
    # The four swords and the painting that tells how they lie.
    for i, x in enumerate((-45.9, -44.9, -43.9, -42.9)):
        for o in sword(lv, i, x, 7.7):
            lv.add(o)
    lv.add(painting(-44.4, Z1 - 0.04))
    # The sinking bookcase that closes the passage.
    lv.add({"name": "Secret Bookcase", "id": "bookcase", "position": r3(BOOKCASE), "rotation": [0, 90, 0], "components": [
        {"type": "AudioSource", "playOnAwake": False, "minDistance": 2, "maxDistance": 20},
        {"type": "BoxCollider", "size": [1.1, 2.2, 0.36], "center": [0, 1.1, 0], "navRole": "Obstacle"},
        {"type": "QuestSwordBookcase", "swordSequence": ["sword0", "sword1", "sword2", "sword3"], "audioSource": "bookcase",
         "activationSound": "sounds/door_creak.ogg", "activateAdditional": ["secretLight"],
         "standingPosition": [-47.33, -2.0, 5.121], "sunkPosition": [-47.33, -5.03, 5.121]}],
        "children": moving_bookcase()})
    # The secret passage and its little room behind the bookcase.
    for o in room("Passage", -51.8, 3.6, -47.7, 6.6, 2.5, "library/passage", "library/passage", "library/passage", y0=FLOOR, skip="E"):
        lv.add(o)
    lv.add(block("Passage Pedestal", (-51.0, FLOOR + 0.5, 5.1), (0.6, 1.0, 0.6), "library/stone"))
    lv.add(item("KeyOfLight", "keyOfLight", (-51.0, FLOOR + 1.0, 5.1), lv.uid(), rot=(0, 90, 0)))
    lv.add(point_light("Passage Candle", (-50.6, FLOOR + 1.5, 5.1), 1.4, 4.5, color="#ffc070", oid="secretLight", active=False))
    # The study: desk, drawers, a closet and the tape recorder.
    for o in room("Study", SX0, SZ0, SX1, SZ1, 3.0, "library/wallpaper", "library/parquet", "library/ceiling", y0=FLOOR, skip="W"):
        lv.add(o)
    lv.add(door("studyDoor", (X1 + 0.1, FLOOR, 6.0), 90, lv.uid()))
    lv.add(model("Study Desk", "table", (-35.0, FLOOR, 8.8), 0, size=(1.2, 0.75, 0.8)))
    lv.add(model("Study Chair", "chair", (-35.0, FLOOR, 8.1), 180, size=(0.46, 0.96, 0.44)))
    lv.add(tape_recorder("studyRecorder", (-35.35, FLOOR + 0.75, 8.85), 170))
    lv.add(block("Desk Blotter", (-34.8, FLOOR + 0.755, 8.7), (0.5, 0.01, 0.35), "library/leather", collide=False))
    lv.add(model("Study Drawers", "drawers", (-32.8, FLOOR, 5.0), -90, size=(0.94, 0.88, 0.5)))
    lv.add(block("Globe", (-33.2, FLOOR + 1.1, 9.9), (0.45, 0.45, 0.45), "library/globe", mesh="sphere"))
    lv.add(block("Globe Stand", (-33.2, FLOOR + 0.45, 9.9), (0.08, 0.9, 0.08), "library/desk", mesh="cylinder"))
    lv.add(model("Study Shelf", "bookshelf", (-36.8, FLOOR, SZ1 - 0.18), 180, size=(1.06, 2.04, 0.34)))
    lv.add(closet("studyCloset", (-37.5, FLOOR, SZ0 + 0.8), 0))
    lv.add(closet("libraryCloset", (X1 - 0.8, FLOOR, 8.4), -90))
    # A commode by the hall door with a lamp and a tape recorder: a save a step from the way in,
    # out of the study's sight.
    lv.add(model("Entry Drawers", "drawers", (-45.3, FLOOR, Z0 + 0.3), 0, size=(0.94, 0.88, 0.5)))
    lv.add(tape_recorder("libraryRecorder", (-45.1, FLOOR + 0.88, Z0 + 0.32), 0))
    lv.add(table_lamp("Entry Lamp", (-45.62, FLOOR + 0.88, Z0 + 0.22), 0.45, 3.0))
    # The way back to the main hall.
    lv.add(exit_door("hallDoor", (ENTRY_X, FLOOR, Z0 - 0.1), 0, lv.uid(), 4, 3, canBeUsedInEndgame=True))
    lv.add(letter("swordPage", (-40.85, FLOOR + 0.755, 1.85), 80, lv.uid(), unlockJournalPage=6))
    lv.add(letter("studyLetter", (-34.7, FLOOR + 0.765, 8.75), 10, lv.uid(), "textures/journal/letter_10.png"))
    lv.add(letter("bookPage", (-32.8, FLOOR + 0.885, 5.1), -80, lv.uid(), unlockJournalPage=7))
    # Light: warm pools over the tables and the swords, the desk lamp; dark between.
    lv.add(pendant("Library Lamp South", (-42.5, FLOOR + 2.55 + 0.7, 1.5), 1.1, 7.5, drop=0.5))
    lv.add(pendant("Library Lamp Swords", (-44.4, FLOOR + 2.55 + 0.7, 7.4), 1.2, 7.0, drop=0.5))
    lv.add(table_lamp("Study Desk Lamp", (-34.4, FLOOR + 0.75, 8.9), 1.1, 5.5))
    lv.add(point_light("Library Moonlight", (-46.5, FLOOR + 2.6, -0.8), 0.6, 6.0, color=MOON))
    lv.add(ambience("sounds/ambience_house_loop.ogg", 0.4))
    lv.add(groans())
    # Arrival, the Ruveva and its rounds.
    lv.add(spawn("spawnFromHall", (ENTRY_X, FLOOR, Z0 + 0.8), 0))
    lv.add(rig((ENTRY_X, FLOOR, Z0 + 0.8), 0))
    points = [("pathLibrarySouth", (-45.5, FLOOR, 0.5)), ("pathLibraryNorth", (-40.0, FLOOR, 9.0)),
              ("pathStudy", (-34.0, FLOOR, 4.0)), ("pathSwords", (-44.4, FLOOR, 6.3)), ("pathTables", (-39.5, FLOOR, 2.8))]
    for pid, pos in points:
        lv.add(path_point(pid, pos))
    # It waits in the study, still until it first sees the player.
    lv.add(dict(ruveva((-33.5, FLOOR, 3.5), -60), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    lv.add(level("Library", ["spawnFromHall"], [p for p, _ in points]))
    lv.write()
    write_walkthrough(6, "Library", [
        {"action": "pickup", "object": "effigyLibrary", "item": "Effigy", "note": "the effigy on the reading table"},
        {"action": "tap", "object": "sword0", "note": "first quarter turn"},
        {"action": "tap", "object": "sword0", "note": "points north: 180"},
        {"action": "tap", "object": "sword3", "note": "first quarter turn"},
        {"action": "tap", "object": "sword3", "note": "points north: 180; the bookcase sinks"},
        {"action": "wait", "object": "bookcase", "seconds": 2.5},
        {"action": "pickup", "object": "keyOfLight", "item": "Key of Light"},
        {"action": "door", "object": "studyDoor", "note": "the door in the east wall, into the study"},
        {"action": "tap", "object": "studyRecorder", "note": "save on the tape recorder"},
        {"action": "door", "object": "hallDoor", "to": {"scene": 4, "spawn": 3}}])


if __name__ == "__main__":
    build()
