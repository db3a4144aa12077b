#!/usr/bin/env python3
"""Writes the story's cutscene scenes into assets/scenes/.

  1  the opening title card (loads 13)
  13 the intro in front of the gate at night: voices, the gate opening, a fade to the grounds (2)
  14 the ending on the porch: the accomplice's three lines, the loot handed over, then 15
  15 the ending cinematic: the accomplice walks off, a gunshot flash, the report (20)
The intro and the ending play at the grounds' gate and porch, so they take the grounds level's
look from its scene (2): run this after the level scripts. Deterministic; needs only Python 3.
    tools/levels/make_cutscene_scenes.py
"""
import json
import os

from kit import ROOT, block, point_light, services, sound

OUT = os.path.join(ROOT, "assets", "scenes")
def canvas(children, order=50):
    return {"name": "Cutscene Canvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithShortSide", "referenceResolution": [1280, 720],
         "sortingOrder": order}], "children": children}


def rect(amin=(0, 0), amax=(1, 1), pos=(0, 0), size=(0, 0)):
    return {"type": "UiRect", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def subtitle(oid="subtitle"):
    return {"name": "Subtitle", "id": oid, "components": [
        rect((0.1, 0), (0.9, 0), (0, 90), (0, 90)),
        {"type": "Text", "text": "", "font": "fonts/DejaVuSans-Bold.ttf", "fontSize": 32, "alignment": "MiddleCenter",
         "color": [0.95, 0.93, 0.88]}]}


def fade(oid="fade"):
    return {"name": "Fade", "id": oid, "components": [rect(), {"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": False}]}


# What the cutscenes borrow from the grounds level: only what is seen (meshes, lights, colliders to
# stand on), never the level's gameplay (items, doors, the Ruveva, the rig, triggers, sounds).
DRESSING = {"MeshRenderer", "BoxCollider", "Light", "ModelInstance"}
GROUNDS_GATE = ("Gate", "Gate Bar", "Gate Band", "Gate Lock")


def _is_dressing(o):
    if "template" in o or "id" in o:
        return False
    return all(c["type"] in DRESSING | {"FootstepSurface"} for c in o.get("components", [])) and \
        all(_is_dressing(c) for c in o.get("children", []))


def _strip(o):
    o = dict(o)
    o["components"] = [c for c in o.get("components", []) if c["type"] in DRESSING]
    if "children" in o:
        o["children"] = [_strip(c) for c in o["children"]]
    return o


def grounds_level():
    name = next(f for f in sorted(os.listdir(OUT)) if f.startswith("2-"))
    with open(os.path.join(OUT, name)) as f:
        return json.load(f)


def grounds(shift_z, keep_gate):
    """The grounds level's garden, house front, trees, moon and stars as a backdrop, moved along z
    so the spot a cutscene frames (the gate or the porch) stands where its camera looks, with the
    level's own night lighting. The gate is left out where the cutscene opens one of its own."""
    level = grounds_level()
    objs = []
    for o in level["objects"]:
        comps = {c["type"] for c in o.get("components", [])}
        if "SceneLighting" in comps:
            objs.append({"name": "Lighting", "components": [c for c in o["components"] if c["type"] == "SceneLighting"]})
            continue
        if not o.get("components") and not o.get("children"):
            continue
        if not _is_dressing(o) or (not keep_gate and o.get("name") in GROUNDS_GATE):
            continue
        o = _strip(o)
        if "position" in o:
            o["position"] = [o["position"][0], o["position"][1], o["position"][2] + shift_z]
        objs.append(o)
    # The lane outside the gate, where the intro starts: the level's ground ends a few metres out.
    objs.append(block("Lane", [0, -0.24, -32 + shift_z], [64, 0.5, 12], "gravel"))
    return objs


GATE_Z = -20.0      # the grounds level's gate and front door, along z
FRONT_DOOR_Z = 20.2


def gate():
    """The gate the intro opens: two leaves of iron bars with bands, as the grounds' own."""
    bars = [block("Gate Bar", [-1.2 + i * 0.2, 1.1, 0], [0.035, 2.2, 0.035], "iron", "cylinder", collide=False) for i in range(13)]
    bars += [block("Gate Band", [0, y, 0], [2.6, 0.05, 0.06], "iron", collide=False) for y in (0.25, 1.2, 2.1)]
    bars.append(block("Gate Lock", [0.05, 1.1, -0.05], [0.12, 0.18, 0.06], "rust", collide=False))
    return {"name": "Gate", "id": "gate", "children": bars,
            "components": [{"type": "BoxCollider", "size": [2.6, 2.2, 0.1], "center": [0, 1.1, 0]}]}


def title_card():
    line = lambda oid, text, size, y: {"name": oid, "id": oid, "components": [
        rect((0, 0.5), (1, 0.5), (0, y), (0, size * 2)),
        {"type": "Text", "text": text, "font": "fonts/DejaVuSerif-Bold.ttf", "fontSize": size, "alignment": "MiddleCenter",
         "color": [0.85, 0.82, 0.76]}]}
    return {"name": "title card", "objects": [
        services(),
        {"name": "Camera", "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]},
                                          {"type": "AudioListener"}]},
        canvas([line("text1", "RUVEVA", 96, 30), line("text2", "MMXXVI", 28, -60)]),
        {"name": "Title Card", "components": [{"type": "IntroCutscene", "text1": "text1", "text2": "text2"}]}]}


