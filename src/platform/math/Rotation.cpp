#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace pf {
namespace {

constexpr float kReadbackSlack = 0.0001f * Mathf::kRad2Deg;

float NormalizeReadback(float deg) {
    if (deg < -kReadbackSlack) return deg + 360.0f;
    if (deg > 360.0f - kReadbackSlack) return deg - 360.0f;
    return deg;
}

}  // namespace

Quat Rotation::Euler(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * Mathf::kDeg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(d.y * Mathf::kDeg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(d.z * Mathf::kDeg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 Rotation::ToEuler(const Quat& q) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column).
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&m](int row, int col) { return m[col][row]; };
    float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999995f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    }
    return {NormalizeReadback(x * Mathf::kRad2Deg), NormalizeReadback(y * Mathf::kRad2Deg),
            NormalizeReadback(z * Mathf::kRad2Deg)};
}

Quat Rotation::AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Mathf::kDeg2Rad, glm::normalize(axis));
}

Quat Rotation::LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Mathf::Normalize(forward);
    if (f == Vec3(0.0f)) return kQuatIdentity;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.99f ? kVec3Up : kVec3Right, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

float Rotation::Angle(const Quat& a, const Quat& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * Mathf::kRad2Deg;
}

Quat Rotation::Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quat Rotation::RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace pf
