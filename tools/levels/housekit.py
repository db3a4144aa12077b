"""Building blocks for the house's scene files: rooms of walls with door openings, furniture,
lamps, the shared props (doors, closets, tape recorders, drawers, letters) and the Ruveva.

A level script builds a list of scene objects with these helpers and writes it with `write_scene`.
Sizes are in metres at human scale: doors 0.9 x 2.1 in a 1.1 x 2.2 opening, ceilings 2.8-3.2,
tables 0.75 high. Every saved object takes its id from the level's `Uids` counter (scene N: ids
N*1000 + 1, + 2, ...), so ids never collide across levels.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
WARM = "#ffd9a0"
MOON = "#9fb4d8"
OPENING_W = 1.1   # a door template's frame fills this gap
OPENING_H = 2.2


def mat(name):
    return name if name.startswith("materials/") else "materials/house/%s.json" % name


class Uids:
    def __init__(self, scene):
        self.scene, self.k = scene, 0

    def next(self):
        self.k += 1
        assert self.k < 1000, "more than 999 saved objects in one scene"
        return self.scene * 1000 + self.k


FOOTSTEPS = {"parquet": "wood", "floorboards": "wood", "tiles-kitchen": "tile", "stone-floor": "tile", "concrete": "tile",
             "grass": "grass", "gravel": "gravel", "rug": "carpet"}


def footsteps(obj, material):
    """Gives a floor the footsteps of its kind (wood, tile, carpet, gravel, grass)."""
    kind = FOOTSTEPS.get(material)
    if kind:
        clips = ["sounds/footstep_%s_%d.ogg" % (kind, i) if kind != "wood" else "sounds/footstep_%d.ogg" % i for i in range(1, 5)]
        obj["components"].append({"type": "FootstepSurface", "kind": kind, "soundFootsteps": clips})
    return obj


def renderer(mesh, material, static=True):
    r = {"type": "MeshRenderer", "mesh": mesh, "materials": [mat(material)]}
    if static:
        r["isStatic"] = True
    return r


def block(name, pos, size, material, mesh="box", collide=True, static=True, rot=None, nav=None):
    """A solid piece of level: one scaled primitive with a box collider."""
    comps = [renderer(mesh, material, static)]
    if collide:
        c = {"type": "BoxCollider"}
        if nav:
            c["navRole"] = nav
        comps.append(c)
    o = {"name": name, "position": list(pos), "scale": list(size), "components": comps}
    if rot:
        o["rotation"] = list(rot)
    return o


def deco(name, pos, size, material, mesh="box", rot=None, static=True):
    return block(name, pos, size, material, mesh, collide=False, static=static, rot=rot)


def group(name, pos, children, rot=None, oid=None, active=None):
    o = {"name": name, "position": list(pos), "children": children}
    if rot:
        o["rotation"] = list(rot)
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    return o


def wall_x(name, x0, x1, z, y0, h, t, material, gaps=()):
    """A wall along X from x0 to x1 at z, with door openings [(centre x, width, height)]."""
    out, cur, i = [], x0, 0
    for (cx, w, gh) in sorted(gaps):
        a, b = cx - w / 2, cx + w / 2
        if a > cur + 0.01:
            out.append(block("%s %d" % (name, i), ((cur + a) / 2, y0 + h / 2, z), (a - cur, h, t), material))
        if h - gh > 0.01:
            out.append(block("%s Lintel %d" % (name, i), (cx, y0 + gh + (h - gh) / 2, z), (w, h - gh, t), material))
        cur, i = b, i + 1
    if x1 > cur + 0.01:
        out.append(block("%s %d" % (name, i), ((cur + x1) / 2, y0 + h / 2, z), (x1 - cur, h, t), material))
    return out


def wall_z(name, z0, z1, x, y0, h, t, material, gaps=()):
    """A wall along Z from z0 to z1 at x, with door openings [(centre z, width, height)]."""
    out = []
    for o in wall_x(name, z0, z1, 0, y0, h, t, material, gaps):
        px, py, _ = o["position"]
        sx, sy, _ = o["scale"]
        o["position"], o["scale"] = [x, py, px], [t, sy, sx]
        out.append(o)
    return out


def room(name, x0, z0, x1, z1, h, wall, floor, ceiling, gaps=None, y0=0.0, t=0.2, skirting=None, skip=""):
    """Floor, ceiling and four walls around the inside rectangle; gaps per side 'N','S','E','W';
    `skip` names the sides a neighbour's wall already closes."""
    gaps = gaps or {}
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    out = [footsteps(block(name + " Floor", (cx, y0 - 0.1, cz), (w + 2 * t, 0.2, d + 2 * t), floor), floor)]
    if ceiling:
        out.append(block(name + " Ceiling", (cx, y0 + h + 0.1, cz), (w + 2 * t, 0.2, d + 2 * t), ceiling))
    if "S" not in skip:
        out += wall_x(name + " Wall S", x0 - t, x1 + t, z0 - t / 2, y0, h, t, wall, gaps.get("S", ()))
    if "N" not in skip:
        out += wall_x(name + " Wall N", x0 - t, x1 + t, z1 + t / 2, y0, h, t, wall, gaps.get("N", ()))
    if "W" not in skip:
        out += wall_z(name + " Wall W", z0, z1, x0 - t / 2, y0, h, t, wall, gaps.get("W", ()))
    if "E" not in skip:
        out += wall_z(name + " Wall E", z0, z1, x1 + t / 2, y0, h, t, wall, gaps.get("E", ()))
    if skirting:
        # A dark wainscot band along the two long walls reads as an old house at once.
        out.append(deco(name + " Wainscot S", (cx, y0 + 0.45, z0 + 0.01), (w, 0.9, 0.02), skirting))
        out.append(deco(name + " Wainscot N", (cx, y0 + 0.45, z1 - 0.01), (w, 0.9, 0.02), skirting))
    return out


