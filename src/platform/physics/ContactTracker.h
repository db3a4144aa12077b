#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/object/Ref.h"

namespace pf {

class Collider;
struct PhysicsBackend;

// Remembers which pairs of colliders touch, step to step, and turns the changes into trigger
// and contact callbacks.
class ContactTracker {
public:
    // Solids this close count as touching: an agent held at a door stays in contact with it.
    static constexpr float kTouchDistance = 0.02f;

    // Reads the touches the backend found in this step and sends the callbacks.
    void Step(PhysicsBackend& backend);
    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Pair {
        Ref<Collider> a, b;
        Vec3 point{0.0f};
        bool trigger = false;
        bool isNew = false;
        std::int64_t seenStep = 0;
    };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        Vec3 point;
    };

    void Collect(PhysicsBackend& backend);
    void Send(const Event& e);
    static void Deliver(Kind kind, Collider* self, const Ref<Collider>& other, const Vec3& point);

    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
    std::vector<Event> events_;
    std::int64_t step_ = 0;
};

}  // namespace pf
