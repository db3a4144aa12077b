#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace testutil {

// A headless runtime with a physics world and helpers that put simple solids in it.
struct PhysicsScene {
    pf::Runtime rt;
    pf::PhysicsWorld& physics;

    // `servicesFirst` adds services that must step before the physics world.
    explicit PhysicsScene(const std::function<void(pf::Runtime&)>& servicesFirst = nullptr)
        : physics(AddPhysics(rt, servicesFirst)) {
        rt.Frame(0.0);  // the clock's first frame never owes a physics step
    }

    // A box collider object whose centre stands at `centre`.
    pf::SceneObject& Box(const std::string& name, const pf::Vec3& centre, const pf::Vec3& size,
                         const std::string& tag = "Untagged", bool trigger = false) {
        pf::SceneObject& o = rt.world().CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(centre);
        auto& box = o.AddComponent<pf::BoxCollider>(size);
        box.isTrigger = trigger;
        physics.SyncTransforms();
        return o;
    }
    // A floor slab whose top is at y = top.
    pf::SceneObject& Floor(float top = 0.0f, float width = 40.0f) {
        return Box("Floor", pf::Vec3(0.0f, top - 0.5f, 0.0f), pf::Vec3(width, 1.0f, width));
    }
    static pf::PhysicsWorld& AddPhysics(pf::Runtime& rt, const std::function<void(pf::Runtime&)>& first) {
        if (first) first(rt);
        return rt.AddSubsystem(std::make_unique<pf::PhysicsWorld>());
    }
    // Runs whole physics steps (one per frame).
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) rt.Frame(pf::Time::fixedDeltaTime());
    }
};

// Writes down every trigger and contact callback its object receives, with the other object's name.
struct ContactLog : pf::Component {
    struct Entry {
        std::string kind;
        std::string other;
        std::string otherTag;
    };
    std::vector<Entry> entries;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }
    void OnTriggerEnter(const pf::Contact& c) override { Add("TriggerEnter", c); }
    void OnTriggerExit(const pf::Contact& c) override { Add("TriggerExit", c); }
    void OnCollisionEnter(const pf::Contact& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const pf::Contact& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const pf::Contact& c) override { Add("CollisionExit", c); }

private:
    void Add(const char* kind, const pf::Contact& c) {
        pf::SceneObject* o = c.otherObject.get();
        entries.push_back({kind, o ? o->name() : "", o ? o->tag() : ""});
    }
};

}  // namespace testutil
