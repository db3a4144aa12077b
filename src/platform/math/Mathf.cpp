/*
 * Small stateless helpers for scalars, angles in degrees and vectors. The interpolation and angle
 * functions build on Clamp01 and Repeat, so a change to either of those spreads to them.
 * Degenerate input such as equal bounds or a zero-length vector is caught before the division it
 * would break.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pf {

float Mathf::Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Mathf::Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Mathf::Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

Vec3 Mathf::Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

// Also works for a falling range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down, so negative values wrap upward: -30 with length 360 gives 330. The clamp
    // catches rounding just outside the range. The length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 stays 5 in the doubled range and folds back to 3 - 2 = 1.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Picks the shorter turn: from 10 to 350 the wrapped difference is 340, which becomes -20.
    // Exactly half a turn stays +180.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

Vec3 Mathf::LerpAngles(const Vec3& a, const Vec3& b, float t) {
    return {LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)};
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshooting.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 Mathf::MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDelta is negative: equal points would otherwise divide by
    // zero.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float v) { return ToIntClamped(std::nearbyint(static_cast<double>(v))); }

// Converting NaN or an out-of-range double to int is undefined, so both are handled before the
// cast.
int Mathf::ToIntClamped(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(v < kLow ? kLow : v > kHigh ? kHigh : v);
}

float Mathf::Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000. The tiny floor keeps
    // it above zero, so the strict comparison still accepts 0 and 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8.0f);
}

Vec3 Mathf::Normalize(const Vec3& v) {
    float len = glm::length(v);
    // Very short vectors become zero, since their direction would be mostly rounding noise.
    return len > 1e-5f ? v / len : Vec3(0.0f);
}

Vec3 Mathf::ClampMagnitude(const Vec3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0.0f ? v / len * maxLength : v;
}

}  // namespace pf
