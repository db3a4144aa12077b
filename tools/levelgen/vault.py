"""Scene 9: the vault chamber below the main hall.

A steel corridor opens into a riveted chamber in hard white light. Four key plinths stand along its
sides; with all four keys placed, the grille across the chamber rises and the volume in front of
the round vault door opens it (it rolls aside and turns 125 degrees in 2.5 s, and back 200 degrees
in 4 s when the 90 s are up). The door's seat is pitched so the door turns about the axis through
its face.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import *  # noqa: E402,F403

H = 3.6
CX0, CX1, CZ0, CZ1 = -4.0, 4.0, 0.0, 14.0       # the chamber
VX0, VX1, VZ0, VZ1 = -2.5, 2.5, 14.6, 19.6      # the vault behind its door
DOOR_Y = 1.2
BACK_X0, BACK_W, BACK_Z0, BACK_Z1 = 4.8, 1.3, -4.65, 19.3  # the back passage: its west face, width, ends
WHITE = "#eef4ff"
KEYS = [("Key of Life", "key_skull", (-3.3, 4.0), 90), ("Key of Knowledge", "key_book", (-3.3, 8.0), 90),
        ("Key of Light", "key_sun", (3.3, 4.0), -90), ("Key of Time", "key_pillar", (3.3, 8.0), -90)]


def key_slot(lv, i, name, key_model, pos, rot_y):
    x, z = pos
    slot = f"slot{i}"
    return [
        block(f"Key Plinth {i + 1}", (x, 0.5, z), (0.6, 1.0, 0.6), "vault/plinth"),
        block(f"Plinth Cap {i + 1}", (x, 1.02, z), (0.7, 0.04, 0.7), "vault/steel-dark", collide=False),
        point_light(f"Plinth Light {i + 1}", (x, 2.6, z), 0.6, 3.5, color=WHITE),
        {"name": f"Key Slot {i + 1}", "id": slot, "tag": "Interactive", "position": r3((x, 1.04, z)), "rotation": [0, rot_y, 0],
         "components": [
             {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "center": [0, 0.2, 0]},
             {"type": "AudioSource", "playOnAwake": False},
             {"type": "UID", "id": lv.uid()},
             {"type": "InteractiveQuestKeyPlacement", "requiredKey": name, "activatedObject": f"{slot}Key",
              "hologramObject": f"{slot}Holo", "placementSound": "sounds/door_unlock.ogg",
              "allPlacements": ["slot0", "slot1", "slot2", "slot3"], "vaultEntrance": "vaultEntrance",
              "falseVaultEntrance": "vaultGrille", "unlockScrapbookPage": 6, "unlockScrapbookObject": i,
              "baseMaterial": f"{slot}Cradle"}],
         "children": [
             {"name": "Cradle", "id": f"{slot}Cradle", "position": [0, 0.03, 0], "scale": [0.36, 0.03, 0.36],
              "components": [renderer("cylinder", "vault/grille", static=False)]},
             {"name": "Hologram", "id": f"{slot}Holo", "position": [0, 0.25, 0], "scale": [0.12, 0.14, 0.12],
              "components": [renderer("capsule", "vault/hologram", static=False)]},
             {"name": "Placed Key", "id": f"{slot}Key", "active": False, "position": [0, 0.06, 0],
              "components": [{"type": "ModelInstance", "model": f"models/{key_model}.glb"}]}]}]


def grille():
    bars = [{"name": "Bar", "position": [x * 0.4, 0, 0], "scale": [0.08, H, 0.08], "components": [renderer("box", "vault/grille", static=False)]}
            for x in range(-9, 10, 2)]
    bars += [{"name": "Cross Bar", "position": [0, y, 0], "scale": [8.0, 0.08, 0.08], "components": [renderer("box", "vault/grille", static=False)]}
             for y in (-0.9, 0.9)]
    return {"name": "Vault Grille", "id": "vaultGrille", "position": [0, H / 2, 10.5],
            "components": [{"type": "BoxCollider", "size": [8.0, H, 0.2], "navRole": "Obstacle"}], "children": bars}


def entrance(lv):
    """Shown once all four keys are placed: the grille raised, the green lamp, the opening volume."""
    kids = [{"name": "Raised Grille", "position": [0, H - 0.25, 10.5], "scale": [8.0, 0.3, 0.12],
             "components": [renderer("box", "vault/grille", static=False)]},
            {"name": "Go Lamp", "position": [1.2, 2.7, 13.85], "scale": [0.16, 0.16, 0.06], "components": [renderer("sphere", "vault/hologram", static=False)]},
            {"name": "Open Volume", "id": "openVolume", "tag": "Trigger", "position": [0, 1.0, 12.6], "components": [
                {"type": "BoxCollider", "size": [3.0, 2.0, 1.6], "isTrigger": True},
                {"type": "UID", "id": lv.uid()},
                {"type": "TriggerOpenVault", "activateOnStart": ["vaultLights", "lockVolume"], "mainDoor": "vaultDoor",
                 "targetPos": [1.75, 0.55, 0.0], "movementCurve": {"keys": [[0, 0], [1, 1]]},
                 "activateOnExit": ["alarmLight"], "movementSound": "vaultDoorSeat",
                 "openTalk": 14, "warningTalk": 15, "warningSecondsLeft": 30}]}]
    return {"name": "Vault Entrance", "id": "vaultEntrance", "active": False, "children": kids}


def vault_door():
    # The seat's local up points out of the wall (world -z): the door turns about it as it rolls.
    return {"name": "Vault Door Seat", "id": "vaultDoorSeat", "position": [0, DOOR_Y, CZ1 - 0.22], "rotation": [-90, 0, 0],
            "components": [{"type": "AudioSource", "clip": "sounds/vault_door.ogg", "playOnAwake": False, "minDistance": 3, "maxDistance": 30}],
            "children": [{"name": "Vault Door", "id": "vaultDoor", "components": [
                {"type": "BoxCollider", "size": [2.4, 0.4, 2.4], "navRole": "Ignore"}], "children": [
                {"name": "Door Body", "rotation": [90, 0, 0], "components": [{"type": "ModelInstance", "model": "models/vaultdoor.glb"}]}]}]}


def back_passage():
    """A service passage from the vault's east side round the chamber to the corridor: the vault is
    no dead end, and a player cornered in it by the Ruveva still has a second way out."""
    mats = ("vault/steel", "vault/floor", "vault/steel-dark")
    out = room("Back Passage", BACK_X0, BACK_Z0, BACK_X0 + BACK_W, BACK_Z1, 2.6, *mats,
               {"W": [(BACK_Z0 + BACK_W / 2, 1.1, 2.2), (BACK_Z1 - 0.55, 1.1, 2.2)]}, y0=0.0)
    out += room("Back Passage Vault End", VX1 + WALL, BACK_Z1 - BACK_W, BACK_X0 - WALL, BACK_Z1, 2.6, *mats, y0=0.0, skip="WE")
    out += room("Back Passage Corridor End", 1.0 + WALL, BACK_Z0, BACK_X0 - WALL, BACK_Z0 + BACK_W, 2.6, *mats, y0=0.0, skip="WE")
    mid = BACK_X0 + BACK_W / 2
    for z in (BACK_Z0 + 4.0, (BACK_Z0 + BACK_Z1) / 2, BACK_Z1 - 4.0):
        out.append(cage_lamp("Back Passage Lamp", (mid, 2.3, z), 2.6, bulb="vault/lamp", light=(0.5, 4.5, WHITE)))
    # Service runs along the outer wall: two pipes on brackets and a cable conduit under them,
    # so the passage reads as the building's back way rather than a bare steel box.
    east, length, cz = BACK_X0 + BACK_W - 0.12, BACK_Z1 - BACK_Z0 - 0.2, (BACK_Z0 + BACK_Z1) / 2
    for i, (y, r) in enumerate(((2.2, 0.12), (1.95, 0.08))):
        out.append(deco("Service Pipe %d" % (i + 1), (east, y, cz), (r, length, r), "waterworks/pipe", "cylinder", rot=(90, 0, 0)))
    out.append(deco("Conduit", (BACK_X0 + BACK_W - 0.04, 1.6, cz), (0.05, 0.06, length), "vault/steel-dark"))
    for z in range(int(BACK_Z0) + 1, int(BACK_Z1), 3):
        out.append(deco("Pipe Bracket", (BACK_X0 + BACK_W - 0.07, 2.08, z), (0.1, 0.4, 0.04), "vault/steel-dark"))
    return out


def build():
    lv = Level(9, "vault", "Vault")
    lv.add(lighting("#05070c", 0.035, "#20242a", cell=0.2, climb=0.35))
    for o in room("Corridor", -1.0, -6.0, 1.0, CZ0, 2.8, "vault/steel", "vault/floor", "vault/steel-dark",
                  {"S": [(0.0, 1.1, 2.2)], "E": [(BACK_Z0 + BACK_W / 2, 1.1, 2.2)]}, y0=0.0, skip="N"):
        lv.add(o)
    for o in room("Chamber", CX0, CZ0, CX1, CZ1, H, "vault/steel", "vault/floor", "vault/steel-dark", {"S": [(0.0, 2.0, 2.8)], "N": [(0.0, 1.1, DOOR_Y + 1.05)]}, y0=0.0, t=0.44):
        lv.add(o)
    lv.add(floor("Door Sill", (0.0, 0.075, CZ1 + 0.22), (1.1, 0.15, 0.44), "vault/floor"))
    for side in (-1, 1):
        lv.add(block("Door Frame", (side * 1.45, DOOR_Y, CZ1 - 0.02), (0.3, 2.6, 0.08), "vault/steel-dark", collide=False))
        lv.add(block("Warning Stripe", (side * 3.0, 0.2, CZ1 - 0.02), (1.6, 0.2, 0.04), "vault/warning", collide=False))
    lv.add(block("Door Frame Top", (0.0, DOOR_Y + 1.35, CZ1 - 0.02), (3.2, 0.3, 0.08), "vault/steel-dark", collide=False))
    # Ribs along the chamber's walls and ceiling.
    for z in (2.0, 6.0, 10.0):
        lv.add(block("Wall Rib West", (CX0 + 0.08, H / 2, z), (0.16, H, 0.3), "vault/steel-dark"))
        lv.add(block("Wall Rib East", (CX1 - 0.08, H / 2, z), (0.16, H, 0.3), "vault/steel-dark"))
        lv.add(block("Ceiling Rib", (0, H - 0.1, z), (CX1 - CX0, 0.2, 0.3), "vault/steel-dark", collide=False))
    for i, (name, model_name, pos, rot) in enumerate(KEYS):
        for o in key_slot(lv, i, name, model_name, pos, rot):
            lv.add(o)
    lv.add(grille())
    lv.add(entrance(lv))
    lv.add(vault_door())
    # The vault: shelves of gold and the loot.
    for o in room("Vault", VX0, VZ0, VX1, VZ1, 2.8, "vault/steel", "vault/floor", "vault/steel-dark",
                  {"E": [(BACK_Z1 - 0.55, 1.1, 2.2)]}, y0=0.0, skip="S"):
        lv.add(o)
    for o in back_passage():
        lv.add(o)
    for o in wall("Vault Wall South", "x", VZ0 - 0.1, VX0 - 0.2, VX1 + 0.2, 0.0, 2.8, "vault/steel", [(0.0, 1.1, DOOR_Y + 1.05)]):
        lv.add(o)
    for side in (-1, 1):
        # The east shelves stop short of the back passage's doorway.
        z0, z1 = (15.2, 19.2) if side < 0 else (15.2, 17.9)
        for y in (0.6, 1.3):
            lv.add(block("Vault Shelf", (side * (VX1 - 0.3), y, (z0 + z1) / 2), (0.5, 0.05, z1 - z0), "vault/steel-dark"))
        lv.add(block("Gold Bars", (side * (VX1 - 0.3), 0.7, 16.4), (0.3, 0.12, 0.8), "vault/gold", collide=False))
        lv.add(block("Gold Bars", (side * (VX1 - 0.3), 1.4, 18.0 if side < 0 else 17.2), (0.3, 0.12, 1.0), "vault/gold", collide=False))
    for i, (x, y, z, value) in enumerate([(-2.2, 0.625, 17.2, 120), (2.2, 0.625, 17.6, 120), (-2.2, 1.325, 16.6, 150),
                                          (2.2, 1.325, 16.4, 150), (0.0, 0.0, 19.0, 250), (-0.8, 0.0, 18.8, 200), (0.8, 0.0, 18.7, 200)]):
        o = item("Treasure", f"treasure{i}", (x, y, z), lv.uid(), rot=(0, 90 if abs(x) > 1 else 180, 0))
        o["overrides"][""]["ItemTreasure"] = {"value": value}
        lv.add(o)
    lv.add(point_light("Vault Lights", (0.0, 2.5, 17.2), 1.6, 7.0, color="#fff4dc", oid="vaultLights", active=False))
    lv.add(point_light("Alarm Light", (0.0, 3.2, 12.0), 1.6, 10.0, color="#ff2010", oid="alarmLight", active=False))
    # Who is where: the vault tells the level when the player is inside it.
    lv.add({"name": "In Vault Volume", "position": [0, 1.0, 17.1], "components": [
        {"type": "BoxCollider", "size": [4.8, 2.0, 4.6], "isTrigger": True}, {"type": "TriggerSetInVault", "setTo": True}]})
    lv.add({"name": "Out Of Vault Volume", "position": [0, 1.0, 13.0], "components": [
        {"type": "BoxCollider", "size": [7.8, 2.0, 1.2], "isTrigger": True}, {"type": "TriggerSetInVault", "setTo": False}]})
    # Armed only once the vault opens (it is among the things the opening switches on): walking out
    # through the corridor then closes the vault behind the player.
    lv.add({"name": "Lock Volume", "id": "lockVolume", "active": False, "tag": "Trigger", "position": [0, 1.0, -5.0], "components": [
        {"type": "BoxCollider", "size": [2.0, 2.0, 0.6], "isTrigger": True}, {"type": "UID", "id": lv.uid()},
        {"type": "TriggerLockVault", "vault": "openVolume"}]})
    # A locker and a tape recorder by the corridor; the way back up to the main hall.
    lv.add(closet("chamberCloset", (CX0 + 0.8, 0.0, 1.4), 90))
    lv.add(block("Corridor Shelf", (-0.75, 0.45, -2.0), (0.4, 0.9, 1.0), "vault/steel-dark"))
    lv.add(tape_recorder("corridorRecorder", (-0.75, 0.9, -2.0), 90))
    lv.add(letter("vaultPage", (-0.75, 0.9, -1.65), 90, lv.uid(), unlockJournalPage=12))
    # What a thief would want before the keys: adrenaline for the run out, and on a second shelf
    # by the chamber an amulet against the stare and an effigy.
    lv.add(item("Adrenaline", "adrenalineCorridor", (-0.8, 0.9, -2.38), find_uid(9, 1), 95))
    lv.add(block("Corridor Shelf East", (0.8, 0.45, -0.8), (0.35, 0.9, 0.5), "vault/steel-dark"))
    lv.add(item("SanityProtect", "protectCorridor", (0.8, 0.9, -0.95), find_uid(9, 2), -80))
    lv.add(item("Effigy", "effigyCorridor", (0.8, 0.9, -0.65), find_uid(9, 3), -100))
    lv.add(exit_door("hallDoor", (0.0, 0.0, -6.1), 0, lv.uid(), 4, 5, canBeUsedInEndgame=True))
    # Hard white light down the chamber, a dim one in the corridor.
    lv.add(cage_lamp("Corridor Lamp", (0.0, 2.45, -3.0), 2.8, bulb="vault/lamp", light=(0.8, 5.5, WHITE)))
    lv.add(point_light("Chamber Flood South", (0.0, 3.3, 3.0), 1.4, 9.0, color=WHITE))
    lv.add(point_light("Chamber Flood North", (0.0, 3.3, 11.0), 1.5, 9.0, color=WHITE))
    for z in (3.0, 11.0):
        lv.add(block("Flood Lamp", (0.0, H - 0.05, z), (1.2, 0.08, 0.3), "vault/lamp", collide=False))
    lv.add(ambience("sounds/ambient_drone_loop.ogg", 0.5))
    lv.add(spawn("spawnFromHall", (0.0, 0.0, -5.2), 0))
    lv.add(rig((0.0, 0.0, -5.2), 0))
    points = [("pathCorridor", (0.0, 0.0, -2.0)), ("pathChamberSouth", (-2.5, 0.0, 2.0)), ("pathChamberEast", (2.5, 0.0, 6.0)),
              ("pathGrille", (-2.0, 0.0, 9.5)), ("pathBeforeDoor", (1.5, 0.0, 12.8)), ("pathVault", (0.0, 0.0, 17.5)),
              ("pathBackPassage", (BACK_X0 + BACK_W / 2, 0.0, 6.0))]
    for pid, pos in points:
        lv.add(path_point(pid, pos))
    # It waits behind the grille's west end, where the corridor's walls hide it from the hall door
    # and the grille stands between it and the key plinths, still until it first sees the player:
    # the fourth key, raising the grille, lets it out.
    lv.add(dict(ruveva((-3.5, 0.0, 12.6), 160), overrides={"": {"Ruveva": {"startFrozen": True}}}))
    lv.add(level("Vault", ["spawnFromHall"], [p for p, _ in points], isVaultLevel=True))
    lv.write()
    write_walkthrough(9, "Vault", [
        {"action": "tap", "object": "corridorRecorder", "note": "save before the keys"},
        {"action": "use", "object": "slot0", "item": "Key of Life"},
        {"action": "use", "object": "slot1", "item": "Key of Knowledge"},
        {"action": "use", "object": "slot3", "item": "Key of Time"},
        {"action": "tap", "object": "corridorRecorder", "note": "back out to the corridor: a save, and a breath away from the Ruveva"},
        {"action": "pickup", "object": "adrenalineCorridor", "item": "Adrenaline", "note": "the adrenaline on the corridor shelf: three keys placed, the bag has room"},
        {"action": "pickup", "object": "protectCorridor", "item": "Sanity Protect", "note": "the amulet on the shelf by the chamber"},
        {"action": "pickup", "object": "effigyCorridor", "item": "Effigy", "note": "the effigy beside it"},
        {"action": "use", "object": "slot2", "item": "Key of Light",
         "note": "the plinth furthest from the grille: the grille rises; the accomplice warns of the 90 s"},
        {"action": "go", "object": "pathChamberSouth", "note": "draw the Ruveva down the chamber, away from the vault door"},
        {"action": "wait", "object": "openVolume", "seconds": 3, "note": "walk up to the door: it rolls open; 90 s of loot"},
        {"action": "pickup", "object": "treasure4"}, {"action": "pickup", "object": "treasure5"},
        {"action": "pickup", "object": "treasure6"},
        {"action": "pickup", "object": "treasure1", "note": "the east shelves' lower box"},
        {"action": "pickup", "object": "treasure3", "note": "and the upper one"},
        {"action": "pickup", "object": "treasure0", "note": "the west shelves' lower box"},
        {"action": "pickup", "object": "treasure2", "note": "and the upper one"},
        {"action": "go", "object": "pathBackPassage", "note": "out by the back passage while the Ruveva stands at the vault door"},
        {"action": "door", "object": "hallDoor", "to": {"scene": 4, "spawn": 5}, "note": "before the 90 s run out"}])


if __name__ == "__main__":
    build()
