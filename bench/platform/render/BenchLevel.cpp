/*
 * Builds a furnished block of four rooms in code, with lights, fog, a camera carrying a
 * full-screen effect and a HUD overlay, as a repeatable scene for render measurements.
 * BuildBenchLevel runs first: a small builder turns meshes and shared materials into world objects
 * and counts them, and the camera and effect material are handed back to the caller. MoveCamera
 * then places that camera from a frame number alone, so equal frame numbers give equal views. Fog
 * and ambient light are global render settings, so building the level changes them for whatever
 * else is drawn.
 */
#include "BenchLevel.h"

#include <cmath>

#include "platform/math/Rotation.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureGenerator.h"

namespace pf::bench {
namespace {

// Helpers that share one runtime. The count covers the pieces made through Solid; lights and the
// camera are not in it.
struct Builder {
    Runtime& rt;
    int count = 0;

    // Each call makes a new material, so call it once per look and share the result among the
    // solids that wear it.
    std::shared_ptr<Material> Surface(const char* texture, Color tint = Color(1.0f)) {
        auto m = std::make_shared<Material>("lit");
        m->SetTexture("_MainTex", rt.assets().Load<Texture>(texture));
        m->SetColor("_Color", tint);
        m->SetFloat("_WorldTiling", 0.5f);
        return m;
    }
    // The mesh name serves as both the asset to load and the object's name. The material is
    // shared, so changing it later changes every piece that uses it.
    MeshRenderer& Solid(const char* mesh, Vec3 at, Vec3 scale, std::shared_ptr<Material> m, bool isStatic, float yaw = 0) {
        SceneObject& o = rt.world().CreateObject(mesh);
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(Vec3(0, yaw, 0));
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = rt.assets().Load<Mesh>(mesh);
        r.materials = {std::move(m)};
        r.SetStatic(isStatic);
        ++count;
        return r;
    }
    // A wall along X or Z from a to b with a doorway in the middle when `door`.
    void Wall(Vec3 a, Vec3 b, bool door, const std::shared_ptr<Material>& m) {
        const Vec3 d = b - a;
        // Only the longer axis counts and the other is ignored, so a wall has to run along X or Z.
        const bool alongX = std::abs(d.x) > std::abs(d.z);
        const float length = alongX ? std::abs(d.x) : std::abs(d.z);
        // Takes a stretch in metres from a and a height range, and makes one box of it. The sign
        // of d lets b lie on either side of a.
        auto piece = [&](float from, float to, float y0, float y1) {
            const float mid = (from + to) * 0.5f, len = to - from;
            const Vec3 centre = a + (alongX ? Vec3(mid * (d.x > 0 ? 1 : -1), 0, 0) : Vec3(0, 0, mid * (d.z > 0 ? 1 : -1)));
            const Vec3 size = alongX ? Vec3(len, y1 - y0, 0.2f) : Vec3(0.2f, y1 - y0, len);
            Solid("box", centre + Vec3(0, (y0 + y1) * 0.5f, 0), size, m, true);
        };
        if (!door) {
            piece(0, length, 0, 3);
            return;
        }
        // For an 8 m wall the sides cover 0 to 3.4 and 4.6 to 8, leaving an opening 1.2 m wide and
        // 2.2 m high under the lintel.
        piece(0, length * 0.5f - 0.6f, 0, 3);
        piece(length * 0.5f + 0.6f, length, 0, 3);
        piece(length * 0.5f - 0.6f, length * 0.5f + 0.6f, 2.2f, 3);  // lintel
    }
};

}  // namespace

BenchLevel BuildBenchLevel(Runtime& rt, RenderSystem& rs) {
    Builder b{rt};
    auto floor = b.Surface("gen/wood");
    auto ceiling = b.Surface("gen/plaster");
    auto paper = b.Surface("gen/wallpaper");
    auto stone = b.Surface("gen/stone");
    auto furniture = b.Surface("gen/wood", Color(0.6f, 0.45f, 0.35f, 1));
    auto cloth = b.Surface("gen/noise", Color(0.5f, 0.15f, 0.12f, 1));
    const float room = 8.0f;
    // A 2 x 2 block of rooms.
    for (int rx = 0; rx < 2; ++rx)
        for (int rz = 0; rz < 2; ++rz) {
            const Vec3 o(rx * room, 0, rz * room);
            const auto& walls = (rx + rz) % 2 ? stone : paper;
            // The floor's top lies at y = 0 and the ceiling's underside at 3, which matches the
            // height of the walls.
            b.Solid("box", o + Vec3(room / 2, -0.1f, room / 2), Vec3(room, 0.2f, room), floor, true);
            b.Solid("box", o + Vec3(room / 2, 3.1f, room / 2), Vec3(room, 0.2f, room), ceiling, true);
            // Each room builds its walls on the low X and low Z sides, and the far rooms add the
            // outer ones. Shared walls are thus built once, and only they get doorways.
            b.Wall(o, o + Vec3(room, 0, 0), rz == 1, walls);
            b.Wall(o, o + Vec3(0, 0, room), rx == 1, walls);
            if (rx == 1) b.Wall(o + Vec3(room, 0, 0), o + Vec3(room, 0, room), false, walls);
            if (rz == 1) b.Wall(o + Vec3(0, 0, room), o + Vec3(room, 0, room), false, walls);
            // Furniture: a table with legs, chairs, a cupboard, a bed or sofa, shelves, a lamp.
            const Vec3 c = o + Vec3(room / 2, 0, room / 2);
            b.Solid("box", c + Vec3(0, 0.75f, 0), Vec3(1.6f, 0.08f, 0.9f), furniture, true);
            for (int lx = -1; lx <= 1; lx += 2)
                for (int lz = -1; lz <= 1; lz += 2)
                    b.Solid("box", c + Vec3(lx * 0.7f, 0.37f, lz * 0.38f), Vec3(0.08f, 0.74f, 0.08f), furniture, true);
            for (int s = -1; s <= 1; s += 2) b.Solid("box", c + Vec3(s * 1.2f, 0.45f, 0), Vec3(0.5f, 0.9f, 0.5f), cloth, true);
            b.Solid("box", o + Vec3(0.6f, 1.1f, 2.5f), Vec3(1.0f, 2.2f, 2.0f), furniture, true);
            b.Solid("box", o + Vec3(room - 1.2f, 0.3f, room - 1.5f), Vec3(2.0f, 0.6f, 2.6f), cloth, true);
            b.Solid("box", o + Vec3(room - 0.4f, 1.6f, 2.0f), Vec3(0.5f, 0.05f, 2.0f), furniture, true);
            // The two small props on the table are the only solids not marked static.
            b.Solid("cylinder", c + Vec3(0, 0.9f, 0), Vec3(0.15f, 0.1f, 0.15f), cloth, false);
            b.Solid("sphere", c + Vec3(0.3f, 0.9f, 0.1f), Vec3(0.2f), furniture, false);
            // Two lights a room: a ceiling bulb and a warm lamp in a corner.
            for (int k = 0; k < 2; ++k) {
                SceneObject& lo = rt.world().CreateObject("Light");
                lo.transform().SetPosition(k == 0 ? c + Vec3(0, 2.7f, 0) : o + Vec3(room - 1.0f, 1.2f, 1.0f));
                auto& l = lo.AddComponent<Light>();
                l.range = k == 0 ? 7.0f : 4.5f;
                l.intensity = k == 0 ? 1.1f : 0.8f;
                l.color = k == 0 ? Color(1.0f, 0.92f, 0.8f, 1) : Color(1.0f, 0.7f, 0.45f, 1);
            }
        }
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.05f, 0.05f, 0.06f, 1);
    RenderSettings::fogDensity = 0.08f;
    RenderSettings::ambientLight = Color(0.12f, 0.12f, 0.14f, 1);

