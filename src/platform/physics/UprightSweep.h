#pragma once
#include "platform/math/Vec.h"

namespace pf {

// Exact sweeps of an upright capsule against a box that stands upright too (turned about the
// vertical only: floors, walls, steps, crates, doors), for the two motions a character makes
// most: straight up or down, and level. Far cheaper than a general convex cast. They answer
// false both for "no hit" and for "not a case handled here", which `handled` tells apart.
struct UprightCapsule {
    Vec3 bottom{0.0f};     // centre of the lower cap
    float straight = 0.0f; // distance from the lower to the upper cap centre
    float radius = 0.5f;
};

struct UprightBox {
    Vec3 centre{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 half{0.5f};
};

struct UprightSweepHit {
    float distance = 0.0f;
    Vec3 normal{0.0f};
    Vec3 point{0.0f};
};

// Whether a rotation keeps the vertical vertical.
bool IsUpright(const Quat& rotation);

// Sweeps the capsule by `motion`; `handled` is false when the motion is neither vertical nor
// level, or a level motion meets the box at the capsule's rounded ends.
bool SweepUprightCapsule(const UprightCapsule& capsule, const Vec3& motion, const UprightBox& box,
                         UprightSweepHit& hit, bool& handled);

}  // namespace pf