def intro():
    objs = [services()] + grounds(-GATE_Z, keep_gate=False) + [gate()]
    objs += [
        {"name": "Camera", "position": [0.3, 1.5, -9], "rotation": [2, -4, 0], "components": [
            {"type": "Camera", "fieldOfView": 55, "farClipPlane": 120, "clearFlags": "SolidColor", "backgroundColor": "#04060c"},
            {"type": "AudioListener"},
            {"type": "Animation", "clip": "anim/intro-camera.json"}]},
        sound("introVoice", "sounds/ambient_drone_loop.ogg", 0.7, True, True),
        sound("gateSound", "sounds/door_creak.ogg"),
        sound("music", "sounds/music_stage1_loop.ogg", 0.5, True),
        sound("getUp", "sounds/footstep_2.ogg"),
        sound("voice", "sounds/voice/en/310.ogg"),
        canvas([subtitle(), fade()]),
        {"name": "Intro", "components": [
            {"type": "CutsceneIntro", "source": "introVoice", "startClip": "sounds/ambient_drone_loop.ogg",
             "endClip": "sounds/door_open.ogg", "gateSource": "gateSound", "enterMusicSource": "music", "getUpSource": "getUp",
             "gate": "gate"},
            {"type": "CutsceneDialogue", "startDelay": 4, "speakSource": "voice", "uiText": "subtitle",
             "chunks": [{"text": "The accomplice waits out front", "useTranslation": 310,
                         "dialogueSound": "sounds/voice/en/310.ogg", "postDelay": 1}]},
            {"type": "CutsceneTransition", "fadeImage": "fade", "endTime": 24, "startDelay": 0.5, "sceneToLoad": 2,
             "fadeSources": ["introVoice", "music"]}]}]
    return {"name": "new story", "comment": "Written by tools/levels/make_cutscene_scenes.py", "objects": objs}


# The porch of the grounds level moved to where the ending's cameras and walk expect it.
PORCH_SHIFT = 18.0 - FRONT_DOOR_Z
PORCH_STEP_TOP = 0.18


def accomplice(pos, rot, clip, oid="accomplice"):
    """The accomplice: the model, playing `clip` on its body; the object itself is free for a walk."""
    body = {"name": "Body", "id": oid + "Body", "components": [
        {"type": "ModelInstance", "model": "models/accomplice.glb"},
        {"type": "Animation", "clip": "models/accomplice.glb#" + clip,
         "clips": ["models/accomplice.glb#idle", "models/accomplice.glb#walk"]}]}
    return {"name": "Accomplice", "id": oid, "position": list(pos), "rotation": list(rot), "children": [body]}


