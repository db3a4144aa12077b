#!/usr/bin/env python3
"""Writes the menu screens' scene data: the title screen (scene 0), the report screen (scene 20),
the settings panel and the online service screens (templates shared by those scenes and the HUD).

The screens are laid out on a canvas whose short side is 720 units at every screen size (a button
60 units tall is a twelfth of it: a thumb on a phone): a sideways phone is 1500-1600 units wide, a
4:3 tablet 960 and a portrait phone 720 x 1280, so every panel is a centred column at most 690
units wide and 700 tall.

    tools/ui/make_menu_scenes.py        # rewrites the four files under assets/
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"

TITLE_FONT = "fonts/DejaVuSerifCondensed-Bold.ttf"
BOLD = "fonts/DejaVuSans-Bold.ttf"
BODY = "fonts/DejaVuSans.ttf"
INK = [0.88, 0.85, 0.78]
DIM = [0.62, 0.58, 0.52]
BLOOD = [0.72, 0.16, 0.12]
BUTTON = [0.11, 0.10, 0.095, 0.92]
BUTTON_COLORS = {"normalColor": [1, 1, 1, 1], "pressedColor": [0.62, 0.55, 0.5, 1],
                 "disabledColor": [0.5, 0.5, 0.5, 0.5], "fadeDuration": 0.08}
BUTTON_H = 60
GAP = 12


# ---- building blocks ----

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill_rect(inset=(0, 0), pos=(0, 0)):
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": list(pos),
            "sizeDelta": [-inset[0], -inset[1]]}


def text(value, size, align="MiddleCenter", font=BOLD, color=INK, **extra):
    t = {"type": "Text", "text": value, "font": font, "fontSize": size, "alignment": align, "color": color}
    t.update(extra)
    return t


def translate(string_id, extra=False):
    t = {"type": "TranslateText", "stringIndex": string_id}
    if extra:
        t["extraTable"] = True
    return t


def image(color, sprite=None, raycast=True):
    i = {"type": "Image", "color": color}
    if sprite:
        i["sprite"] = sprite
    if not raycast:
        i["raycastTarget"] = False
    return i


def obj(name, components, children=None, oid=None, active=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, value, size, ui_rect, string_id=None, extra=False, oid=None, active=None, **text_extra):
    comps = [ui_rect, text(value, size, **text_extra)]
    if string_id is not None:
        comps.append(translate(string_id, extra))
    return obj(name, comps, oid=oid, active=active)


def call(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, value, ui_rect, on_click, string_id=None, extra=False, oid=None, active=None, size=28,
           color=None, label_id=None):
    comps = [ui_rect, image(color or BUTTON, "textures/ui/button.png"),
             {"type": "Button", "colors": BUTTON_COLORS, "onClick": on_click}]
    lab = [fill_rect((24, 8)), text(value, size)]
    if string_id is not None:
        lab.append(translate(string_id, extra))
    return obj(name, comps, [obj("Label", lab, oid=label_id)], oid=oid, active=active)


def column_rect(row, width, height=BUTTON_H, top=0, x=0):
    """A row of a column that hangs from its panel's top edge."""
    return rect((0.5, 1), (0.5, 1), (0.5, 1), (x, -(top + row)), (width, height))


def panel(name, oid, width, height, children, active=False, y=0, plate=True):
    comps = [rect(pos=(0, y), size=(width, height))]
    if plate:
        comps.append(image([0.035, 0.032, 0.03, 0.78], "textures/ui/panel.png", raycast=False))
    return obj(name, comps, children, oid=oid, active=active)


# ---- the settings panel (title screen and pause panel) ----

