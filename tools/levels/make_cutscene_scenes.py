#!/usr/bin/env python3
"""Writes the story's cutscene scenes into assets/scenes/.

  1  the opening title card (loads 13)
  13 the intro in front of the gate at night: voices, the gate opening, a fade to the grounds (2)
  14 the ending on the porch: the accomplice's three lines, the loot handed over, then 15
  15 the ending cinematic: the accomplice walks off, a gunshot flash, the report (20)
and, while the grounds level is not built yet, a small grounds scene 2 with the first rig.
Deterministic; needs only Python 3.
    tools/levels/make_cutscene_scenes.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "scenes")
SERVICES = {"name": "Game Services", "components": [{"type": "GlobalStringDatabase"}, {"type": "GameSettings"},
                                                    {"type": "ScoreController"}]}


def solid(name, pos, scale, mat, mesh="box", collider=True, rot=None):
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": ["materials/%s.json" % mat], "isStatic": True}]}
    if collider:
        o["components"].append({"type": "BoxCollider"})
    if rot:
        o["rotation"] = rot
    return o


def light(name, pos, colour, intensity, reach, kind="Point", rot=None):
    o = {"name": name, "position": pos,
         "components": [{"type": "Light", "lightType": kind, "color": colour, "intensity": intensity, "range": reach}]}
    if rot:
        o["rotation"] = rot
    return o


def sound(oid, clip, volume=1.0, loop=False, play=False):
    return {"name": oid, "id": oid, "components": [
        {"type": "AudioSource", "clip": clip, "volume": volume, "loop": loop, "playOnAwake": play, "spatial": False}]}


def canvas(children, order=50):
    return {"name": "Cutscene Canvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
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


def lighting(fog=0.04, ambient="#1a1d26"):
    return {"name": "Lighting", "components": [{"type": "SceneLighting", "fog": True, "fogColor": "#05070c", "fogDensity": fog,
                                                 "ambientLight": ambient}]}


def grounds(with_gate=True):
    """The grass before the house, the gravel path, the wall with its gate and the house's front."""
    objs = [solid("Grass", [0, -0.25, 10], [40, 0.5, 50], "grounds-grass"),
            solid("Path", [0, 0.01, 8], [2.2, 0.02, 30], "grounds-gravel", collider=False),
            solid("Wall Left", [-7, 1.1, 0], [12, 2.2, 0.4], "grounds-stone"),
            solid("Wall Right", [7, 1.1, 0], [12, 2.2, 0.4], "grounds-stone"),
            solid("Gate Post Left", [-1.15, 1.4, 0], [0.35, 2.8, 0.35], "grounds-stone"),
            solid("Gate Post Right", [1.15, 1.4, 0], [0.35, 2.8, 0.35], "grounds-stone"),
            solid("House", [0, 4, 22], [16, 8, 8], "testlevel-wall"),
            solid("House Roof", [0, 9, 22], [17, 2, 9], "testlevel-ceiling"),
            solid("Porch", [0, 0.2, 17.5], [4, 0.4, 1.2], "grounds-stone"),
            solid("Front Door", [0, 1.45, 17.99], [1.6, 2.4, 0.05], "door-wood", collider=False),
            light("Moon", [0, 20, -10], "#9fb4d8", 0.55, 0, "Directional", [35, 20, 0]),
            light("Porch Lamp", [1.2, 2.8, 17.3], "#ffd9a0", 1.4, 8),
            light("Window Glow", [-4, 3, 17.5], "#ffd9a0", 0.6, 5)]
    for i in range(6):
        objs.append(solid("Tree %d" % (i + 1), [(-1) ** i * (6 + i * 1.5), 2.5, 5 + i * 2.5], [0.4, 5, 0.4], "door-frame", "cylinder"))
    if with_gate:
        bars = []
        for i in range(9):
            bars.append(solid("Bar %d" % (i + 1), [-0.8 + i * 0.2, 1.2, 0], [0.05, 2.3, 0.05], "gate-iron", "cylinder", False))
        bars += [solid("Rail Low", [0, 0.4, 0], [1.9, 0.07, 0.07], "gate-iron", collider=False),
                 solid("Rail High", [0, 2.1, 0], [1.9, 0.07, 0.07], "gate-iron", collider=False)]
        objs.append({"name": "Gate", "id": "gate", "children": bars,
                     "components": [{"type": "BoxCollider", "size": [2.0, 2.4, 0.2], "center": [0, 1.2, 0]}]})
    return objs


