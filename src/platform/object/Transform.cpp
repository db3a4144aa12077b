/*
 * Composes world position, rotation, scale and matrices from local values through the parent
 * chain, and converts world values back to local ones when they are set. Each getter fills its own
 * cached value on first use and marks it in kept_, which makes the parent cache something too.
 * Each setter stores only local values and then calls Changed, which clears the caches here and
 * below.
 */
#include "platform/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Rotation.h"
#include "platform/object/SceneObject.h"

namespace pf {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalRotation(const Quat& q) {
    // Normalizing here stops repeated Rotate calls from drifting away from unit length.
    localRotation_ = glm::normalize(q);
    Changed();
}
Vec3 Transform::localEulerAngles() const { return Rotation::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& d) {
    localRotation_ = Rotation::Euler(d);
    Changed();
}

// Children whose kept_ is 0 end the walk through Changed: nothing below them can hold a cached
// value, since computing one would have filled theirs.
void Transform::Forget() {
    kept_ = 0;
    for (SceneObject* child : owner_.children()) child->transform().Changed();
}

const Mat4& Transform::WorldMatrix() const {
    if (!(kept_ & kMatrix)) {
        // Applied right to left: scale, then rotation, then translation. With scale 2, no rotation
        // and position x = 5, local x = 1 becomes 7.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        const Transform* p = parent();
        world_ = p ? p->WorldMatrix() * local : local;
        kept_ |= kMatrix;
    }
    return world_;
}

const Mat4& Transform::InverseWorldMatrix() const {
    if (!(kept_ & kInverse)) {
        inverseWorld_ = glm::inverse(WorldMatrix());
        kept_ |= kInverse;
    }
    return inverseWorld_;
}

Mat4 Transform::worldToLocal() const { return InverseWorldMatrix(); }

Vec3 Transform::position() const {
    if (!(kept_ & kPosition)) {
        const Transform* p = parent();
        // The local position is a point in the parent's space, so the parent's matrix is enough
        // and this object's own is not built.
        worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
        kept_ |= kPosition;
    }
    return worldPosition_;
}

Quat Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        const Transform* p = parent();
        // Built from rotations alone, not taken out of the matrix, so scale cannot distort it.
        worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
        kept_ |= kRotation;
    }
    return worldRotation_;
}

Vec3 Transform::eulerAngles() const { return Rotation::ToEuler(rotation()); }

Vec3 Transform::lossyScale() const {
    if (!(kept_ & kScale)) {
        const Transform* p = parent();
        // Multiplied axis by axis, ignoring rotations between the levels: (2,1,1) over (3,1,1)
        // gives (6,1,1).
        worldScale_ = p ? p->lossyScale() * localScale_ : localScale_;
        kept_ |= kScale;
    }
    return worldScale_;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Changed();
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = parent();
    // Solves world = parent * local for local, hence the parent's inverse on the left.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    Changed();
}

void Transform::SetEulerAngles(const Vec3& d) { SetRotation(Rotation::Euler(d)); }

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::forward() const { return rotation() * kVec3Forward; }
Vec3 Transform::right() const { return rotation() * kVec3Right; }
Vec3 Transform::up() const { return rotation() * kVec3Up; }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // A target at practically the same position gives no direction, so the rotation is left as it
    // was.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(Rotation::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Rotate(const Vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * Rotation::Euler(eulerDegrees));
}

// The offset is rotated but not scaled, so an offset of length 2 moves the object 2 world units
// even under a parent scaled by 3.
void Transform::Translate(const Vec3& offset) { SetPosition(position() + rotation() * offset); }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    // The fourth component of 1 lets the matrix's translation apply.
    return Vec3(WorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(InverseWorldMatrix() * Vec4(world, 1.0f));
}

// Uses rotation only, so the vector keeps its length and ignores position and scale.
Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace pf
