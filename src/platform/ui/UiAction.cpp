/*
 * Keeps one list of actions for the whole program and resolves calls bound by name in scene data
 * against it. Invoke takes the call's target, lets Find pair a component on it with an action,
 * fits the argument through Convert and then runs the action. Check follows the same lookup
 * without running anything and logs the reason for a failure. Find sees only what Add has stored
 * so far, so a type has to be registered before its calls can be resolved.
 */
#include "platform/ui/UiAction.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace pf {
namespace {

const char* ParamName(ActionRegistry::Param p) {
    switch (p) {
        case ActionRegistry::Param::None: return "nothing";
        case ActionRegistry::Param::Int: return "a whole number";
        case ActionRegistry::Param::Float: return "a number";
        case ActionRegistry::Param::Bool: return "true or false";
        case ActionRegistry::Param::String: return "a text";
    }
    return "?";
}

// The argument in the form the method takes; monostate when it cannot be had.
ActionArgument Convert(const ActionArgument& a, ActionRegistry::Param p) {
    using P = ActionRegistry::Param;
    // Monostate is the result both for a method without a parameter and for a failed conversion,
    // so callers look at the parameter kind first to tell the two apart.
    switch (p) {
        case P::None: return std::monostate{};
        case P::Int:
            if (auto* i = std::get_if<int>(&a)) return *i;
            // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            if (auto* f = std::get_if<float>(&a)) return static_cast<int>(std::lround(*f));
            break;
        case P::Float:
            if (auto* f = std::get_if<float>(&a)) return *f;
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
            break;
        case P::Bool:
            if (auto* b = std::get_if<bool>(&a)) return *b;
            break;
        case P::String:
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            break;
    }
    return std::monostate{};
}

}  // namespace

std::vector<ActionRegistry::Action>& ActionRegistry::Actions() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::vector<Action> actions;
    return actions;
}

void ActionRegistry::Add(Action action) {
    for (Action& a : Actions())
        if (a.typeName == action.typeName && a.method == action.method) {
            a = std::move(action);
            return;
        }
    // Growing the vector may move its elements, so a pointer obtained from Find must not be kept
    // across a later Add.
    Actions().push_back(std::move(action));
}

std::pair<Component*, const ActionRegistry::Action*> ActionRegistry::Find(const SceneObject& target,
                                                                            std::string_view method) {
    std::string_view type;
    // "MainMenu.StartGame" splits at the first dot into type and method; without a dot the type
    // stays empty and matches every type.
    if (const auto dot = method.find('.'); dot != std::string_view::npos) {
        type = method.substr(0, dot);
        method = method.substr(dot + 1);
    }
    // Component order decides before registration order: the first component not being destroyed
    // that has a match wins.
    for (const auto& c : target.components()) {
        if (c->isDestroyPending()) continue;
        for (const Action& a : Actions())
            if (a.method == method && (type.empty() || a.typeName == type) && a.isInstance(*c)) return {c.get(), &a};
    }
    return {nullptr, nullptr};
}

bool ActionRegistry::Check(const UiCall& call, std::string_view source) {
    const std::string where = std::string(source) + ": the call of '" + call.method + "'";
    SceneObject* target = call.target.get();
    if (!target) {
        Log::Error(where + " has no target object");
        return false;
    }
    const auto [component, action] = Find(*target, call.method);
    if (!action) {
        Log::Error(where + ": no component on '" + target->name() + "' offers such an action");
        return false;
    }
    // A missing fixed argument passes, because the event may still supply the value when the call
    // is invoked.
    if (action->param != Param::None && !std::holds_alternative<std::monostate>(call.argument) &&
        std::holds_alternative<std::monostate>(Convert(call.argument, action->param))) {
        Log::Error(where + " takes " + ParamName(action->param) + " but its argument is not one");
        return false;
    }
    return true;
}

bool ActionRegistry::Invoke(const UiCall& call, const ActionArgument& value, std::string_view source) {
    SceneObject* target = call.target.get();
    const auto [component, action] = target ? Find(*target, call.method) : std::pair<Component*, const Action*>{};
    if (!action) return Check(call, source);  // logs why
    const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
    // A fixed argument wins over the event's value: a slider at 0.7 calling with a fixed 2 passes
    // 2.
    const ActionArgument arg = Convert(fixed ? call.argument : value, action->param);
    if (action->param != Param::None && std::holds_alternative<std::monostate>(arg)) {
        Log::Error(std::string(source) + ": the call of '" + call.method + "' takes " + ParamName(action->param) +
                   (fixed ? " but its argument is not one" : " and none was given"));
        return false;
    }
    action->invoke(*component, arg);
    return true;
}

}  // namespace pf
