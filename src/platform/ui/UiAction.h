#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

// A fixed argument written in scene data for a bound call: nothing, a whole number, a number,
// true/false or a text.
using ActionArgument = std::variant<std::monostate, int, float, bool, std::string>;

template <>
struct FieldCodec<ActionArgument> {
    static bool Read(const DataNode& n, ActionArgument& out, LoadContext& ctx) {
        if (n.isNull()) out = std::monostate{};
        else if (n.isBool()) out = n.asBool();
        else if (n.isInteger() && !std::in_range<int>(n.asInt())) return ctx.Fail("the whole number is out of range");
        else if (n.isInteger()) out = static_cast<int>(n.asInt());
        else if (n.isNumber()) out = static_cast<float>(n.asDouble());
        else if (n.isString()) out = n.asString();
        else return ctx.Fail("expected a number, true/false or a text, found " + n.typeName());
        return true;
    }
};

// A call bound in scene data: a method of a component on the target object, by the name the
// component's type gives it ("StartGame", or "MainMenu.StartGame" to name the type too), with
// an optional fixed argument:
//   "onClick": [{"target": "menu", "method": "MainMenu.GotoPagesLevel", "argument": 2}]
struct UiCall {
    Ref<SceneObject> target;
    std::string method;
    ActionArgument argument;

    static void DescribeFields(FieldTable<UiCall>& t) {
        t.Field("target", &UiCall::target);
        t.Field("method", &UiCall::method);
        t.Field("argument", &UiCall::argument);
    }
};

// The methods that game components offer to buttons and sliders, by type. A component type
// lists them once, like its fields:
//
//   static void DescribeActions(pf::ActionTable<MainMenu>& t) {
//       t.Action("StartGame", &MainMenu::StartGame);
//       t.Action("GotoPagesLevel", &MainMenu::GotoPagesLevel);   // void (int)
//   }
//   PF_REGISTER_COMPONENT(MainMenu);   // at start-up: the fields and these actions
//
// Methods take nothing, an int, a float, a bool or a string. A derived type's components also
// answer to the actions its base types registered.
class ActionRegistry {
public:
    enum class Param { None, Int, Float, Bool, String };
    struct Action {
        std::string typeName;
        std::string method;
        Param param = Param::None;
        std::function<bool(const Component&)> isInstance;
        std::function<void(Component&, const ActionArgument&)> invoke;
    };

    template <class T>
    static void Register(const std::string& typeName);
    static void Add(Action action);  // replaces an action of the same type and method

    // The component and action a method name reaches on the object; {nullptr, nullptr} if none.
    static std::pair<Component*, const Action*> Find(const SceneObject& target, std::string_view method);
    // Logs (naming `source`) what is wrong with a bound call; true when it can run.
    static bool Check(const UiCall& call, std::string_view source);
    // Runs a bound call. `value` is the event's own value (a slider's), passed to a method that
    // takes one when the call has no fixed argument. Problems are logged, never fatal.
    static bool Invoke(const UiCall& call, const ActionArgument& value, std::string_view source);

private:
    static std::vector<Action>& Actions();
};

template <class T>
class ActionTable {
public:
    explicit ActionTable(std::string typeName) : typeName_(std::move(typeName)) {}

    void Action(const char* name, void (T::*fn)()) {
        Add(name, ActionRegistry::Param::None, [fn](T& c, const ActionArgument&) { (c.*fn)(); });
    }
    void Action(const char* name, void (T::*fn)(int)) {
        Add(name, ActionRegistry::Param::Int, [fn](T& c, const ActionArgument& a) { (c.*fn)(std::get<int>(a)); });
    }
    void Action(const char* name, void (T::*fn)(float)) {
        Add(name, ActionRegistry::Param::Float, [fn](T& c, const ActionArgument& a) { (c.*fn)(std::get<float>(a)); });
    }
    void Action(const char* name, void (T::*fn)(bool)) {
        Add(name, ActionRegistry::Param::Bool, [fn](T& c, const ActionArgument& a) { (c.*fn)(std::get<bool>(a)); });
    }
    void Action(const char* name, void (T::*fn)(const std::string&)) {
        Add(name, ActionRegistry::Param::String,
            [fn](T& c, const ActionArgument& a) { (c.*fn)(std::get<std::string>(a)); });
    }

private:
    template <class Fn>
    void Add(const char* name, ActionRegistry::Param param, Fn call) {
        ActionRegistry::Action a;
        a.typeName = typeName_;
        a.method = name;
        a.param = param;
        a.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        a.invoke = [call](Component& c, const ActionArgument& arg) { call(dynamic_cast<T&>(c), arg); };
        ActionRegistry::Add(std::move(a));
    }

    std::string typeName_;
};

template <class T>
void ActionRegistry::Register(const std::string& typeName) {
    ActionTable<T> table(typeName);
    T::DescribeActions(table);
}

template <class T>
void RegisterActionsOf(const std::string& typeName) {
    ActionRegistry::Register<T>(typeName);
}

// An event of a button or slider: the calls bound in scene data, then the listeners added by
// code. A listener added with an owner goes away when the owner is destroyed.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<UiCall> calls;

    int AddListener(Listener fn) { return Add(Ref<Component>(), false, std::move(fn)); }
    int AddListener(Component& owner, Listener fn) { return Add(Ref<Component>(&owner), true, std::move(fn)); }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args, std::string_view source = "") {
        ActionArgument value;
        if constexpr (sizeof...(Args) == 1) value = ActionArgument(args...);
        for (const UiCall& call : calls) ActionRegistry::Invoke(call, value, source);
        std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
        const std::vector<Entry> now = listeners_;  // a listener may add or remove listeners
        for (const Entry& e : now)
            if (!e.owned || e.owner) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Ref<Component> owner;
        bool owned;
        Listener fn;
    };
    int Add(Ref<Component> owner, bool owned, Listener fn) {
        listeners_.push_back(Entry{nextId_, std::move(owner), owned, std::move(fn)});
        return nextId_++;
    }

    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static bool Read(const DataNode& n, UiEvent<Args...>& out, LoadContext& ctx) {
        return FieldCodec<std::vector<UiCall>>::Read(n, out.calls, ctx);
    }
};

}  // namespace pf