def ending():
    objs = [services()] + grounds(PORCH_SHIFT, keep_gate=True)
    objs += [
        accomplice((0.6, PORCH_STEP_TOP, 16.3), (0, 200, 0), "idle"),
        {"name": "Porch Camera", "id": "porchCamera", "position": [-0.6, 1.9, 14.2], "rotation": [4, 22, 0]},
        {"name": "Spawn Porch", "id": "spawn_porch", "position": [-0.4, 1.3, 15.5], "rotation": [0, 160, 0]},
        {"name": "Level", "components": [{"type": "LevelController", "spawnPoints": ["spawn_porch"]}]},
        {"name": "Hold The Camera", "components": [{"type": "CutsceneIngame", "cameraTransform": "porchCamera"}]},
        sound("voice", "sounds/voice/en/312.ogg"),
        canvas([subtitle(), fade()], 60),
        {"name": "Ending", "components": [
            {"type": "CutsceneDialogue", "startDelay": 1.5, "speakSource": "voice", "uiText": "subtitle", "chunks": [
                {"text": "Hold up", "useTranslation": 312, "dialogueSound": "sounds/voice/en/312.ogg", "postDelay": 0.8},
                {"text": "Hand it over", "useTranslation": 313, "dialogueSound": "sounds/voice/en/313.ogg", "postDelay": 1.2},
                {"text": "Sorry", "useTranslation": 314, "dialogueSound": "sounds/voice/en/314.ogg", "postDelay": 0.5}]},
            {"type": "CutsceneTransition", "fadeImage": "fade", "endTime": 10, "scoreControllerSetIndex": 0, "sceneToLoad": 15,
             "fadeSources": ["voice"]}]}]
    return {"name": "ending", "comment": "Written by tools/levels/make_cutscene_scenes.py", "objects": objs}


def ending_cinematic():
    objs = [services()] + grounds(PORCH_SHIFT, keep_gate=True)
    # He stands until the ending starts his walk off the porch; his body walks from then on.
    walker = accomplice((0.6, PORCH_STEP_TOP, 16.3), (0, 180, 0), "walk")
    walker["components"] = [{"type": "Animation", "clip": "anim/ending-walk.json", "playAutomatically": False}]
    walker["children"][0]["components"][1]["playAutomatically"] = False
    objs += [
        walker,
        # The camera turns with him as he comes down the path, so he and the shot stay in the frame.
        {"name": "Camera", "position": [2.5, 1.7, 9.0], "rotation": [2, -25, 0], "components": [
            {"type": "Camera", "fieldOfView": 50, "farClipPlane": 120, "clearFlags": "SolidColor", "backgroundColor": "#04060c"},
            {"type": "AudioListener"},
            {"type": "Animation", "clip": "anim/ending-camera.json"}]},
        {"name": "Gunshot", "id": "gunshot", "active": False, "position": [-2.0, 1.3, 8.2], "children": [
            point_light("Muzzle Light", [0, 0, 0], 6, 14, "#fff0c0"),
            block("Muzzle Flash", [0, 0, 0], [0.25, 0.25, 0.25], "materials/tap-icon.json", "sphere", collide=False),
            sound("gunshotSound", "sounds/gunshot.ogg", 1.0, False, True)]},
        sound("endingMusic", "sounds/music_stage2_loop.ogg", 0.6, True),
        canvas([fade()], 60),
        {"name": "Ending", "components": [
            {"type": "CutsceneEnding", "anims": ["accomplice", "accompliceBody"], "source": "endingMusic", "gunshot": "gunshot"},
            {"type": "CutsceneTransition", "fadeImage": "fade", "endTime": 21.7, "instantCut": True, "sceneToLoad": 20,
             "fadeSources": ["endingMusic"]}]}]
    return {"name": "ending cinematic", "comment": "Written by tools/levels/make_cutscene_scenes.py", "objects": objs}


def main():
    scenes = {"1-title-card": title_card(), "13-new-story": intro(), "14-ending": ending(),
              "15-ending-cinematic": ending_cinematic()}
    for name, scene in scenes.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
