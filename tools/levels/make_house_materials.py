#!/usr/bin/env python3
"""Writes the story levels' own surface materials into assets/materials/house/ beside the shared
ones of tools/levels/house_materials.py (walls, floors, wood, foliage: those are used as they are).
Textures come from the engine's generators, tinted per material.
    tools/levels/make_house_materials.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# name: (shader, colour, texture or None, world tiling, emission)
MATERIALS = {
    "plaster-dirty": ("lit", "#8c8478", "gen/plaster", 0.5, None),
    "tiles-kitchen": ("lit", "#c8c0b0", "gen/tiles", 0.8, None),
    "stone-floor": ("lit", "#807a72", "gen/stone", 0.4, None),
    "concrete": ("lit", "#7a7872", "gen/noise", 0.3, None),
    "headstone": ("lit", "#9a968e", "gen/stone", 1.2, None),
    "slate": ("lit", "#3e4248", "gen/tiles", 0.8, None),
    "leaves": ("lit", "#24341e", "gen/grass", 0.8, None),
    "rust": ("lit", "#5a3a28", "gen/noise", 1.0, None),
    "pipe": ("lit", "#6a6e70", "gen/noise", 1.0, None),
    "copper": ("lit", "#a0623a", "gen/noise", 1.0, None),
    "boiler": ("lit", "#3a3e3a", "gen/noise", 0.8, None),
    "oak": ("lit", "#a07a52", "gen/wood", 0, None),
    "cardboard": ("lit", "#8a7050", "gen/paper", 0, None),
    "jar": ("lit", "#6a7a58", None, 0, "#080a06"),
    "linen": ("lit", "#c8c0b0", "gen/paper", 0, None),
    "blanket": ("lit", "#5a2a2a", "gen/noise", 0, None),
    "paint-white": ("lit", "#c8c4b8", "gen/plaster", 0, None),
    "paint-blue": ("lit", "#5a7090", "gen/plaster", 0, None),
    "gilt": ("lit", "#a07a30", "gen/noise", 0, "#0a0602"),
    "canvas-a": ("lit", "#3a3428", "gen/noise", 0, None),
    "canvas-b": ("lit", "#2c3430", "gen/noise", 0, None),
    "canvas-c": ("lit", "#40282a", "gen/noise", 0, None),
    "bulb-red": ("unlit", "#ff3020", None, 0, None),
    "bulb-dim": ("lit", "#4a4030", None, 0, None),
    "star": ("unlit", "#9aa6c0", None, 0, None),
    "paper": ("lit", "#e0d8c4", "gen/paper", 0, "#141210"),
    "bakelite": ("lit", "#3a2a22", None, 0, None),
    "reel": ("lit", "#8a8a86", None, 0, None),
    "fuse-box": ("lit", "#4a5048", "gen/noise", 0, None),
    "coal": ("lit", "#1a1a1c", "gen/stone", 1.5, None),
    "flame": ("unlit", "#ff8a30", None, 0, None),
    "hearth": ("lit", "#3a3432", "gen/stone", 1.0, None),
    "toy-red": ("lit", "#a03028", None, 0, None),
    "toy-yellow": ("lit", "#b09030", None, 0, None),
    "toy-blue": ("lit", "#30508a", None, 0, None),
    "water-dark": ("lit", "#101418", None, 0, None),
}


def main():
    mat_dir = os.path.join(ROOT, "assets", "materials", "house")
    os.makedirs(mat_dir, exist_ok=True)
    for name, (shader, colour, texture, tiling, emission) in MATERIALS.items():
        m = {"shader": shader}
        if tiling:
            m["floats"] = {"_WorldTiling": tiling}
        m["colors"] = {"_Color": colour}
        if shader == "lit":
            m["colors"]["_HighlightColor"] = "#ffd9a0"
        if emission:
            m["colors"]["_EmissionColor"] = emission
        if texture:
            m["textures"] = {"_MainTex": texture}
        with open(os.path.join(mat_dir, name + ".json"), "w") as f:
            json.dump(m, f)
            f.write("\n")


if __name__ == "__main__":
    main()
