#!/bin/sh
# Rebuilds every level's materials and scene from the level scripts (the JSON is committed), with
# the walkthrough data beside each story level. All scripts share tools/levels/kit.py.
set -e
cd "$(dirname "$0")"
python3 materials.py
python3 make_house_front.py > /dev/null
for level in library waterworks attic vault dream; do
    python3 "../levelgen/$level.py"
done
python3 make_pages_maps.py
python3 make_transition_sets.py
python3 make_cutscene_scenes.py  # the intro and the ending take the grounds look from scene 2
