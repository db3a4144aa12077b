/*
 * Converts Assimp node animations into clips on a model. For each animation, Read matches channels
 * to nodes by name, has ReadKeys turn their keys into seconds and engine axes, and passes these to
 * ModelClipSampler to get curves stored under the node's path. The model's nodes must be filled in
 * beforehand, since names, paths and rest scales come from them.
 */
#include "platform/render/ModelAnimationReader.h"

#include <assimp/scene.h>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/Model.h"
#include "platform/render/ModelClipSampler.h"

namespace pf {
namespace {

constexpr float kSampleStep = 1.0f / 30.0f;

Vec3 Mirror(const aiVector3D& v) { return {-v.x, v.y, v.z}; }
// The rotation that goes with flipping X: turns about X stay as they are, turns about Y and Z
// change direction.
Quat Mirror(const aiQuaternion& q) { return glm::normalize(Quat(q.w, q.x, -q.y, -q.z)); }

bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-3f; }
// q and -q are the same rotation, hence the absolute value. The limit lets through about half a
// degree of difference.
bool Near(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 0.99999f; }

struct ChannelKeys {
    std::vector<ModelClipSampler::PositionKey> positions, scales;
    std::vector<ModelClipSampler::RotationKey> rotations;
};

ChannelKeys ReadKeys(const aiNodeAnim& ch, double ticksPerSecond) {
    ChannelKeys k;
    auto seconds = [&](double ticks) { return static_cast<float>(ticks / ticksPerSecond); };
    for (unsigned i = 0; i < ch.mNumPositionKeys; ++i)
        k.positions.push_back({seconds(ch.mPositionKeys[i].mTime), Mirror(ch.mPositionKeys[i].mValue)});
    for (unsigned i = 0; i < ch.mNumRotationKeys; ++i)
        k.rotations.push_back({seconds(ch.mRotationKeys[i].mTime), Mirror(ch.mRotationKeys[i].mValue)});
    for (unsigned i = 0; i < ch.mNumScalingKeys; ++i) {
        const aiVector3D& s = ch.mScalingKeys[i].mValue;
        // Scale is not mirrored, because flipping an axis does not change the size along it.
        k.scales.push_back({seconds(ch.mScalingKeys[i].mTime), Vec3(s.x, s.y, s.z)});
    }
    return k;
}

// Missing key lists and lists with one key count as closed, so a clip that holds a single pose is
// treated as a cycle.
bool EndsWhereItBegins(const ChannelKeys& k) {
    if (!k.positions.empty() && !Near(k.positions.front().value, k.positions.back().value)) return false;
    if (!k.scales.empty() && !Near(k.scales.front().value, k.scales.back().value)) return false;
    return k.rotations.empty() || Near(k.rotations.front().rotation, k.rotations.back().rotation);
}

bool ScaleChanges(const ChannelKeys& k, const Vec3& rest) {
    for (const auto& s : k.scales)
        if (!Near(s.value, rest)) return true;
    return false;
}

// Relies on the X, Y and Z properties having consecutive enum values. The curves are moved out, so
// the array has to be filled again before the next call.
void AddCurves(AnimationClip& clip, const std::string& path, AnimatedProperty first, AnimationCurve curves[3]) {
    for (int a = 0; a < 3; ++a)
        clip.AddCurve(path, static_cast<AnimatedProperty>(static_cast<int>(first) + a), std::move(curves[a]));
}

}  // namespace

void ModelAnimationReader::Read(const aiScene& scene, Model& model, const std::string& shownName) {
    for (unsigned a = 0; a < scene.mNumAnimations; ++a) {
        const aiAnimation& anim = *scene.mAnimations[a];
        // Falls back to 25 ticks per second when the file gives no rate; tick 50 is then at 2
        // seconds.
        const double ticksPerSecond = anim.mTicksPerSecond > 0.0 ? anim.mTicksPerSecond : 25.0;
        const std::string name = anim.mName.length > 0 ? anim.mName.C_Str() : "clip" + std::to_string(a);
        auto clip = std::make_shared<AnimationClip>(name);
        bool cycle = true;
        for (unsigned c = 0; c < anim.mNumChannels; ++c) {
            const aiNodeAnim& ch = *anim.mChannels[c];
            const int node = model.FindNode(ch.mNodeName.C_Str());
            if (node < 0) {
                Log::Error("Model '" + shownName + "': the clip \"" + name + "\" moves a node \"" +
                             ch.mNodeName.C_Str() + "\" the model does not have; skipped");
                continue;
            }
            const std::string path = model.PathOf(node);
            const ChannelKeys keys = ReadKeys(ch, ticksPerSecond);
            // One channel that ends away from its start makes the whole clip play once. Channels
            // skipped above have no say in it.
            cycle = cycle && EndsWhereItBegins(keys);
            AnimationCurve curves[3];
            if (!keys.positions.empty()) {
                ModelClipSampler::VectorCurves(keys.positions, curves);
                AddCurves(*clip, path, AnimatedProperty::PositionX, curves);
            }
            if (!keys.rotations.empty()) {
                ModelClipSampler::EulerCurves(keys.rotations, kSampleStep, curves);
                AddCurves(*clip, path, AnimatedProperty::EulerX, curves);
            }
            // Compared with the node's rest scale, not with the first key: a constant scale that
            // differs from rest still needs curves. A true result also means there is at least one
            // key.
            if (ScaleChanges(keys, model.nodes[node].scale)) {
                ModelClipSampler::VectorCurves(keys.scales, curves);
                AddCurves(*clip, path, AnimatedProperty::ScaleX, curves);
            }
        }
        // The animation's own duration sets the length, which may reach beyond the last key.
        const float length = static_cast<float>(anim.mDuration / ticksPerSecond);
        if (length > 0.0f) clip->SetLength(length);
        clip->SetWrapMode(cycle ? WrapMode::Loop : WrapMode::Clamp);
        if (model.clips->Find(name)) {
            Log::Error("Model '" + shownName + "': a second clip named \"" + name + "\"; the first is kept");
            continue;
        }
        model.clips->clips.push_back(std::move(clip));
    }
}

}  // namespace pf
