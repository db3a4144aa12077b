#!/usr/bin/env bash
# Rebuilds every model under assets/models/ (and the test fixture) from its script with Blender
# headless. Only needed after changing a script: the .glb outputs are committed.
# Usage: tools/models/build-all.sh [model ...]   (default: all; names as the scripts, no .py)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v blender >/dev/null || { echo "blender is not installed (apt-get install blender python3-numpy)" >&2; exit 1; }
if [ $# -gt 0 ]; then
  models=("$@")
else
  models=()
  for f in "$here"/*.py; do
    name=$(basename "$f" .py)
    [ "$name" = modelkit ] || models+=("$name")
  done
fi
for m in "${models[@]}"; do
  log=$(blender -b --factory-startup --python "$here/$m.py" 2>&1) || { echo "$log" >&2; exit 1; }
  if grep -q "Traceback\|Error:" <<<"$log"; then echo "$log" >&2; echo "tools/models/$m.py failed" >&2; exit 1; fi
  grep '^wrote ' <<<"$log" | sed "s|$(cd "$here/../.." && pwd)/||"
done
