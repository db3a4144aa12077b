#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderMover.h"

namespace pf {

// The player's body: an upright capsule moved by a displacement per step. A move slides along
// walls, climbs steps up to `stepOffset` and slopes up to `slopeLimit` degrees, follows steps
// down while walking, and lands on floors; there is no gravity of its own. Disabled, it leaves the
// physics world and Move does nothing, so the object can be placed anywhere, then enabled again.
// The capsule is also a collider: rays hit it and trigger volumes see it enter.
class CharacterMotor : public Collider, public ColliderMover {
public:
    // What a move touched (bits; the names avoid X11's `None` macro).
    enum Flags : int { kTouchedNothing = 0, kTouchedSides = 1, kTouchedAbove = 2, kTouchedBelow = 4 };

    float height = 2.0f;          // end to end, caps included
    float radius = 0.5f;
    float slopeLimit = 45.0f;     // degrees
    float stepOffset = 0.3f;      // metres
    float skinWidth = 0.02f;      // the gap kept to surfaces
    float minMoveDistance = 0.001f;  // shorter moves are ignored

    static void DescribeFields(FieldTable<CharacterMotor>& t);
    ColliderShape Shape() const override;
    bool reportsContacts() const override { return false; }

    // Moves by `motion` metres; returns what it touched (Flags). NaN motions are refused.
    int Move(const Vec3& motion);
    // Whether the last move ended standing on a floor.
    bool isGrounded() const { return (flags_ & kTouchedBelow) != 0; }
    int collisionFlags() const { return flags_; }
    // The displacement the last move actually made.
    const Vec3& lastMotion() const { return lastMotion_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int flags_ = kTouchedNothing;
    Vec3 lastMotion_{0.0f};
    bool warnedInactive_ = false;
    bool warnedNoWorld_ = false;
};

}  // namespace pf
