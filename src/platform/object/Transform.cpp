#include "platform/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Rotation.h"
#include "platform/object/SceneObject.h"

namespace pf {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
Vec3 Transform::localEulerAngles() const { return Rotation::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& d) { localRotation_ = Rotation::Euler(d); }

Mat4 Transform::localToWorld() const {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::eulerAngles() const { return Rotation::ToEuler(rotation()); }

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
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
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(Rotation::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Rotate(const Vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Rotation::Euler(eulerDegrees));
}

void Transform::Translate(const Vec3& offset) { SetPosition(position() + rotation() * offset); }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace pf
