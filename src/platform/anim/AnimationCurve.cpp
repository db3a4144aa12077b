/*
 * Evaluates values over time from sorted keys joined by cubic Hermite segments, and reads such
 * curves from data. The reader marks tangents the data leaves out as NaN, then fills them from a
 * copy of the keys run through the chosen tangent mode. Evaluation wraps a time outside the keys
 * into their range, finds the segment that holds it and blends the segment's two keys. Search and
 * wrapping both rely on keys in time order, which the constructor and AddKey keep.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"

namespace pf {
namespace {

// A marker rather than a slope: Evaluate tests for it before the Hermite formula, which infinite
// input would turn into infinities or NaN.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Keys at the same time give 0 instead of a division by zero. From (1, 2) to (3, 8) the slope is 6
// / 2 = 3.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

bool ReadNumberOrInf(const DataNode& n, float& out) {
    if (n.isNumber()) {
        out = static_cast<float>(n.asDouble());
        return true;
    }
    if (n.isString() && (n.asString() == "inf" || n.asString() == "step")) {
        out = kInfinity;
        return true;
    }
    return false;
}

}  // namespace

bool AnimationCurve::ReadTangentMode(const DataNode& n, TangentMode& out, std::string& error) {
    static const std::pair<const char*, TangentMode> names[] = {
        {"smooth", TangentMode::Smooth}, {"linear", TangentMode::Linear},
        {"flat", TangentMode::Flat}, {"step", TangentMode::Step}};
    if (n.isString())
        for (const auto& [name, mode] : names)
            if (n.asString() == name) {
                out = mode;
                return true;
            }
    error = "\"tangents\" must be \"smooth\", \"linear\", \"flat\" or \"step\"";
    return false;
}

namespace {

bool ReadWrap(const DataNode& n, WrapMode& out, std::string& error) {
    if (n.isString())
        for (const auto& e : EnumEntries(WrapMode{}))
            if (n.asString() == e.name) {
                out = e.value;
                return true;
            }
    error = "a wrap mode must be \"Clamp\", \"Once\", \"Loop\", \"PingPong\" or \"ClampForever\"";
    return false;
}

// A key with the tangents it names; missing tangents are NaN until the tangent mode fills them.
bool ReadKey(const DataNode& n, Keyframe& key, std::string& error) {
    const float unset = std::numeric_limits<float>::quiet_NaN();
    key.inTangent = key.outTangent = unset;
    bool ok = false;
    // The array form takes both tangents or neither, so three elements are refused; the record
    // form may name just one.
    if (n.isArray() && (n.size() == 2 || n.size() == 4) && n.at(0).isNumber() && n.at(1).isNumber()) {
        key.time = static_cast<float>(n.at(0).asDouble());
        key.value = static_cast<float>(n.at(1).asDouble());
        ok = n.size() == 2 || (ReadNumberOrInf(n.at(2), key.inTangent) && ReadNumberOrInf(n.at(3), key.outTangent));
    } else if (n.isObject() && n.get("time").isNumber() && n.get("value").isNumber()) {
        key.time = static_cast<float>(n.get("time").asDouble());
        key.value = static_cast<float>(n.get("value").asDouble());
        ok = true;
        if (n.has("in")) ok = ReadNumberOrInf(n.get("in"), key.inTangent) && ok;
        if (n.has("out")) ok = ReadNumberOrInf(n.get("out"), key.outTangent) && ok;
    }
    if (!ok)
        error = "a key must be [time, value], [time, value, in, out] or {\"time\", \"value\", \"in\", \"out\"} "
                "(tangents are numbers or \"inf\")";
    return ok;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort is stable, so keys with equal times keep their given order; unlike AddKey, the
    // constructor does not refuse them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve c({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
    // Replaces the zero tangents above with the real slope, e.g. 0.5 for (0, 0) to (2, 1).
    c.SetTangents(TangentMode::Linear);
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents leave v0 + (v1 - v0) * (3s^2 - 2s^3), with s the fraction of the way: a
    // quarter of the way in time covers 0.1875 - 0.03125 = 0.15625 of the change.
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return EaseInOut(t0, value, t1, value); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The search stops at the first key not earlier than the new one, so only that key can share
    // its time, and inserting before it keeps the order. The neighbours' tangents are not refitted
    // to the new key.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::SetTangents(TangentMode mode) {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = keys_[i];
        switch (mode) {
            case TangentMode::Flat: k.inTangent = k.outTangent = 0.0f; break;
            case TangentMode::Step: k.inTangent = k.outTangent = kInfinity; break;
            case TangentMode::Linear:
                // An end key has one neighbour, so both its tangents take the slope of that one
                // segment; a lone key gets 0.
                k.inTangent = i > 0 ? Slope(keys_[i - 1], k) : (n > 1 ? Slope(k, keys_[1]) : 0.0f);
                k.outTangent = i + 1 < n ? Slope(k, keys_[i + 1]) : k.inTangent;
                break;
            case TangentMode::Smooth:
                // The slope runs from neighbour to neighbour and skips the key's own value: for
                // (0, 0), (1, 4), (2, 2) the middle key gets (2 - 0) / 2 = 1.
                k.inTangent = k.outTangent = (i > 0 && i + 1 < n) ? Slope(keys_[i - 1], keys_[i + 1]) : 0.0f;
                break;
        }
    }
}

// Needs at least one key, and Evaluate calls it only when the span is above zero. With keys from 1
// to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong.
float AnimationCurve::WrapTime(float time, WrapMode mode) const {
    const float first = keys_.front().time, span = keys_.back().time - first;
    switch (mode) {
        case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
        case WrapMode::Clamp:
        case WrapMode::ClampForever: break;
    }
    return std::clamp(time, first, first + span);
}

float AnimationCurve::Evaluate(float time) const {
    std::size_t segment = 0;
    return Evaluate(time, segment);
}

float AnimationCurve::Evaluate(float time, std::size_t& segment) const {
    if (keys_.empty()) return 0.0f;
    // Keys that all share one time leave no span to wrap into or divide by, so the first key's
    // value stands for the curve.
    if (keys_.size() == 1 || keys_.back().time <= keys_.front().time) return keys_.front().value;
    if (time < keys_.front().time) time = WrapTime(time, preWrapMode);
    if (time > keys_.back().time) time = WrapTime(time, postWrapMode);
    // The last key starts no segment, so its time must be answered before the search; a clamped
    // time past the end also lands here.
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment [k0, k1) that holds the time: the one found last time, the one after it, or
    // (the first key later than the time) by halving.
    auto holds = [&](std::size_t i) { return i + 1 < keys_.size() && keys_[i].time <= time && time < keys_[i + 1].time; };
    // The caller's index may be stale or out of range, as holds checks the bounds itself. With
    // keys at 0, 1 and 3, time 2 and segment 0, the next segment [1, 3) matches without a full
    // search. A segment that holds a time has k0.time < k1.time, so dt below is above zero even
    // when other keys share a time.
    if (!holds(segment)) {
        if (holds(segment + 1)) {
            ++segment;
        } else {
            auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                         [](float t, const Keyframe& k) { return t < k.time; });
            segment = static_cast<std::size_t>(next - keys_.begin()) - 1;
        }
    }
    const Keyframe& k1 = keys_[segment + 1];
    const Keyframe& k0 = keys_[segment];
    // Either tangent facing the segment makes it a step, so an infinite one on the right key also
    // affects the segment before it.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    // The formula works on s from 0 to 1, so tangents in value per second are multiplied by dt
    // below: a slope of 3 over a 2 second segment counts as 6.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

// `out` is assigned only after everything has been read, so a failure leaves the caller's curve as
// it was.
bool AnimationCurve::FromData(const DataNode& node, AnimationCurve& out, std::string& error,
                              std::initializer_list<const char*> otherKeys) {
    DataNode keyList = node;
    TangentMode mode = TangentMode::Smooth;
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    if (node.isObject()) {
        for (const std::string& key : node.keys()) {
            const bool own = key == "keys" || key == "tangents" || key == "wrap" || key == "preWrap" || key == "postWrap";
            const bool other = std::any_of(otherKeys.begin(), otherKeys.end(), [&](const char* k) { return key == k; });
            if (!own && !other) {
                error = "unknown key \"" + key + "\" of a curve";
                return false;
            }
        }
        keyList = node.get("keys");
        if (node.has("tangents") && !ReadTangentMode(node.get("tangents"), mode, error)) return false;
        if (node.has("wrap") && !ReadWrap(node.get("wrap"), pre, error)) return false;
        // "wrap" is read first and copied to both ends so that the single-end options can override
        // it: "wrap": "Loop" with "postWrap": "Clamp" loops before the first key and holds after
        // the last.
        post = pre;
        if (node.has("preWrap") && !ReadWrap(node.get("preWrap"), pre, error)) return false;
        if (node.has("postWrap") && !ReadWrap(node.get("postWrap"), post, error)) return false;
    }
    if (!keyList.isArray()) {
        error = "a curve is a list of keys or a record with \"keys\"";
        return false;
    }
    std::vector<Keyframe> keys(keyList.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!ReadKey(keyList.at(i), keys[i], error)) return false;
    // Strictly rising times also mean that the constructor's sort moves nothing, so index i names
    // the same key in `keys` and `withMode` below.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time <= keys[i - 1].time) {
            error = "the keys' times must rise (key " + std::to_string(i) + ")";
            return false;
        }
    // Authored tangents win over the mode's.
    AnimationCurve withMode(keys);
    withMode.SetTangents(mode);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each side is filled on its own, so a key that names only "in" still gets its "out" from
        // the mode.
        if (std::isnan(keys[i].inTangent)) keys[i].inTangent = withMode.keys_[i].inTangent;
        if (std::isnan(keys[i].outTangent)) keys[i].outTangent = withMode.keys_[i].outTangent;
    }
    out = AnimationCurve(std::move(keys));
    out.preWrapMode = pre;
    out.postWrapMode = post;
    return true;
}

bool FieldCodec<AnimationCurve>::Read(const DataNode& n, AnimationCurve& out, LoadContext& ctx) {
    std::string error;
    if (!AnimationCurve::FromData(n, out, error)) return ctx.Fail(error);
    return true;
}

}  // namespace pf
