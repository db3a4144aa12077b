"""The one set of building blocks every level script uses: solid blocks and dressing, rooms of walls
with doorways, floors that sound of their kind, stairs, lamps, furniture, the shared props (doors,
closets, tape recorders, drawers, letters, items), spawn and path points, the Ruveva, the level's
controllers, its lighting and ambience, the materials, and the writers of scenes and walkthroughs.

A level script builds a list of scene objects with these helpers and writes it with `write_scene`
(or through a `Level`). Sizes are in metres at human scale, y up: doors 0.9 x 2.1 in a 1.1 x 2.2
opening, ceilings 2.8-3.2, tables 0.75 high; every size is the drawn size, cylinders included.
Every saved object takes its id from the level's `Uids` counter (scene N: ids N*1000 + 1, + 2, ...),
so ids never collide across levels. Scripts in tools/levelgen reach this module through
`sys.path`; tools/levels/build-all.sh rebuilds every scene and material.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
WARM = "#ffd9a0"
MOON = "#9fb4d8"
OPENING_W = 1.1   # a door template's frame fills this gap
OPENING_H = 2.2
WALL = 0.2        # wall thickness


def r3(v):
    """Coordinates as written: to a tenth of a millimetre."""
    return [round(float(x), 4) + 0.0 for x in v]


def mat(name):
    """A material by its name: "library/parquet" is materials/library/parquet.json, a bare name is
    one of the house's shared materials (materials/house/)."""
    if name.startswith("materials/"):
        return name
    return "materials/%s.json" % name if "/" in name else "materials/house/%s.json" % name


class Uids:
    def __init__(self, scene):
        self.scene, self.k = scene, 0

    def next(self):
        self.k += 1
        assert self.k < 1000, "more than 999 saved objects in one scene"
        return self.scene * 1000 + self.k


def find_uid(scene, k):
    """The UID of a consumable laid out in a level after the rest (N*1000 + 900 + k): adding one
    never moves another object's UID, so the saves of earlier builds keep their objects."""
    assert 0 < k < 100
    return scene * 1000 + 900 + k


# ---- geometry ----

def tagged(o, oid=None, active=None):
    """An object with its id (others refer to it by that) and its starting activity, when given."""
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    return o


def renderer(mesh, material, static=True):
    r = {"type": "MeshRenderer", "mesh": mesh, "materials": [mat(material)]}
    if static:
        r["isStatic"] = True
    return r


def block(name, pos, size, material, mesh="box", collide=True, static=True, rot=None, nav=None, oid=None,
          active=None):
    """A solid piece of level: one primitive of `size` metres with a box collider around it. The
    built-in cylinder and capsule are 2 m tall at scale 1, so their scale is half the height."""
    tall = mesh in ("cylinder", "capsule")
    comps = [renderer(mesh, material, static)]
    if collide:
        c = {"type": "BoxCollider"}
        if tall:
            c["size"] = [1, 2, 1]
        if nav:
            c["navRole"] = nav
        comps.append(c)
    o = {"name": name, "position": r3(pos), "scale": r3((size[0], size[1] / 2, size[2]) if tall else size),
         "components": comps}
    if rot:
        o["rotation"] = r3(rot)
    return tagged(o, oid, active)


def deco(name, pos, size, material, mesh="box", rot=None, static=True, oid=None):
    """Dressing that nothing collides with (books, rugs, cords, trim)."""
    return block(name, pos, size, material, mesh, collide=False, static=static, rot=rot, oid=oid)


def box_between(name, lo, hi, material, collide=True):
    """A block filling the box between two corners."""
    return block(name, [(a + b) / 2 for a, b in zip(lo, hi)], [abs(b - a) for a, b in zip(lo, hi)], material,
                 collide=collide)


def blocker(name, pos, size, rot_y=None):
    """A collider with nothing drawn: the body of a model or the solid core of a ragged shape."""
    o = {"name": name, "position": r3(pos), "components": [{"type": "BoxCollider", "size": r3(size)}]}
    if rot_y is not None:
        o["rotation"] = [0, rot_y, 0]
    return o


def group(name, pos, children, rot=None, oid=None, active=None):
    o = {"name": name, "position": r3(pos), "children": children}
    if rot:
        o["rotation"] = r3(rot)
    return tagged(o, oid, active)


