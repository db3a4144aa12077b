"""Small helpers the model scripts share: parts built with bmesh, materials, a parent chain and
rigid keyframed clips, exported as one glTF binary.

Blender's axes: Z up, a model faces -Y (its front). The exporter turns that into glTF's Y up, +Z
forward, and the engine mirrors X on load, so the front ends up facing the engine's +Z.
Each clip is one NLA track per object with the clip's name; the exporter merges tracks of the same
name into one glTF animation, so a rigid hierarchy gets "walk", "idle", ... as whole clips.
"""
import math
import os
import sys

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

FPS = 30


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _materials.clear()  # the factory reset removed them: a script writing two models starts afresh
    scene = bpy.context.scene
    scene.render.fps = FPS
    return scene


_materials = {}


def material(name, rgb, roughness=0.8, metallic=0.0):
    """A principled material with a base colour (sRGB hex or 0..1 triple)."""
    if name in _materials:
        return _materials[name]
    if isinstance(rgb, str):
        h = rgb.lstrip('#')
        rgb = tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
        rgb = tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb)
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes.get('Principled BSDF')
    bsdf.inputs['Base Color'].default_value = (rgb[0], rgb[1], rgb[2], 1.0)
    bsdf.inputs['Roughness'].default_value = roughness
    bsdf.inputs['Metallic'].default_value = metallic
    _materials[name] = m
    return m


def _box_uvs(bm):
    """Texture coordinates in metres, projected along each face's main axis, so a texture the
    engine repeats every metre keeps one size over every part."""
    uv = bm.loops.layers.uv.verify()
    for f in bm.faces:
        n = f.normal
        axis = max(range(3), key=lambda i: abs(n[i]))
        u_axis, v_axis = [(1, 2), (0, 2), (0, 1)][axis]
        for loop in f.loops:
            loop[uv].uv = (loop.vert.co[u_axis], loop.vert.co[v_axis])


def _object(name, bm, mat, parent, loc, rot):
    bm.normal_update()
    _box_uvs(bm)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    if mat is not None:
        mesh.materials.append(mat)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.parent = parent
    obj.location = loc
    obj.rotation_euler = Euler([math.radians(a) for a in rot])
    return obj


def empty(name, loc=(0, 0, 0), parent=None, rot=(0, 0, 0)):
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    obj.parent = parent
    obj.location = loc
    obj.rotation_euler = Euler([math.radians(a) for a in rot])
    return obj


def _place(bm, size, offset, taper=None):
    """Scales a unit solid to `size`, moves it by `offset`; `taper` scales the top ring (x, y)."""
    for v in bm.verts:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2]))
    if taper:
        top = max(v.co.z for v in bm.verts)
        bottom = min(v.co.z for v in bm.verts)
        for v in bm.verts:
            t = (v.co.z - bottom) / (top - bottom) if top > bottom else 0
            v.co.x *= 1 + (taper[0] - 1) * t
            v.co.y *= 1 + (taper[1] - 1) * t
    for v in bm.verts:
        v.co += Vector(offset)


def box(name, size, loc=(0, 0, 0), parent=None, mat=None, offset=(0, 0, 0), rot=(0, 0, 0), taper=None):
    """A box of `size` (x, y, z) centred at `offset` in the object's own space."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    _place(bm, size, offset, taper)
    return _object(name, bm, mat, parent, loc, rot)


def cylinder(name, radius, depth, loc=(0, 0, 0), parent=None, mat=None, segments=10, offset=(0, 0, 0),
             rot=(0, 0, 0), radius2=None, axis='Z', smooth=True):
    """A cylinder (a cone when radius2 differs) along Z, centred at `offset`."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=depth)
    if axis == 'X':
        bmesh.ops.rotate(bm, verts=bm.verts, matrix=Matrix.Rotation(math.radians(90), 3, 'Y'))
    elif axis == 'Y':
        bmesh.ops.rotate(bm, verts=bm.verts, matrix=Matrix.Rotation(math.radians(90), 3, 'X'))
    for v in bm.verts:
        v.co += Vector(offset)
    if smooth:
        for f in bm.faces:
            f.smooth = len(f.verts) == 4  # the round side; the caps stay flat
    return _object(name, bm, mat, parent, loc, rot)