def title_card():
    line = lambda oid, text, size, y: {"name": oid, "id": oid, "components": [
        rect((0, 0.5), (1, 0.5), (0, y), (0, size * 2)),
        {"type": "Text", "text": text, "font": "fonts/DejaVuSerif-Bold.ttf", "fontSize": size, "alignment": "MiddleCenter",
         "color": [0.85, 0.82, 0.76]}]}
    return {"name": "title card", "objects": [
        SERVICES,
        {"name": "Camera", "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]},
                                          {"type": "AudioListener"}]},
        canvas([line("text1", "RUVEVA", 96, 30), line("text2", "MMXXVI", 28, -60)]),
        {"name": "Title Card", "components": [{"type": "IntroCutscene", "text1": "text1", "text2": "text2"}]}]}


def intro():
    objs = [SERVICES, lighting()] + grounds()
    objs += [
        {"name": "Camera", "position": [0.3, 1.5, -9], "rotation": [2, -4, 0], "components": [
            {"type": "Camera", "fieldOfView": 55, "farClipPlane": 60, "clearFlags": "SolidColor", "backgroundColor": [0.02, 0.025, 0.04, 1]},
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


def accomplice(name="Accomplice", pos=(0.6, 0.4, 16.3), rot=(0, 200, 0), oid="accomplice"):
    parts = [solid("Coat", [0, 0.95, 0], [0.45, 0.75, 0.3], "wardrobe-dark", "capsule", False),
             solid("Legs", [0, 0.4, 0], [0.3, 0.42, 0.22], "door-frame", "capsule", False),
             solid("Head", [0, 1.65, 0], [0.22, 0.26, 0.24], "ruveva-face", "sphere", False),
             solid("Hat", [0, 1.83, 0], [0.34, 0.06, 0.34], "wardrobe-dark", "cylinder", False)]
    return {"name": name, "id": oid, "position": list(pos), "rotation": list(rot), "children": parts}


def ending():
    objs = [SERVICES, lighting(0.05)] + grounds(with_gate=False)
    objs += [
        accomplice(),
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
    objs = [SERVICES, lighting(0.05)] + grounds(with_gate=False)
    walker = accomplice(pos=(0.6, 0.4, 16.3), rot=(0, 180, 0))
    walker["components"] = [{"type": "Animation", "clip": "anim/ending-walk.json", "playAutomatically": False}]
    objs += [
        walker,
        {"name": "Camera", "position": [2.5, 1.7, 9.0], "rotation": [2, -25, 0], "components": [
            {"type": "Camera", "fieldOfView": 50, "farClipPlane": 60, "clearFlags": "SolidColor", "backgroundColor": [0.02, 0.025, 0.04, 1]},
            {"type": "AudioListener"}]},
        {"name": "Gunshot", "id": "gunshot", "active": False, "position": [-2.0, 1.3, 8.2], "children": [
            light("Muzzle Light", [0, 0, 0], "#fff0c0", 6, 14),
            solid("Muzzle Flash", [0, 0, 0], [0.25, 0.25, 0.25], "tap-icon", "sphere", False),
            sound("gunshotSound", "sounds/gunshot.ogg", 1.0, False, True)]},
        sound("endingMusic", "sounds/music_stage2_loop.ogg", 0.6, True),
        canvas([fade()], 60),
        {"name": "Ending", "components": [
            {"type": "CutsceneEnding", "anims": ["accomplice"], "source": "endingMusic", "gunshot": "gunshot"},
            {"type": "CutsceneTransition", "fadeImage": "fade", "endTime": 21.7, "instantCut": True, "sceneToLoad": 20,
             "fadeSources": ["endingMusic"]}]}]
    return {"name": "ending cinematic", "comment": "Written by tools/levels/make_cutscene_scenes.py", "objects": objs}


def first_grounds():
    objs = [SERVICES, lighting()] + grounds(with_gate=False)
    objs += [
        {"name": "Spawn Gate", "id": "spawn_gate", "position": [0, 0.9, 1.5], "rotation": [0, 0, 0]},
        {"name": "Level", "components": [{"type": "LevelController", "levelName": "Grounds", "cameraOverrideClipping": 45,
                                          "spawnPoints": ["spawn_gate"]}]},
        {"template": "PlayerRig", "id": "rig", "position": [0, 0, 1.5]}]
    return {"name": "grounds", "comment": "Written by tools/levels/make_cutscene_scenes.py until the grounds level is built.",
            "objects": objs}


def main():
    scenes = {"1-title-card": title_card(), "13-new-story": intro(), "14-ending": ending(),
              "15-ending-cinematic": ending_cinematic()}
    if not any(name.startswith("2-") for name in os.listdir(OUT)):
        scenes["2-grounds"] = first_grounds()
    for name, scene in scenes.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
