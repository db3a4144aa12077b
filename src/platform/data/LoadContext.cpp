/*
 * Finds objects by scoped id or name and gathers load errors together with their place. The loader
 * registers objects, pushes and pops scopes and sets the current place; the field readers then
 * call ResolveObject, LoadAsset and Fail.
 */
#include "platform/data/LoadContext.h"

#include "platform/data/AssetCache.h"

namespace pf {

void LoadContext::RegisterObject(const std::string& scopedId, SceneObject& object) {
    if (objects_.count(scopedId)) {
        // The first object keeps the id; the later one is only reported.
        Fail("the id '" + scopedId + "' is used twice");
        return;
    }
    objects_[scopedId] = &object;
}

void LoadContext::RegisterName(const std::string& scopedName, SceneObject& object) {
    names_.emplace(scopedName, &object);
}

SceneObject* LoadContext::Lookup(const std::string& key) const {
    // Ids are tried before names, so a name never hides an explicit id within the same scope.
    if (auto it = objects_.find(key); it != objects_.end()) return it->second;
    if (auto it = names_.find(key); it != names_.end()) return it->second;
    return nullptr;
}

std::string LoadContext::ScopedId(const std::string& id) const {
    // Only the innermost prefix is added, so a pushed prefix must already contain the enclosing
    // ones and its closing '/'.
    return scopes_.empty() ? id : scopes_.back() + id;
}

SceneObject* LoadContext::ResolveObject(const std::string& id) const {
    // Innermost template instance first, then each enclosing one ("rig/hud/" -> "rig/" -> "").
    std::string scope = scopes_.empty() ? std::string() : scopes_.back();
    for (;;) {
        if (SceneObject* o = Lookup(scope + id)) return o;
        if (scope.empty()) return nullptr;
        // Starts before the trailing '/': for "rig/hud/" it finds the one at 3 and keeps "rig/";
        // for "rig/" it finds none, and the scope becomes empty for a last try.
        std::size_t cut = scope.find_last_of('/', scope.size() - 2);
        scope = cut == std::string::npos ? std::string() : scope.substr(0, cut + 1);
    }
}

std::shared_ptr<Asset> LoadContext::LoadAsset(std::type_index type, const std::string& path) {
    return assets_.LoadByType(type, path);
}

bool LoadContext::Fail(const std::string& message) {
    std::string where = file_;
    if (!object_.empty()) where += ": object '" + object_ + "'";
    if (!component_.empty()) where += ", component '" + component_ + "'";
    if (!field_.empty()) where += ", field '" + field_ + "'";
    errors_.push_back(where + ": " + message);
    return false;
}

}  // namespace pf
