#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/data/Asset.h"

namespace pf {

// A transform value a clip can animate (local, Euler angles in degrees).
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    ScaleX, ScaleY, ScaleZ,
};

// One curve of a clip: which object ("" the animated object itself, or a "/"-separated path of
// child names) and which of its values.
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

// Authored motion of an object and its children over time, played by Animation and Animator.
// Clips are data files under assets/anim/:
//   {"name": "open", "wrap": "Once", "length": 1.5,          (name: the file name; length: the
//    "curves": [                                               last key, when left out)
//      {"path": "Hatch", "property": "localEulerAngles.x", "keys": [[0, 0], [1.5, -100]]},
//      {"path": "", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [0, 0.2, 0]]],
//       "tangents": "linear"}]}
// A property without an axis takes three-value keys and animates all three axes. Each curve takes
// the curve options of AnimationCurve::FromData ("tangents", per-key tangents).
class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::string name = "clip") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds; the authored length, or the time of the last key.
    float length() const { return length_; }
    void SetLength(float seconds) {
        length_ = seconds;
        lengthAuthored_ = true;
    }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool loops() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    const std::vector<ClipCurve>& curves() const { return curves_; }
    void AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);

    // The time in the clip after playing `playTime` seconds, by the wrap mode (a clip that does not
    // loop holds its end).
    float ClipTime(double playTime) const;

    // nullptr with the reason in `error`.
    static std::shared_ptr<AnimationClip> FromData(const DataNode& root, const std::string& fallbackName,
                                                   std::string& error);
    // nullptr after an error line naming the file.
    static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file, const std::string& shownPath);

private:
    std::string name_;
    float length_ = 0.0f;
    bool lengthAuthored_ = false;
    WrapMode wrapMode_ = WrapMode::Clamp;
    std::vector<ClipCurve> curves_;
};

}  // namespace pf
