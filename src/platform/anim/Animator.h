#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/PoseMixer.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

class AnimationSystem;

// Runs an AnimatorController on its object: the game sets parameters (float, bool, trigger) and
// the controller's transitions move between states, cross-fading their clips. Parameters set
// during the ticks are seen by the animation pass of the same frame. A trigger stays set until a
// transition that tests it fires (or ResetTrigger). Without a controller the parameters are
// plain named values, made on first use, so game logic runs without authored animation.
// Disabling it (or its object) resets it: enabled again, it starts in the default state with the
// parameters at their defaults.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;  // multiplies every state's playback speed

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;  // also reads a trigger
    bool HasParameter(const std::string& name) const;

    // The state playing ("" without a controller); during a transition, the one being left.
    const std::string& currentState() const;
    // The state a running transition goes to, else "".
    const std::string& nextState() const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    bool IsInTransition() const { return next_ >= 0; }
    // Time in the current state in lengths of its clip (1 = once through).
    float normalizedTime() const;
    // Jumps to a state at once, from its start.
    void Play(const std::string& state);

    // Runs the state machine for `deltaTime` and poses the objects; the animation service calls
    // it once a frame after the frame ticks.
    void Advance(float deltaTime);

    static void DescribeFields(FieldTable<Animator>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float number = 0.0f;
        bool flag = false;
    };
    struct Playback {
        int state = -1;
        double time = 0.0;
        ClipBinding binding;
    };

    // Takes the controller's parameters and default state when the controller is new.
    void Bind() const;
    // The parameter for a Set call; made on first use when there is no controller.
    Param* ForWriting(const std::string& name, AnimatorParameterType type);
    const Param* ForReading(const std::string& name) const;
    void ReportOnce(const std::string& problem) const;
    bool Holds(const AnimatorCondition& c) const;
    bool CanFire(const AnimatorTransition& t) const;
    void Fire(const AnimatorTransition& t);
    void TryTransitions();
    float StateSpeed(int state) const;
    float StateLength(int state) const;
    void Sample(Playback& p, float weight);

    mutable const AnimatorController* bound_ = nullptr;
    mutable std::vector<Param> params_;
    mutable Playback current_;
    mutable Playback nextPlayback_;
    mutable int next_ = -1;
    float transitionTime_ = 0.0f;
    float transitionLength_ = 0.0f;
    mutable std::set<std::string> reported_;
    PoseMixer mixer_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace pf
