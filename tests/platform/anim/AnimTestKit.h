#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimModule.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/runtime/Runtime.h"

namespace pf::test {

// 1/64 s frames are exact in binary, so times add up without drift.
constexpr double kFrame = 1.0 / 64.0;

// A clip with one linear curve from `from` to `to` over `seconds`.
inline std::shared_ptr<AnimationClip> LinearClip(const std::string& name, const std::string& path,
                                                 AnimatedProperty property, float from, float to, float seconds,
                                                 WrapMode wrap = WrapMode::Clamp) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddCurve(path, property, AnimationCurve::Linear(0.0f, from, seconds, to));
    clip->SetWrapMode(wrap);
    return clip;
}

// A clip that holds one value for `seconds`.
inline std::shared_ptr<AnimationClip> HoldClip(const std::string& name, AnimatedProperty property, float value,
                                               float seconds = 1.0f, WrapMode wrap = WrapMode::Loop) {
    return LinearClip(name, "", property, value, value, seconds, wrap);
}

// A headless runtime with the animation service; the first (zero-length) frame is done.
struct AnimRig {
    Runtime rt;
    AnimationSystem& anim = InstallAnimation(rt);
    AnimRig() { rt.Frame(kFrame); }
    void Run(double seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
};

}  // namespace pf::test
