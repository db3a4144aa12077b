/*
 * Turns scene files and templates, read as trees of DataNode, into staged objects in the World.
 * BuildObject and BuildInstance call each other down the tree: they create objects, register ids
 * and names in a LoadContext and add components, but only queue the component fields. ApplyPending
 * reads those fields once the whole tree stands, and Finish then accepts the build or discards its
 * roots. Errors gather in the LoadContext, so one run can report several. The steps of a build
 * share nesting_, which holds its counts and its chain of files.
 */
#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <set>

#include "platform/data/AssetCache.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"

namespace pf {
namespace {

SceneLoader* gCurrentLoader = nullptr;

// Accepted on plain objects and template instances alike; ApplyHeader reports other keys as
// errors. A new key has to be added here as well as where it is read.
const std::set<std::string> kObjectKeys = {"name", "id", "tag", "active", "position", "rotation", "scale",
                                           "components", "children", "template", "overrides", "comment"};

std::string TextOr(const DataNode& node, const char* key, const std::string& fallback) {
    DataNode v = node.get(key);
    return v.isString() ? v.asString() : fallback;
}

// "TapIcon" -> "templates/TapIcon.json"; a name with a folder is relative to the assets folder.
std::string TemplateFile(const std::string& name) {
    // The result is also the template's identity in nesting_.files, where BuildInstance looks for
    // cycles, so entries for templates have to be made by this function. "ui/Icon" gives
    // "ui/Icon.json".
    return name.find('/') == std::string::npos ? "templates/" + name + ".json" : name + ".json";
}

}  // namespace

// One level of object nesting while it lives; not ok (after one error) when it is one too many.
class SceneLoader::NestingScope {
public:
    NestingScope(SceneLoader& loader, LoadContext& ctx) : loader_(loader) {
        Nesting& n = loader_.nesting_;
        // The depth is counted even when the level is refused, because the destructor takes one
        // off in either case. Level 32 passes and level 33 fails; once stopped is set, further
        // levels add no second error.
        if (++n.depth <= kMaxNesting || n.stopped) return;
        n.stopped = true;
        ctx.Fail("objects nest deeper than " + std::to_string(kMaxNesting) + " levels: " + loader_.Chain());
    }
    ~NestingScope() { --loader_.nesting_.depth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    bool ok() const { return !loader_.nesting_.stopped; }

private:
    SceneLoader& loader_;
};

// A build from `file` with fresh limits; the limits of a build it runs inside come back after it.
class SceneLoader::BuildScope {
public:
    // Moving the outer state aside lets a build run inside another one: the inner build starts at
    // depth 0 with no objects counted and its own chain.
    BuildScope(SceneLoader& loader, std::string file) : loader_(loader), outer_(std::move(loader.nesting_)) {
        loader_.nesting_ = Nesting{};
        loader_.nesting_.files.push_back(std::move(file));
    }
    ~BuildScope() { loader_.nesting_ = std::move(outer_); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    SceneLoader& loader_;
    Nesting outer_;
};

std::string SceneLoader::Chain(const std::string& last) const {
    std::string chain;
    for (const std::string& f : nesting_.files) chain += (chain.empty() ? "" : " -> ") + f;
    return last.empty() ? chain : chain + " -> " + last;
}

// SetCurrent must have been given a loader before this is called; the pointer is not checked.
SceneLoader& SceneLoader::Current() { return *gCurrentLoader; }
void SceneLoader::SetCurrent(SceneLoader* loader) { gCurrentLoader = loader; }

std::shared_ptr<Template> SceneLoader::LoadTemplate(const std::string& name) {
    return assets_.Load<Template>(name);
}

// Writes just the fields the node has and leaves the rest alone. BuildInstance relies on this when
// it applies an instance's header over the template's: a "position" there replaces the template's,
// while a missing "tag" keeps it. After a bad value the remaining fields are still read.
void SceneLoader::ApplyHeader(const DataNode& node, SceneObject& o, LoadContext& ctx) {
    for (const std::string& key : node.keys())
        if (!kObjectKeys.count(key)) {
            ctx.SetField(key);
            ctx.Fail("unknown key of an object");
        }
    ctx.SetField("");
    if (DataNode v = node.get("name"); v.valid()) {
        ctx.SetField("name");
        if (v.isString()) o.SetName(v.asString()); else ctx.Fail("expected a text");
    }
    if (DataNode v = node.get("tag"); v.valid()) {
        ctx.SetField("tag");
        if (v.isString()) o.SetTag(v.asString()); else ctx.Fail("expected a text");
    }
    if (DataNode v = node.get("active"); v.valid()) {
        ctx.SetField("active");
        bool active = true;
        if (FieldCodec<bool>::Read(v, active, ctx)) o.SetActive(active);
    }
    Transform& t = o.transform();
    if (DataNode v = node.get("position"); v.valid()) {
        ctx.SetField("position");
        Vec3 p(0.0f);
        if (FieldCodec<Vec3>::Read(v, p, ctx)) t.SetLocalPosition(p);
    }
    if (DataNode v = node.get("rotation"); v.valid()) {
        ctx.SetField("rotation");
        Quat q;
        if (FieldCodec<Quat>::Read(v, q, ctx)) t.SetLocalRotation(q);
    }
    if (DataNode v = node.get("scale"); v.valid()) {
        ctx.SetField("scale");
        // A single number scales evenly: 2 becomes 2 on each axis.
        if (v.isNumber()) {
            t.SetLocalScale(Vec3(static_cast<float>(v.asDouble())));
        } else {
            Vec3 s(1.0f);
            if (FieldCodec<Vec3>::Read(v, s, ctx)) t.SetLocalScale(s);
        }
    }
    ctx.SetField("");
}

// Creates the components at once but leaves their fields in pending, since a field may refer to an
// object that is built later. The scope is stored with each entry because ApplyPending runs after
// the build has popped its scopes.
void SceneLoader::AddComponents(const DataNode& list, SceneObject& o, LoadContext& ctx,
                                std::vector<PendingFields>& pending, const std::string& scope) {
    if (!list.valid()) return;
    if (!list.isArray()) {
        ctx.SetField("components");
        ctx.Fail("expected a list of components");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        DataNode c = list.at(i);
        std::string typeName = TextOr(c, "type", "");
        ctx.SetPlace(o.name(), typeName);
        if (!c.isObject() || typeName.empty()) {
            ctx.Fail("a component needs a \"type\"");
            continue;
        }
        const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
        if (!type) {
            ctx.Fail("there is no component type of that name");
            continue;
        }
        Component& made = o.AddComponent(type->make());
        if (DataNode en = c.get("enabled"); en.valid()) {
            ctx.SetField("enabled");
            bool enabled = true;
            if (FieldCodec<bool>::Read(en, enabled, ctx)) made.SetEnabled(enabled);
            ctx.SetField("");
        }
        pending.push_back({Ref<Component>(&made), c, o.name(), typeName, scope});
    }
}

// Returns nullptr only when an error has been recorded in ctx. An error further down, such as a
// broken child, still returns the object; Finish later discards the whole tree because of it.
SceneObject* SceneLoader::BuildObject(const DataNode& node, SceneObject* parent, LoadContext& ctx,
                                      std::vector<PendingFields>& pending, const std::string& scope) {
    if (!node.isObject()) {
        ctx.SetPlace("", "");
        ctx.Fail("an object must be a record, found " + node.typeName());
        return nullptr;
    }
    // An instance counts neither as a level nor as an object here; the plain object at the root of
    // its template does.
    if (node.has("template")) return BuildInstance(node, parent, ctx, pending, scope);
    NestingScope level(*this, ctx);
    if (!level.ok()) return nullptr;
    if (++nesting_.objects > kMaxObjects) {
        nesting_.stopped = true;
        ctx.Fail("more than " + std::to_string(kMaxObjects) + " objects: " + Chain());
        return nullptr;
    }
    SceneObject& o = world_.CreateStagedObject(TextOr(node, "name", "Object"), parent);
    ctx.SetPlace(o.name(), "");
    ApplyHeader(node, o, ctx);
    if (DataNode id = node.get("id"); id.isString()) ctx.RegisterObject(scope + id.asString(), o);
    ctx.RegisterName(scope + o.name(), o);
    AddComponents(node.get("components"), o, ctx, pending, scope);
    if (DataNode children = node.get("children"); children.valid()) {
        if (!children.isArray()) {
            // AddComponents may have moved the place on to a component, so it is set back to the
            // object.
            ctx.SetPlace(o.name(), "");
            ctx.SetField("children");
            ctx.Fail("expected a list of objects");
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) BuildObject(children.at(i), &o, ctx, pending, scope);
        }
    }
    return &o;
}

// Builds the template's tree in a scope of its own, then lays the instance's data over its root.
// With scope "", id "d1" and name "Left", the template's ids are registered under "d1/", while the
// root is known outside as id "d1" and name "Left". Without an id the name serves for the scope,
// and without a name the template's name does.
SceneObject* SceneLoader::BuildInstance(const DataNode& node, SceneObject* parent, LoadContext& ctx,
                                        std::vector<PendingFields>& pending, const std::string& scope) {
    std::string templateName = TextOr(node, "template", "");
    ctx.SetPlace(TextOr(node, "name", templateName), "");
    ctx.SetField("template");
    const std::string file = TemplateFile(templateName);
    if (nesting_.stopped) return nullptr;
    // Looks only at the files around this instance, so using a template twice side by side is
    // fine. A that holds B that holds A fails on the second A.
    if (std::find(nesting_.files.begin(), nesting_.files.end(), file) != nesting_.files.end()) {
        ctx.Fail("the template '" + templateName + "' includes itself: " + Chain(file));
        return nullptr;
    }
    // A template whose root is again an instance opens no NestingScope, so the depth count cannot
    // catch a long run of them. The list starts with the build's own file: at 33 entries, that
    // file and 32 templates, one more is refused.
    if (nesting_.files.size() > static_cast<std::size_t>(kMaxNesting)) {  // roots that are instances
        nesting_.stopped = true;
        ctx.Fail("templates nest deeper than " + std::to_string(kMaxNesting) + " levels: " + Chain(file));
        return nullptr;
    }
    std::shared_ptr<Template> tmpl = LoadTemplate(templateName);
    if (!tmpl) {
        std::error_code ec;
        if (std::filesystem::exists(assets_.root() / file, ec))
            ctx.Fail("the template '" + templateName + "' (" + file + ") cannot be read");
        else
            ctx.Fail("there is no template named '" + templateName + "'");
        return nullptr;
    }
    ctx.SetField("");
    std::string instanceId = TextOr(node, "id", TextOr(node, "name", templateName));
    std::string inner = scope + instanceId + "/";
    ctx.PushScope(inner);
    // Popped right after the template's tree, so the extra children below are built with the outer
    // chain and may use the same template again.
    nesting_.files.push_back(file);
    SceneObject* root = BuildObject(tmpl->root(), parent, ctx, pending, inner);
    nesting_.files.pop_back();
    ctx.PopScope();
    if (!root) return nullptr;
    ctx.SetPlace(root->name(), "");
    ApplyHeader(node, *root, ctx);
    if (node.has("id")) ctx.RegisterObject(scope + instanceId, *root);
    ctx.RegisterName(scope + root->name(), *root);
    ctx.RegisterName(inner, *root);  // "" inside the instance names its root
    // Queued behind the template's own fields, and ApplyPending keeps the order of the list, so an
    // override is written last. Overrides are read in the scope inside the instance, the extra
    // components and children in the scope around it. Those components are added afterwards, so
    // overrides do not reach them.
    if (DataNode overrides = node.get("overrides"); overrides.valid()) QueueOverrides(overrides, ctx, pending, inner);
    AddComponents(node.get("components"), *root, ctx, pending, scope);
    if (DataNode children = node.get("children"); children.isArray())
        for (std::size_t i = 0; i < children.size(); ++i) BuildObject(children.at(i), root, ctx, pending, scope);
    return root;
}

void SceneLoader::QueueOverrides(const DataNode& overrides, LoadContext& ctx, std::vector<PendingFields>& pending,
                                 const std::string& scope) {
    if (!overrides.isObject()) {
        ctx.SetField("overrides");
        ctx.Fail("expected a record of objects");
        return;
    }
    for (const std::string& localId : overrides.keys()) {
        // "" names the instance's root: the first object registered in its scope.
        ctx.PushScope(scope);
        SceneObject* target = ctx.ResolveObject(localId.empty() ? "" : localId);
        ctx.PopScope();
        DataNode byType = overrides.get(localId);
        if (!target) {
            ctx.SetField("overrides");
            ctx.Fail("the template has no object '" + localId + "'");
            continue;
        }
        for (const std::string& typeName : byType.keys()) {
            const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
            Component* found = nullptr;
            if (type)
                for (const auto& c : target->components())
                    if (type->isInstance(*c)) {
                        // With several matching components, the first in the object's list gets
                        // the override.
                        found = c.get();
                        break;
                    }
            if (!found) {
                ctx.SetPlace(target->name(), typeName);
                ctx.Fail("the object has no such component to override");
                continue;
            }
            pending.push_back({Ref<Component>(found), byType.get(typeName), target->name(), typeName, scope});
        }
    }
}

bool SceneLoader::ApplyPending(std::vector<PendingFields>& pending, LoadContext& ctx) {
    bool ok = true;
    for (PendingFields& p : pending) {
        Component* c = p.component.get();
        const ComponentRegistry::Type* type = ComponentRegistry::Find(p.typeName);
        if (!c || !type) continue;
        ctx.SetPlace(p.objectName, p.typeName);
        ctx.PushScope(p.scope);
        // readFields stands before the && so that it runs for the entry even after an earlier one
        // failed, and further bad fields still get reported.
        ok = type->readFields(*c, p.node, ctx) && ok;
        ctx.PopScope();
    }
    return ok;
}

// Both outcomes replace lastErrors_. On failure the roots in the list are discarded and the list
// is emptied, so it keeps no pointer to a discarded object.
bool SceneLoader::Finish(LoadContext& ctx, std::vector<SceneObject*>& roots) {
    lastErrors_ = ctx.errors();
    if (ctx.ok()) return true;
    for (const std::string& e : ctx.errors()) Log::Error(e);
    for (SceneObject* r : roots)
        if (r) world_.DiscardStaged(*r);
    roots.clear();
    return false;
}

bool SceneLoader::BuildScene(const std::filesystem::path& file, std::vector<SceneObject*>& stagedRoots) {
    // Only the last folder and the file name: "game/assets/scenes/1.json" is shown as
    // "scenes/1.json", in the style of the template files in a chain.
    std::string shown = file.parent_path().filename().string() + "/" + file.filename().string();
    BuildScope build(*this, shown);
    LoadContext ctx(shown, assets_);
    DataDocument doc;
    std::string parseError;
    if (!doc.ParseFile(file.string(), parseError)) {
        ctx.Fail(parseError);
        return Finish(ctx, stagedRoots);
    }
    DataNode objects = doc.root().get("objects");
    if (!objects.isArray()) {
        ctx.Fail("a scene file needs an \"objects\" list");
        return Finish(ctx, stagedRoots);
    }
    std::vector<PendingFields> pending;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (SceneObject* root = BuildObject(objects.at(i), nullptr, ctx, pending, "")) stagedRoots.push_back(root);
    ApplyPending(pending, ctx);
    return Finish(ctx, stagedRoots);
}

// The given position and rotation replace those of the template's root, while its scale stays.
// They are set before ActivateStaged, so the object goes live already in place.
SceneObject* SceneLoader::Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                                      SceneObject* parent) {
    BuildScope build(*this, TemplateFile(tmpl.name()));
    LoadContext ctx(TemplateFile(tmpl.name()), assets_);
    std::vector<PendingFields> pending;
    std::vector<SceneObject*> roots;
    SceneObject* root = BuildObject(tmpl.root(), parent, ctx, pending, "");
    if (root) roots.push_back(root);
    ApplyPending(pending, ctx);
    // BuildObject records an error whenever it returns nullptr, so root is valid once Finish
    // succeeds.
    if (!Finish(ctx, roots)) return nullptr;
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    world_.ActivateStaged(*root);
    return root;
}

Ref<SceneObject> Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    return Ref<SceneObject>(SceneLoader::Current().Instantiate(tmpl, position, rotation, parent));
}

Ref<SceneObject> Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation,
                             SceneObject* parent) {
    std::shared_ptr<Template> tmpl = SceneLoader::Current().LoadTemplate(templateName);
    if (!tmpl) {
        Log::Error("There is no template named '" + templateName + "'");
        return {};
    }
    return Instantiate(*tmpl, position, rotation, parent);
}

}  // namespace pf
