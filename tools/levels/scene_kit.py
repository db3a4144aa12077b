"""Building blocks for level scenes: solid boxes, rooms with doorways, stairs, furniture, lamps,
closets, pages and the Ruveva, written as the engine's scene objects.

Coordinates are metres, y up; a room's floor is at its `y`. Every function returns a list of scene
objects so that a map is a readable sum of places.
"""
import json
import math
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

WALL = 0.2  # wall thickness


def mat(name):
    return "materials/house/%s.json" % name


def _round(v):
    return [round(float(x), 3) for x in v]


def renderer(material, mesh="box"):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [mat(material)], "isStatic": True}


def _mesh_scale(size, mesh):
    """The built-in cylinder is 2 m tall at scale 1; sizes here are always in metres."""
    return _round((size[0], size[1] / 2, size[2]) if mesh == "cylinder" else size)


def solid(name, center, size, material, mesh="box", rotation=None):
    """Level geometry the player and the Ruveva stand on or walk around."""
    collider = {"type": "BoxCollider", "size": [1, 2, 1]} if mesh == "cylinder" else {"type": "BoxCollider"}
    o = {"name": name, "position": _round(center), "scale": _mesh_scale(size, mesh),
         "components": [renderer(material, mesh), collider]}
    if rotation:
        o["rotation"] = _round(rotation)
    return [o]


def deco(name, center, size, material, mesh="box", rotation=None):
    """Dressing that nothing collides with (books, rugs, cords, trim)."""
    o = {"name": name, "position": _round(center), "scale": _mesh_scale(size, mesh), "components": [renderer(material, mesh)]}
    if rotation:
        o["rotation"] = _round(rotation)
    return [o]


def box_between(name, lo, hi, material, collide=True):
    center = [(a + b) / 2 for a, b in zip(lo, hi)]
    size = [abs(b - a) for a, b in zip(lo, hi)]
    return (solid if collide else deco)(name, center, size, material)


# ---- rooms ----

def wall_run(name, axis, fixed, start, end, y, height, material, gaps=()):
    """A wall along x (axis "x", at z = fixed) or along z (axis "z", at x = fixed) from start to end,
    with doorways: gaps are (centre, width, height) along the run; a lintel closes each above."""
    out = []
    cursor = start
    pieces = []
    for centre, width, gap_h in sorted(gaps):
        a, b = centre - width / 2, centre + width / 2
        if a > cursor:
            pieces.append((cursor, a, y, y + height))
        if gap_h < height:
            pieces.append((a, b, y + gap_h, y + height))
        cursor = b
    if end > cursor:
        pieces.append((cursor, end, y, y + height))
    for i, (a, b, y0, y1) in enumerate(pieces):
        if axis == "x":
            lo, hi = (a, y0, fixed - WALL / 2), (b, y1, fixed + WALL / 2)
        else:
            lo, hi = (fixed - WALL / 2, y0, a), (fixed + WALL / 2, y1, b)
        out += box_between("%s %d" % (name, i + 1), lo, hi, material)
    return out


def room(name, x0, z0, x1, z1, y=0.0, height=3.0, floor="parquet", wall="wallpaper-green", ceiling="ceiling",
         walls="NSEW", gaps=None, ceiling_on=True):
    """A box room: floor slab, ceiling slab and the walls named in `walls` (N is +z, E is +x) with
    their doorways ({"N": [(centre, width, height)], ...}, centres in world x or z)."""
    gaps = gaps or {}
    out = box_between(name + " Floor", (x0, y - 0.3, z0), (x1, y, z1), floor)
    if ceiling_on:
        out += box_between(name + " Ceiling", (x0 - WALL, y + height, z0 - WALL), (x1 + WALL, y + height + 0.25, z1 + WALL),
                           ceiling)
    sides = {"S": ("x", z0, x0 - WALL / 2, x1 + WALL / 2), "N": ("x", z1, x0 - WALL / 2, x1 + WALL / 2),
             "W": ("z", x0, z0 + WALL / 2, z1 - WALL / 2), "E": ("z", x1, z0 + WALL / 2, z1 - WALL / 2)}
    for side in walls:
        axis, fixed, a, b = sides[side]
        out += wall_run("%s Wall %s" % (name, side), axis, fixed, a, b, y, height, wall, gaps.get(side, ()))
    return out


