#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

// Component types by the name data files use. Each module registers its types once at start-up
// (Register is idempotent):
//   pf::ComponentRegistry::Register<Door>("Door");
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
    }

    static const Type* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }

private:
    static std::map<std::string, Type>& Types();
};

}  // namespace pf
