/*
 * Builds animation clips from JSON-like data and maps play time to clip time. LoadFile parses the
 * document and hands its root to FromData, which reads the clip's settings and then passes each
 * curve entry to ReadCurveEntry. An entry for a single axis becomes one curve, and an entry for a
 * whole vector becomes three; both end up in AddCurve, which may also lengthen the clip. The
 * readers report problems through a shared `error` text, to which the callers add context, and
 * LoadFile logs the result.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace pf {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty first;  // the X axis of the group
};
const PropertyName kGroups[] = {{"localPosition", AnimatedProperty::PositionX},
                                {"localEulerAngles", AnimatedProperty::EulerX},
                                {"localScale", AnimatedProperty::ScaleX}};

// Relies on the X, Y and Z enumerators of a group having consecutive values in that order.
AnimatedProperty Axis(AnimatedProperty first, int axis) {
    return static_cast<AnimatedProperty>(static_cast<int>(first) + axis);
}

// "localPosition.y" -> (PositionX group, axis 1); "localPosition" -> axis -1 (all three).
bool ParseProperty(const std::string& text, AnimatedProperty& group, int& axis) {
    for (const PropertyName& p : kGroups) {
        const std::string base = p.name;
        if (text == base) {
            group = p.first;
            axis = -1;
            return true;
        }
        // The exact length leaves room for just the dot and one letter: "localScale.z" has 10 + 2
        // characters and gives axis 'z' - 'x' = 2. On failure `group` and `axis` are not written.
        if (text.size() == base.size() + 2 && text.compare(0, base.size(), base) == 0 && text[base.size()] == '.') {
            const char c = text.back();
            if (c < 'x' || c > 'z') return false;
            group = p.first;
            axis = c - 'x';
            return true;
        }
    }
    return false;
}

// Three curves from keys [time, [x, y, z]].
bool ReadVectorCurves(const DataNode& entry, std::array<AnimationCurve, 3>& out, std::string& error) {
    DataNode keys = entry.get("keys");
    if (!keys.isArray()) {
        error = "expected \"keys\": [[time, [x, y, z]], ...]";
        return false;
    }
    std::array<std::vector<Keyframe>, 3> axes;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        DataNode k = keys.at(i);
        // The second element is fetched only from a two-element array; otherwise `v` is an empty
        // node and the check below refuses the key.
        DataNode v = k.isArray() && k.size() == 2 ? k.at(1) : DataNode();
        bool ok = k.isArray() && k.size() == 2 && k.at(0).isNumber() && v.isArray() && v.size() == 3;
        for (int a = 0; ok && a < 3; ++a) ok = v.at(a).isNumber();
        if (!ok) {
            error = "key " + std::to_string(i) + " must be [time, [x, y, z]]";
            return false;
        }
        const float t = static_cast<float>(k.at(0).asDouble());
        for (int a = 0; a < 3; ++a) axes[a].push_back({t, static_cast<float>(v.at(a).asDouble()), 0.0f, 0.0f});
    }
    // Checking one axis is enough, as all three get the same times. The comparison is on floats,
    // so two times that differ only as doubles count as equal and are refused. Lists with no key
    // or one key pass.
    for (std::size_t i = 1; i < axes[0].size(); ++i)
        if (axes[0][i].time <= axes[0][i - 1].time) {
            error = "the keys' times must rise (key " + std::to_string(i) + ")";
            return false;
        }
    // Smooth applies when the entry has no "tangents"; an invalid value is an error, not a
    // fallback to Smooth.
    TangentMode mode = TangentMode::Smooth;
    if (entry.has("tangents") && !AnimationCurve::ReadTangentMode(entry.get("tangents"), mode, error)) return false;
    for (int a = 0; a < 3; ++a) {
        out[a] = AnimationCurve(axes[a]);
        out[a].SetTangents(mode);
    }
    return true;
}

bool ReadCurveEntry(const DataNode& entry, AnimationClip& clip, std::string& error) {
    if (!entry.isObject()) {
        error = "a curve entry must be a record";
        return false;
    }
    const DataNode pathNode = entry.get("path");
    // The path may be left out, but one of another type is refused.
    if (pathNode.valid() && !pathNode.isString()) {
        error = "\"path\" must be a text";
        return false;
    }
    const std::string path = pathNode.valid() ? pathNode.asString() : "";
    const DataNode prop = entry.get("property");
    AnimatedProperty group = AnimatedProperty::PositionX;
    int axis = 0;
    if (!prop.isString() || !ParseProperty(prop.asString(), group, axis)) {
        error = "\"property\" must be localPosition, localEulerAngles or localScale, optionally with .x, .y or .z";
        return false;
    }
    // An axis of -1 means the whole vector: "localPosition" adds curves for PositionX and the two
    // properties after it, with the same key times.
    if (axis < 0) {
        std::array<AnimationCurve, 3> curves;
        if (!ReadVectorCurves(entry, curves, error)) return false;
        for (int a = 0; a < 3; ++a) clip.AddCurve(path, Axis(group, a), std::move(curves[a]));
        return true;
    }
    // The curve's own options ("keys", "tangents", wrap modes) sit beside "path" and "property".
    AnimationCurve curve;
    if (!AnimationCurve::FromData(entry, curve, error, {"path", "property"})) return false;
    clip.AddCurve(path, Axis(group, axis), std::move(curve));
    return true;
}

}  // namespace

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    if (!lengthAuthored_) length_ = std::max(length_, curve.lastTime());
    curves_.push_back({std::move(path), property, std::move(curve)});
}

// With length 2, a play time of 2.5 becomes 0.5 for Loop, 1.5 for PingPong and 2 for both clamp
// modes. The clamp modes differ only in Animation::Advance, which stops a Clamp clip at its end. A
// clip without length stays at 0, so the wrapping calls never get a zero length.
float AnimationClip::ClipTime(double playTime) const {
    if (length_ <= 0.0f) return 0.0f;
    const float t = static_cast<float>(playTime);
    switch (wrapMode_) {
        case WrapMode::Loop: return Mathf::Repeat(t, length_);
        case WrapMode::PingPong: return Mathf::PingPong(t, length_);
        case WrapMode::Clamp:
        case WrapMode::ClampForever: break;
    }
    return std::clamp(t, 0.0f, length_);
}

}  // namespace pf

namespace pf {

std::shared_ptr<AnimationClip> AnimationClip::FromData(const DataNode& root, const std::string& fallbackName,
                                                       std::string& error) {
    if (!root.isObject()) {
        error = "a clip file holds a record";
        return nullptr;
    }
    // Unknown keys fail the load, so a misspelt setting is reported instead of ignored. "comment"
    // is accepted and not read.
    for (const std::string& key : root.keys())
        if (key != "name" && key != "wrap" && key != "length" && key != "curves" && key != "comment") {
            error = "unknown key \"" + key + "\"";
            return nullptr;
        }
    // A missing name, or one that is not a text, falls back to the caller's name without an error.
    auto clip = std::make_shared<AnimationClip>(root.get("name").isString() ? root.get("name").asString() : fallbackName);
    if (DataNode wrap = root.get("wrap"); wrap.valid()) {
        bool found = false;
        for (const auto& e : EnumEntries(WrapMode{}))
            if (wrap.isString() && wrap.asString() == e.name) {
                clip->SetWrapMode(e.value);
                found = true;
            }
        if (!found) {
            error = "\"wrap\" must be \"Once\", \"Clamp\", \"Loop\", \"PingPong\" or \"ClampForever\"";
            return nullptr;
        }
    }
    // Set before the curves are read, because AddCurve looks at `lengthAuthored_` for each curve
    // it adds. Zero is accepted, and ClipTime then returns 0 throughout.
    if (DataNode length = root.get("length"); length.valid()) {
        if (!length.isNumber() || length.asDouble() < 0.0) {
            error = "\"length\" must be a number of seconds";
            return nullptr;
        }
        clip->SetLength(static_cast<float>(length.asDouble()));
    }
    DataNode curves = root.get("curves");
    if (!curves.isArray()) {
        error = "a clip needs a \"curves\" list";
        return nullptr;
    }
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (!ReadCurveEntry(curves.at(i), *clip, error)) {
            // One bad curve rejects the whole clip. The index counts from 0 and goes in front of
            // the inner message, as in "curve 2: key 1 must be [time, [x, y, z]]".
            error = "curve " + std::to_string(i) + ": " + error;
            return nullptr;
        }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file, const std::string& shownPath) {
    DataDocument doc;
    std::string error;
    std::shared_ptr<AnimationClip> clip;
    // The fallback name is the file name without its extension, so "walk.json" gives "walk". A
    // parse failure leaves `clip` null too, so one log line covers both kinds of failure, and the
    // caller gets nullptr.
    if (doc.ParseFile(file.string(), error)) clip = FromData(doc.root(), file.stem().string(), error);
    if (!clip) Log::Error("Animation clip '" + shownPath + "': " + error);
    return clip;
}

}  // namespace pf
