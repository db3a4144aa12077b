#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/data/FieldTable.h"

namespace pf {

// One key of a curve. Tangents are slopes (value per second); an infinite tangent makes the
// segment a step that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve (or a clip) does outside its keys. Clamp holds the end value (for a clip: plays
// once and stops); Loop repeats over the key range; PingPong runs back and forth; ClampForever
// holds the end value (a clip plays on, holding its last pose).
enum class WrapMode { Clamp, Loop, PingPong, ClampForever };

inline std::array<EnumEntry<WrapMode>, 5> EnumEntries(WrapMode) {
    return {{{"Clamp", WrapMode::Clamp},
             {"Once", WrapMode::Clamp},
             {"Loop", WrapMode::Loop},
             {"PingPong", WrapMode::PingPong},
             {"ClampForever", WrapMode::ClampForever}}};
}

// How keys authored without tangents get them: smooth (the slope through the neighbours, flat at
// the ends, so two keys ease in and out), linear (straight segments), flat, or step.
enum class TangentMode { Smooth, Linear, Flat, Step };

// A value over time through keys joined by cubic Hermite segments.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float time) const;
    // The same, starting the search for the time's segment at `segment` (the index of the key it
    // starts at) and leaving the segment found there: a clip played forward finds it at once.
    float Evaluate(float time, std::size_t& segment) const;
    // Inserts in time order; returns the key's index, or -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    // Gives every key the tangents of the mode.
    void SetTangents(TangentMode mode);

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }
    float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // Reads a curve from data:
    //   [[time, value], [time, value, inTangent, outTangent], ...]          (smooth tangents)
    //   {"keys": [... or {"time": t, "value": v, "in": s, "out": "inf"}],
    //    "tangents": "smooth" | "linear" | "flat" | "step",
    //    "wrap": "Loop" (both ends), "preWrap": ..., "postWrap": ...}
    // False with the reason in `error`. `otherKeys` may sit beside the curve's own in a record.
    static bool FromData(const DataNode& node, AnimationCurve& out, std::string& error,
                         std::initializer_list<const char*> otherKeys = {});
    // "smooth", "linear", "flat" or "step".
    static bool ReadTangentMode(const DataNode& node, TangentMode& out, std::string& error);

private:
    float WrapTime(float time, WrapMode mode) const;
    std::vector<Keyframe> keys_;
};

// Lets components declare AnimationCurve fields in their DescribeFields.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const DataNode& n, AnimationCurve& out, LoadContext& ctx);
};

}  // namespace pf
