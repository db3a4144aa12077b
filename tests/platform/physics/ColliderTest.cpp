/*
 * Feeds colliders unusual input and checks what the physics world makes of them: shapes with no
 * size, damaged meshes, parts that must stay out of the navmesh, and colliders described in a
 * scene file. The tests add components to objects, let SyncTransforms or a scene load bring them
 * into the world, then read the result back through Raycast, CollectNavGeometry or colliderCount.
 * Where an error message is expected, the LogCapture has to exist before the faulty collider is
 * added or given its mesh, or the message would go unseen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/TempFolder.h"

using pf::Vec3;

namespace {

// Covers a zero, a negative and a not-a-number dimension. Ball, Pill and NotANumber get no
// SyncTransforms before the log is checked, so adding the component must be enough to report them.
TEST(Colliders, shapes_without_size_are_reported_and_take_part_in_nothing) {
    testutil::PhysicsScene s;
    pf::LogCapture cap;
    s.Box("Flat", Vec3(0, 0, 3), Vec3(2, 0, 2));
    pf::SceneObject& ball = s.rt.world().CreateObject("Ball");
    ball.AddComponent<pf::SphereCollider>(0.0f);
    pf::SceneObject& pill = s.rt.world().CreateObject("Pill");
    pill.AddComponent<pf::CapsuleCollider>(-1.0f, 2.0f);
    pf::SceneObject& nan = s.rt.world().CreateObject("NotANumber");
    nan.AddComponent<pf::BoxCollider>(Vec3(std::numeric_limits<float>::quiet_NaN(), 1, 1));
    EXPECT_TRUE(cap.ContainsError("Box collider on 'Flat' has no size"));
    EXPECT_TRUE(cap.ContainsError("Sphere collider on 'Ball' has no size"));
    EXPECT_TRUE(cap.ContainsError("Capsule collider on 'Pill' has no size"));
    EXPECT_TRUE(cap.ContainsError("Box collider on 'NotANumber' has no size"));
    // The first ray goes down through Flat at z = 3, the second through the origin, where the
    // other three objects were left. A shape that had slipped into the world with a made-up size
    // would stop one of them.
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 5, 3), Vec3(0, -1, 0), 10.0f));
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 10.0f));
    s.Step(2);  // stepping with them is harmless

    // Given a size later, the box becomes solid.
    s.rt.world().Find("Flat")->GetComponent<pf::BoxCollider>()->size = Vec3(2, 0.2f, 2);
    // The size is a plain field, so writing it tells the world nothing by itself; this call picks
    // it up. The top is then at y = 0.1, 4.9 m below the start of the ray and within its 10 m.
    s.physics.SyncTransforms();
    EXPECT_TRUE(s.physics.Raycast(Vec3(0, 5, 3), Vec3(0, -1, 0), 10.0f));
}

TEST(Colliders, broken_mesh_triangles_are_left_out) {
    struct Case {
        const char* name;
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        const char* error;  // nullptr: no error expected
        bool solid;         // still hit by a ray down at (0.2, *, 0.2)
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec3> quad = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    // One bad triangle must not cost the mesh its good ones. PastTheEnd loses 0, 2, 9 because the
    // quad has four vertices, and Unfinished loses its lone last index, yet both keep 0, 1, 2 and
    // stay solid. Negative, Collinear and NaN have a single triangle, so losing it leaves nothing
    // to hit.
    const Case cases[] = {
        {"Good", quad, {0, 1, 2, 0, 2, 3}, nullptr, true},
        {"Collinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}, "has no usable triangles", false},
        {"PastTheEnd", quad, {0, 1, 2, 0, 2, 9}, "point past the vertex list", true},
        {"Negative", quad, {-1, 1, 2}, "has no usable triangles", false},
        {"Unfinished", quad, {0, 1, 2, 0}, "not a multiple of three", true},
        {"NaN", {{0, 0, 0}, {0, 0, 1}, {nan, 0, 1}}, {0, 1, 2}, "not numbers", false},
        {"NoTriangles", quad, {}, "has no triangles", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and log for each case keep the geometry and errors of one from passing or
        // failing the next.
        testutil::PhysicsScene s;
        pf::LogCapture cap;
        pf::SceneObject& o = s.rt.world().CreateObject(c.name);
        o.AddComponent<pf::MeshCollider>().SetMesh(c.vertices, c.triangles);
        s.physics.SyncTransforms();
        if (c.error) EXPECT_TRUE(cap.ContainsError(c.error));
        else EXPECT_FALSE(cap.ContainsError(""));
        // At x = 0.2, z = 0.7 the ray meets the half of the quad where z is greater than x, which
        // is triangle 0, 1, 2. That is the one PastTheEnd and Unfinished keep; a ray in the other
        // half would miss them.
        EXPECT_EQ(s.physics.Raycast(Vec3(0.2f, 1, 0.7f), Vec3(0, -1, 0), 2.0f), c.solid);
        std::vector<Vec3> verts;
        std::vector<int> tris;
        s.physics.CollectNavGeometry(verts, tris);  // never hands broken triangles on
        for (int i : tris) ASSERT_TRUE(i >= 0 && i < static_cast<int>(verts.size()));
    }
}

TEST(Colliders, collider_parts_of_a_mover_do_not_bake_into_the_navmesh) {
    testutil::PhysicsScene s;
    s.Floor();
    s.Box("Door", Vec3(0, 1, 3), Vec3(1, 2, 0.1f)).GetComponent<pf::BoxCollider>()->navRole = pf::NavRole::Obstacle;
    s.Box("Volume", Vec3(0, 1, 6), Vec3(1, 1, 1), "Trigger", true);
    pf::SceneObject& player = s.rt.world().CreateObject("Player");
    player.AddComponent<pf::CapsuleCollider>();
    player.AddComponent<pf::CharacterMotor>();  // makes the capsule part of the player's body
    std::vector<Vec3> verts;
    std::vector<int> tris;
    s.physics.CollectNavGeometry(verts, tris);
    // A box has six faces of two triangles with three indices each, 36 in all. One more solid let
    // through, such as the door, would raise the count.
    EXPECT_EQ(tris.size(), 36u);  // the floor's twelve triangles only
    // Faces point out of the solid: the floor's top triangles face up.
    int up = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        // The winding gives the direction: corners (0,0,0), (0,0,1), (1,0,1) yield a normal of
        // (0,1,0). The slab's underside lies at y = -1, so the height test drops it. With inverted
        // winding the top would face down and the count would be 0 instead of 2.
        const Vec3 n = glm::cross(verts[tris[i + 1]] - verts[tris[i]], verts[tris[i + 2]] - verts[tris[i]]);
        up += n.y > 0 && verts[tris[i]].y > -0.5f;
    }
    EXPECT_EQ(up, 2);
}

TEST(Colliders, scenes_author_them_by_name) {
    // Registration comes before the load, which has to turn the "type" names in the file into
    // components.
    pf::RegisterPhysicsComponents();
    testutil::TempFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the runtime reads it.
    std::ofstream(folder / "scenes/1-room.json") << R"({"name": "room", "objects": [
        {"name": "Level", "components": [{"type": "MeshCollider",
            "vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]], "triangles": [0, 1, 2, 0, 2, 3]}]},
        {"name": "Volume", "tag": "Trigger", "position": [0, 1, 3],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
        {"name": "Door", "position": [2, 1, 0], "components": [{"type": "BoxCollider", "size": [0.1, 2, 1],
            "navRole": "Obstacle", "center": [0, 0, 0.5]}]},
        {"name": "Lamp", "components": [{"type": "SphereCollider", "radius": 0.25, "center": [0, 2, 0]},
            {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0, "enabled": false}]},
        {"name": "Player", "tag": "Player", "position": [0, 1.5, 0], "components": [{"type": "CharacterMotor",
            "height": 1.8, "radius": 0.4, "slopeLimit": 40, "stepOffset": 0.35, "skinWidth": 0.03,
            "minMoveDistance": 0, "center": [0, 0.1, 0]}]}
    ]})";
    pf::RuntimeOptions options;
    options.assetDir = folder.path();
    pf::Runtime rt(options);
    auto& physics = rt.AddSubsystem(std::make_unique<pf::PhysicsWorld>());
    pf::LogCapture cap;
    ASSERT_TRUE(rt.LoadSceneNow(1));
    EXPECT_FALSE(cap.ContainsError(""));
    // Level, Volume, Door and the Lamp's sphere make four; the player's motor counts as the fifth.
    EXPECT_EQ(physics.colliderCount(), 5u);  // the disabled capsule stays out
    pf::RaycastHit hit;
    // The door's centre offset of 0.5 puts it at z = 0 to 1, so a ray at z = 0.5 meets its middle.
    // The ray also passes 0.5 m from the player's axis, outside its 0.4 m radius.
    ASSERT_TRUE(physics.Raycast(Vec3(0, 1, 0.5f), Vec3(1, 0, 0), 10.0f, hit));
    EXPECT_EQ(hit.object->name(), "Door");
    EXPECT_EQ(hit.collider->navRole, pf::NavRole::Obstacle);
    auto* motor = rt.world().Find("Player")->GetComponent<pf::CharacterMotor>();
    EXPECT_FLOAT_EQ(motor->stepOffset, 0.35f);
    // The feet start at 1.5 + 0.1 - 0.9 = 0.7 m, so ten moves of 0.1 m are more than enough to
    // land. They come to rest about one skinWidth, 0.03 m, above the mesh.
    for (int i = 0; i < 10; ++i) motor->Move(Vec3(0, -0.1f, 0));
    EXPECT_TRUE(motor->isGrounded());
    // Feet on the floor: centre 0.1 above the object, half the height below the centre.
    EXPECT_NEAR(motor->transform().position().y + 0.1f - 0.9f, 0.03f, 0.02f);
}

}  // namespace