def slider(name, oid, caption_id, extra, method, lo, hi, whole, value, value_label=None):
    """A setting cell 330 wide: caption (and value) over a slider."""
    track = obj(name + " Slider", [
        # The track is the thumb's target: 46 units tall around the slimmer bar drawn in it.
        rect((0, 0), (1, 0), (0.5, 0), (0, 0), (-16, 46)),
        image([0.2, 0.19, 0.18, 1], "textures/ui/button.png"),
        {"type": "Slider", "minValue": lo, "maxValue": hi, "wholeNumbers": whole, "value": value,
         "fillRect": oid + "Fill", "handleRect": oid + "Handle",
         "onValueChanged": [call("settingsRoot", "UiSettings." + method)]}], [
        obj("Fill Area", [fill_rect((8, 18))], [
            obj("Fill", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
                         image([0.55, 0.2, 0.15, 1], raycast=False)], oid=oid + "Fill")]),
        obj("Handle Area", [fill_rect((28, 0))], [
            obj("Handle", [rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (28, 8)),
                           image([0.9, 0.86, 0.78, 1], "textures/ui/button.png", raycast=False)],
                oid=oid + "Handle")])],
        oid=oid)
    # The caption keeps clear of the value on its right, even in the longest language.
    children = [label("Caption", "", 21, rect((0, 1), (1, 1), (0, 1), (8, 0), (-84, 32)), caption_id, extra,
                      align="MiddleLeft", font=BOLD, color=DIM, horizontalOverflow="Overflow"), track]
    if value_label:
        children.append(label("Value", "", 24, rect((1, 1), (1, 1), (1, 1), (-8, 0), (64, 32)),
                              oid=value_label, align="MiddleRight", color=INK))
    return children


def settings_cell(col, row, name, children):
    x = -172 if col == 0 else 172
    return obj(name, [rect((0.5, 1), (0.5, 1), (0.5, 1), (x, -(78 + row * 86)), (330, 80))], children)


def toggle_cell(col, row, name, caption, caption_id, extra, method, value_id):
    x = -172 if col == 0 else 172
    comps = [rect((0.5, 1), (0.5, 1), (0.5, 1), (x, -(78 + row * 86 + 16)), (330, BUTTON_H)),
             image(BUTTON, "textures/ui/button.png"),
             {"type": "Button", "colors": BUTTON_COLORS, "onClick": [call("settingsRoot", "UiSettings." + method)]}]
    kids = []
    if caption:
        kids.append(label("Caption", caption, 22, rect((0, 0), (1, 1), (0, 0.5), (14, 0), (-106, 0)),
                          caption_id, extra, align="MiddleLeft", color=DIM))
        kids.append(label("Value", "", 24, rect((1, 0), (1, 1), (1, 0.5), (-14, 0), (80, 0)),
                          oid=value_id, align="MiddleRight"))
    else:
        kids.append(label("Value", "FPS Cap: 60", 24, fill_rect((28, 0)), oid=value_id))
    return obj(name, comps, kids)