def sphere(name, radius, loc=(0, 0, 0), parent=None, mat=None, scale=(1, 1, 1), offset=(0, 0, 0),
           segments=12, rings=8, rot=(0, 0, 0)):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=radius)
    for v in bm.verts:
        v.co = Vector((v.co.x * scale[0], v.co.y * scale[1], v.co.z * scale[2])) + Vector(offset)
    for f in bm.faces:
        f.smooth = True
    return _object(name, bm, mat, parent, loc, rot)


def torus(name, major, minor, loc=(0, 0, 0), parent=None, mat=None, rot=(0, 0, 0), segments=16, ring=6):
    """A ring in the XZ plane (its hole looks along Y), for handles and the vault wheel."""
    bm = bmesh.new()
    verts = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        row = []
        for j in range(ring):
            b = 2 * math.pi * j / ring
            r = major + minor * math.cos(b)
            row.append(bm.verts.new((r * math.cos(a), minor * math.sin(b), r * math.sin(a))))
        verts.append(row)
    for i in range(segments):
        for j in range(ring):
            a, b = verts[i][j], verts[(i + 1) % segments][j]
            c, d = verts[(i + 1) % segments][(j + 1) % ring], verts[i][(j + 1) % ring]
            bm.faces.new((a, b, c, d))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _object(name, bm, mat, parent, loc, rot)


def pose(clip, frame, poses):
    """Keys {object: (rotation degrees xyz) or (rotation, location)} at `frame` of `clip`."""
    for obj, value in poses.items():
        rot, loc = (value if isinstance(value[0], (tuple, list)) else (value, None))
        action_name = obj.name + '|' + clip
        action = bpy.data.actions.get(action_name) or bpy.data.actions.new(action_name)
        if obj.animation_data is None:
            obj.animation_data_create()
        obj.animation_data.action = action
        obj.rotation_euler = Euler([math.radians(a) for a in rot])
        obj.keyframe_insert('rotation_euler', frame=frame)
        if loc is not None:
            obj.location = loc
            obj.keyframe_insert('location', frame=frame)


def finish_clips(objects, rest):
    """Pushes every object's clip actions onto NLA tracks named by clip, and restores the rest pose."""
    for obj in objects:
        if obj.animation_data is None:
            continue
        obj.animation_data.action = None
        for action in [a for a in bpy.data.actions if a.name.startswith(obj.name + '|')]:
            clip = action.name.split('|', 1)[1]
            track = obj.animation_data.nla_tracks.new()
            track.name = clip
            track.strips.new(clip, int(action.frame_range[0]), action)
            track.mute = True
    for obj, (rot, loc) in rest.items():
        obj.rotation_euler = Euler([math.radians(a) for a in rot])
        obj.location = loc


def export(filename):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, '..', '..'))
    out = filename if os.path.isabs(filename) else os.path.join(root, filename)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=out, export_format='GLB', export_apply=True,
                              export_animations=True, export_nla_strips=True, export_yup=True)
    tris = sum(sum(len(p.vertices) - 2 for p in o.data.polygons) for o in bpy.data.objects if o.type == 'MESH')
    print('wrote %s (%d triangles)' % (out, tris))


def join(target, parts):
    """Merges the static `parts` (leaf objects) into `target`'s mesh, keeping where they are: one
    renderer instead of many for the engine. Their materials become submeshes."""
    bpy.context.view_layer.update()
    bpy.ops.object.select_all(action='DESELECT')
    for p in parts:
        p.select_set(True)
    target.select_set(True)
    bpy.context.view_layer.objects.active = target
    bpy.ops.object.join()
