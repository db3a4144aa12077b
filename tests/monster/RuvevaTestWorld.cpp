/*
 * Builds the scene shared by the Ruveva tests: a floor, a HUD, a player at the origin, a level
 * controller and a fully wired Ruveva at a chosen spot. The constructor assembles the Ruveva while
 * it is staged and activates it last, after which tests add walls or path points and move the two
 * figures with Face and PlaceRuveva. Both of these bring the physics world up to date at once, so
 * sight queries can follow without a tick.
 */
#include "RuvevaTestWorld.h"

#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerLook.h"

namespace rvtest {

RuvevaTestWorld::RuvevaTestWorld(const pf::Vec3& ruvevaFeet, pf::RuntimeOptions options) : w(options) {
    w.Floor();
    hud = w.MakeHud();
    rig = w.MakeRig(pf::Vec3(0.0f));
    pf::World& world = w.rt().world();
    level = &world.CreateObject("Level");
    ai = &level->AddComponent<rv::AiController>();

    // Staged until everything is set, so its components do not come to life with default sizes or
    // empty references.
    monster = &world.CreateStagedObject("Ruveva");
    monster->SetTag("Monster");
    monster->transform().SetPosition(ruvevaFeet);
    agent = &monster->AddComponent<pf::NavAgent>();
    agent->radius = 0.4f;
    agent->height = 2.3f;
    // Centred at 1.15, half of the 2.3 m height, so the capsule's lower end rests at the feet,
    // where the object's position is.
    monster->AddComponent<pf::CapsuleCollider>(0.4f, 2.3f, pf::Vec3(0.0f, 1.15f, 0.0f));
    anim = &monster->AddComponent<pf::Animator>();
    auto& voice = monster->AddComponent<pf::AudioSource>();
    voice.playOnAwake = false;
    pf::SceneObject& noise = world.CreateStagedObject("Disturbance", monster);
    disturbance = &noise.AddComponent<pf::AudioSource>();
    disturbance->playOnAwake = false;
    disturbance->volume = 0.0f;
    pf::SceneObject& body = world.CreateStagedObject("Body", monster);
    auto& renderer = body.AddComponent<pf::MeshRenderer>();
    ruveva = &monster->AddComponent<rv::Ruveva>();
    ruveva->audioSource = pf::Ref<pf::AudioSource>(&voice);
    ruveva->cameraDisturbance = pf::Ref<pf::AudioSource>(disturbance);
    ruveva->baseRenderer = pf::Ref<pf::MeshRenderer>(&renderer);
    world.ActivateStaged(*monster);
    ai->ruveva = pf::Ref<rv::Ruveva>(ruveva);
    // Makes the new colliders known to physics before the first tick, for tests that cast rays
    // straight away.
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
}

pf::SceneObject& RuvevaTestWorld::Wall(const std::string& name, const pf::Vec3& centre, const pf::Vec3& size) {
    return w.Box(name, centre, size);
}

pf::SceneObject& RuvevaTestWorld::PathPoint(const pf::Vec3& at) {
    pf::SceneObject& point = w.rt().world().CreateObject("Path Point");
    point.transform().SetPosition(at);
    // Points are numbered in the order of the calls, so index 0 is the first one a test adds.
    ai->pathPoints.emplace_back(&point);
    return point;
}

// Heading is in degrees, with 0 along +Z and 90 along +X. The look and the player's body are both
// turned, so the view and the body agree.
void RuvevaTestWorld::Face(float heading) {
    rig.look->SetRotation(pf::Vec3(0.0f, heading, 0.0f));
    rig.player->transform().SetEulerAngles(pf::Vec3(0.0f, heading, 0.0f));
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
}

// Moves the object directly and leaves the agent's destination and the Ruveva's flags as they
// were.
void RuvevaTestWorld::PlaceRuveva(const pf::Vec3& feet) {
    monster->transform().SetPosition(feet);
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
}

pf::Vec3 RuvevaTestWorld::RuvevaPosition() const { return monster->transform().position(); }

float RuvevaTestWorld::FlatDistanceToPlayer() const {
    pf::Vec3 d = RuvevaPosition() - rig.player->transform().position();
    // Height is dropped, so only the distance across the floor counts.
    d.y = 0.0f;
    return glm::length(d);
}

}  // namespace rvtest