def wainscot(name, x0, z0, x1, z1, y=0.0, height=1.0, material="wainscot", skip=()):
    """Dark panelling on the lower walls, just proud of the wallpaper (no collider)."""
    t = 0.03
    h = WALL / 2 + t / 2
    out = []
    runs = {"S": ((x0, y, z0 + h - t), (x1, y + height, z0 + h)), "N": ((x0, y, z1 - h), (x1, y + height, z1 - h + t)),
            "W": ((x0 + h - t, y, z0), (x0 + h, y + height, z1)), "E": ((x1 - h, y, z0), (x1 - h + t, y + height, z1))}
    for side, (lo, hi) in runs.items():
        if side not in skip:
            out += box_between("%s Panelling %s" % (name, side), lo, hi, material, collide=False)
    return out


def stairs(name, x, z, width, steps, rise=0.18, run=0.28, direction=(0, 1), y=0.0, material="dark-wood"):
    """A flight climbing along `direction` ((0, 1) is north) from (x, z), each step a solid block."""
    dx, dz = direction
    out = []
    for i in range(steps):
        top = y + rise * (i + 1)
        along = run * i + run / 2
        cx, cz = x + dx * along, z + dz * along
        size = (width if dz else run, top - y, run if dz else width)
        out += solid("%s Step %d" % (name, i + 1), (cx, y + (top - y) / 2, cz), size, material)
    return out


# ---- furniture ----

def table(name, x, z, w, d, y=0.0, h=0.75, material="dark-wood"):
    out = solid(name + " Top", (x, y + h - 0.03, z), (w, 0.06, d), material)
    for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        out += deco("%s Leg %d" % (name, i + 1), (x + sx * (w / 2 - 0.06), y + (h - 0.06) / 2, z + sz * (d / 2 - 0.06)),
                    (0.07, h - 0.06, 0.07), material)
    return out


def shelf(name, x, z, w, d, h, along_x=True, y=0.0, material="dark-wood", books=True):
    """A bookcase or shelving unit (solid) with rows of books in three bindings."""
    out = solid(name, (x, y + h / 2, z), (w, h, d) if along_x else (d, h, w), material)
    if books:
        rows = int(h / 0.45)
        for r in range(1, rows):
            for k, binding in enumerate(("book-red", "book-green", "book-brown")):
                span = w / 3 - 0.08
                offset = -w / 2 + w / 6 + k * w / 3
                bx, bz = (x + offset, z + d / 2 + 0.01) if along_x else (x + d / 2 + 0.01, z + offset)
                size = (span, 0.28, 0.03) if along_x else (0.03, 0.28, span)
                out += deco("%s Books %d %d" % (name, r, k), (bx, y + r * 0.45 - 0.12, bz), size, binding)
    return out


def crate(name, x, y, z, s, material="crate", rot=0):
    return solid(name, (x, y + s / 2, z), (s, s, s), material, rotation=(0, rot, 0) if rot else None)


def wardrobe(name, x, z, facing, y=0.0):
    """A closet the player can hide in, its back against a wall and its doors towards `facing`."""
    yaw = math.degrees(math.atan2(facing[0], facing[1]))
    return [{"template": "Wardrobe", "id": name, "name": name, "position": _round((x, y + 1.2, z)),
             "rotation": [0, round(yaw, 1), 0]}]


# ---- lights ----

def point_light(name, pos, color="#ffd9a0", intensity=1.0, light_range=8.0):
    return [{"name": name, "position": _round(pos),
             "components": [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity,
                             "range": light_range}]}]


def hanging_lamp(name, x, z, ceiling_y, drop=0.9, intensity=1.1, light_range=8.0, color="#ffd9a0"):
    """A shade on a cord under the ceiling, its bulb pooling warm light below."""
    shade_y = ceiling_y - drop
    out = deco(name + " Cord", (x, (ceiling_y + shade_y) / 2, z), (0.02, drop, 0.02), "iron")
    out += deco(name + " Shade", (x, shade_y, z), (0.45, 0.22, 0.45), "lamp-shade", mesh="cylinder")
    out += deco(name + " Bulb", (x, shade_y - 0.12, z), (0.12, 0.12, 0.12), "bulb", mesh="sphere")
    return out + point_light(name + " Light", (x, shade_y - 0.3, z), color, intensity, light_range)