# The footsteps each floor material sounds with.
FOOTSTEPS = {"parquet": "wood", "floorboards": "wood", "dark-wood": "wood", "beam": "wood", "tiles-kitchen": "tile",
             "kitchen-tiles": "tile", "checker": "tile", "marble": "tile", "concrete": "tile", "stone-floor": "stone",
             "stone": "stone", "headstone": "stone", "grass": "grass", "gravel": "gravel", "earth": "gravel",
             "rug": "carpet", "oak": "wood", "library/parquet": "wood", "library/rug": "carpet", "attic/planks": "wood",
             "library/passage": "stone", "waterworks/concrete-floor": "tile", "waterworks/concrete": "tile",
             "waterworks/silt": "tile", "vault/floor": "tile", "dream/floor": "tile"}


def footsteps(obj, material):
    """Gives a floor the footsteps of its kind (wood, tile, stone, carpet, gravel, grass)."""
    kind = FOOTSTEPS.get(material)
    if kind:
        clips = ["sounds/footstep_%s_%d.ogg" % (kind, i) if kind != "wood" else "sounds/footstep_%d.ogg" % i
                 for i in range(1, 5)]
        obj["components"].append({"type": "FootstepSurface", "kind": kind, "soundFootsteps": clips})
    return obj


def floor(name, pos, size, material, **kw):
    """A walkable block that sounds of its material."""
    return footsteps(block(name, pos, size, material, **kw), material)


def floor_between(name, lo, hi, material):
    """A walkable block filling the box between two corners, sounding of its material."""
    return footsteps(box_between(name, lo, hi, material), material)


def wall(name, axis, fixed, start, end, y0, height, material, gaps=(), t=WALL):
    """A wall along x (axis "x", at z = fixed) or along z (axis "z", at x = fixed) from start to
    end, with doorways: gaps are (centre, width, height) along the run; a lintel closes each above."""
    pieces, cursor = [], start
    for centre, width, gap_h in sorted(gaps):
        a, b = centre - width / 2, centre + width / 2
        if a > cursor + 1e-3:
            pieces.append((cursor, a, y0, y0 + height))
        if gap_h < height - 1e-3:
            pieces.append((a, b, y0 + gap_h, y0 + height))
        cursor = max(cursor, b)
    if end > cursor + 1e-3:
        pieces.append((cursor, end, y0, y0 + height))
    out = []
    for i, (a, b, lo_y, hi_y) in enumerate(pieces):
        if axis == "x":
            lo, hi = (a, lo_y, fixed - t / 2), (b, hi_y, fixed + t / 2)
        else:
            lo, hi = (fixed - t / 2, lo_y, a), (fixed + t / 2, hi_y, b)
        out.append(box_between("%s %d" % (name, i + 1), lo, hi, material))
    return out


def door_gap(centre, width=OPENING_W, height=OPENING_H):
    return (centre, width, height)


def room(name, x0, z0, x1, z1, height, wall_mat, floor_mat, ceiling_mat, gaps=None, y0=0.0, t=WALL, skip="",
         centred=False, skirting=None, lower=0):
    """Floor, ceiling and four walls. The bounds are the walls' inner faces, or with `centred` their
    centre lines (a plan drawn on the walls' lines). gaps per side "N" (+z), "S", "E" (+x), "W":
    [(centre, width, height)] in world x or z; `skip` names the sides a neighbour already closes.
    The floor slab is 0.3 m thick under y0; the ceiling's underside is at y0 + height."""
    gaps = gaps or {}
    if centred:
        x0, z0, x1, z1 = x0 + t / 2, z0 + t / 2, x1 - t / 2, z1 - t / 2
    lip = t / 2 if centred else t  # how far the floor reaches under the walls
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    # A room that leans on its neighbours' walls sits its floor 3 mm lower for each, so where two
    # floors reach under a shared wall and show in its doorway they do not lie in one plane (they
    # would flicker): a room leans on one that closes fewer of its own sides.
    # (`lower` adds steps for a room that leans on one skipping as many sides as it does.)
    sink = 0.003 * (len(set(skip)) + lower)
    out = [floor(name + " Floor", (cx, y0 - 0.15 - sink, cz), (w + 2 * lip, 0.3, d + 2 * lip), floor_mat)]
    if ceiling_mat:
        out.append(block(name + " Ceiling", (cx, y0 + height + 0.1, cz), (w + 2 * t, 0.2, d + 2 * t), ceiling_mat))
    sides = {"S": ("x", z0 - t / 2, x0 - t, x1 + t), "N": ("x", z1 + t / 2, x0 - t, x1 + t),
             "W": ("z", x0 - t / 2, z0, z1), "E": ("z", x1 + t / 2, z0, z1)}
    for side in "SNWE":
        if side not in skip:
            axis, fixed, a, b = sides[side]
            out += wall("%s Wall %s" % (name, side), axis, fixed, a, b, y0, height, wall_mat, gaps.get(side, ()), t)
    if skirting:
        # A dark wainscot band along the two long walls reads as an old house at once.
        out.append(deco(name + " Wainscot S", (cx, y0 + 0.45, z0 + 0.01), (w, 0.9, 0.02), skirting))
        out.append(deco(name + " Wainscot N", (cx, y0 + 0.45, z1 - 0.01), (w, 0.9, 0.02), skirting))
    return out


