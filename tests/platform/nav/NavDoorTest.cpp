#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/Log.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavScene.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/storage/TempFolder.h"

using pf::Vec3;
using testutil::ContactLog;

namespace {

// A 20 x 8 m hall split by a wall at x = 0 with a 1.5 m doorway, and a door hung in it from a
// hinge at its -z side. Returns the hinge.
pf::SceneObject& HallWithDoor(testutil::NavScene& s) {
    s.Box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 8));
    s.Box("WallSouth", Vec3(0, 1.5f, -2.375f), Vec3(0.2f, 3, 3.25f));
    s.Box("WallNorth", Vec3(0, 1.5f, 2.375f), Vec3(0.2f, 3, 3.25f));
    pf::SceneObject& hinge = s.rt.world().CreateObject("Hinge");
    hinge.transform().SetPosition(Vec3(0, 0, -0.75f));
    pf::SceneObject& door = s.rt.world().CreateObject("Door", &hinge);
    door.transform().SetLocalPosition(Vec3(0, 1.1f, 0.75f));
    auto& box = door.AddComponent<pf::BoxCollider>(Vec3(0.1f, 2.2f, 1.5f));
    box.navRole = pf::NavRole::Obstacle;  // solid to agents only where it stands
    s.physics.SyncTransforms();
    return hinge;
}

TEST(NavDoor, agent_waits_at_a_closed_door_touching_it_and_walks_on_once_it_opens) {
    testutil::NavScene s;
    pf::SceneObject& hinge = HallWithDoor(s);
    pf::SceneObject& door = *hinge.FindChild("Door");
    auto& doorLog = door.AddComponent<ContactLog>();
    ASSERT_TRUE(s.nav.Build(s.Settings()));

    pf::NavAgent& agent = s.Agent(Vec3(-6, 0, 0));
    agent.speed = 3.0f;
    ASSERT_TRUE(agent.SetDestination(Vec3(6, 0, 0)));
    EXPECT_NEAR(agent.destination().x, 6.0f, 0.05f);  // the way through the doorway is open on the mesh
    s.Step(150);  // 3 s: long enough to reach the door and press against it

    const Vec3 waiting = agent.transform().position();
    EXPECT_NEAR(waiting.x, -0.05f - 0.4f, 0.03f);  // pressed against the door's face
    EXPECT_LT(std::abs(waiting.z), 0.4f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    ASSERT_EQ(doorLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(doorLog.entries[0].otherTag, "Monster");
    const int stays = doorLog.Count("CollisionStay");
    EXPECT_GT(stays, 10);
    s.Step(20);  // still waiting, touching on every physics step
    EXPECT_EQ(doorLog.Count("CollisionStay"), stays + 20);
    EXPECT_EQ(doorLog.Count("CollisionExit"), 0);
    EXPECT_NEAR(agent.transform().position().x, waiting.x, 0.01f);

    // The door swings open against the south wall: the agent walks through.
    hinge.transform().SetEulerAngles(Vec3(0, -90, 0));
    EXPECT_TRUE(s.WalkTo(agent, Vec3(6, 0, 0), 4.0f));
    EXPECT_EQ(doorLog.Count("CollisionExit"), 1);
    EXPECT_EQ(doorLog.Count("CollisionEnter"), 1);

    // Closed again behind it: the way back is barred too.
    hinge.transform().SetEulerAngles(Vec3(0, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vec3(-6, 0, 0)));
    s.Step(150);
    EXPECT_NEAR(agent.transform().position().x, 0.05f + 0.4f, 0.03f);
    EXPECT_EQ(doorLog.Count("CollisionEnter"), 2);
}

TEST(NavDoor, agent_enters_and_leaves_trigger_volumes) {
    testutil::NavScene s;
    s.Floor(0.0f, 20.0f);
    auto& volume = s.Box("Volume", Vec3(0, 1, 0), Vec3(2, 2, 6), "Trigger", true).AddComponent<ContactLog>();
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    pf::NavAgent& agent = s.Agent(Vec3(-5, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));
    ASSERT_TRUE(s.WalkTo(agent, Vec3(5, 0, 0), 6.0f));
    s.Step();
    ASSERT_EQ(volume.Count("TriggerEnter"), 1);
    EXPECT_EQ(volume.entries[0].otherTag, "Monster");
    EXPECT_EQ(volume.Count("TriggerExit"), 1);
    EXPECT_EQ(volume.Count("CollisionEnter"), 0);
}

TEST(NavDoor, a_level_scene_bakes_its_navmesh_when_it_loads) {
    pf::RegisterPhysicsComponents();
    pf::RegisterNavComponents();
    testutil::TempFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes/0-title.json") << R"({"name": "title", "objects": [{"name": "Menu"}]})";
    std::ofstream(folder / "scenes/3-hall.json") << R"({"name": "hall", "objects": [
        {"name": "Nav", "components": [{"type": "NavMeshSettings", "agentRadius": 0.4, "agentHeight": 2.2,
            "agentMaxClimb": 0.3, "agentMaxSlope": 40, "cellSize": 0.25, "cellHeight": 0.1}]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [16, 1, 16]}]},
        {"name": "Crate", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 1],
            "navRole": "Ignore"}]},
        {"name": "Ruveva", "tag": "Monster", "position": [-5, 0, 0], "components": [
            {"type": "NavAgent", "speed": 1.6, "angularSpeed": 240, "acceleration": 10, "stoppingDistance": 0.5,
             "radius": 0.4, "height": 2.2, "baseOffset": 0, "isStopped": false, "updatePosition": true,
             "updateRotation": true},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 2.2, "center": [0, 1.1, 0]}]}
    ]})";
    pf::RuntimeOptions options;
    options.assetDir = folder.path();
    pf::Runtime rt(options);
    auto& nav = rt.AddSubsystem(std::make_unique<pf::NavWorld>());
    rt.AddSubsystem(std::make_unique<pf::PhysicsWorld>());
    pf::LogCapture cap;
    ASSERT_TRUE(rt.LoadSceneNow(0));
    EXPECT_FALSE(nav.hasNavMesh());  // a menu has nothing to bake, and says nothing about it
    EXPECT_FALSE(cap.ContainsError(""));
    ASSERT_TRUE(rt.LoadSceneNow(3));
    EXPECT_FALSE(cap.ContainsError(""));
    ASSERT_TRUE(nav.hasNavMesh());
    EXPECT_FLOAT_EQ(nav.settings().agentHeight, 2.2f);
    auto* agent = rt.world().Find("Ruveva")->GetComponent<pf::NavAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vec3(5, 0, 0)));
    EXPECT_LT(std::abs(agent->destination().z), 0.1f);  // the crate was left out of the bake
    rt.RunFrames(500, 0.02);
    EXPECT_NEAR(agent->transform().position().x, 4.5f, 0.15f);  // it stops short by its stopping distance
    // Leaving the level drops its mesh.
    ASSERT_TRUE(rt.LoadSceneNow(0));
    EXPECT_FALSE(nav.hasNavMesh());
}

}  // namespace
