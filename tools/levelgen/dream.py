"""Scene 11: the dream the secret letter sends the player into.

The house's corridor as a nightmare remembers it: walls that lean, doors standing free in the
floor, a table and chairs hanging from the ceiling, the corridor running on into red fog. Halfway
along, a volume starts the dream proper: figures of the Ruveva stand round the player while the
accomplice's voice tells them never to look away and to wake, with a word of what it will say at the
end; then the player wakes in the living quarters.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import *  # noqa: E402,F403

L = 26.0


def corridor():
    out = [floor("Dream Floor", (0, -0.15, L / 2), (3.0, 0.3, L + 2), "dream/floor")]
    for side in (-1, 1):
        for i in range(6):
            z = 2.0 + i * 4.2
            lean = side * (4 + 3 * (i % 3))
            out.append(block(f"Leaning Wall", (side * 1.6, 1.6, z), (0.2, 3.4, 4.0), "dream/wall", rot=(0, 0, lean)))
    # Plain invisible walls keep the player on the floor while the painted ones lean.
    out.append(blocker("Dream Bound West", (-1.45, 1.5, L / 2), (0.1, 3.0, L + 2)))
    out.append(blocker("Dream Bound East", (1.45, 1.5, L / 2), (0.1, 3.0, L + 2)))
    out.append(blocker("Dream Bound Back", (0.0, 1.5, -0.9), (3.0, 3.0, 0.1)))
    out.append(block("Dream Ceiling", (0, 3.6, L / 2), (3.4, 0.1, L + 2), "dream/void", collide=False))
    return out


def oddities():
    out = []
    for i, (x, z, r) in enumerate([(-0.6, 5.0, 25), (0.7, 9.5, -40), (-0.4, 15.5, 70)]):
        out.append(model(f"Standing Door {i + 1}", "door", (x, 0.0, z), r, solid=False))
    # The dining table and chairs, upside down on the ceiling.
    out.append(model("Ceiling Table", "table", (0.0, 3.5, 7.5), 0, solid=False, rot=(180, 20, 0)))
    out.append(model("Ceiling Chair", "chair", (0.6, 3.5, 7.0), 0, solid=False, rot=(180, 200, 0)))
    out.append(model("Ceiling Chair Fallen", "chair", (-0.7, 3.5, 8.2), 0, solid=False, rot=(180, 80, 0)))
    for i, (z, tilt) in enumerate([(3.0, 12), (11.0, -20), (13.0, 35)]):
        out.append(block(f"Tilted Portrait {i + 1}", (-1.35, 1.8, z), (0.05, 0.8, 0.6), "library/frame", collide=False, rot=(tilt, 0, 0)))
    out.append(model("Lonely Bed", "bed", (0.5, 0.0, 18.5), 15, size=(1.0, 1.2, 2.1)))
    return out


def dream_scene():
    """The figures and the red light that come when the dream closes in."""
    kids = [{"name": "Dream Red", "position": [0, 2.5, 0], "components": [
        {"type": "Light", "lightType": "Point", "color": "#ff3040", "intensity": 2.2, "range": 9}]}]
    for i, (x, z, r) in enumerate([(-1.0, 2.6, 160), (1.0, 2.2, 200), (0.0, 4.2, 180), (-0.9, -1.8, 20)]):
        kids.append({"name": f"Figure {i + 1}", "position": r3((x, 0, z)), "rotation": [0, r, 0], "components": [
            {"type": "ModelInstance", "model": "models/ruveva.glb"}, {"type": "Animation", "clip": "models/ruveva.glb#freeze"}]})
    return {"name": "Dream Closing In", "id": "dreamScene", "active": False, "position": [0, 0, 13.0], "children": kids}


def build():
    lv = Level(11, "dream", "Dream")
    lv.add(lighting("#0a0308", 0.09, "#2a0a1a", cell=0.2, climb=0.35))
    for o in corridor() + oddities():
        lv.add(o)
    lv.add(dream_scene())
    # The wall of doors at the corridor's end: it goes when the dream lets go.
    lv.add({"name": "Wall Of Doors", "id": "doorWall", "position": [0, 0, 21.0], "components": [
        {"type": "BoxCollider", "size": [3.0, 3.2, 0.3], "center": [0, 1.6, 0]}], "children": [
        block("Door Wall Body", (0, 1.6, 0.1), (3.0, 3.2, 0.1), "dream/wall", collide=False, static=False)] + [
        {"name": "Painted Door", "position": r3((x, 1.05, -0.02)), "scale": [0.7, 2.0, 0.04], "components": [renderer("box", "dream/door", static=False)]}
        for x in (-0.95, 0.0, 0.95)]})
    lv.add({"name": "Dream Volume", "id": "dreamVolume", "tag": "Trigger", "position": [0, 1.0, 13.0], "components": [
        {"type": "BoxCollider", "size": [2.8, 2.0, 1.0], "isTrigger": True},
        {"type": "UID", "id": lv.uid()},
        {"type": "TriggerDreamSequence", "talkIndex": 22, "activateSound": "sounds/sting.ogg", "endSound": "sounds/radio_off.ogg",
         "sequence": "dreamScene", "dreamWallsToRemove": ["doorWall"], "loadLevelOnEnd": True}]})
    lv.add(point_light("Dream Glow Near", (0.0, 2.6, 2.0), 1.1, 7.0, color="#c04070"))
    lv.add(point_light("Dream Glow Far", (0.0, 2.6, 16.0), 1.0, 8.0, color="#7030a0"))
    lv.add(block("Glow Orb", (0.0, 2.6, 2.0), (0.2, 0.2, 0.2), "dream/glow", mesh="sphere", collide=False))
    lv.add(ambience("sounds/sanity_drain_loop.ogg", 0.4))
    lv.add(spawn("spawnDream", (0.0, 0.0, 0.5), 0))
    lv.add(rig((0.0, 0.0, 0.5), 0))
    points = [("pathNear", (0.0, 0.0, 3.0)), ("pathFar", (0.0, 0.0, 19.5))]
    for pid, pos in points:
        lv.add(path_point(pid, pos))
    lv.add(ruveva((0.0, 0.0, 19.8), 180, active=False))
    lv.add(level("", ["spawnDream"], [p for p, _ in points], 30.0, ignoreSettingSkybox=True, useDreamFx=True))
    # The accomplice's voice finds the player a step into the dream; the line is short so it has
    # ended before a player walking straight on reaches the dream volume.
    lv.add(radio_talk("Dream Call", (0, 1.0, 1.5), (2.8, 2.0, 1.0), lv.uid(), 21, "dreamCall"))
    lv.write()
    write_walkthrough(11, "Dream", [
        {"action": "talk", "object": "dreamCall", "note": "a step in, the accomplice's voice asks where the player is"},
        {"action": "go", "object": "dreamVolume", "to": {"scene": 5, "spawn": 6},
         "note": "walk down the corridor; the dream closes in, lets go, and the player wakes in the living quarters (5, spawn 6)"}])


if __name__ == "__main__":
    build()