    SceneObject& eye = rt.world().CreateObject("Eye");
    eye.SetTag("MainCamera");
    auto& cam = eye.AddComponent<Camera>();
    cam.farClipPlane = 20.0f;
    cam.clearFlags = CameraClearFlags::SolidColor;
    // Clearing to the fog colour lets distant surfaces fade into the background, which softens the
    // cut at the 20 m far plane.
    cam.backgroundColor = RenderSettings::fogColor;
    auto& horror = eye.AddComponent<ImageEffect>();
    horror.material = std::make_shared<Material>("horror");

    // The HUD: 30 elements, plain and textured, some half transparent.
    auto icon = TextureGenerator::Solid(Color(0.9f, 0.9f, 0.8f, 1));
    // The lambda holds its own reference to the icon, since the painter runs after this function
    // has returned and receives only a raw pointer.
    rs.AddOverlay([icon](OverlayPainter& p) {
        const IVec2 s = p.screenSize();
        for (int i = 0; i < 30; ++i) {
            // The first ten go along the top; the next two rows sit 60 and 110 pixels above the
            // bottom edge.
            const float x = 20.0f + (i % 10) * (s.x - 40.0f) / 10.0f, y = i < 10 ? 20.0f : s.y - 60.0f - (i / 10 - 1) * 50.0f;
            p.DrawRect(Vec2(x, y), Vec2(x + 48, y + 36), i % 3 == 0 ? icon.get() : nullptr,
                       Color(1.0f, 1.0f, 1.0f, i % 2 ? 0.6f : 1.0f));
        }
    });
    MoveCamera(cam, 0);
    // Both pointers are borrowed: the camera lives with its object in the world, and the material
    // with the image effect. The count comes to 76: 14 pieces in each room and 20 wall pieces.
    return BenchLevel{&cam, horror.material.get(), b.count};
}

void MoveCamera(Camera& camera, int frame) {
    // Round the four rooms through their doorways, looking ahead and a little about.
    const float t = frame * 0.01f;
    // The doorways lie 4 m from this centre, so the radius below must stay 4 for the path to pass
    // through them. A lap takes about 628 frames.
    const Vec3 centre(8.0f, 1.6f, 8.0f);
    const Vec3 at = centre + Vec3(std::cos(t) * 4.0f, 0.0f, std::sin(t) * 4.0f);
    camera.transform().SetPosition(at);
    // The factor turns radians into degrees. Yaw makes one full turn per lap, which keeps the view
    // at a constant angle to the path, while the pitch swings 5 degrees up and down three times.
    camera.transform().SetEulerAngles(Vec3(5.0f * std::sin(t * 3.0f), -t * 57.2958f + 180.0f, 0));
}

}  // namespace pf::bench
