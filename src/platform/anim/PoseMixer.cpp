/*
 * Gathers weighted samples per object and transform channel, then writes the blended pose once per
 * pass. ClipBinding::Sample matches a clip's curves to objects and feeds each value to
 * PoseMixer::Add. Apply then mixes the sums with the transform's own values and clears the
 * channels, so the adds of a pass must come before its Apply.
 */
#include "platform/anim/PoseMixer.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace pf {
namespace {

constexpr int kEulerFirst = static_cast<int>(AnimatedProperty::EulerX);

bool IsAngle(int channel) { return channel >= kEulerFirst && channel < kEulerFirst + 3; }

}  // namespace

// The slot is only a hint: Apply may erase entries and shift the rest, so the object is compared
// before the slot is trusted. A miss falls back to a linear search, then to a new entry. The
// returned reference lasts until targets_ next grows.
PoseMixer::Target& PoseMixer::Find(SceneObject& object, std::size_t& slot) {
    if (slot < targets_.size() && targets_[slot].object.get() == &object) return targets_[slot];
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == &object) {
            slot = i;
            return targets_[i];
        }
    Target t;
    t.object = Ref<SceneObject>(&object);
    targets_.push_back(t);
    slot = targets_.size() - 1;
    return targets_.back();
}

void PoseMixer::Add(SceneObject& target, AnimatedProperty property, float value, float weight) {
    std::size_t slot = 0;
    Add(target, property, value, weight, slot);
}

void PoseMixer::Add(SceneObject& target, AnimatedProperty property, float value, float weight, std::size_t& slot) {
    if (weight <= 0.0f) return;
    Target& t = Find(target, slot);
    const int index = static_cast<int>(property);
    Channel& c = t.channels[index];
    if (IsAngle(index)) {
        if (!c.used) c.reference = value;
        // Unwraps the angle next to the first one added. With 350 first and then 10 at equal
        // weights, 10 becomes 370 and the mean is 360, not 180.
        value = c.reference + Mathf::DeltaAngle(c.reference, value);
    }
    c.sum += value * weight;
    c.weight += weight;
    c.used = true;
    t.animatedNow = true;
}

float PoseMixer::Blend(const Channel& c, float current) {
    // Full weight is normalized: values 2 and 4 at weight 1 each give 6 / 2 = 3. Below that, value
    // 8 at weight 0.25 over a current 4 gives 2 + 3 = 5.
    if (c.weight >= 0.9999f) return c.sum / c.weight;
    return c.sum + (1.0f - c.weight) * current;
}

void PoseMixer::Write(Target& t) {
    Transform& tr = t.object->transform();
    // Read back only when animation takes the object over; later passes go on from the angles last
    // written.
    if (!t.animatedLastPass) t.euler = tr.localEulerAngles();
    const auto& ch = t.channels;
    auto any = [&](int first) { return ch[first].used || ch[first + 1].used || ch[first + 2].used; };
    if (any(0)) {
        Vec3 p = tr.localPosition();
        for (int a = 0; a < 3; ++a)
            if (ch[a].used) p[a] = Blend(ch[a], p[a]);
        tr.SetLocalPosition(p);
    }
    if (any(kEulerFirst)) {
        Vec3 e = t.euler;
        for (int a = 0; a < 3; ++a) {
            const Channel& c = ch[kEulerFirst + a];
            if (!c.used) continue;
            const float current = c.reference + Mathf::DeltaAngle(c.reference, e[a]);
            e[a] = Blend(c, current);
        }
        tr.SetLocalEulerAngles(e);
        t.euler = e;
    }
    if (any(6)) {
        Vec3 s = tr.localScale();
        for (int a = 0; a < 3; ++a)
            if (ch[6 + a].used) s[a] = Blend(ch[6 + a], s[a]);
        tr.SetLocalScale(s);
    }
}

void PoseMixer::Apply() {
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [](const Target& t) { return !t.object; }),
                   targets_.end());
    for (Target& t : targets_) {
        if (t.animatedNow) Write(t);
        t.animatedLastPass = t.animatedNow;
        t.animatedNow = false;
        t.channels = {};
    }
}

void ClipBinding::Bind(SceneObject& root, const AnimationClip& clip) {
    bound_ = &clip;
    curves_.clear();
    for (const ClipCurve& c : clip.curves()) {
        SceneObject* target = c.path.empty() ? &root : root.FindChild(c.path);
        if (!target)
            Log::Error("Animation clip '" + clip.name() + "' on '" + root.name() + "': there is no child '" + c.path + "'");
        // Pushed even when the target is missing, because Sample pairs curves_[i] with the clip's
        // curve i.
        curves_.push_back({Ref<SceneObject>(target)});
    }
}

void ClipBinding::Sample(SceneObject& root, const AnimationClip& clip, float clipTime, float weight, PoseMixer& mixer) {
    if (bound_ != &clip) Bind(root, clip);
    const auto& curves = clip.curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Bound& b = curves_[i];
        if (SceneObject* target = b.target.get())
            mixer.Add(*target, curves[i].property, curves[i].curve.Evaluate(clipTime, b.segment), weight, b.slot);
    }
}

}  // namespace pf
