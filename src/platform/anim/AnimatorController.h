#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/data/Asset.h"

namespace pf {

class AssetCache;

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float duration = 0.25f;                     // cross-fade seconds
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the state being left
};

struct AnimatorStateInfo {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty: the state holds the pose
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter that multiplies the speed
};

// The small state machine an Animator runs: parameters, states with a clip each and transitions
// on parameter conditions. A data file under assets/anim/:
//   {"parameters": [{"name": "Velocity", "type": "Float", "default": 0},
//                   {"name": "Walking", "type": "Bool"}, {"name": "GrabPlayer", "type": "Trigger"}],
//    "states": [{"name": "Idle", "clip": "anim/ruveva_idle.json"},
//               {"name": "Walk", "clip": "anim/ruveva_walk.json", "speedParameter": "Velocity"}],
//    "defaultState": "Idle",                                         (else the first state)
//    "transitions": [
//      {"from": "Idle", "to": "Walk", "duration": 0.2, "conditions": [["Walking", "If"]]},
//      {"from": "Any", "to": "Grab", "conditions": [["GrabPlayer", "If"]]},
//      {"from": "Walk", "to": "Idle", "conditions": [["Velocity", "Less", 0.1]]},
//      {"from": "Grab", "to": "Idle", "exitTime": 1.0}]}
// Condition modes: If / IfNot (bools and triggers), Greater, Less, Equals, NotEqual (floats).
// Transitions are tried in file order, those from "Any" first; a transition with no condition
// needs an exit time.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateInfo> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    // nullptr with the reason in `error`; clips are loaded through `assets`.
    static std::shared_ptr<AnimatorController> FromData(const DataNode& root, AssetCache& assets, std::string& error);
    // nullptr after an error line naming the file.
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file, const std::string& shownPath,
                                                        AssetCache& assets);
};

}  // namespace pf
