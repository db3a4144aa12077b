"""Screenshots of a level as a player sees it: the level is copied into a scratch asset folder
with a player rig standing at a chosen point, then shot under Xvfb.

    python3 tools/levelgen/preview.py SCENE OUT.png X Y Z YAW [PITCH] [FRAMES] [TURN]
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from kit import ROOT, rig  # noqa: E402

scene, out = int(sys.argv[1]), sys.argv[2]
x, y, z, yaw = (float(v) for v in sys.argv[3:7])
pitch = float(sys.argv[7]) if len(sys.argv) > 7 else 0.0
frames = sys.argv[8] if len(sys.argv) > 8 else "40"
turn = float(sys.argv[9]) if len(sys.argv) > 9 else 0.0  # a mouse drag in pixels turns the look
scratch = f"/tmp/levelgen-preview-{os.getpid()}"
os.makedirs(scratch)
for entry in os.listdir(os.path.join(ROOT, "assets")):
    if entry != "scenes":
        os.symlink(os.path.join(ROOT, "assets", entry), os.path.join(scratch, entry))
shutil.copytree(os.path.join(ROOT, "assets", "scenes"), os.path.join(scratch, "scenes"))
name = next(f for f in os.listdir(os.path.join(scratch, "scenes")) if f.split("-")[0] == str(scene))
path = os.path.join(scratch, "scenes", name)
data = json.load(open(path))
# The level's own rig stands at its spawn point: this one takes its place.
data["objects"] = [o for o in data["objects"] if o.get("template") != "PlayerRig"] + [rig((x, y, z), yaw)]
json.dump(data, open(path, "w"))
with open(os.path.join(scratch, "look.input"), "w") as f:
    f.write("0 mode desktop\n")
    if turn or pitch:
        f.write(f"5 mouse delta {turn} {pitch}\n")
cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "timeout", "120", os.path.join(ROOT, "build/rel/src/ruveva"),
       "--assets", scratch, "--input", os.path.join(scratch, "look.input"), "--scene", str(scene), "--frames", frames, "--screenshot", out, "--size", "1280x720"]
res = subprocess.run(cmd, capture_output=True, text=True)
print("\n".join(l for l in (res.stdout + res.stderr).splitlines() if "error" in l.lower() or "warn" in l.lower() or "fps" in l.lower())[:3000])
shutil.rmtree(scratch)