def door_gap(centre, width=OPENING_W, height=OPENING_H):
    return (centre, width, height)


# ---- lights ----

def point_light(name, pos, intensity=1.0, rng=7.0, color=WARM, oid=None, active=None):
    o = {"name": name, "position": list(pos),
         "components": [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": rng}]}
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    return o


def pendant(name, pos, intensity=1.1, rng=7.0, color=WARM, oid=None, active=None, drop=0.6):
    """A lamp hanging from the ceiling on a cord: a cloth shade over a glowing bulb."""
    x, y, z = pos
    kids = [deco("Cord", (0, drop / 2, 0), (0.012, drop, 0.012), "iron", "cylinder", static=False),
            deco("Shade", (0, 0.05, 0), (0.42, 0.2, 0.42), "lamp-shade", "cylinder", static=False),
            deco("Bulb", (0, -0.06, 0), (0.1, 0.1, 0.1), "bulb", "sphere", static=False),
            point_light("Light", (0, -0.2, 0), intensity, rng, color)]
    return group(name, (x, y - drop, z), kids, oid=oid, active=active)


def sconce(name, pos, facing, intensity=0.6, rng=4.5):
    """A wall lamp: brass arm and a small shade; facing is the yaw it shines out to."""
    kids = [deco("Plate", (0, 0, 0.02), (0.1, 0.16, 0.03), "brass", static=False),
            deco("Shade", (0, 0.08, 0.14), (0.16, 0.14, 0.16), "lamp-shade", "cylinder", static=False),
            point_light("Light", (0, 0.05, 0.3), intensity, rng)]
    return group(name, pos, kids, rot=(0, facing, 0))


def table_lamp(name, pos, intensity=0.7, rng=4.0):
    kids = [deco("Foot", (0, 0.02, 0), (0.14, 0.04, 0.14), "brass", "cylinder", static=False),
            deco("Stem", (0, 0.2, 0), (0.03, 0.36, 0.03), "brass", "cylinder", static=False),
            deco("Shade", (0, 0.42, 0), (0.3, 0.2, 0.3), "lamp-shade", "cylinder", static=False),
            point_light("Light", (0, 0.45, 0), intensity, rng)]
    return group(name, pos, kids)


# ---- furniture (static clusters) ----

def table(name, pos, w=1.4, d=0.8, h=0.75, top="oak", rot=None):
    x, y, z = pos
    kids = [block("Top", (0, h - 0.025, 0), (w, 0.05, d), top)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            kids.append(deco("Leg", (sx * (w / 2 - 0.06), (h - 0.05) / 2, sz * (d / 2 - 0.06)), (0.06, h - 0.05, 0.06), top))
    kids.append({"name": "Body", "position": [0, h / 2, 0], "scale": [w, h, d], "components": [{"type": "BoxCollider"}]})
    return group(name, pos, kids, rot=rot)


def chair(name, pos, rot=0, material="oak"):
    kids = [deco("Seat", (0, 0.45, 0), (0.44, 0.05, 0.44), material),
            deco("Back", (0, 0.75, -0.2), (0.44, 0.6, 0.04), material)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            kids.append(deco("Leg", (sx * 0.19, 0.22, sz * 0.19), (0.04, 0.44, 0.04), material))
    kids.append({"name": "Body", "position": [0, 0.45, 0], "scale": [0.44, 0.9, 0.44], "components": [{"type": "BoxCollider"}]})
    return group(name, pos, kids, rot=(0, rot, 0))


def shelf(name, pos, w=1.6, h=2.0, d=0.4, rot=0, material="oak", boards=4, goods=None):
    """Open shelves with a few boxes and jars on each board."""
    kids = [deco("Side L", (-w / 2, h / 2, 0), (0.04, h, d), material), deco("Side R", (w / 2, h / 2, 0), (0.04, h, d), material),
            deco("Back", (0, h / 2, -d / 2 + 0.01), (w, h, 0.02), material)]
    goods = goods or ["cardboard", "jar", "cardboard"]
    for i in range(boards):
        y = 0.1 + i * (h - 0.15) / (boards - 1)
        kids.append(deco("Board", (0, y, 0), (w, 0.03, d), material))
        if i < boards - 1:
            for j, g in enumerate(goods):
                gx = -w / 2 + 0.25 + j * (w - 0.4) / max(1, len(goods) - 1) + ((i * 37 + j * 11) % 7 - 3) * 0.02
                if g == "jar":
                    kids.append(deco("Jar", (gx, y + 0.11, 0.02), (0.12, 0.2, 0.12), "jar", "cylinder"))
                elif g == "book":
                    kids.append(deco("Books", (gx, y + 0.14, 0.02), (0.36, 0.26, 0.22), "book-red"))
                else:
                    kids.append(deco("Box", (gx, y + 0.13, 0.0), (0.34, 0.24, 0.3), g))
    kids.append({"name": "Body", "position": [0, h / 2, 0], "scale": [w, h, d], "components": [{"type": "BoxCollider"}]})
    return group(name, pos, kids, rot=(0, rot, 0))


def bed(name, pos, rot=0, w=1.5, l=2.1, child=False):
    kids = [block("Frame", (0, 0.2, 0), (w, 0.3, l), "dark-wood"),
            deco("Mattress", (0, 0.42, 0.02), (w - 0.1, 0.16, l - 0.12), "linen"),
            deco("Blanket", (0, 0.51, 0.25), (w - 0.06, 0.04, l * 0.6), "blanket"),
            deco("Pillow", (0, 0.55, -l / 2 + 0.3), (w * 0.6, 0.1, 0.35), "linen"),
            deco("Headboard", (0, 0.6, -l / 2 - 0.03), (w + 0.06, 1.2, 0.06), "dark-wood")]
    if child:  # a crib: bars on both long sides
        for s in (-1, 1):
            for i in range(7):
                kids.append(deco("Bar", (s * w / 2, 0.75, -l / 2 + 0.1 + i * (l - 0.2) / 6), (0.03, 0.5, 0.03), "paint-white", "cylinder"))
    return group(name, pos, kids, rot=(0, rot, 0))


def crate(name, pos, size=0.6, rot=0, material="crate"):
    return block(name, (pos[0], pos[1] + size / 2, pos[2]), (size, size, size), material, rot=(0, rot, 0))


def rug(name, pos, w, d, material="rug"):
    """A rug flat on the floor: it muffles the steps on it."""
    o = block(name, (pos[0], pos[1] + 0.006, pos[2]), (w, 0.012, d), material)
    o["components"][1]["navRole"] = "Ignore"
    return footsteps(o, "rug")


def portrait(name, pos, facing, w=0.7, h=0.9, canvas="canvas-a"):
    kids = [deco("Frame", (0, 0, 0), (w + 0.12, h + 0.12, 0.05), "gilt"),
            deco("Canvas", (0, 0, 0.03), (w, h, 0.01), canvas)]
    return group(name, pos, kids, rot=(0, facing, 0))


def window(name, pos, facing, w=1.0, h=1.4, glass="window-dark"):
    """A tall window onto the night: frame, mullions and dark blue glass that glows faintly."""
    kids = [deco("Glass", (0, 0, 0), (w, h, 0.02), glass),
            deco("Frame T", (0, h / 2, 0.02), (w + 0.1, 0.06, 0.06), "paint-white"),
            deco("Frame B", (0, -h / 2, 0.04), (w + 0.16, 0.06, 0.14), "paint-white"),
            deco("Frame L", (-w / 2, 0, 0.02), (0.06, h, 0.06), "paint-white"),
            deco("Frame R", (w / 2, 0, 0.02), (0.06, h, 0.06), "paint-white"),
            deco("Mullion V", (0, 0, 0.02), (0.04, h, 0.04), "paint-white"),
            deco("Mullion H", (0, h * 0.1, 0.02), (w, 0.04, 0.04), "paint-white")]
    return group(name, pos, kids, rot=(0, facing, 0))


# ---- interactives ----

def door(oid, pos, yaw, uid, **door):
    """The house door (frame, leaf, brass handles) in a 1.1 m opening; door fields as keywords."""
    return {"template": "Door", "id": oid, "name": oid, "position": list(pos), "rotation": [0, yaw, 0],
            "overrides": {"leaf": {"UID": {"id": uid}, "Door": door}}}


def exit_door(oid, pos, yaw, uid, scene, spawn, transition=0, **extra):
    return door(oid, pos, yaw, uid, loadLevelOnUse=scene, loadLevelSpawnPoint=spawn,
                loadLevelDoorTransition=transition, **extra)


def closet(oid, pos, yaw):
    """A wardrobe to hide in; its origin is 1.2 m up, its doors face +Z."""
    return {"template": "Wardrobe", "id": oid, "position": [pos[0], pos[1] + 1.2, pos[2]], "rotation": [0, yaw, 0]}


def tape_recorder(oid, pos, yaw, uid):
    """A reel-to-reel recorder on a small crate: tapping it saves the story."""
    kids = [deco("Case", (0, 0.07, 0), (0.42, 0.14, 0.3), "bakelite", static=False),
            deco("Reel L", (-0.1, 0.15, 0.0), (0.14, 0.02, 0.14), "reel", "cylinder", static=False),
            deco("Reel R", (0.1, 0.15, 0.0), (0.14, 0.02, 0.14), "reel", "cylinder", static=False),
            deco("Panel", (0, 0.07, 0.151), (0.36, 0.08, 0.005), "brass", static=False),
            deco("Lamp", (0.15, 0.1, 0.153), (0.025, 0.025, 0.01), "bulb-red", "sphere", static=False)]
    return {"name": oid, "id": oid, "tag": "Interactive", "position": list(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "size": [0.46, 0.22, 0.34], "center": [0, 0.1, 0]},
                           {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": uid},
                           {"type": "InteractiveSaveGame", "useTapIcon": True, "interactSound": "sounds/radio_on.ogg",
                            "baseMaterial": oid + "_case"}],
            "children": [dict(kids[0], id=oid + "_case")] + kids[1:]}


def chest_of_drawers(name, pos, yaw, uids, contents, w=1.0, h=0.9, d=0.5, material="dark-wood", oid=None):
    """A commode with three drawers; contents maps a drawer number (0 top) to item objects laid in
    its tray. Each drawer slides out 0.35 m and wakes its items when open."""
    kids = [block("Carcass", (0, h / 2, -0.03), (w, h, d - 0.06), material),
            deco("Top", (0, h + 0.015, 0), (w + 0.04, 0.03, d + 0.02), material)]
    dh = (h - 0.12) / 3
    for i in range(3):
        y = h - 0.06 - dh / 2 - i * dh
        did = "%s_drawer%d" % (oid or name.replace(" ", ""), i)
        items = contents.get(i, [])
        tray = [deco("Front", (0, 0, d / 2), (w - 0.08, dh - 0.03, 0.03), material, static=False),
                deco("Knob", (0, 0, d / 2 + 0.03), (0.04, 0.04, 0.04), "brass", "sphere", static=False),
                deco("Tray", (0, -dh / 2 + 0.03, 0.02), (w - 0.12, 0.015, d - 0.1), material, static=False)]
        for it in items:
            it["position"] = [it["position"][0], -dh / 2 + 0.04, it["position"][2]]
        kids.append({"name": did, "id": did, "tag": "Interactive", "position": [0, y, 0],
                     "components": [{"type": "BoxCollider", "size": [w - 0.08, dh - 0.03, 0.06], "center": [0, 0, d / 2]},
                                    {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": uids.next()},
                                    {"type": "Drawer", "useInteractiveSound": False, "baseMaterial": did + "_front",
                                     "openSound": "sounds/drawer_open.ogg", "closeSound": "sounds/drawer_close.ogg",
                                     "openAmount": [0, y, 0.35], "toggleItems": [it["id"] for it in items]}],
                     "children": [dict(tray[0], id=did + "_front")] + tray[1:] + items})
    return group(name, pos, kids, rot=(0, yaw, 0), oid=oid)


def item(template, oid, pos, uid, yaw=0, **item_fields):
    o = {"template": "templates/items/" + template, "id": oid, "position": list(pos), "rotation": [0, yaw, 0],
         "overrides": {"": {"UID": {"id": uid}}}}
    if item_fields:
        o["overrides"][""]["ItemKey"] = item_fields
    return o


def letter(oid, pos, yaw, uid, picture, **fields):
    """A sheet of paper lying on a surface (the journal's Letter); tapping it shows its picture."""
    read = dict(fields)
    if picture:
        read["showLetter"] = picture
    return {"template": "Letter", "id": oid, "name": oid, "position": [pos[0], pos[1] + 0.003, pos[2]],
            "rotation": [0, yaw, 0], "components": [{"type": "UID", "id": uid}], "overrides": {"": {"ReadLetter": read}}}


def radio_talk(name, pos, size, uid, talk, oid=None):
    return {"name": name, "id": oid or name, "tag": "Trigger", "position": list(pos),
            "components": [{"type": "BoxCollider", "size": list(size), "isTrigger": True}, {"type": "UID", "id": uid},
                           {"type": "TriggerRadioTalk", "talkIndex": talk}]}


def spawn(oid, pos, yaw):
    return {"name": "Spawn " + oid, "id": oid, "position": [pos[0], pos[1] + 0.9, pos[2]], "rotation": [0, yaw, 0]}


def path_point(oid, pos):
    return {"name": "Path " + oid, "id": oid, "position": list(pos)}


def ruveva(pos, yaw=0, active=True):
    """The modelled creature with its controller (its own template)."""
    return {"template": "Ruveva", "id": "ruveva", "active": active, "position": list(pos), "rotation": [0, yaw, 0]}


def level(name, spawns, paths, far_clip, ambience="ambience", **extra):
    lc = {"type": "LevelController", "levelName": name, "spawnPoints": spawns, "cameraOverrideClipping": far_clip,
          "fadeSources": [ambience]}
    lc.update(extra)
    return {"name": "Level", "id": "level",
            "components": [lc, {"type": "AiController", "ruveva": "ruveva", "pathPoints": paths}]}


def services():
    return {"name": "Game Services", "components": [{"type": "GlobalStringDatabase"}, {"type": "GameSettings"},
                                                   {"type": "ScoreController"}]}


def lighting(fog_color="#05070c", density=0.06, ambient="#1c1a18", sky=None, radius=0.2, cell=0.1):
    """Fog, ambient light and the navigation mesh's settings; a house's doorways need the fine
    mesh (a 0.9 m door frame leaves too little for a coarse one)."""
    c = {"type": "SceneLighting", "fog": True, "fogColor": fog_color, "fogDensity": density, "ambientLight": ambient}
    if sky:
        c["skyColor"], c["horizonColor"], c["groundColor"] = sky
    return {"name": "Lighting", "components": [c, {"type": "NavMeshSettings", "agentRadius": radius, "agentHeight": 1.8,
                                                  "cellSize": cell}]}


def ambience(clip="sounds/ambient_drone_loop.ogg", volume=0.5):
    return {"name": "Ambience", "id": "ambience", "components": [
        {"type": "AudioSource", "clip": clip, "loop": True, "volume": volume, "playOnAwake": True, "spatial": False}]}


def rig(pos, yaw=0):
    """The player rig a level starts with when it is the first one loaded (a new story, tests); the
    look's yaw turns the body, so the facing is the look's."""
    return {"template": "PlayerRig", "id": "rig", "position": list(pos), "overrides": {"player": {"PlayerLook": {"rotX": yaw}}}}


def write_scene(index, slug, title, objects):
    path = os.path.join(ROOT, "assets", "scenes", "%d-%s.json" % (index, slug))
    with open(path, "w") as f:
        f.write('{\n  "name": %s,\n  "objects": [\n' % json.dumps(title))
        f.write(",\n".join("    " + json.dumps(o) for o in objects))
        f.write("\n  ]\n}\n")
    return path


def write_walkthrough(index, level_name, targets):
    """The autoplay route through one level, in story order over all its visits: a visit ends at
    each target that leaves the level ("to": the scene and spawn point it arrives at)."""
    path = os.path.join(ROOT, "docs", "walkthrough", "%d.json" % index)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"scene": index, "level": level_name, "targets": targets}, f, indent=2)
        f.write("\n")


def leave(scene, spawn):
    return {"to": {"scene": scene, "spawn": spawn}}


def ring_points(cx, cz, r, n, y=0.0, phase=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * i / n), y, cz + r * math.sin(phase + 2 * math.pi * i / n)) for i in range(n)]


# ---- modelled props (tools/models: committed .glb files) ----

MODELS = {  # file, collider size (x, y, z), collider centre height
    "table": ("models/table.glb", (1.2, 0.75, 0.8), 0.375),
    "chair": ("models/chair.glb", (0.45, 0.46, 0.45), 0.23),
    "bookshelf": ("models/bookshelf.glb", (1.0, 2.0, 0.34), 1.0),
    "bed": ("models/bed.glb", (1.0, 0.6, 2.05), 0.3),
    "drawers": ("models/drawers.glb", (0.9, 0.85, 0.5), 0.425),
    "workbench": ("models/workbench.glb", (1.6, 0.9, 0.7), 0.45),
    "grave": ("models/grave.glb", (1.04, 0.3, 2.2), 0.15),
}


def model(name, kind, pos, yaw=0, solid=True, oid=None, static=True):
    """A modelled prop standing at pos, solid to the player and the Ruveva as its box."""
    path, size, centre_y = MODELS[kind]
    comps = [{"type": "ModelInstance", "model": path, "isStatic": static}]
    if solid:
        comps.append({"type": "BoxCollider", "size": list(size), "center": [0, centre_y, 0]})
    o = {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "components": comps}
    if oid:
        o["id"] = oid
    return o


def ruveva_figure(name, pos, yaw, oid):
    """The creature's body alone, standing still: the endgame's staged figures."""
    return {"name": name, "id": oid, "active": False, "position": list(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "ModelInstance", "model": "models/ruveva.glb"}]}