def wainscot(name, x0, z0, x1, z1, y=0.0, height=1.0, material="wainscot", skip=()):
    """Dark panelling on the lower walls of a room drawn on its walls' centre lines, just proud of
    the wallpaper (no collider)."""
    th = 0.03
    h = WALL / 2 + th / 2
    runs = {"S": ((x0, y, z0 + h - th), (x1, y + height, z0 + h)), "N": ((x0, y, z1 - h), (x1, y + height, z1 - h + th)),
            "W": ((x0 + h - th, y, z0), (x0 + h, y + height, z1)), "E": ((x1 - h, y, z0), (x1 - h + th, y + height, z1))}
    return [box_between("%s Panelling %s" % (name, side), lo, hi, material, collide=False)
            for side, (lo, hi) in runs.items() if side not in skip]


def stairs(name, x, z, width, steps, rise=0.18, run=0.28, direction=(0, 1), y=0.0, material="dark-wood"):
    """A flight climbing along `direction` ((0, 1) is north) from (x, z), each step solid to y."""
    dx, dz = direction
    out = []
    for i in range(steps):
        top = y + rise * (i + 1)
        along = run * i + run / 2
        size = (width if dz else run, top - y, run if dz else width)
        out.append(floor("%s Step %d" % (name, i + 1), (x + dx * along, y + (top - y) / 2, z + dz * along), size, material))
    return out


# ---- lights ----

def point_light(name, pos, intensity=1.0, rng=7.0, color=WARM, oid=None, active=None):
    return tagged({"name": name, "position": r3(pos), "components": [
        {"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": rng}]}, oid, active)


def moonlight(name, rotation=(50, -30, 0), intensity=0.35):
    return {"name": name, "rotation": list(rotation),
            "components": [{"type": "Light", "lightType": "Directional", "color": MOON, "intensity": intensity}]}


def lamp_shade(pos, width):
    """A pleated cloth shade `width` metres across its bottom (0.6 of that tall), centred at pos:
    brass rims, glowing cloth, its inside brighter than the outside."""
    return {"name": "Shade", "position": r3(pos), "scale": r3((width, width, width)), "components": [
        {"type": "ModelInstance", "model": "models/lampshade.glb", "materialOverrides": [
            {"name": "ShadeCloth", "material": mat("lamp-shade")},
            {"name": "ShadeInner", "material": mat("lamp-shade-inner")}]}]}


def pendant(name, pos, intensity=1.1, rng=7.0, color=WARM, oid=None, active=None, drop=0.6):
    """A lamp hanging `drop` metres from the ceiling point `pos` on a cord: a cloth shade over a
    glowing bulb, its light 0.2 m under the shade."""
    x, y, z = pos
    kids = [deco("Cord", (0, drop / 2, 0), (0.012, drop, 0.012), "iron", "cylinder", static=False),
            lamp_shade((0, 0.04, 0), 0.44),
            deco("Bulb", (0, -0.06, 0), (0.1, 0.1, 0.1), "bulb", "sphere", static=False),
            point_light("Light", (0, -0.2, 0), intensity, rng, color)]
    return group(name, (x, y - drop, z), kids, oid=oid, active=active)


