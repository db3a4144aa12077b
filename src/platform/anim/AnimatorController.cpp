/*
 * Builds a controller from data and gives up at the first error. Parameters are read first, then
 * states, then transitions, because later items store indices found by name in the lists already
 * read. The item readers return false with a reason, ReadList puts the list's name and the item's
 * index in front of it, and LoadFile logs it with the path. A caller gets a fully read controller
 * or nullptr.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

// Refusing unknown keys means a misspelt option is reported instead of silently having no effect.
bool OnlyKeys(const DataNode& n, std::initializer_list<const char*> allowed, std::string& error) {
    for (const std::string& key : n.keys()) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || key == a;
        if (!ok) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool ReadParameter(const DataNode& n, AnimatorParameter& p, std::string& error) {
    if (!n.isObject() || !n.get("name").isString() || !OnlyKeys(n, {"name", "type", "default"}, error)) {
        // The general message must not replace the unknown key named by OnlyKeys. This relies on
        // `error` being empty when the reader is called.
        if (error.empty()) error = "a parameter is {\"name\", \"type\", \"default\"}";
        return false;
    }
    p.name = n.get("name").asString();
    const std::string type = n.get("type").isString() ? n.get("type").asString() : "";
    if (type == "Float") p.type = AnimatorParameterType::Float;
    else if (type == "Bool") p.type = AnimatorParameterType::Bool;
    else if (type == "Trigger") p.type = AnimatorParameterType::Trigger;
    else {
        error = "parameter '" + p.name + "': \"type\" must be \"Float\", \"Bool\" or \"Trigger\"";
        return false;
    }
    // A Trigger fits neither branch, so giving it any default is an error.
    if (DataNode d = n.get("default"); d.valid()) {
        if (p.type == AnimatorParameterType::Float && d.isNumber()) p.defaultFloat = static_cast<float>(d.asDouble());
        else if (p.type == AnimatorParameterType::Bool && d.isBool()) p.defaultBool = d.asBool();
        else {
            error = "parameter '" + p.name + "': the default does not suit its type";
            return false;
        }
    }
    return true;
}

bool ReadState(const DataNode& n, const AnimatorController& c, AssetCache& assets, AnimatorStateInfo& s,
               std::string& error) {
    if (!n.isObject() || !n.get("name").isString() ||
        !OnlyKeys(n, {"name", "clip", "speed", "speedParameter"}, error)) {
        if (error.empty()) error = "a state is {\"name\", \"clip\", \"speed\", \"speedParameter\"}";
        return false;
    }
    s.name = n.get("name").asString();
    // A missing or null clip is allowed and makes a state that poses nothing; Animator then counts
    // its length as 1 second. A clip that is named but does not load fails the whole controller.
    if (DataNode clip = n.get("clip"); clip.valid() && !clip.isNull()) {
        if (!clip.isString() || !(s.clip = assets.Load<AnimationClip>(clip.asString()))) {
            error = "state '" + s.name + "': the clip could not be loaded";
            return false;
        }
    }
    if (DataNode speed = n.get("speed"); speed.valid()) {
        if (!speed.isNumber()) {
            error = "state '" + s.name + "': \"speed\" must be a number";
            return false;
        }
        s.speed = static_cast<float>(speed.asDouble());
    }
    if (DataNode sp = n.get("speedParameter"); sp.valid()) {
        // Anything but a string becomes -1 too, so one test below covers both cases. That test has
        // to come before the index is used on the parameters.
        s.speedParameter = sp.isString() ? c.FindParameter(sp.asString()) : -1;
        if (s.speedParameter < 0 || c.parameters[s.speedParameter].type != AnimatorParameterType::Float) {
            error = "state '" + s.name + "': \"speedParameter\" must name a Float parameter";
            return false;
        }
    }
    return true;
}

bool ReadCondition(const DataNode& n, const AnimatorController& c, AnimatorCondition& out, std::string& error) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {"Less", ConditionMode::Less},       {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
    // For example, ["speed", "Greater", 0.5] passes here, finds the index of "speed", needs it to
    // be a Float and stores 0.5 as the threshold.
    if (!n.isArray() || n.size() < 2 || n.size() > 3 || !n.at(0).isString() || !n.at(1).isString()) {
        error = "a condition is [parameter, mode] or [parameter, mode, threshold]";
        return false;
    }
    out.parameter = c.FindParameter(n.at(0).asString());
    if (out.parameter < 0) {
        error = "there is no parameter '" + n.at(0).asString() + "'";
        return false;
    }
    bool known = false;
    for (const auto& [name, mode] : modes)
        if (n.at(1).asString() == name) {
            out.mode = mode;
            known = true;
        }
    if (!known) {
        error = "unknown condition mode '" + n.at(1).asString() + "'";
        return false;
    }
    const bool isFloat = c.parameters[out.parameter].type == AnimatorParameterType::Float;
    // If and IfNot test the flag and the other modes compare the number, so the mode must suit the
    // parameter's type; otherwise Animator would test a value that the parameter's own Set call
    // never writes.
    const bool wantsFloat = out.mode != ConditionMode::If && out.mode != ConditionMode::IfNot;
    if (isFloat != wantsFloat) {
        error = "parameter '" + n.at(0).asString() + "' cannot be tested with " + n.at(1).asString();
        return false;
    }
    // A third element after If or IfNot passes the size check above but is not read.
    if (wantsFloat) {
        if (n.size() != 3 || !n.at(2).isNumber()) {
            error = "condition on '" + n.at(0).asString() + "' needs a threshold";
            return false;
        }
        out.threshold = static_cast<float>(n.at(2).asDouble());
    }
    return true;
}

bool ReadTransition(const DataNode& n, const AnimatorController& c, AnimatorTransition& t, std::string& error) {
    if (!n.isObject() || !OnlyKeys(n, {"from", "to", "conditions", "duration", "exitTime"}, error)) {
        if (error.empty()) error = "a transition is a record";
        return false;
    }
    const std::string from = n.get("from").isString() ? n.get("from").asString() : "";
    const std::string to = n.get("to").isString() ? n.get("to").asString() : "";
    // "Any" is compared before the lookup, so as a source it means every state even if a state has
    // that name. As a target it is an ordinary state name.
    t.from = from == "Any" ? AnimatorTransition::kAnyState : c.FindState(from);
    t.to = c.FindState(to);
    if ((from != "Any" && t.from < 0) || t.to < 0) {
        error = "\"from\" and \"to\" must name states (\"from\" may be \"Any\"); found '" + from + "' -> '" + to + "'";
        return false;
    }
    if (DataNode d = n.get("duration"); d.valid()) {
        // Zero is allowed and makes Animator switch at once without a blend.
        if (!d.isNumber() || d.asDouble() < 0.0) {
            error = "\"duration\" must be seconds";
            return false;
        }
        t.duration = static_cast<float>(d.asDouble());
    }
    if (DataNode e = n.get("exitTime"); e.valid()) {
        if (!e.isNumber()) {
            error = "\"exitTime\" must be a number";
            return false;
        }
        // The flag records that the key was given, so an exit time of 0 differs from none: it lets
        // a transition without conditions through, and that transition can fire at once. The value
        // counts clip lengths, so 1 is once through.
        t.hasExitTime = true;
        t.exitTime = static_cast<float>(e.asDouble());
    }
    if (DataNode conds = n.get("conditions"); conds.valid()) {
        if (!conds.isArray()) {
            error = "\"conditions\" must be a list";
            return false;
        }
        t.conditions.resize(conds.size());
        for (std::size_t i = 0; i < conds.size(); ++i)
            if (!ReadCondition(conds.at(i), c, t.conditions[i], error)) return false;
    }
    // With neither, nothing would hold the transition back and it would fire on the first pass
    // that reached it.
    if (t.conditions.empty() && !t.hasExitTime) {
        error = "a transition without conditions needs an \"exitTime\"";
        return false;
    }
    return true;
}

// A list left out is fine and leaves `out` empty. `read` must put its reason into this same
// `error`, since the prefix is added to it afterwards. Indices count from 0, so "transition 2:
// ..." is the third one.
template <class T, class Fn>
bool ReadList(const DataNode& list, const char* what, std::vector<T>& out, std::string& error, Fn read) {
    if (!list.valid()) return true;
    if (!list.isArray()) {
        error = std::string("\"") + what + "\" must be a list";
        return false;
    }
    out.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!read(list.at(i), out[i])) {
            error = std::string(what) + " " + std::to_string(i) + ": " + error;
            return false;
        }
    return true;
}

}  // namespace

// The first match wins, so a later state with the same name cannot be reached by name.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromData(const DataNode& root, AssetCache& assets,
                                                                 std::string& error) {
    if (!root.isObject() ||
        !OnlyKeys(root, {"parameters", "states", "defaultState", "transitions", "comment"}, error)) {
        if (error.empty()) error = "a controller file holds a record";
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    if (!ReadList(root.get("parameters"), "parameter", c->parameters, error,
                  [&](const DataNode& n, AnimatorParameter& p) { return ReadParameter(n, p, error); }))
        return nullptr;
    // The lambda hands over the controller built so far, whose parameters are complete by now, so
    // that "speedParameter" can be looked up.
    if (!ReadList(root.get("states"), "state", c->states, error,
                  [&](const DataNode& n, AnimatorStateInfo& s) { return ReadState(n, *c, assets, s, error); }))
        return nullptr;
    // Animator starts in the state at index defaultState, so an empty list would leave it nothing
    // to index.
    if (c->states.empty()) {
        error = "a controller needs at least one state";
        return nullptr;
    }
    // Checked after the states because it is stored as an index into them; when left out, the
    // member keeps its initial value.
    if (DataNode d = root.get("defaultState"); d.valid()) {
        c->defaultState = d.isString() ? c->FindState(d.asString()) : -1;
        if (c->defaultState < 0) {
            error = "\"defaultState\" must name a state";
            return nullptr;
        }
    }
    // Read last, since a transition refers to both states and parameters by name.
    if (!ReadList(root.get("transitions"), "transition", c->transitions, error,
                  [&](const DataNode& n, AnimatorTransition& t) { return ReadTransition(n, *c, t, error); }))
        return nullptr;
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 const std::string& shownPath, AssetCache& assets) {
    DataDocument doc;
    std::string error;
    std::shared_ptr<AnimatorController> c;
    // A file that does not parse and a record that is refused both leave `c` null, so the one log
    // line below serves both.
    if (doc.ParseFile(file.string(), error)) c = FromData(doc.root(), assets, error);
    if (!c) Log::Error("Animator controller '" + shownPath + "': " + error);
    return c;
}

}  // namespace pf
