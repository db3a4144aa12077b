// Physics and navigation costs: the navmesh bake of a 40 x 40 m level, ray casts, motor moves
// and one physics tick of a busy room.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

using pf::Vec3;

namespace {

// A walled 40 x 40 m floor with `boxes` crates and pillars scattered over it (the same ones every run).
struct Level {
    // Must stay the first member: the initialisers of nav and physics call AddSubsystem on it, and
    // members are built in declaration order. The runtime is handed ownership of both subsystems;
    // the level keeps only references.
    pf::Runtime rt;
    pf::NavWorld& nav;
    pf::PhysicsWorld& physics;

    explicit Level(int boxes)
        : nav(rt.AddSubsystem(std::make_unique<pf::NavWorld>())),
          physics(rt.AddSubsystem(std::make_unique<pf::PhysicsWorld>())) {
        pf::Log::SetEchoToStderr(false);
        // One metre thick and centred at -0.5, so the walking surface lies at y = 0. The walls are
        // centred at 20.25 and half a metre thick, which puts their inner faces at 20, flush with
        // the floor's edge.
        Box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        for (const Vec3& wall : {Vec3(20.25f, 1.5f, 0), Vec3(-20.25f, 1.5f, 0)}) Box(wall, Vec3(0.5f, 3, 40));
        for (const Vec3& wall : {Vec3(0, 1.5f, 20.25f), Vec3(0, 1.5f, -20.25f)}) Box(wall, Vec3(40, 3, 0.5f));
        std::mt19937 random(7);
        // A centre reaches 17 m at most and half a crate 1.5 m, so no crate passes 18.5 m and a
        // lane of at least 1.5 m stays open along each wall.
        std::uniform_real_distribution<float> place(-17.0f, 17.0f), size(0.6f, 3.0f), tall(0.5f, 2.5f);
        for (int i = 0; i < boxes; ++i) {
            const Vec3 s(size(random), tall(random), size(random));
            // Lifted by half its height so that it stands on the floor.
            Box(Vec3(place(random), s.y * 0.5f, place(random)), s);
        }
        physics.SyncTransforms();
        rt.Frame(0.0);
    }
    // The size goes to the collider and the object keeps its own scale. Callers use the returned
    // object to turn the box into a trigger or an obstacle.
    pf::SceneObject& Box(const Vec3& centre, const Vec3& size) {
        pf::SceneObject& o = rt.world().CreateObject("Box");
        o.transform().SetPosition(centre);
        o.AddComponent<pf::BoxCollider>(size);
        return o;
    }
};

void NavmeshBuild40x40With30Boxes(benchmark::State& state) {
    Level level(30);
    pf::NavBuildSettings settings;
    // Every iteration is a complete bake of the same unchanged level, so the iterations are
    // comparable.
    for (auto _ : state) benchmark::DoNotOptimize(level.nav.Build(settings));
    state.counters["polygons"] = level.nav.polygonCount();
}
BENCHMARK(NavmeshBuild40x40With30Boxes)->Unit(benchmark::kMillisecond);

void Raycasts10000(benchmark::State& state) {
    Level level(30);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-18.0f, 18.0f), height(0.2f, 2.5f), turn(-1.0f, 1.0f);
    // The rays are drawn before the timed loop, so generating random numbers costs the measurement
    // nothing. The vertical part is scaled by 0.3 to keep most rays near the horizontal, where the
    // crates and walls are.
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int i = 0; i < 10000; ++i)
        rays.push_back({Vec3(place(random), height(random), place(random)), Vec3(turn(random), turn(random) * 0.3f, turn(random))});
    int hits = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the hits of one pass over the 10000 rays and
        // not a sum over the iterations.
        hits = 0;
        pf::RaycastHit hit;
        for (const auto& [origin, dir] : rays) hits += level.physics.Raycast(origin, dir, 30.0f, hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(Raycasts10000)->Unit(benchmark::kMillisecond);

void MotorMoves10000(benchmark::State& state) {
    Level level(30);
    pf::SceneObject& player = level.rt.world().CreateObject("Player");
    player.transform().SetPosition(Vec3(0, 1.05f, 0));
    auto& motor = player.AddComponent<pf::CharacterMotor>();
    for (auto _ : state) {
        // Walking pace in slowly turning directions, with the light push down of gravity.
        for (int i = 0; i < 10000; ++i) {
            // The heading turns 0.01 radians a move, so a full circle takes about 628 moves. At
            // 0.072 m a move its radius would be 7.2 m if nothing stood in the way.
            const float a = static_cast<float>(i) * 0.01f;
            motor.Move(Vec3(std::cos(a) * 0.072f, -0.0075f, std::sin(a) * 0.072f));
        }
    }
    // The motor is not put back between iterations, so these describe where it stands after all of
    // them. They let a reader see whether it stayed on the floor and inside the walls.
    state.counters["grounded"] = motor.isGrounded();
    state.counters["x"] = motor.transform().position().x;
    state.counters["y"] = motor.transform().position().y;
    state.counters["z"] = motor.transform().position().z;
}
BENCHMARK(MotorMoves10000)->Unit(benchmark::kMillisecond);

void PhysicsTick50CollidersOneAgent(benchmark::State& state) {
    // The sum is 1 floor, 4 walls, 36 crates, 6 volumes, 1 door, 1 capsule and 1 motor. Changing
    // one of these changes what the benchmark's name promises; the "colliders" counter shows the
    // actual figure.
    Level level(36);  // with floor and walls, volumes, door, the agent's capsule and the motor: 50 colliders
    for (int i = 0; i < 6; ++i) {
        pf::SceneObject& volume = level.Box(Vec3(-15.0f + i * 6.0f, 1, 18), Vec3(3, 2, 3));
        volume.GetComponent<pf::BoxCollider>()->isTrigger = true;
    }
    pf::SceneObject& door = level.Box(Vec3(0, 1, 19), Vec3(1.5f, 2, 0.1f));
    door.GetComponent<pf::BoxCollider>()->navRole = pf::NavRole::Obstacle;
    // Baked only now because the Level constructor does not bake, and the door's role and the
    // trigger flags have to be set before the build reads the colliders.
    level.nav.Build();
    pf::SceneObject& ruveva = level.rt.world().CreateObject("Ruveva");
    ruveva.SetTag("Monster");
    ruveva.transform().SetPosition(Vec3(-18, 0, -18));
    auto& agent = ruveva.AddComponent<pf::NavAgent>();
    ruveva.AddComponent<pf::CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1, 0));
    pf::SceneObject& player = level.rt.world().CreateObject("Player");
    player.SetTag("Player");
    player.transform().SetPosition(Vec3(10, 1.05f, 10));
    auto& motor = player.AddComponent<pf::CharacterMotor>();
    // As in play: the player walks, and the creature heads for the player on every tick and
    // looks for it along a sight ray.
    int tick = 0;
    for (auto _ : state) {
        // The tick count runs on across iterations, so the player's path is continuous and the
        // agent gets a slightly different destination on each tick.
        const float a = static_cast<float>(tick++) * 0.01f;
        motor.Move(Vec3(std::cos(a) * 0.072f, -0.0075f, std::sin(a) * 0.072f));
        agent.SetDestination(player.transform().position());
        pf::RaycastHit hit;
        // The ray starts 2.25 m up, above the top of the creature's own capsule, which is centred
        // at 1 m and 2 m high.
        level.physics.Raycast(ruveva.transform().position() + Vec3(0, 2.25f, 0),
                              player.transform().position() - ruveva.transform().position(), 1000.0f, hit);
        level.rt.Frame(0.02);  // exactly one physics tick
    }
    state.counters["colliders"] = static_cast<double>(level.physics.colliderCount());
}
BENCHMARK(PhysicsTick50CollidersOneAgent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
