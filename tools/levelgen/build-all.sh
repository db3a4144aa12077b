#!/bin/sh
# Rebuilds the materials and the level scenes the level scripts make (the JSON is committed).
set -e
cd "$(dirname "$0")"
python3 materials.py
for level in library waterworks attic vault dream; do
    python3 "$level.py"
done