def settings_template():
    cells = [
        settings_cell(0, 0, "Graphics", slider("Graphics", "sliderGraphics", 1, True, "UpdateValue_Graphics",
                                               0, 3, True, 2, "valueGraphics")),
        settings_cell(0, 1, "Volume", slider("Volume", "sliderVolume", 2, True, "UpdateValue_Volume",
                                             0, 1, False, 1)),
        settings_cell(0, 2, "Brightness", slider("Brightness", "sliderBrightness", 3, True,
                                                 "UpdateValue_Brightness", 0.5, 1.5, False, 1, "valueBrightness")),
        settings_cell(0, 3, "Sensitivity", slider("Sensitivity", "sliderSensitivity", 4, True,
                                                  "UpdateValue_Sensitivity", 0.1, 1.35, False, 0.8,
                                                  "valueSensitivity")),
        toggle_cell(0, 4, "FPS Cap", None, None, False, "UpdateValue_ToggleFps", "fpsLabel"),
        settings_cell(1, 0, "Music", slider("Music", "sliderMusic", 5, True, "UpdateValue_MusicVolume",
                                            0, 1, False, 1)),
        settings_cell(1, 1, "Effects", slider("Effects", "sliderEffects", 6, True, "UpdateValue_EffectsVolume",
                                              0, 1, False, 1)),
        settings_cell(1, 2, "Radio Voice", slider("Radio Voice", "sliderVoice", 7, True,
                                                  "UpdateValue_VoiceVolume", 0, 1, False, 1)),
        settings_cell(1, 3, "Subtitle Size", slider("Subtitle Size", "sliderSubtitles", 8, True,
                                                    "UpdateValue_SubtitleScale", 0.75, 1.5, False, 1)),
        toggle_cell(1, 4, "Invert Look Y", "INVERT LOOK Y", 14, True, "UpdateValue_ToggleInvertLookY", "invertLabel"),
        toggle_cell(0, 5, "Reduce Flashing", "REDUCE FLASHING", 19, True, "UpdateValue_ToggleReduceFlashing",
                    "flashingLabel"),
    ]
    content = [label("Heading", "SETTINGS", 40, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -14), (660, 56)), 801,
                     font=TITLE_FONT)] + cells + [
        button("Left Button", "CLEAR SAVE DATA", rect((0.5, 0), (0.5, 0), (0.5, 0), (-172, 18), (330, BUTTON_H)),
               [], 805, oid="leftButton", label_id="leftLabel", size=24),
        button("Right Button", "BACK", rect((0.5, 0), (0.5, 0), (0.5, 0), (172, 18), (330, BUTTON_H)),
               [], 13, oid="rightButton", label_id="rightLabel"),
    ]
    return {
        # The root's id differs from the HUD's "root", which the HUD's overrides name.
        "name": "Settings", "id": "settingsRoot",
        "components": [fill_rect(),
                       {"type": "UiSettings", "uiSettingsPanel": "panel",
                        "sliderGraphics": "sliderGraphics", "sliderVolume": "sliderVolume",
                        "sliderBrightness": "sliderBrightness", "sliderSensitivity": "sliderSensitivity",
                        "sliderValueGraphics": "valueGraphics", "sliderValueBrightness": "valueBrightness",
                        "sliderValueSensitivity": "valueSensitivity", "buttonFps": "fpsLabel",
                        "sliderMusicVolume": "sliderMusic", "sliderEffectsVolume": "sliderEffects",
                        "sliderVoiceVolume": "sliderVoice", "sliderSubtitleScale": "sliderSubtitles",
                        "buttonInvertLookY": "invertLabel", "buttonReduceFlashing": "flashingLabel"}],
        "children": [obj("Panel", [fill_rect(), image([0, 0, 0, 0.86])], [
            panel("Window", None, 690, 686, content, active=None)], oid="panel", active=False)],
    }


# ---- the online service's screens ----

def online_template():
    rows = []
    for i in range(5):
        rows.append(obj("Row %d" % (i + 1), [
            rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -(84 + i * 92)), (640, 84)),
            image([0.1, 0.095, 0.09, 0.9], "textures/ui/button.png", raycast=False)], [
            obj("Title", [rect((0, 1), (1, 1), (0.5, 1), (-80, -6), (-184, 40)),
                          text("", 27, "MiddleLeft", BOLD, INK, horizontalOverflow="Overflow")]),
            obj("State", [rect((1, 1), (1, 1), (1, 1), (-14, -6), (190, 40)),
                          text("", 24, "MiddleRight", BOLD, [0.9, 0.72, 0.42])]),
            obj("Detail", [rect((0, 0), (1, 0), (0.5, 0), (0, 6), (-28, 34)),
                           text("", 21, "MiddleLeft", BODY, DIM, horizontalOverflow="Overflow")])],
            oid="row%d" % (i + 1)))
    window = panel("Window", None, 680, 640, [
        label("Heading", "ACHIEVEMENTS", 38, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -14), (640, 56)),
              oid="heading", font=TITLE_FONT),
        *rows,
        button("Previous", "PREVIOUS", rect((0, 0), (0, 0), (0, 0), (20, 18), (150, BUTTON_H)),
               [call("root", "OnlineServiceScreen.PreviousPage")], 17, True, oid="previous", size=22),
        label("Page", "1 / 1", 24, rect((0.5, 0), (0.5, 0), (0.5, 0), (-95, 18), (120, BUTTON_H)), oid="page", color=DIM),
        button("Next", "NEXT", rect((0.5, 0), (0.5, 0), (0.5, 0), (40, 18), (150, BUTTON_H)),
               [call("root", "OnlineServiceScreen.NextPage")], 18, True, oid="next", size=22),
        button("Close", "CLOSE", rect((1, 0), (1, 0), (1, 0), (-20, 18), (200, BUTTON_H)),
               [call("root", "OnlineServiceScreen.Close")], 804, size=24),
    ], active=None)
    return {
        "name": "Online Service Screens", "id": "root",
        "components": [fill_rect(),
                       {"type": "OnlineServiceScreen", "panel": "panel", "heading": "heading",
                        "rows": ["row%d" % (i + 1) for i in range(5)], "pageLabel": "page",
                        "previousButton": "previous", "nextButton": "next"}],
        "children": [obj("Panel", [fill_rect(), image([0, 0, 0, 0.9])], [window], oid="panel", active=False)],
    }