def sconce(name, pos, facing, intensity=0.7, light_range=5.0):
    """A wall lamp; facing points away from the wall."""
    x, y, z = pos
    fx, fz = facing
    out = deco(name + " Plate", (x, y, z), (0.16 if fz else 0.03, 0.22, 0.03 if fz else 0.16), "brass")
    out += deco(name + " Glass", (x + fx * 0.1, y + 0.08, z + fz * 0.1), (0.13, 0.18, 0.13), "lamp-shade", mesh="cylinder")
    return out + point_light(name + " Light", (x + fx * 0.4, y + 0.1, z + fz * 0.4), "#ffd9a0", intensity, light_range)


def table_lamp(name, x, y, z, intensity=0.8, light_range=5.0):
    out = deco(name + " Stem", (x, y + 0.18, z), (0.05, 0.36, 0.05), "brass", mesh="cylinder")
    out += deco(name + " Shade", (x, y + 0.42, z), (0.3, 0.2, 0.3), "lamp-shade", mesh="cylinder")
    return out + point_light(name + " Light", (x, y + 0.55, z), "#ffd9a0", intensity, light_range)


# ---- game objects ----

def page(uid, x, y, z, yaw=0, pinned=None):
    """A page of pages mode lying on a surface at height y, or pinned to a wall or trunk facing
    `pinned` ((0, 1): the written side looks north)."""
    o = {"template": "templates/items/Page", "id": "page_%d" % uid, "name": "Page %d" % uid,
         "position": _round((x, y, z)), "overrides": {"": {"UID": {"id": uid}}}, "rotation": [0, yaw, 0]}
    if pinned:
        face = math.degrees(math.atan2(pinned[0], pinned[1]))
        o["rotation"] = [90, round(face, 1), 0]
    return [o]


def ruveva(x, z, yaw=0, active=False):
    """The creature (its own template), switched off until the level's mode lets it hunt."""
    return [{"template": "Ruveva", "id": "ruveva", "active": active, "position": _round((x, 0, z)), "rotation": [0, yaw, 0]}]


def pages_level(name, level_name, report_index, spawn, spawn_yaw, path_points, ruveva_at, lighting, body,
                far_clip=None):
    """A pages map: services, lighting and navmesh settings, the level and path controller, the
    pages game mode, the spawn, a rig that never loads the story save, and the map's own objects."""
    points = [{"name": "Path Point %d" % (i + 1), "id": "path_%d" % (i + 1), "position": _round((x, y, z))}
              for i, (x, y, z) in enumerate(path_points)]
    level = {"type": "LevelController", "levelName": level_name, "spawnPoints": ["spawn"]}
    if far_clip:
        level["cameraOverrideClipping"] = far_clip
    objects = [
        {"name": "Game Services", "components": [{"type": "GlobalStringDatabase", "translationSafeFont": "fonts/DejaVuSans.ttf"},
                                                 {"type": "GameSettings"}, {"type": "ScoreController"}]},
        {"name": "Lighting", "components": [dict({"type": "SceneLighting", "fog": True}, **lighting),
                                            {"type": "NavMeshSettings", "agentRadius": 0.3, "agentHeight": 1.8,
                                             "cellSize": 0.2}]},
        {"name": "Level", "id": "level", "components": [
            level, {"type": "AiController", "ruveva": "ruveva", "pathPoints": [p["id"] for p in points]}]},
        {"name": "Game Mode", "components": [{"type": "GameMode", "isPagesMode": True, "pagesLevelIndex": report_index}]},
        {"name": "Spawn", "id": "spawn", "position": _round((spawn[0], spawn[1] + 0.9, spawn[2])), "rotation": [0, spawn_yaw, 0]},
    ] + points + body + ruveva(*ruveva_at) + [
        {"template": "PlayerRig", "id": "rig", "position": _round(spawn),
         "overrides": {"player": {"PlayerLook": {"rotX": spawn_yaw}}, "save": {"SaveState": {"loadGameStart": False}}}}]
    return {"name": name, "objects": objects}


def dump(scene):
    lines = ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in scene["objects"])
    return '{\n  "name": %s,\n  "objects": [\n%s\n  ]\n}\n' % (json.dumps(scene["name"]), lines)


def write(relative, scene):
    text = dump(scene)
    json.loads(text)
    (ASSETS / relative).write_text(text, encoding="utf-8")


def blocker(name, center, size):
    """A collider with nothing drawn: the solid core of a round or ragged shape."""
    return [{"name": name, "position": _round(center), "components": [{"type": "BoxCollider", "size": _round(size)}]}]


