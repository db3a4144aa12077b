#!/usr/bin/env python3
"""Writes the player rig's three transition sets as templates under assets/templates/.

Each set is a small stage far below the levels that a level change plays while the next level
loads: a corridor with a door (or a double door) whose leaves swing open as the set's camera
glides 6 m through them, and a stair up to an attic hatch that swings open as the camera climbs.
Built of the renderer's boxes with the doors' materials. Deterministic; needs only Python 3.
    tools/levels/make_transition_sets.py
"""
import json
import os

from kit import ROOT, deco, point_light, sound

OUT = os.path.join(ROOT, "assets", "templates")
E = -1.6  # the floor below the camera's eye: the camera node starts at the set's origin


def box(name, pos, scale, material):
    """A drawn box of the set (nothing collides down here); materials/<material>.json."""
    return deco(name, pos, scale, "materials/%s.json" % material, static=False)


def camera(oid):
    return {"name": "Set Camera", "id": oid, "components": [
        {"type": "Camera", "depth": 1, "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 14,
         "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}]}


def corridor(width, length=10.0):
    h = 3.0
    return [box("Floor", [0, E - 0.05, length / 2 - 1], [width, 0.1, length], "testlevel-floor"),
            box("Left Wall", [-width / 2, E + h / 2, length / 2 - 1], [0.1, h, length], "testlevel-wall"),
            box("Right Wall", [width / 2, E + h / 2, length / 2 - 1], [0.1, h, length], "testlevel-wall"),
            box("Ceiling", [0, E + h + 0.05, length / 2 - 1], [width, 0.1, length], "testlevel-ceiling"),
            box("Back Wall", [0, E + h / 2, length - 1], [width, h, 0.1], "testlevel-wall")]


def door_wall(width, opening, height, z):
    side = (width - opening) / 2
    return [box("Wall Left Of Door", [-(opening / 2 + side / 2), E + 1.5, z], [side, 3.0, 0.14], "testlevel-wall"),
            box("Wall Right Of Door", [opening / 2 + side / 2, E + 1.5, z], [side, 3.0, 0.14], "testlevel-wall"),
            box("Lintel", [0, E + height + (3.0 - height) / 2, z], [opening, 3.0 - height, 0.14], "testlevel-wall"),
            box("Frame Left", [-opening / 2 - 0.04, E + height / 2, z - 0.02], [0.08, height, 0.2], "door-frame"),
            box("Frame Right", [opening / 2 + 0.04, E + height / 2, z - 0.02], [0.08, height, 0.2], "door-frame"),
            box("Frame Top", [0, E + height + 0.04, z - 0.02], [opening + 0.16, 0.08, 0.2], "door-frame")]


def leaf(name, oid, hinge_x, z, width, height, sign):
    # The mount turns the leaf's local Z upright, so the leaf swings about its z angle: at 180 it
    # closes the opening, at +90 (or -90 for the second leaf) it stands open away from the camera.
    panel = box("Panel", [sign * width / 2, 0, height / 2], [width - 0.02, 0.05, height], "door-wood")
    handle = box("Handle", [sign * (width - 0.1), -0.05, 1.0], [0.04, 0.06, 0.12], "door-brass")
    return {"name": name + " Mount", "position": [hinge_x, E, z], "rotation": [-90, 0, 0], "children": [
        {"name": name, "id": oid, "rotation": [0, 0, -180], "children": [panel, handle]}]}


def door_set(name, oid, x, double):
    width, opening, height, z = (3.4, 1.6, 2.4, 2.5) if double else (2.4, 0.9, 2.1, 2.5)
    kids = [camera(oid + "Camera")] + corridor(width) + door_wall(width, opening, height, z)
    kids.append(point_light("Hall Lamp", [0, E + 2.4, 0.6], 0.7, 5, [1, 0.85, 0.62]))
    kids.append(point_light("Room Beyond", [0, E + 2.2, 5.0], 1.6, 7, [1, 0.84, 0.6]))
    leaf_width = opening / 2 if double else opening
    kids.append(leaf("Leaf", oid + "Leaf", -opening / 2, z, leaf_width, height, -1))
    comp = {"type": "TransitionDoor", "cameraTransform": oid + "Camera", "door": oid + "Leaf", "sourceToPlay": oid + "Sound"}
    if double:
        kids.append(leaf("Second Leaf", oid + "Leaf2", opening / 2, z, leaf_width, height, 1))
        comp["doorSecondary"] = oid + "Leaf2"
    kids.append(sound(oid + "Sound", "sounds/door_open.ogg", 0.9, pos=(0, 0, z), name="Door Sound"))
    return {"name": name, "id": oid, "active": False, "position": [x, -1000, 0], "components": [comp], "children": kids}


def attic_set():
    oid = "transitionAttic"
    # The climb: the camera's path rises at 35 degrees towards the hatch.
    kids = [{"name": "Climb", "rotation": [-35, 0, 0], "children": [camera(oid + "Camera")]}]
    for i in range(14):
        kids.append(box("Step %d" % (i + 1), [0, E + 0.2 + i * 0.24, 0.4 + i * 0.34], [1.2, 0.06, 0.3], "door-wood"))
    kids += [box("Left Wall", [-0.8, 1.0, 3], [0.1, 7, 9], "testlevel-wall"),
             box("Right Wall", [0.8, 1.0, 3], [0.1, 7, 9], "testlevel-wall"),
             box("Ceiling Near", [0, 2.45, 1.4], [1.6, 0.1, 3.0], "testlevel-ceiling"),
             box("Ceiling Far", [0, 2.45, 5.4], [1.6, 0.1, 3.0], "testlevel-ceiling"),
             box("Attic Floor", [0, 2.5, 6], [6, 0.1, 4], "door-wood"),
             box("Attic Roof", [0, 5.0, 5], [6, 0.1, 6], "testlevel-ceiling"),
             box("Front Wall", [0, 1.0, -0.6], [1.6, 6, 0.1], "testlevel-wall")]
    kids.append({"name": "Hatch", "id": oid + "Hatch", "position": [0, 2.45, 2.9],
                 "components": [{"type": "Animation", "playAutomatically": False, "clips": ["anim/attic-hatch-open.json"]}],
                 "children": [{"name": "Panel", "children": [box("Boards", [0, 0, 0.5], [1.5, 0.08, 1.0], "door-wood")]}]})
    kids.append(point_light("Stair Lamp", [0, 0.9, 0.8], 0.6, 5, [1, 0.85, 0.62]))
    kids.append(point_light("Attic Moonlight", [0, 3.8, 4.6], 1.4, 6, [0.62, 0.7, 0.85]))
    kids.append(sound(oid + "Sound", "sounds/hatch_open.ogg", name="Hatch Sound"))
    return {"name": "Transition Attic", "id": oid, "active": False, "position": [40, -1000, 0],
            "components": [{"type": "TransitionAttic", "cameraTransform": oid + "Camera", "door": oid + "Hatch",
                            "sourceToPlay": oid + "Sound"}], "children": kids}


def main():
    sets = [("TransitionDoorSet", door_set("Transition Door", "transitionDoor", 0, False)),
            ("TransitionDoubleDoorSet", door_set("Transition Double Door", "transitionDoorDouble", 20, True)),
            ("TransitionAtticSet", attic_set())]
    for file_name, data in sets:
        data = {"comment": "Written by tools/levels/make_transition_sets.py", **data}
        with open(os.path.join(OUT, file_name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
