/*
 * Turns timed rotations and vectors into three linear curves, one per axis. EulerCurves converts
 * each key to degrees and picks, through NearestEuler, the triple closest to the sample before it,
 * so the order of the keys shapes the result; VectorCurves takes the components as they stand.
 * Both drop a key whose time does not pass the last one kept.
 */
#include "platform/render/ModelClipSampler.h"

#include <cmath>

#include "platform/math/Rotation.h"

namespace pf {
namespace {

// Adds whole turns to bring the angle within 180 degrees of the reference: -170 against 175 gives
// round(345 / 360) = 1 turn, so 190.
float Nearest(float angle, float reference) {
    return angle + 360.0f * std::round((reference - angle) / 360.0f);
}

Vec3 Unwrapped(Vec3 e, const Vec3& reference) {
    return {Nearest(e.x, reference.x), Nearest(e.y, reference.y), Nearest(e.z, reference.z)};
}

float Distance(const Vec3& a, const Vec3& b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

void AddLinearKeys(AnimationCurve& curve, const std::vector<Keyframe>& keys) {
    curve = AnimationCurve(keys);
    curve.SetTangents(TangentMode::Linear);
}

}  // namespace

Vec3 ModelClipSampler::NearestEuler(const Quat& q, const Vec3& previous) {
    const Vec3 e = Rotation::ToEuler(q);
    // The same rotation in the other branch of the Y-X-Z order: pitch past the vertical.
    const Vec3 other(180.0f - e.x, e.y + 180.0f, e.z + 180.0f);
    const Vec3 a = Unwrapped(e, previous), b = Unwrapped(other, previous);
    // Both triples are unwrapped before they are compared, or a whole turn would count as
    // movement. A tie keeps the direct conversion.
    return Distance(a, previous) <= Distance(b, previous) ? a : b;
}

void ModelClipSampler::EulerCurves(const std::vector<RotationKey>& keys, float maxStep, AnimationCurve out[3]) {
    std::vector<Keyframe> axes[3];
    Vec3 previous(0.0f);
    bool first = true;
    auto emit = [&](float time, const Quat& q) {
        const Vec3 e = first ? Rotation::ToEuler(q) : NearestEuler(q, previous);
        // Keeps key times strictly increasing. Leaving before `previous` is set means a dropped
        // sample does not steer the next one.
        if (!axes[0].empty() && time <= axes[0].back().time) return;
        for (int a = 0; a < 3; ++a) axes[a].push_back({time, e[a], 0.0f, 0.0f});
        previous = e;
        first = false;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        emit(keys[i].time, keys[i].rotation);
        if (i + 1 == keys.size() || maxStep <= 0.0f) continue;
        const float gap = keys[i + 1].time - keys[i].time;
        // A gap of 0.25 s with a maxStep of 0.1 gives 3 steps, so samples go in at one and two
        // thirds; the next key is emitted by its own round. A gap of zero or less adds none.
        const int steps = static_cast<int>(std::ceil(gap / maxStep));
        for (int s = 1; s < steps; ++s) {
            const float t = static_cast<float>(s) / steps;
            emit(keys[i].time + gap * t, glm::slerp(keys[i].rotation, keys[i + 1].rotation, t));
        }
    }
    for (int a = 0; a < 3; ++a) AddLinearKeys(out[a], axes[a]);
}

void ModelClipSampler::VectorCurves(const std::vector<PositionKey>& keys, AnimationCurve out[3]) {
    std::vector<Keyframe> axes[3];
    for (const PositionKey& k : keys) {
        if (!axes[0].empty() && k.time <= axes[0].back().time) continue;
        for (int a = 0; a < 3; ++a) axes[a].push_back({k.time, k.value[a], 0.0f, 0.0f});
    }
    for (int a = 0; a < 3; ++a) AddLinearKeys(out[a], axes[a]);
}

}  // namespace pf
