#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PoseMixer.h"

namespace pf {

// One clip of an Animation component by name, with its playback: time, speed, blend weight and
// the fade toward a target weight that CrossFade sets.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    double time = 0.0;  // seconds played (not wrapped)
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? static_cast<float>(time / length()) : 0.0f; }

    // --- kept by the player ---
    float fadeTarget = 1.0f;
    float fadeRate = 0.0f;  // weight per second toward fadeTarget
    bool stopWhenFaded = false;
    bool fresh = false;  // started since the last pass: shown at its start before time moves
    ClipBinding binding;
};

}  // namespace pf