def lantern_post(name, x, z, intensity=1.0, light_range=8.0):
    """A garden lamp on an iron post."""
    out = solid(name + " Post", (x, 1.2, z), (0.1, 2.4, 0.1), "iron", mesh="cylinder")
    out += deco(name + " Head", (x, 2.5, z), (0.26, 0.34, 0.26), "lamp-shade")
    out += deco(name + " Cap", (x, 2.72, z), (0.34, 0.06, 0.34), "iron")
    return out + point_light(name + " Light", (x, 2.3, z), "#ffd9a0", intensity, light_range)


def tree(name, x, z, height=3.2, crown=3.0):
    out = solid(name + " Trunk", (x, height / 2, z), (0.4, height, 0.4), "bark", mesh="cylinder")
    out += deco(name + " Crown", (x, height + crown * 0.3, z), (crown, crown * 0.9, crown), "foliage", mesh="sphere")
    out += deco(name + " Crown Top", (x + 0.3, height + crown * 0.8, z - 0.2), (crown * 0.6, crown * 0.6, crown * 0.6),
                "foliage", mesh="sphere")
    return out


def moonlight(name, rotation=(50, -30, 0), intensity=0.35):
    return [{"name": name, "rotation": list(rotation),
             "components": [{"type": "Light", "lightType": "Directional", "color": "#9fb4d8", "intensity": intensity}]}]


# ---- modelled props (assets/models, front towards +z at yaw 0, origin on the floor) ----

MODELS = {  # file, collider size (x, y, z), collider centre height
    "table": ("models/table.glb", (1.2, 0.75, 0.8), 0.375),
    "chair": ("models/chair.glb", (0.45, 0.46, 0.45), 0.23),
    "bookshelf": ("models/bookshelf.glb", (1.0, 2.0, 0.34), 1.0),
    "bed": ("models/bed.glb", (1.0, 0.6, 2.05), 0.3),
    "drawers": ("models/drawers.glb", (0.9, 0.85, 0.5), 0.425),
    "workbench": ("models/workbench.glb", (1.6, 0.9, 0.7), 0.45),
    "grave": ("models/grave.glb", (1.04, 0.3, 2.2), 0.15),
}


def model(name, kind, x, z, yaw=0, y=0.0):
    """A modelled prop standing on the floor, solid to the player and the Ruveva as its box."""
    path, size, centre_y = MODELS[kind]
    return [{"name": name, "position": _round((x, y, z)), "rotation": [0, yaw, 0],
             "components": [{"type": "ModelInstance", "model": path, "isStatic": True},
                            {"type": "BoxCollider", "size": list(size), "center": [0, centre_y, 0]}]}]


def bookshelves(name, x, z, count, yaw=0, y=0.0):
    """Bookshelves side by side along the wall they stand against (yaw turns the row with them)."""
    import math as _m
    ax, az = _m.cos(_m.radians(yaw)), -_m.sin(_m.radians(yaw))
    out = []
    for i in range(count):
        off = (i - (count - 1) / 2) * 1.02
        out += model("%s %d" % (name, i + 1), "bookshelf", x + ax * off, z + az * off, yaw, y)
    return out


# ---- security ----

def security(scene_index, lower, upper, cameras):
    """The level's cameras (name, position, yaw: where it looks), the controller that lists them
    and the two markers at the corners of the tablet's map (drawn by tools/ui/make_security_art.py
    into textures/security/map-<index>.png)."""
    out = []
    ids = []
    for i, (name, pos, yaw) in enumerate(cameras):
        cid = "camera_%d" % (i + 1)
        ids.append(cid)
        out.append({"template": "SecurityCamera", "id": cid, "name": "Security Camera " + name, "position": _round(pos),
                    "rotation": [0, yaw, 0], "overrides": {"": {"SecurityCamera": {"cameraName": name}}}})
    out += [{"name": "Map Marker Lower", "id": "map_lower", "position": _round((lower[0], 0, lower[1]))},
            {"name": "Map Marker Upper", "id": "map_upper", "position": _round((upper[0], 0, upper[1]))},
            {"name": "Security", "id": "security", "components": [
                {"type": "SecurityController", "mapMarkerLower": "map_lower", "mapMarkerUpper": "map_upper",
                 "mapGraphic": "textures/security/map-%d.png" % scene_index, "cameras": ids}]}]
    return out
