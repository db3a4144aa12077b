#pragma once
#include <memory>
#include <string>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace testutil {

// A physics scene with a navigation service that steps before the physics world.
struct NavScene : PhysicsScene {
    pf::NavWorld& nav;

    NavScene()
        : PhysicsScene([](pf::Runtime& r) { r.AddSubsystem(std::make_unique<pf::NavWorld>()); }),
          nav(*rt.Find<pf::NavWorld>()) {}

    // An agent 0.4 m wide and 2 m tall with a "Monster" capsule collider, feet at `feet`.
    pf::NavAgent& Agent(const pf::Vec3& feet, const std::string& name = "Ruveva") {
        pf::SceneObject& o = rt.world().CreateObject(name);
        o.SetTag("Monster");
        o.transform().SetPosition(feet);
        auto& agent = o.AddComponent<pf::NavAgent>();
        agent.radius = 0.4f;
        agent.height = 2.0f;
        o.AddComponent<pf::CapsuleCollider>(0.4f, 2.0f, pf::Vec3(0, 1, 0));
        return agent;
    }
    pf::NavBuildSettings Settings() const {
        pf::NavBuildSettings s;
        s.agentRadius = 0.4f;
        return s;
    }
    // Steps until the agent is within `near` of `goal` (flat distance) or `seconds` run out.
    bool WalkTo(pf::NavAgent& agent, const pf::Vec3& goal, float seconds, float near = 0.3f) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Step();
            pf::Vec3 d = agent.transform().position() - goal;
            d.y = 0;
            if (glm::length(d) < near) return true;
        }
        return false;
    }
};

}  // namespace testutil
