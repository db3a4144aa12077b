#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/nav/NavScene.h"

using pf::Vec3;

namespace {

float Flat(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

TEST(NavAgent, walks_around_an_obstacle_to_its_destination) {
    testutil::NavScene s;
    s.Floor(0.0f, 20.0f);
    s.Box("Pillar", Vec3(0, 1.5f, 0), Vec3(2, 3, 6));  // x -1..1, z -3..3, right in the way
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    EXPECT_GT(s.nav.polygonCount(), 0);

    pf::NavAgent& agent = s.Agent(Vec3(-6, 0, 0));
    const Vec3 goal(6, 0, 0);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_NEAR(agent.destination().x, 6.0f, 0.05f);
    float widest = 0.0f, travelled = 0.0f, fastest = 0.0f;
    Vec3 last = agent.transform().position();
    bool arrived = false;
    for (int i = 0; i < 500 && !arrived; ++i) {
        s.Step();
        const Vec3 p = agent.transform().position();
        // Never through the pillar: at most a corner grazed (the mesh's outline is simplified).
        const float dx = std::max(std::abs(p.x) - 1.0f, 0.0f), dz = std::max(std::abs(p.z) - 3.0f, 0.0f);
        EXPECT_GT(std::sqrt(dx * dx + dz * dz), agent.radius - 0.15f) << "at " << p.x << ", " << p.z;
        EXPECT_NEAR(p.y, 0.0f, 0.15f);
        widest = std::max(widest, std::abs(p.z));
        travelled += Flat(p - last);
        fastest = std::max(fastest, Flat(agent.velocity()));
        // The velocity is the step's motion.
        if (Flat(p - last) > 0.01f) {
            EXPECT_NEAR(Flat(agent.velocity()) * 0.02f, Flat(p - last), 1e-3f);
        }
        last = p;
        arrived = Flat(p - goal) < 0.2f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_GT(widest, 3.3f);       // it went round
    EXPECT_GT(travelled, 13.0f);   // the straight line is 12 m
    EXPECT_NEAR(fastest, agent.speed, 0.05f);
    // It faces where it walked: towards +x in the end.
    EXPECT_GT(agent.transform().forward().x, 0.7f);
    s.Step(30);  // standing at the goal
    EXPECT_LT(Flat(agent.velocity()), 0.05f);
    EXPECT_LT(agent.remainingDistance(), 0.3f);
}

TEST(NavAgent, chases_a_target_that_moves_every_step) {
    testutil::NavScene s;
    s.Floor(0.0f, 30.0f);
    s.Box("Pillar", Vec3(0, 1.5f, 0), Vec3(2, 3, 8));
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    pf::NavAgent& agent = s.Agent(Vec3(-6, 0, 0));
    agent.speed = 3.0f;
    Vec3 target(6, 0, -6);
    for (int i = 0; i < 400; ++i) {  // 8 s; the target walks 1 m/s along z behind the pillar
        target.z = -6.0f + 0.02f * static_cast<float>(i);
        if (target.z > 6.0f) target.z = 6.0f;
        ASSERT_TRUE(agent.SetDestination(target));
        s.Step();
        const Vec3 p = agent.transform().position();
        const float dx = std::max(std::abs(p.x) - 1.0f, 0.0f), dz = std::max(std::abs(p.z) - 4.0f, 0.0f);
        ASSERT_GT(std::sqrt(dx * dx + dz * dz), agent.radius - 0.15f) << "at " << p.x << ", " << p.z;
    }
    EXPECT_LT(Flat(agent.transform().position() - target), 0.5f);
    EXPECT_LT(Flat(agent.destination() - target), 0.05f);
}

TEST(NavAgent, stops_when_stopped_and_resumes) {
    testutil::NavScene s;
    s.Floor(0.0f, 30.0f);
    pf::NavAgent& agent = s.Agent(Vec3(-10, 0, 0));
    agent.speed = 2.0f;
    agent.acceleration = 100.0f;
    ASSERT_TRUE(agent.SetDestination(Vec3(10, 0, 0)));  // the mesh is baked on the first step it is needed
    s.Step(50);
    ASSERT_TRUE(s.nav.hasNavMesh());
    const float walked = agent.transform().position().x;
    EXPECT_NEAR(walked, -8.0f, 0.2f);
    EXPECT_NEAR(agent.velocity().x, 2.0f, 0.05f);

    agent.isStopped = true;
    s.Step();
    const Vec3 held = agent.transform().position();
    s.Step(25);
    EXPECT_NEAR(glm::length(agent.transform().position() - held), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(agent.velocity()), 0.0f, 1e-4f);
    EXPECT_NEAR(held.x, walked, 0.1f);  // it stopped on the spot
    EXPECT_TRUE(agent.hasPath());

    agent.isStopped = false;
    s.Step(50);
    EXPECT_NEAR(agent.transform().position().x, held.x + 2.0f, 0.25f);
    EXPECT_NEAR(agent.velocity().x, 2.0f, 0.05f);
    // The speed is a cap: zero stands it still at once, whatever the acceleration.
    agent.acceleration = 1.0f;
    agent.speed = 0.0f;
    s.Step();
    EXPECT_NEAR(glm::length(agent.velocity()), 0.0f, 1e-4f);
}

TEST(NavAgent, off_mesh_destinations_go_to_the_nearest_reachable_point) {
    testutil::NavScene s;
    s.Floor(0.0f, 20.0f);                                // x, z in -10..10
    s.Box("Plinth", Vec3(0, 2.0f, 6), Vec3(4, 4, 4));    // a 4 m high block: its top is out of reach
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    pf::NavAgent& agent = s.Agent(Vec3(0, 0, -6));

    ASSERT_TRUE(agent.SetDestination(Vec3(40, 0, -6)));  // far beyond the floor's edge
    EXPECT_NEAR(agent.destination().x, 10.0f - 0.4f, 0.25f);
    EXPECT_TRUE(s.WalkTo(agent, agent.destination(), 8.0f));

    // On top of the block, or inside it: the nearest point the floor reaches.
    for (const Vec3 target : {Vec3(0, 4.0f, 6), Vec3(0, 1.0f, 6)}) {
        ASSERT_TRUE(agent.SetDestination(target));
        const Vec3 d = agent.destination();
        EXPECT_NEAR(d.y, 0.0f, 0.2f);
        EXPECT_LT(Flat(d - Vec3(0, 0, 6)), 2.0f + 0.4f + 0.6f);
        EXPECT_TRUE(s.WalkTo(agent, d, 12.0f));
    }
    std::vector<Vec3> corners;
    ASSERT_TRUE(s.nav.FindPath(Vec3(-8, 0, -8), Vec3(0, 0, 9), corners));
    EXPECT_GE(corners.size(), 3u);  // round the block
    EXPECT_NEAR(corners.back().z, 9.0f, 0.2f);
    Vec3 onMesh;
    EXPECT_TRUE(s.nav.SamplePosition(Vec3(3, 1.0f, 3), 2.0f, onMesh));
    EXPECT_NEAR(onMesh.y, 0.0f, 0.2f);
    EXPECT_FALSE(s.nav.SamplePosition(Vec3(30, 0, 30), 2.0f, onMesh));
}

TEST(NavAgent, placed_by_code_it_walks_on_from_there) {
    testutil::NavScene s;
    s.Floor(0.0f, 30.0f);
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    pf::NavAgent& agent = s.Agent(Vec3(-10, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vec3(10, 0, 0)));
    s.Step(10);
    agent.transform().SetPosition(Vec3(5, 0, 8));  // placed in front of someone
    s.Step();
    EXPECT_NEAR(agent.transform().position().z, 8.0f, 0.1f);
    EXPECT_TRUE(s.WalkTo(agent, Vec3(10, 0, 0), 5.0f));
    // Deactivated and back: it rejoins where it stands.
    agent.object().SetActive(false);
    s.Step(3);
    agent.object().SetActive(true);
    ASSERT_TRUE(agent.SetDestination(Vec3(-10, 0, 0)));
    EXPECT_TRUE(s.WalkTo(agent, Vec3(-10, 0, 0), 8.0f));
    // Rebaking the mesh keeps the agents walking.
    ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, 10)));
    ASSERT_TRUE(s.nav.Build(s.Settings()));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(s.WalkTo(agent, Vec3(0, 0, 10), 8.0f));
}

