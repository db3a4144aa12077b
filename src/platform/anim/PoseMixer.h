#pragma once
#include <array>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace pf {

// Blends the weighted values that the playing clips of one component give each animated
// transform value, then writes them. Where the weights add up to less than 1 the rest is the
// value the transform had (so a clip fading in starts from the pose it finds). Angles blend along
// the shortest arc. Unanimated angles of a rotation keep the values they had when the animation
// took the object over, so reading Euler angles back never flips them.
class PoseMixer {
public:
    void Add(SceneObject& target, AnimatedProperty property, float value, float weight);
    // The same, looking for the target's entry at `slot` first and leaving where it was found
    // (a clip's curves ask for the same few targets in the same order every pass).
    void Add(SceneObject& target, AnimatedProperty property, float value, float weight, std::size_t& slot);
    // Writes this pass's values and starts the next pass.
    void Apply();

private:
    struct Channel {
        float sum = 0.0f;
        float weight = 0.0f;
        float reference = 0.0f;  // the first angle added; the others are taken nearest to it
        bool used = false;
    };
    struct Target {
        Ref<SceneObject> object;
        std::array<Channel, 9> channels;
        Vec3 euler{0.0f};  // the last Euler angles written
        bool animatedLastPass = false;
        bool animatedNow = false;
    };

    Target& Find(SceneObject& object, std::size_t& slot);
    static float Blend(const Channel& c, float current);
    void Write(Target& t);

    std::vector<Target> targets_;
};

// The objects a clip's curves drive under one animated object, found on first use.
class ClipBinding {
public:
    // Adds the clip's values at clip time `clipTime` with `weight`.
    void Sample(SceneObject& root, const AnimationClip& clip, float clipTime, float weight, PoseMixer& mixer);
    void Reset() { bound_ = nullptr; }

private:
    void Bind(SceneObject& root, const AnimationClip& clip);

    // What each curve drives, with where the last pass found its segment and its mixer entry.
    struct Bound {
        Ref<SceneObject> target;  // empty where the path names nothing
        std::size_t segment = 0;
        std::size_t slot = 0;
    };
    const AnimationClip* bound_ = nullptr;
    std::vector<Bound> curves_;  // one per curve of the clip
};

}  // namespace pf
