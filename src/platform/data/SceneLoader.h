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
// A template that includes itself (directly or through others), objects or templates nested
// deeper than kMaxNesting and a build of more than kMaxObjects objects are errors that name the
// chain of files ("scenes/1.json -> templates/A.json -> ...").
class SceneLoader {
public:
    static constexpr int kMaxNesting = 32;
    static constexpr std::size_t kMaxObjects = 100000;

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

    // What the build in progress has entered: the scene or template file it started from, then
    // the file of each template instance around the current object.
    struct Nesting {
        std::vector<std::string> files;
        int depth = 0;
        std::size_t objects = 0;
        bool stopped = false;  // a limit was hit: nothing more is built
    };
    class NestingScope;
    class BuildScope;
    std::string Chain(const std::string& last = {}) const;

    World& world_;
    AssetCache& assets_;
    std::vector<std::string> lastErrors_;
    Nesting nesting_;
};

// Instantiates a template by its resource name ("TapIcon"); nullptr (logged) when it fails.
Ref<SceneObject> Instantiate(const std::string& templateName, const Vec3& position,
                             const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                             SceneObject* parent = nullptr);
Ref<SceneObject> Instantiate(const Template& tmpl, const Vec3& position,
                             const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                             SceneObject* parent = nullptr);

}  // namespace pf
