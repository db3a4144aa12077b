/*
 * Plays clips by name, keeping one AnimationState for each clip that has been added or asked for.
 * Play, CrossFade and Stop only change the flags, times and weights in those states; no pose
 * changes until Advance runs. Advance steps each enabled state, samples it into the shared mixer
 * and applies the mix once at the end. OnEnable registers the component with the current animation
 * service, and OnDisable halts all clips and unregisters it.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneObject.h"

namespace pf {

void Animation::DescribeFields(FieldTable<Animation>& t) {
    t.Field("clip", &Animation::clip);
    t.Field("clips", &Animation::clips);
    t.Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::OnEnable() {
    // The service found here is remembered, so OnDisable unregisters from the same one. It may be
    // null, in which case the component registers nowhere.
    system_ = AnimationSystem::Current();
    if (system_) system_->Register(*this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    Stop();
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

AnimationState* Animation::StateFor(const std::shared_ptr<AnimationClip>& c) {
    if (!c) return nullptr;
    for (auto& s : states_)
        if (s->clip == c) return s.get();
    AddClip(c, c->name());
    return states_.back().get();
}

// Existing states are searched first, so a name given through AddClip wins over a clip of that
// name in the lists.
AnimationState* Animation::FindState(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    // Clips authored in the lists get their state when first named.
    for (const auto& c : clips)
        if (c && c->name() == name) return StateFor(c);
    if (clip && clip->name() == name) return StateFor(clip);
    return nullptr;
}

AnimationState* Animation::GetState(const std::string& name) { return FindState(name); }

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
    if (!added) return;
    for (auto& s : states_)
        if (s->name == name) {
            // The state object itself stays and only its clip changes, so pointers handed out by
            // GetState remain valid and the speed is kept. The binding was made for the old clip
            // and is dropped with it.
            Halt(*s);
            s->clip = std::move(added);
            s->binding.Reset();
            return;
        }
    auto s = std::make_unique<AnimationState>();
    s->name = name;
    s->clip = std::move(added);
    states_.push_back(std::move(s));
}

AnimationClip* Animation::GetClip(const std::string& name) {
    AnimationState* s = FindState(name);
    return s ? s->clip.get() : nullptr;
}

float Animation::ClipLength(const std::string& name) {
    AnimationState* s = FindState(name);
    return s ? s->length() : 0.0f;
}

void Animation::Start(AnimationState& s) {
    s.enabled = true;
    s.time = 0.0;
    // Makes the next Advance skip its time step, so the clip is first shown at time 0 and not one
    // frame in.
    s.fresh = true;
}

// Leaves `speed` and `fadeTarget` alone: a speed set through GetState survives a stop, and Play
// and CrossFade set the target again.
void Animation::Halt(AnimationState& s) {
    s.enabled = false;
    s.time = 0.0;
    s.weight = 0.0f;
    s.fadeRate = 0.0f;
    s.stopWhenFaded = false;
    s.fresh = false;
}

bool Animation::Play() {
    AnimationState* s = StateFor(clip);
    return s && Play(s->name);
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Error("Animation on '" + this->name() + "': there is no clip named '" + name + "'");
        return false;
    }
    for (auto& s : states_)
        if (s.get() != target) Halt(*s);
    if (!target->enabled) Start(*target);
    // Also cancels a running fade: a clip that CrossFade was fading out returns to full weight at
    // once and no longer stops.
    target->weight = 1.0f;
    target->fadeTarget = 1.0f;
    target->fadeRate = 0.0f;
    target->stopWhenFaded = false;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    // Handles zero and negative lengths here, since the rates below divide by `fadeLength`.
    if (fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Error("Animation on '" + this->name() + "': there is no clip named '" + name + "'");
        return;
    }
    // A clip that is already playing keeps its time and weight and fades up from there.
    if (!target->enabled) {
        Start(*target);
        target->weight = 0.0f;
    }
    target->fadeTarget = 1.0f;
    target->fadeRate = 1.0f / fadeLength;
    target->stopWhenFaded = false;
    for (auto& s : states_) {
        if (s.get() == target || !s->enabled) continue;
        s->fadeTarget = 0.0f;
        // The rate is for a full fade from 1 to 0. With a `fadeLength` of 0.5 it is 2 per second,
        // so a clip at weight 0.5 is gone after 0.25 seconds.
        s->fadeRate = 1.0f / fadeLength;
        s->stopWhenFaded = true;
    }
}

void Animation::Stop() {
    for (auto& s : states_) Halt(*s);
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = FindState(name)) Halt(*s);
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = FindState(name)) s->time = 0.0;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// Looks only at existing states and creates none; a clip without a state has not been started.
bool Animation::IsPlaying(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name == name) return s->enabled;
    return false;
}

void Animation::Advance(float deltaTime) {
    bool any = false;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        if (s.fresh) {
            s.fresh = false;
        } else {
            s.time += static_cast<double>(deltaTime) * s.speed;
        }
        s.weight = Mathf::MoveTowards(s.weight, s.fadeTarget, s.fadeRate * deltaTime);
        // Halted before sampling, so a fully faded clip adds nothing to the mix.
        if (s.stopWhenFaded && s.weight <= 0.0f) {
            Halt(s);
            continue;
        }
        const float length = s.length();
        // Only Clamp ends by itself; ClampForever stays enabled and holds its last pose. A clip of
        // length 0 ends on its first Advance, after one sample.
        const bool ended = s.clip->wrapMode() == WrapMode::Clamp && s.time >= length;
        s.binding.Sample(object(), *s.clip, s.clip->ClipTime(s.time), s.weight, mixer_);
        any = true;
        // Must follow Sample, because Halt resets the time and weight that the last pose is
        // sampled with.
        if (ended) Halt(s);  // the last pose stays
    }
    // Skipped when nothing was sampled, which leaves the object's pose alone while no clip plays.
    if (any) mixer_.Apply();
}

}  // namespace pf