TEST(NavAgent, services_added_late_take_up_what_is_already_there) {
    pf::Runtime rt;
    pf::SceneObject& floor = rt.world().CreateObject("Floor");
    floor.transform().SetPosition(Vec3(0, -0.5f, 0));
    floor.AddComponent<pf::BoxCollider>(Vec3(20, 1, 20));
    pf::SceneObject& ruveva = rt.world().CreateObject("Ruveva");
    auto& agent = ruveva.AddComponent<pf::NavAgent>();
    EXPECT_FALSE(agent.SetDestination(Vec3(5, 0, 0)));  // no service yet

    rt.AddSubsystem(std::make_unique<pf::NavWorld>());
    auto& physics = rt.AddSubsystem(std::make_unique<pf::PhysicsWorld>());
    rt.Frame(0.0);
    EXPECT_TRUE(physics.Raycast(Vec3(0, 1, 0), Vec3(0, -1, 0), 2.0f));
    rt.RunFrames(2, 0.02);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));
    rt.RunFrames(150, 0.02);
    EXPECT_NEAR(agent.transform().position().x, 5.0f, 0.2f);
}

TEST(NavAgent, bad_input_is_reported_and_harmless) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        testutil::NavScene s;
        pf::LogCapture cap;
        EXPECT_FALSE(s.nav.Build());  // nothing to build from
        EXPECT_TRUE(cap.ContainsError("no solid geometry"));
        s.Box("Wall", Vec3(0, 2, 0), Vec3(0.2f, 4, 10));  // no floor an agent fits on
        EXPECT_FALSE(s.nav.Build(s.Settings()));
        EXPECT_TRUE(cap.ContainsError("no walkable floor"));
        pf::NavAgent& agent = s.Agent(Vec3(0, 0, 0));
        EXPECT_FALSE(agent.SetDestination(Vec3(1, 0, 1)));
        EXPECT_TRUE(cap.ContainsError("has no navmesh"));
        s.Step(5);  // no mesh: it stands still
        EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    }
    {
        testutil::NavScene s;
        s.Floor(0.0f, 10.0f);
        pf::NavBuildSettings odd = s.Settings();
        odd.cellSize = 0.0f;
        pf::LogCapture cap;
        EXPECT_FALSE(s.nav.Build(odd));
        EXPECT_TRUE(cap.ContainsError("out of range"));
        ASSERT_TRUE(s.nav.Build(s.Settings()));
        pf::NavAgent& agent = s.Agent(Vec3(0, 0, 0));
        EXPECT_FALSE(agent.SetDestination(Vec3(nan, 0, 0)));
        EXPECT_TRUE(cap.ContainsError("not a number"));
        EXPECT_FALSE(agent.SetDestination(Vec3(1e7f, 0, 0)));
        EXPECT_TRUE(cap.ContainsError("no point of the navmesh near the destination"));
        EXPECT_FALSE(agent.Warp(Vec3(nan, 0, 0)));
        pf::NavAgent& lost = s.Agent(Vec3(100, 0, 100), "Lost");
        EXPECT_FALSE(lost.isOnNavMesh());
        EXPECT_TRUE(cap.ContainsError("NavAgent 'Lost' stands off the navmesh"));
        EXPECT_FALSE(lost.SetDestination(Vec3(-3, 0, -3)));
        s.Step(5);
        EXPECT_EQ(lost.transform().position(), Vec3(100, 0, 100));
        // Brought back onto the mesh by code, it carries out its last request.
        lost.transform().SetPosition(Vec3(4, 0, 4));
        EXPECT_TRUE(s.WalkTo(lost, Vec3(-3, 0, -3), 5.0f));
    }
}

}  // namespace
