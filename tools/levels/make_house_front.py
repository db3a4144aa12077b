#!/usr/bin/env python3
"""Writes the front of the house's story levels and their autoplay routes:
scene 2 (the grounds), 3 (the basement), 4 (the main hall) and 5 (the living quarters), with
docs/walkthrough/<N>.json beside each. Run after changing a level script; deterministic.
    tools/levels/make_house_front.py
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

LEVELS = [(2, "grounds", "grounds", "grounds"), (3, "basement", "basement", "basement"),
          (4, "main-hall", "main_hall", "main hall"), (5, "living-quarters", "living_quarters", "living quarters")]


def main():
    only = {int(a) for a in sys.argv[1:]}
    for index, slug, module, title in LEVELS:
        if only and index not in only:
            continue
        objects, walk = importlib.import_module(module).build()
        print(kit.write_scene(index, slug, title, objects))
        level = next(c["levelName"] for o in objects for c in o.get("components", []) if c["type"] == "LevelController")
        kit.write_walkthrough(index, level, walk)


if __name__ == "__main__":
    main()
