#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/data/Asset.h"

namespace pf {

class SceneObject;
class AssetCache;

// What the loader knows while it fills authored fields: the objects of the file by id, the assets,
// and where it is (file, object, component, field) so that every error can name the place.
class LoadContext {
public:
    LoadContext(std::string file, AssetCache& assets) : file_(std::move(file)), assets_(assets) {}

    // Ids are registered with the scope of the template instance they are in ("rig/camera").
    // An explicit id must be unique; an object's name serves as a fallback id (first one wins).
    void RegisterObject(const std::string& scopedId, SceneObject& object);
    void RegisterName(const std::string& scopedName, SceneObject& object);
    // Looks the id up in the current scope first, then in each enclosing scope up to the top.
    SceneObject* ResolveObject(const std::string& id) const;
    void PushScope(const std::string& prefix) { scopes_.push_back(prefix); }
    void PopScope() { scopes_.pop_back(); }
    std::string ScopedId(const std::string& id) const;

    std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& path);

    void SetPlace(std::string object, std::string component) {
        object_ = std::move(object);
        component_ = std::move(component);
        field_.clear();
    }
    void SetField(std::string field) { field_ = std::move(field); }
    const std::string& file() const { return file_; }

    // Records an error at the current place. Always returns false, for `return ctx.Fail(...)`.
    bool Fail(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

private:
    std::string file_;
    AssetCache& assets_;
    SceneObject* Lookup(const std::string& key) const;

    std::map<std::string, SceneObject*> objects_;
    std::map<std::string, SceneObject*> names_;
    std::vector<std::string> scopes_;
    std::string object_, component_, field_;
    std::vector<std::string> errors_;
};

}  // namespace pf
