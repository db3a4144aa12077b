#!/usr/bin/env python3
"""Draws the security tablet's pictures into assets/textures/security/.

The sprites (camera buttons, map blips, the glitch overlay, the HUD's tablet icon) and, for
every scene with a SecurityController, the level's map: a floor plan drawn from the scene's own
floor and wall boxes between its two map markers, so the blips land where the rooms are.
Deterministic; needs only Python 3.
    tools/ui/make_security_art.py
"""
import glob
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_hud_sprites import coverage, disc, ring, rounded_rect, write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "textures", "security")
MAP_SIZE = 256


def view_cone(size, half_angle_degrees):
    """A wedge opening upwards from the centre (the camera's view), with a dot at its apex."""
    c = size / 2.0
    half = math.radians(half_angle_degrees)

    def px(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        dot = coverage(size * 0.12 - d)
        angle = abs(math.atan2(dx, dy))  # 0 straight up
        inside = coverage((half - angle) * max(d, 1.0)) * coverage(c - 1.0 - d)
        return (1.0, 1.0, 1.0, max(dot, inside * 0.55))

    return px


def cross(size, arm, thickness):
    c = size / 2.0

    def px(x, y):
        dx, dy = abs(x - c), abs(y - c)
        a = max(coverage(min(thickness / 2 - dy, arm - dx)), coverage(min(thickness / 2 - dx, arm - dy)))
        return (1.0, 1.0, 1.0, a)

    return px


def glitch(width, height, seed):
    """Torn bright rows over a faint snow: the flash shown for one frame when the camera changes."""
    rnd = random.Random(seed)
    bands = []
    y = 0
    while y < height:
        h = rnd.randint(1, 6)
        bands.append((y, y + h, rnd.random() ** 2))
        y += h + rnd.randint(0, 10)
    noise = [[rnd.random() for _ in range(width)] for _ in range(height)]

    def px(x, y):
        row = int(y)
        band = next((b for b in bands if b[0] <= row < b[1]), None)
        a = 0.12 * noise[row][int(x)]
        if band:
            a = max(a, band[2] * (0.6 + 0.4 * noise[row][int(x)]))
        return (1.0, 1.0, 1.0, a)

    return px


def tablet_icon(size, screen_alpha):
    frame = rounded_rect(size, size * 0.75, size * 0.1, size * 0.06, 0.0)

    def px(x, y):
        yy = y - size * 0.125
        if yy < 0 or yy > size * 0.75:
            return (1.0, 1.0, 1.0, 0.0)
        r, g, b, a = frame(x, yy)
        screen = coverage(min(x - size * 0.16, size * 0.84 - x, yy - size * 0.14, size * 0.61 - yy))
        return (1.0, 1.0, 1.0, max(a, screen * screen_alpha))

    return px


def write(name, width, height, pixel):
    path = os.path.join(OUT, name)
    write_png(path, width, height, pixel)
    print("wrote", os.path.relpath(path, ROOT))


# ---- level maps ----

def boxes(scene):
    """(kind, centre x, centre z, half x, half z, yaw) of the scene's floor and wall boxes."""
    found = []
    for o in scene.get("objects", []):
        types = [c.get("type") for c in o.get("components", [])]
        if "BoxCollider" not in types or "MeshRenderer" not in types:
            continue
        p = o.get("position", [0, 0, 0])
        s = o.get("scale", [1, 1, 1])
        if not isinstance(s, list):
            s = [s, s, s]
        yaw = math.radians(o.get("rotation", [0, 0, 0])[1])
        if s[1] >= 1.5:
            found.append(("wall", p[0], p[2], s[0] / 2, s[2] / 2, yaw))
        elif s[1] <= 0.6 and p[1] < 1.0:
            found.append(("floor", p[0], p[2], s[0] / 2, s[2] / 2, yaw))
    return found


def inside(box, x, z):
    _, cx, cz, hx, hz, yaw = box
    dx, dz = x - cx, z - cz
    lx = dx * math.cos(yaw) - dz * math.sin(yaw)
    lz = dx * math.sin(yaw) + dz * math.cos(yaw)
    return min(hx - abs(lx), hz - abs(lz))


def draw_map(scene_path, scene, controller, ids):
    lower = ids.get(controller.get("mapMarkerLower"))
    upper = ids.get(controller.get("mapMarkerUpper"))
    target = controller.get("mapGraphic")
    if not lower or not upper or not target:
        return
    lx, lz = lower["position"][0], lower["position"][2]
    ux, uz = upper["position"][0], upper["position"][2]
    if lx == ux or lz == uz:
        print("skipped", scene_path, ": its map markers share an x or a z")
        return
    solids = boxes(scene)
    metres_per_pixel = abs(ux - lx) / MAP_SIZE

    def px(x, y):
        # The tablet puts the lower marker at the map's bottom-right and the upper one at its top-left.
        u = 1.0 - x / MAP_SIZE
        v = y / MAP_SIZE
        wx, wz = lx + u * (ux - lx), lz + v * (uz - lz)
        wall = max((inside(b, wx, wz) for b in solids if b[0] == "wall"), default=-1e9)
        floor = max((inside(b, wx, wz) for b in solids if b[0] == "floor"), default=-1e9)
        w = coverage(wall / metres_per_pixel)
        f = coverage(floor / metres_per_pixel)
        grid = 0.05 if (math.fmod(abs(wx), 1.0) < metres_per_pixel or math.fmod(abs(wz), 1.0) < metres_per_pixel) else 0.0
        base = (0.04, 0.07, 0.06, 0.85)
        fl = (0.12 + grid, 0.2 + grid, 0.16 + grid, 0.95)
        wl = (0.6, 0.92, 0.7, 1.0)
        c = [base[i] + (fl[i] - base[i]) * f for i in range(4)]
        return tuple(c[i] + (wl[i] - c[i]) * w for i in range(4))

    path = os.path.join(ASSETS, target)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, MAP_SIZE, MAP_SIZE, px)
    print("wrote", os.path.relpath(path, ROOT), "from", os.path.relpath(scene_path, ROOT))


def maps():
    for scene_path in sorted(glob.glob(os.path.join(ASSETS, "scenes", "*.json"))):
        with open(scene_path) as f:
            scene = json.load(f)
        ids = {o["id"]: o for o in scene.get("objects", []) if "id" in o}
        for o in scene.get("objects", []):
            for c in o.get("components", []):
                if c.get("type") == "SecurityController":
                    draw_map(scene_path, scene, c, ids)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("button_base.png", 96, 48, rounded_rect(96, 48, 10, 3, 0.18))
    write("button_selected.png", 96, 48, rounded_rect(96, 48, 10, 0, 1.0))
    write("blip_player.png", 32, 32, disc(32, 14, 0.2))
    write("blip_camera.png", 64, 64, view_cone(64, 30))
    write("blip_ruveva.png", 32, 32, ring(32, 15, 9, 0.8))
    write("blip_target.png", 32, 32, cross(32, 14, 4))
    write("glitch.png", 256, 144, glitch(256, 144, 7))
    write("tablet_icon.png", 64, 64, tablet_icon(64, 0.3))
    write("tablet_icon_on.png", 64, 64, tablet_icon(64, 0.9))
    maps()


if __name__ == "__main__":
    main()