# ---- the title screen ----

def corridor():
    """The hall behind the title: wallpaper over wainscoting, a parquet floor, sconces' pools of
    light along it and a red one further off, before a shut door, where the Ruveva shows for a blink."""
    def box(name, pos, scale, material, mesh="box"):
        return {"name": name, "position": pos, "scale": scale, "components": [
            {"type": "MeshRenderer", "mesh": mesh, "materials": ["materials/%s.json" % material], "isStatic": True}]}
    parts = [
        box("Floor", [0, -0.25, 6], [4, 0.5, 24], "house/parquet"),
        box("Runner", [0, 0.005, 6], [1.3, 0.01, 22], "house/rug"),
        box("Ceiling", [0, 3.25, 6], [5, 0.5, 24], "house/ceiling"),
        box("Far Wall", [0, 1.5, 18.0], [4, 3, 0.5], "house/wallpaper-red"),
        {"name": "Far Door", "position": [0, 0, 17.74], "rotation": [0, 180, 0], "components": [
            {"type": "ModelInstance", "model": "models/door.glb", "isStatic": True}]},
        {"name": "Lamp", "position": [0, 2.4, 1], "components": [
            {"type": "Light", "lightType": "Point", "color": "#ffcf8a", "intensity": 1.6, "range": 8}]},
        {"name": "Mid Lamp", "position": [0, 2.4, 7.5], "components": [
            {"type": "Light", "lightType": "Point", "color": "#ffcf8a", "intensity": 0.6, "range": 5}]},
        {"name": "Far Lamp", "position": [0, 2.4, 11.5], "components": [
            {"type": "Light", "lightType": "Point", "color": "#b03020", "intensity": 1.6, "range": 6}]},
        {"name": "Ruveva", "id": "ruveva", "active": False, "position": [0.45, 0, 8.6], "rotation": [0, 195, 0], "components": [
            {"type": "ModelInstance", "model": "models/ruveva.glb"},
            {"type": "Animator", "controller": "anim/ruveva.controller.json"}]},
    ]
    for side in (-1, 1):
        parts += [box("Wall", [side * 2.25, 1.5, 6], [0.5, 3, 24], "house/wallpaper-red"),
                  box("Wainscot", [side * 1.99, 0.5, 6], [0.03, 1.0, 24], "house/wainscot"),
                  box("Dado Rail", [side * 1.97, 1.02, 6], [0.05, 0.05, 24], "house/dark-wood")]
    for z, bulb in ((1, "house/lamp-shade"), (7.5, "house/lamp-shade"), (11.5, "house/bulb-red")):
        for side in (-1, 1):
            inner = "house/lamp-shade-inner" if bulb == "house/lamp-shade" else bulb
            parts += [box("Sconce", [side * 1.95, 2.05, z], [0.06, 0.22, 0.06], "house/brass", "cylinder"),
                      {"name": "Sconce Shade", "position": [side * 1.9, 2.27, z], "scale": [0.2, 0.2, 0.2], "components": [
                          {"type": "ModelInstance", "model": "models/lampshade.glb", "isStatic": True, "materialOverrides": [
                              {"name": "ShadeCloth", "material": "materials/%s.json" % bulb},
                              {"name": "ShadeInner", "material": "materials/%s.json" % inner}]}]}]
    parts += [box("Portrait Frame", [-1.96, 1.75, 7], [0.05, 0.9, 0.7], "house/gilt"),
              box("Portrait", [-1.93, 1.75, 7], [0.02, 0.78, 0.58], "house/canvas-b")]
    return {"name": "Corridor", "id": "background", "children": parts}


