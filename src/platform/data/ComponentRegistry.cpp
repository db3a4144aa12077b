/*
 * Holds the one table of component types, keyed by name, that registration fills and the lookups
 * read.
 */
#include "platform/data/ComponentRegistry.h"

namespace pf {

std::map<std::string, ComponentRegistry::Type>& ComponentRegistry::Types() {
    // Created on first use, so a registration that runs during static initialisation still finds a
    // constructed map.
    static std::map<std::string, Type> types;
    return types;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::string& name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

}  // namespace pf
