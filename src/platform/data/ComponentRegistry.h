#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

template <class T>
class ActionTable;
// Registers the button actions a type lists in DescribeActions (defined in platform/ui/UiAction.h,
// which every type with actions includes).
template <class T>
void RegisterActionsOf(const std::string& typeName);
// A type that lists button actions of its own (not only its base type's).
template <class T>
concept HasOwnActions = requires(ActionTable<T>& table) { T::DescribeActions(table); };

// Component types by the name data files use. Each module registers its types once at start-up,
// one line a type, named once (Register is idempotent):
//   PF_REGISTER_COMPONENT(Door);
// which also registers the type's button actions when it lists any.
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<bool(Component&, const DataNode&, LoadContext&)> readFields;
        std::function<bool(const Component&)> isInstance;
    };

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        Type type;
        type.name = name;
        type.make = [] { return std::make_unique<T>(); };
        type.readFields = [](Component& c, const DataNode& node, LoadContext& ctx) {
            return ReadFields(static_cast<T&>(c), node, ctx, {"type", "enabled"});
        };
        type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        Types()[name] = std::move(type);
        if constexpr (HasOwnActions<T>) RegisterActionsOf<T>(name);
    }

    static const Type* Find(const std::string& name);
    // Every registered type name, sorted.
    static std::vector<std::string> Names();
    static bool Has(const std::string& name) { return Find(name) != nullptr; }

private:
    static std::map<std::string, Type>& Types();
};

}  // namespace pf

#define PF_REGISTER_COMPONENT(T) ::pf::ComponentRegistry::Register<T>(#T)
