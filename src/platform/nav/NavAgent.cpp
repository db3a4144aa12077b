/*
 * Stands between game code and NavWorld: the agent keeps its settings and walking state, and hands
 * destinations, warps and path resets to the world it is registered with. Register sets world_ on
 * enabling and Unregister clears it on disabling, so the calls here cope with a null world_.
 */
#include "platform/nav/NavAgent.h"

#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {

void NavAgent::DescribeFields(FieldTable<NavAgent>& t) {
    t.Field("speed", &NavAgent::speed);
    t.Field("angularSpeed", &NavAgent::angularSpeed);
    t.Field("acceleration", &NavAgent::acceleration);
    t.Field("stoppingDistance", &NavAgent::stoppingDistance);
    t.Field("radius", &NavAgent::radius);
    t.Field("height", &NavAgent::height);
    t.Field("baseOffset", &NavAgent::baseOffset);
    t.Field("isStopped", &NavAgent::isStopped);
    t.Field("updatePosition", &NavAgent::updatePosition);
    t.Field("updateRotation", &NavAgent::updateRotation);
}

void NavAgent::OnEnable() {
    velocity_ = Vec3(0.0f);
    // With no service yet the agent stays unattached until NavWorld::AdoptExisting finds it.
    if (NavWorld* nav = NavWorld::Current()) nav->Register(*this);
    // The object's colliders now move with an agent.
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RefreshMovers(object());
}

// hasDestination_ and destination_ are kept, so Register can ask for the same path when the agent
// is enabled again.
void NavAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
    velocity_ = Vec3(0.0f);
}

void NavAgent::OnDestroy() {
    if (object().isDestroyPending()) return;  // the colliders go with the object
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RefreshMovers(object());
}

bool NavAgent::SetDestination(const Vec3& target) {
    if (!world_) {
        // Logged once per agent, since a caller may ask every frame.
        if (!warnedOffMesh_) Log::Error("NavAgent '" + name() + "': there is no navigation service to walk on");
        warnedOffMesh_ = true;
        return false;
    }
    return world_->SetAgentDestination(*this, target);
}

Vec3 NavAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

float NavAgent::remainingDistance() const { return world_ ? world_->RemainingDistance(*this) : 0.0f; }

bool NavAgent::Warp(const Vec3& position) {
    if (!world_) {
        // Without a service the object still moves: y 1 with baseOffset 0.5 puts it at 1.5.
        transform().SetPosition(position + Vec3(0.0f, baseOffset, 0.0f));
        return false;
    }
    return world_->WarpAgent(*this, position);
}

void NavAgent::ResetPath() {
    if (world_) world_->ResetAgentPath(*this);
    hasDestination_ = false;
    queued_ = false;
}

}  // namespace pf
