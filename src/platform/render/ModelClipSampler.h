#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/math/Vec.h"

namespace pf {

// Turns a node's rotation keys into three Euler-angle curves (degrees, the engine's order) that
// never jump: each sample takes, of the two Euler triples of its rotation and their turns by
// 360 degrees, the one nearest the previous sample. Gaps between keys wider than `maxStep`
// seconds are filled with slerped samples so the straight segments follow the rotation.
class ModelClipSampler {
public:
    struct RotationKey {
        float time = 0.0f;
        Quat rotation = kQuatIdentity;
    };
    struct PositionKey {
        float time = 0.0f;
        Vec3 value{0.0f};
    };

    static void EulerCurves(const std::vector<RotationKey>& keys, float maxStep, AnimationCurve out[3]);
    static void VectorCurves(const std::vector<PositionKey>& keys, AnimationCurve out[3]);
    // The Euler triple of `q` nearest `previous` (degrees).
    static Vec3 NearestEuler(const Quat& q, const Vec3& previous);
};

}  // namespace pf
