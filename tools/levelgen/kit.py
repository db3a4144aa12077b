"""Building blocks for the house's level scenes.

A level script builds a list of scene objects with these helpers and writes
assets/scenes/<N>-<name>.json. Rooms are boxes in metres (y up); walls are split
around their openings so doorways stay walkable for the player and the navmesh.
Run tools/levelgen/build-all.sh after changing a script; the JSON is committed.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
WARM = "#ffd9a0"
MOON = "#9fb4d8"


def r3(v):
    return [round(float(x), 4) for x in v]


class Level:
    def __init__(self, index, file_name, title):
        self.index = index
        self.file_name = file_name
        self.title = title
        self.objects = [{"name": "Game Services",
                         "components": [{"type": "GlobalStringDatabase"}, {"type": "GameSettings"},
                                        {"type": "ScoreController"}]}]
        self.next_uid = 1

    def uid(self):
        value = self.index * 1000 + self.next_uid
        self.next_uid += 1
        return value

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def write(self):
        path = os.path.join(ROOT, "assets", "scenes", f"{self.index}-{self.file_name}.json")
        with open(path, "w") as f:
            f.write('{\n  "name": ' + json.dumps(self.title) + ',\n  "objects": [\n')
            f.write(",\n".join("    " + json.dumps(o) for o in self.objects))
            f.write("\n  ]\n}\n")
        return path


def renderer(mesh, material, static=True):
    c = {"type": "MeshRenderer", "mesh": mesh, "materials": [f"materials/{material}.json"]}
    if static:
        c["isStatic"] = True
    return c


def box(name, pos, scale, material, collide=True, static=True, mesh="box", rot=None, obj_id=None,
        nav=None):
    # Built-in cylinders and capsules are 2 m tall at scale 1: the scale given here is the height.
    tall = mesh in ("cylinder", "capsule")
    scaled = (scale[0], scale[1] / 2, scale[2]) if tall else scale
    o = {"name": name, "position": r3(pos), "scale": r3(scaled),
         "components": [renderer(mesh, material, static)]}
    if rot:
        o["rotation"] = r3(rot)
    if obj_id:
        o["id"] = obj_id
    if collide:
        col = {"type": "BoxCollider"}
        if tall:
            col["size"] = [1, 2, 1]
        if nav:
            col["navRole"] = nav
        o["components"].append(col)
    return o


# The footsteps each floor surface sounds with.
FLOOR_KINDS = {"library/parquet": "wood", "library/rug": "carpet", "attic/planks": "wood", "library/passage": "tile",
               "waterworks/concrete-floor": "tile", "waterworks/concrete": "tile", "waterworks/silt": "tile",
               "vault/floor": "tile", "dream/floor": "tile"}


def footsteps(obj, material):
    """Gives a floor the footsteps of its kind (wood, tile, carpet)."""
    kind = FLOOR_KINDS.get(material)
    if kind:
        clips = [f"sounds/footstep_{kind}_{i}.ogg" if kind != "wood" else f"sounds/footstep_{i}.ogg" for i in range(1, 5)]
        obj["components"].append({"type": "FootstepSurface", "kind": kind, "soundFootsteps": clips})
    return obj


def span(lo, hi, openings):
    """Pieces of [lo, hi] left between openings given as (centre, width)."""
    pieces, start = [], lo
    for centre, width in sorted(openings):
        a, b = centre - width / 2, centre + width / 2
        if a > start + 1e-3:
            pieces.append((start, a))
        start = max(start, b)
    if hi > start + 1e-3:
        pieces.append((start, hi))
    return pieces


def wall_x(name, x, z0, z1, y0, height, material, openings=(), thick=0.2):
    """A wall in the plane x = const, from z0 to z1, with openings (centre z, width, height)."""
    out = []
    for a, b in span(z0, z1, [(c, w) for c, w, _ in openings]):
        out.append(box(f"{name}", (x, y0 + height / 2, (a + b) / 2), (thick, height, b - a), material))
    for c, w, h in openings:
        if h < height - 1e-3:
            out.append(box(f"{name} Lintel", (x, y0 + h + (height - h) / 2, c), (thick, height - h, w), material))
    return out


def wall_z(name, z, x0, x1, y0, height, material, openings=(), thick=0.2):
    """A wall in the plane z = const, from x0 to x1, with openings (centre x, width, height)."""
    out = []
    for a, b in span(x0, x1, [(c, w) for c, w, _ in openings]):
        out.append(box(f"{name}", ((a + b) / 2, y0 + height / 2, z), (b - a, height, thick), material))
    for c, w, h in openings:
        if h < height - 1e-3:
            out.append(box(f"{name} Lintel", (c, y0 + h + (height - h) / 2, z), (w, height - h, thick), material))
    return out


def room(name, x0, x1, z0, z1, y0, height, floor, wall, ceiling, openings=None, skip=(), thick=0.2):
    """Floor, ceiling and four walls; the walls' inner faces lie on the given bounds.
    openings: {"north"|"south"|"east"|"west": [(centre, width, height), ...]}."""
    openings = openings or {}
    t = thick / 2
    out = [footsteps(box(f"{name} Floor", ((x0 + x1) / 2, y0 - 0.15, (z0 + z1) / 2), (x1 - x0 + thick * 2, 0.3, z1 - z0 + thick * 2), floor), floor)]
    if ceiling:
        out.append(box(f"{name} Ceiling", ((x0 + x1) / 2, y0 + height + 0.1, (z0 + z1) / 2),
                       (x1 - x0 + thick * 2, 0.2, z1 - z0 + thick * 2), ceiling))
    if "south" not in skip:
        out += wall_z(f"{name} Wall South", z0 - t, x0 - thick, x1 + thick, y0, height, wall, openings.get("south", ()), thick)
    if "north" not in skip:
        out += wall_z(f"{name} Wall North", z1 + t, x0 - thick, x1 + thick, y0, height, wall, openings.get("north", ()), thick)
    if "west" not in skip:
        out += wall_x(f"{name} Wall West", x0 - t, z0, z1, y0, height, wall, openings.get("west", ()), thick)
    if "east" not in skip:
        out += wall_x(f"{name} Wall East", x1 + t, z0, z1, y0, height, wall, openings.get("east", ()), thick)
    return out


def light(name, pos, color=WARM, intensity=1.0, rng=7.0, obj_id=None, active=True):
    o = {"name": name, "position": r3(pos),
         "components": [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": rng}]}
    if obj_id:
        o["id"] = obj_id
    if not active:
        o["active"] = False
    return o


def lamp(name, pos, intensity=1.0, rng=7.0, color=WARM, drop=0.5):
    """A hanging lamp: a cord, a glowing shade and its pool of light under it."""
    x, y, z = pos
    return {"name": name, "position": r3((x, y, z)), "components": [
        {"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": rng}],
        "children": [
            {"name": "Cord", "position": [0, drop / 2 + 0.12, 0], "scale": [0.015, drop / 2, 0.015],
             "components": [renderer("cylinder", "fixtures/iron")]},
            {"name": "Shade", "position": [0, 0.1, 0], "scale": [0.34, 0.16, 0.34],
             "components": [renderer("sphere", "fixtures/lampshade")]}]}


def model(name, path, pos, rot_y=0.0, static=True, obj_id=None, scale=None, rot=None):
    o = {"name": name, "position": r3(pos), "rotation": r3(rot or (0, rot_y, 0)),
         "components": [{"type": "ModelInstance", "model": f"models/{path}.glb", "isStatic": static}]}
    if obj_id:
        o["id"] = obj_id
    if scale:
        o["scale"] = r3(scale)
    return o


def solid(name, pos, size, rot_y=0.0):
    """An invisible collider that gives a model its body (the navmesh walks around it)."""
    return {"name": name, "position": r3(pos), "rotation": [0, rot_y, 0],
            "components": [{"type": "BoxCollider", "size": r3(size)}]}


def furniture(name, path, pos, rot_y, size):
    """A model standing on the floor with a collider of its size (w, h, d) around it."""
    o = model(name, path, pos, rot_y)
    o["components"].append({"type": "BoxCollider", "size": r3(size), "center": [0, size[1] / 2, 0]})
    return o


def door(level, obj_id, pos, rot_y, **fields):
    return {"template": "Door", "id": obj_id, "name": obj_id, "position": r3(pos), "rotation": [0, rot_y, 0],
            "overrides": {"leaf": {"UID": {"id": level.uid()}, "Door": fields}}}


def exit_door(level, obj_id, pos, rot_y, to_level, to_spawn, transition=0, endgame=False):
    fields = {"loadLevelOnUse": to_level, "loadLevelSpawnPoint": to_spawn, "loadLevelDoorTransition": transition}
    if endgame:
        fields["canBeUsedInEndgame"] = True
    return door(level, obj_id, pos, rot_y, **fields)


def wardrobe(obj_id, pos_floor, rot_y):
    """A closet to hide in; its back stands 0.8 m behind the given floor point, opposite its doors."""
    x, y, z = pos_floor
    return {"template": "Wardrobe", "id": obj_id, "name": obj_id, "position": r3((x, y + 1.2, z)), "rotation": [0, rot_y, 0]}


def item(level, template, obj_id, pos, rot=(0, 0, 0)):
    return {"template": f"templates/items/{template}", "id": obj_id, "position": r3(pos), "rotation": r3(rot),
            "overrides": {"": {"UID": {"id": level.uid()}}}}


def tape_recorder(obj_id, pos, rot_y):
    """A save point: the tape recorder on a surface."""
    return {"name": "Tape Recorder", "id": obj_id, "tag": "Interactive", "position": r3(pos), "rotation": [0, rot_y, 0],
            "components": [{"type": "BoxCollider", "size": [0.36, 0.2, 0.26], "center": [0, 0.08, 0]},
                           {"type": "AudioSource", "playOnAwake": False},
                           {"type": "ModelInstance", "model": "models/taperecorder.glb"},
                           {"type": "InteractiveSaveGame"}]}


def letter(level, obj_id, pos, rot_y, picture=None, **fields):
    """A letter (its picture) or a journal page (unlockJournalPage) lying flat on a surface."""
    read = dict(fields)
    if picture:
        read["showLetter"] = f"textures/journal/{picture}.png"
    return {"template": "Letter", "id": obj_id, "name": obj_id, "position": r3((pos[0], pos[1] + 0.003, pos[2])),
            "rotation": [0, rot_y, 0], "components": [{"type": "UID", "id": level.uid()}],
            "overrides": {"": {"ReadLetter": read}}}


def spawn(obj_id, pos, rot_y):
    return {"name": f"Spawn {obj_id}", "id": obj_id, "position": r3((pos[0], pos[1] + 0.9, pos[2])), "rotation": [0, rot_y, 0]}


def rig(pos, rot_y):
    """The player rig a level starts with when it is the first one loaded (--scene N, tests); a rig
    kept from the level before wins and this one discards itself. It stands where spawn 0 stands;
    the look's yaw turns the body, so the facing is the look's."""
    return {"template": "PlayerRig", "id": "rig", "position": r3(pos),
            "overrides": {"player": {"PlayerLook": {"rotX": rot_y}}}}


def path_point(obj_id, pos):
    return {"name": f"Path {obj_id}", "id": obj_id, "position": r3(pos)}


def lighting(fog_density=0.045, ambient="#1c1a1c", fog="#05070c"):
    return {"name": "Lighting", "components": [
        {"type": "SceneLighting", "fog": True, "fogColor": fog, "fogDensity": fog_density, "ambientLight": ambient},
        {"type": "NavMeshSettings", "agentRadius": 0.2, "agentHeight": 1.8, "agentMaxClimb": 0.35, "cellSize": 0.2}]}


def controller(title, spawns, path_points, fade_sources=(), far_clip=0.0, vault=False, dream=False, ruveva="ruveva"):
    lc = {"type": "LevelController", "levelName": title, "spawnPoints": list(spawns)}
    if fade_sources:
        lc["fadeSources"] = list(fade_sources)
    if far_clip:
        lc["cameraOverrideClipping"] = far_clip
        lc["ignoreSettingSkybox"] = True
    if vault:
        lc["isVaultLevel"] = True
    if dream:
        lc["useDreamFx"] = True
    comps = [lc]
    if ruveva:
        comps.append({"type": "AiController", "ruveva": ruveva, "pathPoints": list(path_points)})
    return {"name": "Level", "id": "level", "components": comps}


def ambience(obj_id, pos, clip, volume=0.5):
    return {"name": "Ambience", "id": obj_id, "position": r3(pos),
            "components": [{"type": "AudioSource", "clip": clip, "loop": True, "volume": volume, "playOnAwake": True}]}


def ruveva(pos, rot_y=0.0, active=True):
    """The level's Ruveva, from its template."""
    o = {"template": "Ruveva", "id": "ruveva", "position": r3(pos), "rotation": [0, rot_y, 0]}
    if not active:
        o["active"] = False
    return o


def stairs(name, x0, x1, z_start, y_start, steps, rise, run, direction, material):
    """A straight flight of steps along z (direction +1 or -1), each a solid block down to y_start."""
    out = []
    for i in range(steps):
        top = y_start + rise * (i + 1) if rise > 0 else y_start + rise * i
        z = z_start + direction * run * (i + 0.5)
        out.append(box(f"{name} Step", ((x0 + x1) / 2, top - 0.1, z), (x1 - x0, 0.2, run), material))
    return out


def write_material(name, data):
    path = os.path.join(ROOT, "assets", "materials", f"{name}.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data) + "\n")


def lit(color, texture=None, tiling=None, emission=None, highlight=None):
    m = {"shader": "lit", "colors": {"_Color": color}}
    if texture:
        m["textures"] = {"_MainTex": texture}
    if tiling:
        m["floats"] = {"_WorldTiling": tiling}
    if emission:
        m["colors"]["_EmissionColor"] = emission
    if highlight:
        m["colors"]["_HighlightColor"] = highlight
    return m


def write_walkthrough(index, level_name, targets):
    path = os.path.join(ROOT, "docs", "walkthrough", f"{index}.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps({"scene": index, "level": level_name, "targets": targets}, indent=2) + "\n")