def cage_lamp(name, pos, ceiling, bulb="bulb-red", light=None):
    """A bulkhead lamp hung from the ceiling at height `ceiling`: a bulb in a wire cage under an
    iron mount on a rod. `light` (intensity, range, colour) adds its light just under the bulb."""
    x, y, z = pos
    kids = [deco("Bulb", (0, 0, 0), (0.12, 0.12, 0.12), bulb, "sphere"),
            deco("Mount", (0, 0.1, 0), (0.16, 0.05, 0.16), "iron", "cylinder"),
            deco("Rod", (0, (ceiling - y) / 2 + 0.1, 0), (0.03, ceiling - y - 0.1, 0.03), "iron", "cylinder")]
    for dx, dz in ((0.075, 0), (-0.075, 0), (0, 0.075), (0, -0.075)):
        kids.append(deco("Cage Bar", (dx, 0, dz), (0.012, 0.18, 0.012), "iron", "cylinder"))
    kids.append(deco("Cage Ring", (0, -0.07, 0), (0.16, 0.012, 0.16), "iron", "cylinder"))
    if light:
        intensity, rng, color = light
        kids.append(point_light("Light", (0, -0.15, 0), intensity, rng, color))
    return group(name, (x, y, z), kids)


def sconce(name, pos, facing, intensity=0.6, rng=4.5):
    """A wall lamp: brass plate and a small shade; facing is the yaw it shines out to."""
    kids = [deco("Plate", (0, 0, 0.02), (0.1, 0.16, 0.03), "brass", static=False),
            deco("Arm", (0, 0.0, 0.08), (0.02, 0.02, 0.12), "brass", static=False),
            deco("Socket", (0, 0.03, 0.14), (0.03, 0.06, 0.03), "brass", "cylinder", static=False),
            lamp_shade((0, 0.09, 0.14), 0.18),
            point_light("Light", (0, 0.05, 0.3), intensity, rng)]
    return group(name, pos, kids, rot=(0, facing, 0))


def table_lamp(name, pos, intensity=0.7, rng=4.0):
    kids = [deco("Foot", (0, 0.02, 0), (0.14, 0.04, 0.14), "brass", "cylinder", static=False),
            deco("Stem", (0, 0.2, 0), (0.03, 0.36, 0.03), "brass", "cylinder", static=False),
            lamp_shade((0, 0.44, 0), 0.32),
            point_light("Light", (0, 0.45, 0), intensity, rng)]
    return group(name, pos, kids)


def lantern_post(name, x, z, intensity=1.0, rng=8.0):
    """A garden lamp on an iron post: a glowing glass box in an iron frame under a small roof."""
    kids = [block("Post", (0, 1.2, 0), (0.1, 2.4, 0.1), "iron", "cylinder"),
            deco("Base", (0, 2.4, 0), (0.28, 0.04, 0.28), "iron"),
            deco("Glass", (0, 2.56, 0), (0.2, 0.28, 0.2), "lamp-shade"),
            deco("Cap", (0, 2.72, 0), (0.3, 0.04, 0.3), "iron"),
            deco("Roof", (0, 2.78, 0), (0.2, 0.08, 0.2), "iron", rot=(0, 45, 0)),
            deco("Finial", (0, 2.85, 0), (0.05, 0.05, 0.05), "iron", "sphere"),
            point_light("Light", (0, 2.3, 0), intensity, rng)]
    kids += [deco("Frame", (dx, 2.56, dz), (0.025, 0.3, 0.025), "iron") for dx in (-0.1, 0.1) for dz in (-0.1, 0.1)]
    return group(name, (x, 0, z), kids)


# ---- furniture ----

def sheeted(name, pos, size, material, yaw=0, collide=True):
    """Furniture under a dust sheet standing on the floor at pos (its foot's centre): the solid
    body, the cloth sagging in a hump over its top, pooling wider round its foot and hanging in a
    few folds down its long sides, so it reads as something covered rather than a plain box."""
    w, h, d = size
    kids = [block("Body", (0, h / 2, 0), (w, h, d), material, collide=collide),
            deco("Hump", (0, h, 0), (w * 0.92, 0.16, d * 0.9), material, "sphere"),
            deco("Hem", (0, 0.06, 0), (w + 0.14, 0.12, d + 0.14), material)]
    for i, f in enumerate((-0.3, 0.05, 0.35)):
        for side in (-1, 1):
            kids.append(deco("Fold", (f * w, h * 0.45, side * (d / 2 + 0.015)), (0.07, h * 0.85, 0.05), material,
                             rot=(0, 0, 4 * (i - 1))))
    return group(name, pos, kids, rot=(0, yaw, 0))


