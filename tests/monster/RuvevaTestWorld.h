#pragma once
#include <string>

#include "platform/math/Vec.h"
#include "player/PlayerTestWorld.h"

namespace pf {
class Animator;
class AudioSource;
class NavAgent;
class SceneObject;
}  // namespace pf

namespace rv {
class AiController;
class Ruveva;
}  // namespace rv

namespace rvtest {

// A level for the Ruveva: a 60 m floor, the player rig standing at the origin looking along +Z,
// the HUD, and the level's path controller with a Ruveva (agent, "Monster" capsule, animator,
// voice, disturbance source, body renderer) standing at `ruvevaFeet`. Solids for the mesh go in
// before the first Step; the mesh is baked on the first physics step.
class RuvevaTestWorld {
public:
    explicit RuvevaTestWorld(const pf::Vec3& ruvevaFeet, pf::RuntimeOptions options = {});

    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    pf::SceneObject* level = nullptr;
    rv::AiController* ai = nullptr;
    pf::SceneObject* monster = nullptr;
    rv::Ruveva* ruveva = nullptr;
    pf::NavAgent* agent = nullptr;
    pf::Animator* anim = nullptr;
    pf::AudioSource* disturbance = nullptr;

    void Step(int steps = 1) { w.Step(steps); }
    // A solid wall (part of the baked level when made before the first step).
    pf::SceneObject& Wall(const std::string& name, const pf::Vec3& centre, const pf::Vec3& size);
    // A path point marker.
    pf::SceneObject& PathPoint(const pf::Vec3& at);
    // Turns the player's view to this heading (degrees, 0 = +Z) without moving the player.
    void Face(float heading);
    // Places the Ruveva's feet here (the agent joins the mesh there).
    void PlaceRuveva(const pf::Vec3& feet);
    pf::Vec3 RuvevaPosition() const;
    float FlatDistanceToPlayer() const;
};

}  // namespace rvtest