MAPS = [("Main Hall", 9, [0.12, 0.08, 0.04, 1]), ("Gardens", 10, [0.04, 0.09, 0.05, 1]),
        ("Living Area", 11, [0.1, 0.05, 0.05, 1]), ("Attic", 12, [0.05, 0.06, 0.1, 1])]
LANGUAGES = ["English", "Español", "Français", "Português", "Русский"]


def main_panel():
    w = 560
    row = lambda i: i * (BUTTON_H + GAP)
    rows = [
        # The tagline rides above the main panel, so a language chosen later reaches it too.
        label("Tagline", "It only moves while nobody is looking.", 26,
              rect((0.5, 1), (0.5, 1), (0.5, 0), (0, 90), (680, 40)), 25, True, font=BODY, color=DIM),
        button("Story", "STORY MODE", column_rect(row(0), w), [call("menu", "MainMenu.StartGame")], 3, oid="storyOnly"),
        obj("Story And New Game", [column_rect(row(0), w)], [
            button("Story", "STORY MODE", rect((0, 0), (0, 1), (0, 0.5), (0, 0), (330, 0)),
                   [call("menu", "MainMenu.StartGame")], 3),
            button("New Game", "NEW GAME", rect((1, 0), (1, 1), (1, 0.5), (0, 0), (218, 0)),
                   [call("menu", "MainMenu.AskNewGame")], 9, True, size=22, color=[0.22, 0.07, 0.06, 0.92])],
            oid="storyAndNewGame", active=False),
        button("Pages", "PAGES MODE", column_rect(row(1), w), [call("menu", "MainMenu.GotoPages")], 4),
        button("Settings", "SETTINGS", column_rect(row(2), w), [call("menu", "MainMenu.GotoSettings")], 5),
        button("Language", "LANGUAGE", column_rect(row(3), w), [call("menu", "MainMenu.GotoLanguage")], 6),
        button("Leaderboards", "LEADERBOARDS", column_rect(row(4), 274, x=-143),
               [call("menu", "MainMenu.LoadLeaderboard")], 7, oid="leaderboards", size=24),
        button("Achievements", "ACHIEVEMENTS", column_rect(row(4), 274, x=143),
               [call("menu", "MainMenu.LoadAchievements")], 8, oid="achievements", size=24),
        button("Login", "LOGIN", column_rect(row(4), w),
               [call("menu", "MainMenu.SignInToGooglePlay")], 15, oid="login", active=False),
    ]
    return panel("Main Panel", "mainPanel", w, 5 * BUTTON_H + 4 * GAP, rows, y=-95, plate=False)


def language_panel():
    rows = [label("Heading", "LANGUAGE", 36, column_rect(0, 560, 50), 6, font=TITLE_FONT)]
    for i, name in enumerate(LANGUAGES):
        rows.append(button(name, name, column_rect(62 + i * (BUTTON_H + GAP), 420),
                           [call("menu", "MainMenu.SetLanguage", i)]))
    return panel("Language Panel", "languagePanel", 560, 62 + 5 * BUTTON_H + 4 * GAP, rows, y=-95, plate=False)


