#pragma once
#include <vector>

#include "platform/object/Subsystem.h"

namespace pf {

class Animation;
class Animator;

// The animation service: once a frame, after the frame ticks and before the late ticks, it moves
// every enabled Animator and Animation on by the frame's game time and poses their objects.
class AnimationSystem : public Subsystem {
public:
    // The animation service of the current runtime, or nullptr when it has none.
    static AnimationSystem* Current();

    void Animate(float deltaTime) override;

    void Register(Animation& a);
    void Unregister(Animation& a);
    void Register(Animator& a);
    void Unregister(Animator& a);
    std::size_t playerCount() const { return animations_.size() + animators_.size(); }

private:
    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
};

}  // namespace pf
