#!/usr/bin/env python3
"""Writes the four pages maps (scenes 19, 21, 22, 23) and the house materials they are built from.

    tools/levels/make_pages_maps.py     # rewrites the scene files and assets/materials/house/
"""
import json

import map_attic
import map_gardens
import map_living_area
import map_main_hall
import scene_kit
from house_materials import MATERIALS, material

MAPS = {"scenes/19-pages-main-hall.json": map_main_hall, "scenes/21-pages-gardens.json": map_gardens,
        "scenes/22-pages-living-area.json": map_living_area, "scenes/23-pages-attic.json": map_attic}


def main():
    folder = scene_kit.ASSETS / "materials" / "house"
    folder.mkdir(exist_ok=True)
    for name, spec in MATERIALS.items():
        (folder / (name + ".json")).write_text(json.dumps(material(*spec)) + "\n", encoding="utf-8")
    for path, module in MAPS.items():
        scene_kit.write(path, module.scene())


if __name__ == "__main__":
    main()