# Modelled props (assets/models, front towards +z at yaw 0, origin on the floor): file, collider
# size (x, y, z), collider centre height.
MODELS = {
    "table": ("models/table.glb", (1.2, 0.75, 0.8), 0.375),
    "chair": ("models/chair.glb", (0.45, 0.46, 0.45), 0.23),
    "bookshelf": ("models/bookshelf.glb", (1.0, 2.0, 0.34), 1.0),
    "bed": ("models/bed.glb", (1.0, 0.6, 2.05), 0.3),
    "drawers": ("models/drawers.glb", (0.9, 0.85, 0.5), 0.425),
    "workbench": ("models/workbench.glb", (1.6, 0.9, 0.7), 0.45),
    "grave": ("models/grave.glb", (1.04, 0.3, 2.2), 0.15),
}


def model(name, kind, pos, yaw=0, solid=True, oid=None, static=True, size=None, scale=None, rot=None):
    """A modelled prop standing at pos: one of MODELS (solid as its box) or any model file under
    models/ by name, solid as `size` (w, h, d) standing on the floor when given."""
    if kind in MODELS:
        path, box_size, centre_y = MODELS[kind]
    else:
        path, box_size, centre_y = "models/%s.glb" % kind, size, size[1] / 2 if size else 0
    comps = [{"type": "ModelInstance", "model": path, "isStatic": static}]
    if solid and box_size:
        comps.append({"type": "BoxCollider", "size": r3(size or box_size), "center": [0, (size[1] / 2 if size else centre_y), 0]})
    o = {"name": name, "position": r3(pos), "rotation": r3(rot or (0, yaw, 0)), "components": comps}
    if oid:
        o["id"] = oid
    if scale:
        o["scale"] = r3(scale)
    return o


def bookshelves(name, x, z, count, yaw=0, y=0.0):
    """Bookshelves side by side along the wall they stand against (yaw turns the row with them)."""
    ax, az = math.cos(math.radians(yaw)), -math.sin(math.radians(yaw))
    return [model("%s %d" % (name, i + 1), "bookshelf", (x + ax * off, y, z + az * off), yaw)
            for i, off in ((i, (i - (count - 1) / 2) * 1.02) for i in range(count))]


