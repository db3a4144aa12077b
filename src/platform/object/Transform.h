#pragma once
#include "platform/math/Vec.h"

namespace pf {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent. World values are composed
// through the parent chain on demand and kept until this transform or one above it changes (or
// the object changes parent), so reading them again costs nothing. Euler angles are degrees (see
// Rotation).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Changed();
    }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    // Turns the object so that its forward points at the target.
    void LookAt(const Vec3& target, const Vec3& worldUp = kVec3Up);
    void LookAt(const Transform& target, const Vec3& worldUp = kVec3Up);
    // Rotates by Euler angles about the object's own axes.
    void Rotate(const Vec3& eulerDegrees);
    void Translate(const Vec3& offset);  // along the object's own axes

    Mat4 localToWorld() const { return WorldMatrix(); }
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    // Engine side: the object's parent changed, so every world value here and below is stale.
    void ParentChanged() { Changed(); }

private:
    // Which world values are kept (bits of Kept). A kept value here means every transform above
    // keeps something too, so a change can stop at the first transform that keeps nothing.
    enum Kept : unsigned char { kMatrix = 1, kInverse = 2, kPosition = 4, kRotation = 8, kScale = 16 };

    void Changed() {
        if (kept_ != 0) Forget();
    }
    void Forget();
    const Mat4& WorldMatrix() const;
    const Mat4& InverseWorldMatrix() const;

    SceneObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};

    mutable unsigned char kept_ = 0;
    mutable Mat4 world_{1.0f};
    mutable Mat4 inverseWorld_{1.0f};
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 worldScale_{1.0f};
};

}  // namespace pf
