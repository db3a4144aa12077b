#!/usr/bin/env python3
"""Writes the four pages maps (scenes 19, 21, 22, 23).

    tools/levels/make_pages_maps.py     # rewrites the scene files
"""
import map_attic
import map_gardens
import map_living_area
import map_main_hall
from kit import write_scene

MAPS = [(19, "pages-main-hall", map_main_hall), (21, "pages-gardens", map_gardens),
        (22, "pages-living-area", map_living_area), (23, "pages-attic", map_attic)]


def main():
    for index, slug, module in MAPS:
        scene = module.scene()
        write_scene(index, slug, scene["name"], scene["objects"])


if __name__ == "__main__":
    main()
