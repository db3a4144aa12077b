/*
 * Runs a controller's states as a state machine and blends the clips of one or two of them into a
 * pose. Code that needs parameters or states calls Bind first, which copies them from the
 * controller when it has changed. Advance then tests transitions, moves the clocks, samples the
 * clips into the mixer and applies the result. While a transition runs, the state being left stays
 * current and the target has its own playback, which takes over at the end.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace pf {
namespace {

// The state getters return references, so their empty result needs a string that outlives the
// call.
const std::string kNoState;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::DescribeFields(FieldTable<Animator>& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
}

void Animator::OnEnable() {
    system_ = AnimationSystem::Current();
    if (system_) system_->Register(*this);
    Bind();
}

void Animator::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
    // Enabled again, it starts over from the default state with default parameters (the hands
    // play their use animation from the start each time they are shown).
    if (controller) bound_ = nullptr;
}

// Const, with mutable members, so that a getter called before the first Advance already sees the
// controller's defaults. Only the pointer is compared: editing the same controller in place does
// not rebind it.
void Animator::Bind() const {
    if (controller.get() == bound_) return;
    bound_ = controller.get();
    if (!controller) return;  // the plain values made so far stay
    params_.clear();
    for (const AnimatorParameter& p : controller->parameters)
        params_.push_back({p.name, p.type, p.defaultFloat, p.defaultBool});
    current_ = Playback{};
    current_.state = controller->defaultState;
    next_ = -1;
}

// Keyed by the whole text, so a lookup that fails every frame logs one line. The set is not
// cleared on disable, so the problem stays quiet after enabling again.
void Animator::ReportOnce(const std::string& problem) const {
    if (reported_.insert(problem).second) Log::Error("Animator on '" + name() + "': " + problem);
}

// The result points into params_, so use it at once: a later write may add a parameter, and a
// rebind clears the list.
Animator::Param* Animator::ForWriting(const std::string& paramName, AnimatorParameterType type) {
    Bind();
    for (Param& p : params_) {
        if (p.name != paramName) continue;
        // Bool and Trigger share the flag, so either kind of Set call may write the other; only a
        // mix with Float is refused.
        const bool flagLike = type != AnimatorParameterType::Float && p.type != AnimatorParameterType::Float;
        if (p.type == type || flagLike) return &p;
        ReportOnce("parameter '" + paramName + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
        return nullptr;
    }
    if (!controller) {
        params_.push_back({paramName, type, 0.0f, false});
        return &params_.back();
    }
    ReportOnce("there is no parameter '" + paramName + "'");
    return nullptr;
}

const Animator::Param* Animator::ForReading(const std::string& paramName) const {
    Bind();
    for (const Param& p : params_)
        if (p.name == paramName) return &p;
    // Without a controller a name not yet set is normal: it reads as 0 or false, and reading does
    // not create it.
    if (controller) ReportOnce("there is no parameter '" + paramName + "'");
    return nullptr;
}

void Animator::SetFloat(const std::string& n, float value) {
    if (Param* p = ForWriting(n, AnimatorParameterType::Float)) p->number = value;
}
void Animator::SetBool(const std::string& n, bool value) {
    if (Param* p = ForWriting(n, AnimatorParameterType::Bool)) p->flag = value;
}
void Animator::SetTrigger(const std::string& n) {
    if (Param* p = ForWriting(n, AnimatorParameterType::Trigger)) p->flag = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (Param* p = ForWriting(n, AnimatorParameterType::Trigger)) p->flag = false;
}
float Animator::GetFloat(const std::string& n) const {
    const Param* p = ForReading(n);
    return p ? p->number : 0.0f;
}
bool Animator::GetBool(const std::string& n) const {
    const Param* p = ForReading(n);
    return p && p->flag;
}
bool Animator::HasParameter(const std::string& n) const {
    // Searches the list itself because ForReading would report a missing name as an error.
    Bind();
    for (const Param& p : params_)
        if (p.name == n) return true;
    return false;
}

const std::string& Animator::currentState() const {
    Bind();
    return controller && current_.state >= 0 ? controller->states[current_.state].name : kNoState;
}

const std::string& Animator::nextState() const {
    Bind();
    return controller && next_ >= 0 ? controller->states[next_].name : kNoState;
}

float Animator::StateLength(int state) const {
    const auto& clip = controller->states[state].clip;
    return clip && clip->length() > 0.0f ? clip->length() : 1.0f;  // a state without a clip lasts 1 s
}

float Animator::normalizedTime() const {
    Bind();
    if (!controller || current_.state < 0) return 0.0f;
    // Not wrapped: 3 seconds into a 2 second clip gives 1.5, so an exit time above 1 can be
    // reached.
    return static_cast<float>(current_.time / StateLength(current_.state));
}

float Animator::StateSpeed(int state) const {
    const AnimatorStateInfo& s = controller->states[state];
    return s.speed * (s.speedParameter >= 0 ? params_[s.speedParameter].number : 1.0f);
}

void Animator::Play(const std::string& state) {
    Bind();
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        ReportOnce("there is no state '" + state + "'");
        return;
    }
    // Clears time and binding even if this state is already playing, so Play also restarts it; any
    // running transition is dropped.
    current_ = Playback{};
    current_.state = index;
    next_ = -1;
}

// Bind fills params_ in the order of the controller's parameters, which is why the condition's
// index fits here.
bool Animator::Holds(const AnimatorCondition& c) const {
    const Param& p = params_[c.parameter];
    switch (c.mode) {
        case ConditionMode::If: return p.flag;
        case ConditionMode::IfNot: return !p.flag;
        case ConditionMode::Greater: return p.number > c.threshold;
        case ConditionMode::Less: return p.number < c.threshold;
        case ConditionMode::Equals: return p.number == c.threshold;
        case ConditionMode::NotEqual: return p.number != c.threshold;
    }
    return false;
}

bool Animator::CanFire(const AnimatorTransition& t) const {
    if (t.from == AnimatorTransition::kAnyState) {
        if (t.to == current_.state) return false;  // "any state" never re-enters the state it is in
    } else if (t.from != current_.state) {
        return false;
    }
    // The exit time is a lower bound, not a single moment: with a 2 second clip and 0.75, the
    // transition may fire at any pass from 1.5 seconds on.
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

void Animator::Fire(const AnimatorTransition& t) {
    // Uses up only the triggers this transition tests; others stay set for later transitions.
    for (const AnimatorCondition& c : t.conditions)
        if (params_[c.parameter].type == AnimatorParameterType::Trigger) params_[c.parameter].flag = false;
    // Cuts over at once, which also keeps a zero length out of the division in Advance.
    if (t.duration <= 0.0f) {
        current_ = Playback{};
        current_.state = t.to;
        return;
    }
    next_ = t.to;
    nextPlayback_ = Playback{};
    nextPlayback_.state = t.to;
    transitionTime_ = 0.0f;
    transitionLength_ = t.duration;
}

void Animator::TryTransitions() {
    if (next_ >= 0) return;  // a running transition is not interrupted
    // The first pass takes the "any state" transitions and the second those of the current state;
    // within a pass the controller's order decides, and at most one fires.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller->transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (any != (pass == 0) || !CanFire(t)) continue;
            Fire(t);
            return;
        }
}

void Animator::Sample(Playback& p, float weight) {
    const auto& clip = controller->states[p.state].clip;
    if (clip) p.binding.Sample(object(), *clip, clip->ClipTime(p.time), weight, mixer_);
}

void Animator::Advance(float deltaTime) {
    Bind();
    if (!controller || current_.state < 0) return;
    // Tested before the clocks move, so exit times are judged by the time the previous pass
    // reached.
    TryTransitions();
    const double step = static_cast<double>(deltaTime) * speed;
    current_.time += step * StateSpeed(current_.state);
    if (next_ >= 0) {
        nextPlayback_.time += step * StateSpeed(next_);
        // The blend follows the Animator's speed but not the states' speeds: at speed 2, a frame
        // of 0.1 seconds adds 0.2, half of a 0.4 second transition.
        transitionTime_ += static_cast<float>(step);
        if (transitionTime_ >= transitionLength_) {
            // Moves the time and binding along, so the new state's clip plays on instead of
            // restarting.
            current_ = std::move(nextPlayback_);
            next_ = -1;
        }
    }
    // Asked again because the block above may just have ended the transition; here w is still
    // below 1.
    if (next_ >= 0) {
        const float w = transitionTime_ / transitionLength_;
        Sample(current_, 1.0f - w);
        Sample(nextPlayback_, w);
    } else {
        Sample(current_, 1.0f);
    }
    mixer_.Apply();
}

}  // namespace pf