def pages_panel():
    rows = [label("Heading", "MAP SELECTION", 36, column_rect(0, 560, 50), 14, font=TITLE_FONT)]
    for i, (name, sid, _) in enumerate(MAPS):
        x = -143 if i % 2 == 0 else 143
        rows.append(button(name, name.upper(), column_rect(62 + (i // 2) * (BUTTON_H + GAP), 274, x=x),
                           [call("menu", "MainMenu.GotoPagesLevel", i)], sid, oid="map%d" % (i + 1), size=24))
    top = 62 + 2 * (BUTTON_H + GAP) + 4
    rows.append(label("Best Time Caption", "BEST TIME", 28, column_rect(top, 274, 50, x=-143), 18,
                      align="MiddleLeft", color=DIM))
    rows.append(label("Best Time", "--/--", 34, column_rect(top, 274, 50, x=143), oid="bestTime",
                      align="MiddleRight"))
    rows.append(button("Play", "PLAY", column_rect(top + 62, 560), [call("menu", "MainMenu.PlayPages")], 17,
                       oid="playButton", active=False, color=[0.3, 0.08, 0.06, 0.95], size=30))
    rows.append(button("Back", "BACK", column_rect(top + 62 + BUTTON_H + GAP, 560),
                       [call("menu", "MainMenu.GotoMain")], 13))
    return panel("Pages Panel", "pagesPanel", 600, top + 62 + 2 * BUTTON_H + GAP + 20, rows, y=-95)


def confirm_panel(name, oid, question, qid, qextra, yes, yid, yextra, yes_method, no, nid, nextra):
    rows = [label("Question", question, 30, column_rect(20, 560, 96), qid, qextra, font=BOLD),
            button("No", no, column_rect(136, 520, 84), [call("menu", "MainMenu.GotoMain")], nid, nextra, size=26),
            button("Yes", yes, column_rect(232, 520), [call("menu", "MainMenu." + yes_method)], yid, yextra,
                   color=[0.3, 0.08, 0.06, 0.95], size=26)]
    return panel(name, oid, 600, 320, rows, y=-95)


def title_scene():
    canvas_children = [obj("Map %d Preview" % (i + 1), [fill_rect(), image(c, raycast=False)],
                           oid="preview%d" % (i + 1), active=False) for i, (_, _, c) in enumerate(MAPS)]
    canvas_children += [
        label("Title", "RUVEVA", 104, rect((0, 1), (1, 1), (0.5, 1), (0, -30), (0, 120)), font=TITLE_FONT,
              color=[0.86, 0.8, 0.7]),
        panel("Sign-in Panel", "loginPanel", 600, 80, [
            label("Status", "[CONNECTING...]", 30, fill_rect(), oid="loginStatus", font=BOLD, color=DIM)],
            active=True, y=-95, plate=False),
        main_panel(), language_panel(), pages_panel(),
        {"template": "SettingsPanel", "id": "settings", "overrides": {
            "leftButton": {"Button": {"onClick": [call("menu", "MainMenu.GotoDeleteSaveMenu")]}},
            "rightButton": {"Button": {"onClick": [call("menu", "MainMenu.GotoMain")]}}}},
        confirm_panel("Clear Save Panel", "deletePanel", "ARE YOU SURE?", 806, False, "YES, DELETE IT", 808, False,
                      "ClearSaveData", "NO, DON'T DELETE\nMY SAVE FILE", 807, False),
        confirm_panel("New Game Panel", "newGamePanel", "START A NEW STORY?\nYOUR SAVED GAME WILL BE LOST.", 10,
                      True, "YES, START OVER", 11, True, "ConfirmNewGame", "NO", 12, True),
        label("Loading", "LOADING", 30, rect((1, 0), (1, 0), (1, 0), (-40, 32), (360, 50)), 60, oid="loading",
              active=False, align="MiddleRight"),
        {"template": "OnlineScreens", "id": "online"},
        obj("Fade", [fill_rect(), image([0, 0, 0, 0])], oid="fade", active=False),
    ]
    menu = {"type": "MainMenu", "mainMenu": "mainPanel", "pagesMenu": "pagesPanel", "settingsMenu": "settings/panel",
            "deleteSaveMenu": "deletePanel", "languageMenu": "languagePanel", "pagesPlayButton": "playButton",
            "pagesBestTime": "bestTime", "transitionImage": "fade", "ruvevaObject": "ruveva", "crt": "camera",
            "clickSound": "sounds/ui_click.ogg", "confirmSound": "sounds/ui_confirm.ogg",
            "backSound": "sounds/ui_back.ogg", "mainSource": "music",
            "toggleButtonNormal": [1, 1, 1, 1], "toggleButtonSelected": [2.4, 1.1, 0.9, 1],
            "loadingGraphic": "loading", "settings": "settings",
            "pagesLevels": [{"backgroundDisplay": "preview%d" % (i + 1), "buttonDisplay": "map%d" % (i + 1)}
                            for i in range(4)],
            "backgroundObject": "background", "googlePlayLoginPanel": "loginPanel",
            "googlePlayLoginStatus": "loginStatus", "googlePlayLogin": "login",
            "googlePlaySpecial": ["leaderboards", "achievements"],
            "newGameButton": "storyAndNewGame", "storyOnlyButton": "storyOnly",
            "newGameConfirmMenu": "newGamePanel"}
    return {"name": "title", "objects": [
        obj("Game Services", [{"type": "GlobalStringDatabase", "translationSafeFont": BODY},
                              {"type": "GameSettings"}, {"type": "ScoreController"}]),
        # The score store goes with its scene: the services survive every load, and a scene's own
        # services are thrown away when an earlier scene's arrive, the store with them.
        obj("Score Store", [{"type": "SaveStateLight"}]),
        # The title's story save only answers "is there a save" and clears it. It sits apart from the
        # services, which survive every load, so it goes with the title and the rig's own save
        # state holds the live record of the story.
        obj("Story Save", [{"type": "SaveState", "loadGameStart": False}]),
        obj("Online Games", [{"type": "GooglePlayController", "handleMainMenu": "menu"}]),
        obj("Lighting", [{"type": "SceneLighting", "fog": True, "fogColor": "#06070a", "fogDensity": 0.06,
                          "ambientLight": "#1a1816"}]),
        {"name": "Camera", "id": "camera", "position": [0, 1.6, -3.5], "rotation": [4, 0, 0], "components": [
            {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#06070a", "fieldOfView": 60,
             "farClipPlane": 40},
            {"type": "AudioListener"},
            {"type": "CRTEffect", "material": "materials/menu-crt.json"}]},
        obj("Music", [{"type": "AudioSource", "clip": "sounds/ambient_drone_loop.ogg", "loop": True,
                       "playOnAwake": True, "spatial": False, "volume": 0.8,
                       "mixGroup": "Music"}], oid="music"),
        corridor(),
        obj("Menu Canvas", [{"type": "Canvas", "scaleMode": "ScaleWithShortSide",
                             "referenceResolution": [1280, 720]}, menu],
            canvas_children, oid="menu"),
    ]}


# ---- the report screen ----

def report_scene():
    report = panel("Report Panel", "reportPanel", 640, 560, [
        label("Heading", "RESULTS", 48, column_rect(0, 600, 64), 19, font=TITLE_FONT),
        # A thin gilt rule under the heading, and one above the buttons: a ledger's page.
        obj("Rule", [column_rect(74, 360, 2), image([0.62, 0.5, 0.26, 0.8], raycast=False)]),
        obj("Rule Low", [column_rect(384, 360, 2), image([0.62, 0.5, 0.26, 0.5], raycast=False)]),
        label("Result Caption", "TOTAL LOOT", 30, column_rect(96, 600, 44), oid="lootText", color=DIM),
        label("Result", "", 72, column_rect(144, 600, 90), oid="cashText", color=[0.96, 0.84, 0.42]),
        label("Best Caption", "YOUR TOP SCORE", 30, column_rect(252, 600, 44), oid="topScoreText", color=DIM),
        label("Best", "", 56, column_rect(300, 600, 72), oid="topScore"),
        # EXIT sits in the middle; the boards' button, for a signed-in player, comes under it.
        button("Exit", "EXIT", column_rect(404, 360), [call("menu", "MainMenu.GotoMainMenuFromReport")], 22,
               oid="exitButton", active=False),
        button("Leaderboards", "LEADERBOARDS", column_rect(404 + BUTTON_H + GAP, 360),
               [call("menu", "MainMenu.LoadLeaderboard")], 7, oid="leaderboardButton", active=False, size=24),
    ], active=True, plate=True)
    menu = {"type": "MainMenu", "reportMenu": "reportPanel", "transitionImage": "fade",
            "clickSound": "sounds/ui_click.ogg", "confirmSound": "sounds/ui_confirm.ogg",
            "backSound": "sounds/ui_back.ogg", "mainSource": "music"}
    report_menu = {"type": "ReportMenu", "lootText": "lootText", "cashText": "cashText",
                   "buttonLeaderboards": "leaderboardButton", "buttonExit": "exitButton",
                   "topScoreText": "topScoreText", "topScore": "topScore", "goldSource": "ticks",
                   "goldClips": ["sounds/pickup.ogg"], "timeClips": ["sounds/ui_click.ogg"],
                   "goldEnd": "sounds/door_unlock.ogg", "timeEnd": "sounds/door_unlock.ogg",
                   "leaderboardIds": ["leaderboard_story_mode", "leaderboard_pages_main_hall",
                                      "leaderboard_pages_gardens", "leaderboard_pages_living_quarters",
                                      "leaderboard_pages_attic"]}
    return {"name": "report", "objects": [
        obj("Game Services", [{"type": "GlobalStringDatabase", "translationSafeFont": BODY},
                              {"type": "GameSettings"}, {"type": "ScoreController"}]),
        # Its own score store, whichever scene the run began in (see the title).
        obj("Score Store", [{"type": "SaveStateLight"}]),
        {"name": "Camera", "id": "camera", "components": [
            {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#050506"},
            {"type": "AudioListener"}]},
        obj("Music", [{"type": "AudioSource", "clip": "sounds/ambient_drone_loop.ogg", "loop": True,
                       "playOnAwake": True, "spatial": False, "volume": 0.6,
                       "mixGroup": "Music"}], oid="music"),
        obj("Ticks", [{"type": "AudioSource", "playOnAwake": False, "spatial": False}], oid="ticks"),
        obj("Report Canvas", [{"type": "Canvas", "scaleMode": "ScaleWithShortSide",
                               "referenceResolution": [1280, 720]}, menu, report_menu],
            [report, {"template": "OnlineScreens", "id": "online"},
             obj("Fade", [fill_rect(), image([0, 0, 0, 0])], oid="fade", active=False)], oid="menu"),
    ]}


# ---- output: one line per component, objects nested ----

def dump(node, indent=0):
    pad = " " * indent
    if isinstance(node, dict) and ("components" in node or "children" in node or "objects" in node):
        head = {k: v for k, v in node.items() if k not in ("components", "children", "objects")}
        parts = [json.dumps(head, ensure_ascii=False)[:-1]]
        for key in ("components", "children", "objects"):
            if key not in node:
                continue
            items = node[key]
            inner = ",\n".join(dump(i, indent + 2) for i in items)
            parts.append(', "%s": [\n%s]' % (key, inner))
        text = "".join(parts) + "}"
        if text.startswith("{,"):
            text = "{" + text[2:]
        return pad + text
    return pad + json.dumps(node, ensure_ascii=False)


def write(path, data):
    out = dump(data) + "\n"
    json.loads(out)  # stays valid JSON
    (ROOT / path).write_text(out, encoding="utf-8")


if __name__ == "__main__":
    write("scenes/0-title.json", title_scene())
    write("scenes/20-report.json", report_scene())
    write("templates/SettingsPanel.json", settings_template())
    write("templates/OnlineScreens.json", online_template())
