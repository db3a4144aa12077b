#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataNode.h"
#include "platform/data/LoadContext.h"
#include "platform/data/Template.h"
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"

namespace pf {

class World;
class Component;
class SceneObject;
class AssetCache;

// Builds scene objects from data files. A scene file is {"name": ..., "objects": [ object... ]};
// an object is
//   {"name": "Door", "id": "door1", "tag": "Interactive", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//    "components": [ {"type": "Door", "enabled": true, "<field>": value, ...} ],
//    "children": [ object... ]}
// or a template instance
//   {"template": "TapIcon", "id": ..., <name/tag/active/transform as above>,
//    "overrides": {"<id inside the template, or \"\" for its root>": {"<Component>": {fields}}},
//    "components": [...extra components], "children": [...extra children]}
// Ids name objects for references; inside a template instance they are "<instance id>/<id>".
// Every error names the file, object, component and field; on any error nothing is left built.
class SceneLoader {
public:
    SceneLoader(World& world, AssetCache& assets) : world_(world), assets_(assets) {}

    // Builds a scene file into staged roots (made live later by the runtime).
    bool BuildScene(const std::filesystem::path& file, std::vector<SceneObject*>& stagedRoots);
    // Builds and activates an instance of a template; nullptr after logging when it fails.
    SceneObject* Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);
    std::shared_ptr<Template> LoadTemplate(const std::string& name);

    const std::vector<std::string>& lastErrors() const { return lastErrors_; }

    // The loader of the current runtime.
    static SceneLoader& Current();
    static void SetCurrent(SceneLoader* loader);

private:
    struct PendingFields {
        Ref<Component> component;
        DataNode node;
        std::string objectName;
        std::string typeName;
        std::string scope;
    };

    SceneObject* BuildObject(const DataNode& node, SceneObject* parent, LoadContext& ctx,
                             std::vector<PendingFields>& pending, const std::string& scope);
    SceneObject* BuildInstance(const DataNode& node, SceneObject* parent, LoadContext& ctx,
                               std::vector<PendingFields>& pending, const std::string& scope);
    void ApplyHeader(const DataNode& node, SceneObject& o, LoadContext& ctx);
    void AddComponents(const DataNode& list, SceneObject& o, LoadContext& ctx,
                       std::vector<PendingFields>& pending, const std::string& scope);
    void QueueOverrides(const DataNode& overrides, LoadContext& ctx, std::vector<PendingFields>& pending,
                        const std::string& scope);
    bool ApplyPending(std::vector<PendingFields>& pending, LoadContext& ctx);
    bool Finish(LoadContext& ctx, std::vector<SceneObject*>& roots);

    World& world_;
    AssetCache& assets_;
    std::vector<std::string> lastErrors_;
};

// Instantiates a template by its resource name ("TapIcon"); nullptr (logged) when it fails.
Ref<SceneObject> Instantiate(const std::string& templateName, const Vec3& position,
                             const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                             SceneObject* parent = nullptr);
Ref<SceneObject> Instantiate(const Template& tmpl, const Vec3& position,
                             const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                             SceneObject* parent = nullptr);

}  // namespace pf
