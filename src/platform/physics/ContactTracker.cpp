/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on components. Collect
 * records the touching pairs in pairs_ and stamps them with the current step number; Step compares
 * the stamps to tell new, lasting and ended touches apart and queues events, which Send and
 * Deliver pass to the components on both objects. Step has to run after collision detection, as it
 * reads the manifolds that detection leaves in the dispatcher.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsBackend.h"

namespace pf {

void ContactTracker::Collect(PhysicsBackend& backend) {
    btDispatcher& dispatcher = backend.dispatcher;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        Collider* a = PhysicsBackend::ColliderOf(m->getBody0());
        Collider* b = PhysicsBackend::ColliderOf(m->getBody1());
        if (!a || !b || m->getNumContacts() == 0) continue;
        const bool trigger = a->isTrigger || b->isTrigger;
        int closest = 0;
        for (int k = 1; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() < m->getContactPoint(closest).getDistance()) closest = k;
        const btManifoldPoint& cp = m->getContactPoint(closest);
        // A trigger counts only once overlapped; solids count from a hair's breadth away.
        if (cp.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
        // Ordering by serial gives a pair one key whichever way round Bullet lists it: serials 9
        // and 4 are stored under {4, 9}.
        if (a->serial() > b->serial()) std::swap(a, b);
        auto [it, inserted] = pairs_.try_emplace({a->serial(), b->serial()});
        Pair& p = it->second;
        if (inserted) {
            p.a = Ref<Collider>(a);
            p.b = Ref<Collider>(b);
            p.trigger = trigger;
            p.isNew = true;
        }
        p.seenStep = step_;
        p.point = FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
    }
}

void ContactTracker::Step(PhysicsBackend& backend) {
    ++step_;
    Collect(backend);
    events_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        // Collect has just stamped the pairs that still touch, so an older stamp means the touch
        // ended. Touching in steps 5 to 7 gives enter, stay, stay, and an exit in step 8 with the
        // last point recorded; triggers skip the stays.
        if (p.seenStep != step_) {
            events_.push_back({p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p.a, p.b, p.point});
            it = pairs_.erase(it);
            continue;
        }
        if (p.isNew)
            events_.push_back({p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, p.a, p.b, p.point});
        else if (!p.trigger)
            events_.push_back({Kind::CollisionStay, p.a, p.b, p.point});
        p.isNew = false;
        ++it;
    }
    // Callbacks may add, remove or destroy colliders; the events hold handles, not pointers.
    std::vector<Event> events;
    // The loop runs over a local list, so nothing a callback sets off in this tracker can change
    // the list being walked.
    events.swap(events_);
    for (const Event& e : events) Send(e);
}

void ContactTracker::Send(const Event& e) {
    // A collider that has left the world hears nothing more; the side still there hears it go,
    // unless it went because it was destroyed (there is nothing left to tell about).
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) return;
    const bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerExit;
    // Solids hear the contact point; for triggers the point is the position of the other
    // collider's object.
    if (a->inPhysicsWorld()) Deliver(e.kind, a, e.b, trigger ? b->transform().position() : e.point);
    if (b->inPhysicsWorld()) Deliver(e.kind, b, e.a, trigger ? a->transform().position() : e.point);
}

void ContactTracker::Deliver(Kind kind, Collider* self, const Ref<Collider>& other, const Vec3& point) {
    Contact contact;
    if (Collider* o = other.get()) contact.otherObject = Ref<SceneObject>(&o->object());
    contact.otherCollider = other.As<Component>();
    contact.point = point;
    std::vector<Ref<Component>> receivers;
    // A callback may add or remove components, which would upset a walk over the live list. The
    // handles are gathered first, and each is looked up again right before its call.
    for (const auto& c : self->object().components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->isDestroyPending()) continue;
        switch (kind) {
            case Kind::TriggerEnter: c->OnTriggerEnter(contact); break;
            case Kind::TriggerExit: c->OnTriggerExit(contact); break;
            case Kind::CollisionEnter: c->OnCollisionEnter(contact); break;
            case Kind::CollisionStay: c->OnCollisionStay(contact); break;
            case Kind::CollisionExit: c->OnCollisionExit(contact); break;
        }
    }
}

}  // namespace pf