def table(name, pos, w=1.4, d=0.8, h=0.75, top="oak", rot=None):
    kids = [floor("Top", (0, h - 0.025, 0), (w, 0.05, d), top)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            kids.append(deco("Leg", (sx * (w / 2 - 0.06), (h - 0.05) / 2, sz * (d / 2 - 0.06)), (0.06, h - 0.05, 0.06), top))
    kids.append({"name": "Body", "position": [0, h / 2, 0], "scale": r3((w, h, d)), "components": [{"type": "BoxCollider"}]})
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
    """Open shelves with a few boxes, jars or books on each board."""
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
    kids.append({"name": "Body", "position": [0, h / 2, 0], "scale": r3((w, h, d)), "components": [{"type": "BoxCollider"}]})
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
    """A box standing on the floor at pos."""
    return block(name, (pos[0], pos[1] + size / 2, pos[2]), (size, size, size), material, rot=(0, rot, 0) if rot else None)


def rug(name, pos, w, d, material="rug"):
    """A rug flat on the floor: it muffles the steps on it."""
    return footsteps(block(name, (pos[0], pos[1] + 0.006, pos[2]), (w, 0.012, d), material, nav="Ignore"), "rug")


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


def tree(name, x, z, height=3.2, crown=3.0):
    """The modelled old tree (about 5 m with its crown), sized to `height` of trunk and `crown`
    across and turned by where it stands; its trunk is what stops a walker."""
    s = round((height + crown * 0.6) / 5.0, 3)
    yaw = (x * 37 + z * 53) % 360
    return group(name, (x, 0, z), [model("Tree Model", "tree", (0, 0, 0), yaw, solid=False, scale=(s, s, s)),
                                   {"name": "Trunk", "position": [0, 1.25, 0], "components": [{"type": "BoxCollider", "size": [0.45, 2.5, 0.45]}]}])


# ---- interactives ----

def door(oid, pos, yaw, uid, **fields):
    """The house door (frame, leaf, brass handles) in a 1.1 m opening; door fields as keywords."""
    return {"template": "Door", "id": oid, "name": oid, "position": r3(pos), "rotation": [0, yaw, 0],
            "overrides": {"leaf": {"UID": {"id": uid}, "Door": fields}}}


def exit_door(oid, pos, yaw, uid, scene, spawn, transition=0, **extra):
    """A door that takes the player to `spawn` of level `scene`."""
    return door(oid, pos, yaw, uid, loadLevelOnUse=scene, loadLevelSpawnPoint=spawn,
                loadLevelDoorTransition=transition, **extra)


def closet(oid, pos, yaw):
    """A wardrobe to hide in, standing on the floor point pos; its origin is 1.2 m up, its doors
    face +Z at yaw 0 and its back stands 0.8 m behind the point."""
    return {"template": "Wardrobe", "id": oid, "name": oid, "position": r3((pos[0], pos[1] + 1.2, pos[2])),
            "rotation": [0, yaw, 0]}


def tape_recorder(oid, pos, yaw, uid=None):
    """A save point: the reel-to-reel recorder standing on a surface; tapping it saves the story."""
    comps = [{"type": "BoxCollider", "size": [0.36, 0.2, 0.26], "center": [0, 0.08, 0]},
             {"type": "AudioSource", "playOnAwake": False},
             {"type": "ModelInstance", "model": "models/taperecorder.glb"},
             {"type": "InteractiveSaveGame", "useTapIcon": True, "interactSound": "sounds/radio_on.ogg"}]
    if uid:
        comps.insert(2, {"type": "UID", "id": uid})
    return {"name": oid, "id": oid, "tag": "Interactive", "position": r3(pos), "rotation": [0, yaw, 0],
            "components": comps}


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
            it["position"] = r3((it["position"][0], -dh / 2 + 0.04, it["position"][2]))
        kids.append({"name": did, "id": did, "tag": "Interactive", "position": r3((0, y, 0)),
                     "components": [{"type": "BoxCollider", "size": r3((w - 0.08, dh - 0.03, 0.06)), "center": r3((0, 0, d / 2))},
                                    {"type": "AudioSource", "playOnAwake": False}, {"type": "UID", "id": uids.next()},
                                    {"type": "Drawer", "useInteractiveSound": False, "baseMaterial": did + "_front",
                                     "openSound": "sounds/drawer_open.ogg", "closeSound": "sounds/drawer_close.ogg",
                                     "openAmount": r3((0, y, 0.35)), "toggleItems": [it["id"] for it in items]}],
                     "children": [dict(tray[0], id=did + "_front")] + tray[1:] + items})
    return group(name, pos, kids, rot=(0, yaw, 0), oid=oid)


def item(template, oid, pos, uid, yaw=0, rot=None, **item_fields):
    """An item from its template (templates/items/<template>) with the level's UID."""
    o = {"template": "templates/items/" + template, "id": oid, "position": r3(pos), "rotation": r3(rot or (0, yaw, 0)),
         "overrides": {"": {"UID": {"id": uid}}}}
    if item_fields:
        o["overrides"][""]["ItemKey"] = item_fields
    return o


def page(uid, x, y, z, yaw=0, pinned=None):
    """A page of pages mode lying on a surface at height y, or pinned to a wall or trunk facing
    `pinned` ((0, 1): the written side looks north)."""
    o = {"template": "templates/items/Page", "id": "page_%d" % uid, "name": "Page %d" % uid,
         "position": r3((x, y, z)), "overrides": {"": {"UID": {"id": uid}}}, "rotation": [0, yaw, 0]}
    if pinned:
        o["rotation"] = [90, round(math.degrees(math.atan2(pinned[0], pinned[1])), 1), 0]
    return o


def letter(oid, pos, yaw, uid, picture=None, **fields):
    """A sheet of paper lying on a surface (the journal's Letter); tapping it shows its picture, or
    a journal page it unlocks (unlockJournalPage)."""
    read = dict(fields)
    if picture:
        read["showLetter"] = picture
    return {"template": "Letter", "id": oid, "name": oid, "position": r3((pos[0], pos[1] + 0.003, pos[2])),
            "rotation": [0, yaw, 0], "components": [{"type": "UID", "id": uid}], "overrides": {"": {"ReadLetter": read}}}


def radio_talk(name, pos, size, uid, talk, oid=None):
    return {"name": name, "id": oid or name, "tag": "Trigger", "position": r3(pos),
            "components": [{"type": "BoxCollider", "size": list(size), "isTrigger": True}, {"type": "UID", "id": uid},
                           {"type": "TriggerRadioTalk", "talkIndex": talk}]}


# ---- the level: its player, its creature, its controllers ----

def spawn(oid, pos, yaw):
    """A spawn point: the player's eye height over the floor point pos."""
    return {"name": "Spawn " + oid, "id": oid, "position": r3((pos[0], pos[1] + 0.9, pos[2])), "rotation": [0, yaw, 0]}


def path_point(oid, pos):
    return {"name": "Path " + oid, "id": oid, "position": r3(pos)}


def rig(pos, yaw=0, never_continues=False):
    """The player rig a level starts with when it is the first one loaded (a new story, --scene N,
    tests); a rig kept from the level before wins and this one discards itself. It stands where
    spawn 0 stands; the look's yaw turns the body, so the facing is the look's."""
    overrides = {"player": {"PlayerLook": {"rotX": yaw}}}
    if never_continues:
        overrides["save"] = {"SaveState": {"loadGameStart": False}}
    return {"template": "PlayerRig", "id": "rig", "position": r3(pos), "overrides": overrides}


def ruveva(pos, yaw=0, active=True):
    """The modelled creature with its controller (its own template)."""
    o = {"template": "Ruveva", "id": "ruveva", "position": r3(pos), "rotation": [0, yaw, 0]}
    if not active:
        o["active"] = False
    return o


def ruveva_figure(name, pos, yaw, oid):
    """The creature's body alone, standing still: the endgame's staged figures."""
    return {"name": name, "id": oid, "active": False, "position": r3(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "ModelInstance", "model": "models/ruveva.glb"}]}


