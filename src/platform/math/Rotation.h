#pragma once
#include "platform/math/Vec.h"

namespace pf {

// Euler angles in degrees, Y up, left-handed, applied Z, then X, then Y (q = qY * qX * qZ).
class Rotation {
public:
    static Quat Euler(const Vec3& degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
    // Back to degrees; each angle is brought into about [0, 360) (a value within 0.0001 rad
    // below zero stays negative, as the engine reads it back).
    static Vec3 ToEuler(const Quat& q);
    static Quat AngleAxis(float degrees, const Vec3& axis);
    // A rotation whose forward (+Z) points along `forward` and whose up leans to `up`.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = kVec3Up);
    static float Angle(const Quat& a, const Quat& b);
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
};

}  // namespace pf