def level(name, spawns, paths, far_clip=0.0, fade=("ambience",), ruveva_id="ruveva", **extra):
    """The level's controller (name, spawn points, camera far clip, sources faded on leaving) and
    the Ruveva's path controller."""
    lc = {"type": "LevelController", "levelName": name, "spawnPoints": list(spawns)}
    if far_clip:
        lc["cameraOverrideClipping"] = far_clip
    if fade:
        lc["fadeSources"] = list(fade)
    lc.update(extra)
    comps = [lc]
    if ruveva_id:
        comps.append({"type": "AiController", "ruveva": ruveva_id, "pathPoints": list(paths)})
    return {"name": "Level", "id": "level", "components": comps}


def services(font=None):
    strings = {"type": "GlobalStringDatabase"}
    if font:
        strings["translationSafeFont"] = font
    return {"name": "Game Services", "components": [strings, {"type": "GameSettings"}, {"type": "ScoreController"}]}


def lighting(fog="#05070c", density=0.06, ambient="#1c1a18", sky=None, radius=0.2, cell=0.1, climb=None):
    """Fog, ambient light and the navigation mesh's settings; a house's doorways need the fine
    mesh (a 0.9 m door frame leaves too little for a coarse one)."""
    c = {"type": "SceneLighting", "fog": True, "fogColor": fog, "fogDensity": density, "ambientLight": ambient}
    if sky:
        c["skyColor"], c["horizonColor"], c["groundColor"] = sky
    nav = {"type": "NavMeshSettings", "agentRadius": radius, "agentHeight": 1.8, "cellSize": cell}
    if climb is not None:
        nav["agentMaxClimb"] = climb
    return {"name": "Lighting", "components": [c, nav]}


def sound(oid, clip, volume=1.0, loop=False, play=False, spatial=False, pos=None, name=None, **fields):
    """A sound source object (AudioSource fields as keywords beyond these), heard everywhere unless
    `spatial`."""
    source = {"type": "AudioSource", "clip": clip, "loop": loop, "volume": volume, "playOnAwake": play, "spatial": spatial}
    source.update(fields)
    o = {"name": name or oid, "id": oid, "components": [source]}
    if pos is not None:
        o["position"] = r3(pos)
    return o


def ambience(clip="sounds/ambient_drone_loop.ogg", volume=0.5, oid="ambience", pos=None, spatial=False):
    """The level's ambient loop, heard everywhere (or from a place, `spatial`)."""
    return sound(oid, clip, volume, loop=True, play=True, spatial=spatial, pos=pos, name="Ambience")


def groans(volume=0.7, shortest=25.0, longest=60.0):
    """The old house settling: a far groan of its timbers now and then, heard everywhere."""
    return {"name": "House Groans", "id": "groans", "components": [
        {"type": "AudioSource", "playOnAwake": False, "spatial": False},
        {"type": "AmbientOneShots", "clips": ["sounds/house_groan.ogg"], "minInterval": shortest, "maxInterval": longest,
         "volume": volume}]}


def security(scene_index, lower, upper, cameras):
    """The level's cameras (name, position, yaw: where it looks), the controller that lists them
    and the two markers at the corners of the tablet's map (drawn by tools/ui/make_security_art.py
    into textures/security/map-<index>.png)."""
    out, ids = [], []
    for i, (name, pos, yaw) in enumerate(cameras):
        cid = "camera_%d" % (i + 1)
        ids.append(cid)
        out.append({"template": "SecurityCamera", "id": cid, "name": "Security Camera " + name, "position": r3(pos),
                    "rotation": [0, yaw, 0], "overrides": {"": {"SecurityCamera": {"cameraName": name}}}})
    out += [{"name": "Map Marker Lower", "id": "map_lower", "position": r3((lower[0], 0, lower[1]))},
            {"name": "Map Marker Upper", "id": "map_upper", "position": r3((upper[0], 0, upper[1]))},
            {"name": "Security", "id": "security", "components": [
                {"type": "SecurityController", "mapMarkerLower": "map_lower", "mapMarkerUpper": "map_upper",
                 "mapGraphic": "textures/security/map-%d.png" % scene_index, "cameras": ids}]}]
    return out


# ---- writing ----

def write_scene(index, slug, title, objects):
    path = os.path.join(ROOT, "assets", "scenes", "%d-%s.json" % (index, slug))
    text = '{\n  "name": %s,\n  "objects": [\n%s\n  ]\n}\n' % (
        json.dumps(title), ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
    json.loads(text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class Level:
    """A scene under construction: its objects (the game services first) and its UID counter."""

    def __init__(self, index, slug, title):
        self.index, self.slug, self.title = index, slug, title
        self.uids = Uids(index)
        self.objects = [services()]

    def uid(self):
        return self.uids.next()

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def extend(self, objs):
        self.objects += objs

    def write(self):
        return write_scene(self.index, self.slug, self.title, self.objects)


def write_walkthrough(index, level_name, targets):
    """The autoplay route through one level, in story order over all its visits: a visit ends at
    each target that leaves the level ("to": the scene and spawn point it arrives at)."""
    path = os.path.join(ROOT, "docs", "walkthrough", "%d.json" % index)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"scene": index, "level": level_name, "targets": targets}, f, indent=2)
        f.write("\n")


def leave(scene, spawn_index):
    return {"to": {"scene": scene, "spawn": spawn_index}}


def ring_points(cx, cz, r, n, y=0.0, phase=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * i / n), y, cz + r * math.sin(phase + 2 * math.pi * i / n)) for i in range(n)]


def material(shader, colour, texture=None, tiling=None, emission=None, highlight=None):
    m = {"shader": shader, "colors": {"_Color": colour}}
    if emission:
        m["colors"]["_EmissionColor"] = emission
    if highlight:
        m["colors"]["_HighlightColor"] = highlight
    if texture:
        m["textures"] = {"_MainTex": texture}
    if tiling:
        m["floats"] = {"_WorldTiling": tiling}
    return m


def lit(colour, texture=None, tiling=None, emission=None, highlight=None):
    return material("lit", colour, texture, tiling, emission, highlight)


def write_material(name, data):
    """Writes materials/<name>.json (a bare name: materials/house/<name>.json)."""
    path = os.path.join(ROOT, "assets", mat(name))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data) + "\n")


def pages_level(name, level_name, report_index, spawn_at, spawn_yaw, path_points, ruveva_at, fog, body, far_clip=None,
                sound="sounds/ambience_house_loop.ogg", house=True):
    """A pages map: services, lighting and navmesh settings, the level and path controller, the
    pages game mode, the spawn, a rig that never loads the story save, and the map's own objects.
    fog: the SceneLighting fields; ruveva_at: (x, z, yaw) of the creature, switched off until the
    mode lets it hunt; sound: the map's ambient loop, under the house's groans when `house`."""
    points = [path_point("path_%d" % (i + 1), p) for i, p in enumerate(path_points)]
    lights = lighting(fog.get("fogColor", "#05070c"), fog.get("fogDensity", 0.06), fog.get("ambientLight", "#1c1a18"),
                      radius=0.3, cell=0.2)
    lights["components"][0].update(fog)
    x, z, yaw = ruveva_at
    objects = [services("fonts/DejaVuSans.ttf"), lights,
               level(level_name, ["spawn"], [p["id"] for p in points], far_clip or 0.0), ambience(sound, 0.45)]
    if house:
        objects.append(groans())
    objects += [{"name": "Game Mode", "components": [{"type": "GameMode", "isPagesMode": True, "pagesLevelIndex": report_index}]},
                spawn("spawn", spawn_at, spawn_yaw)] + points + body
    objects += [ruveva((x, 0, z), yaw, active=False), rig(spawn_at, spawn_yaw, never_continues=True)]
    return {"name": name, "objects": objects}
