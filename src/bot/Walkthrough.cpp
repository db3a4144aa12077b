/*
 * Turns a level's target list into checked targets. Each action word becomes an enum value, and
 * each object id is looked up in a map built from the scene file, which supplies the object's name
 * and, at top level, its position. That map has to be filled before the targets are walked. The
 * first bad target stops the load with a reason in `error`, while the targets accepted before it
 * stay in the list, so only a true result means a whole list.
 */
#include "bot/Walkthrough.h"

#include "platform/data/DataNode.h"

namespace rv {

namespace {

// The order must match the Action enum, because indices are cast to actions and back: "code" at
// index 3 is Action::Code.
constexpr const char* kActionNames[] = {"pickup", "use",  "tap",  "code",  "door", "hide",
                                        "read",   "lever", "talk", "wait", "store", "go"};

// A missing key and a value that is not a string both give an empty string, so callers test only
// for empty.
std::string Text(const pf::DataNode& node, const char* key) {
    pf::DataNode v = node.get(key);
    return v.valid() && v.isString() ? v.asString() : std::string();
}

// The root name of a template ("templates/items/Key" -> "Key"), as an instance without a name
// of its own is called.
std::string TemplateRootName(const std::filesystem::path& assetDir, const std::string& name) {
    // A bare "Key" reads templates/Key.json, while a name with a slash is already a path under the
    // asset directory and only gains ".json".
    const std::string file = name.find('/') == std::string::npos ? "templates/" + name + ".json" : name + ".json";
    pf::DataDocument doc;
    std::string error;
    if (!doc.ParseFile((assetDir / file).string(), error)) return name;
    const std::string root = Text(doc.root(), "name");
    return root.empty() ? name : root;
}

// Walks the object tree depth first. Children are visited with `topLevel` false, so their
// positions are not recorded and `placed` stays false.
void CollectIds(const std::filesystem::path& assetDir, const pf::DataNode& objects, bool topLevel,
                std::map<std::string, Walkthrough::SceneEntry>& out) {
    if (!objects.valid() || !objects.isArray()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const pf::DataNode o = objects.at(i);
        if (!o.isObject()) continue;
        const std::string id = Text(o, "id");
        // An object without an id gets no entry, but its children are still searched below.
        if (!id.empty()) {
            Walkthrough::SceneEntry entry;
            entry.name = Text(o, "name");
            if (entry.name.empty() && o.has("template")) entry.name = TemplateRootName(assetDir, Text(o, "template"));
            const pf::DataNode p = o.get("position");
            if (topLevel && p.valid() && p.isArray() && p.size() == 3) {
                entry.placed = true;
                entry.position = pf::Vec3(p.at(0).asDouble(), p.at(1).asDouble(), p.at(2).asDouble());
            }
            // emplace keeps the first entry when an id occurs twice; a parent is entered before
            // its children.
            out.emplace(id, entry);
        }
        CollectIds(assetDir, o.get("children"), false, out);
    }
}

}  // namespace

bool Walkthrough::ParseAction(const std::string& name, Action& out) {
    // The match is exact, including case, and `out` is left untouched when no name fits.
    for (int i = 0; i < static_cast<int>(std::size(kActionNames)); ++i)
        if (name == kActionNames[i]) return out = static_cast<Action>(i), true;
    return false;
}

const char* Walkthrough::ActionName(Action action) { return kActionNames[static_cast<int>(action)]; }

std::filesystem::path Walkthrough::SceneFile(const std::filesystem::path& assetDir, int scene) {
    std::error_code ec;
    // The dash keeps scene 1 from matching a file that starts with "10-".
    const std::string prefix = std::to_string(scene) + "-";
    // With the error code passed in, a directory that cannot be opened yields no entries instead
    // of throwing, and the result is an empty path.
    for (const auto& entry : std::filesystem::directory_iterator(assetDir / "scenes", ec))
        if (entry.path().filename().string().starts_with(prefix) && entry.path().extension() == ".json")
            return entry.path();
    return {};
}

bool Walkthrough::EntriesById(const std::filesystem::path& assetDir, const std::filesystem::path& sceneFile,
                              std::map<std::string, SceneEntry>& out, std::string& error) {
    pf::DataDocument doc;
    if (!doc.ParseFile(sceneFile.string(), error)) return false;
    CollectIds(assetDir, doc.root().get("objects"), true, out);
    return true;
}

bool Walkthrough::Load(const std::filesystem::path& walkthroughDir, const std::filesystem::path& assetDir, int scene,
                       std::string& error) {
    targets_.clear();
    const std::filesystem::path file = walkthroughDir / (std::to_string(scene) + ".json");
    pf::DataDocument doc;
    std::string why;
    if (!doc.ParseFile(file.string(), why))
        return error = "no walkthrough data " + file.string() + " (" + why + ")", false;
    pf::DataNode list = doc.root().isArray() ? doc.root() : doc.root().get("targets");
    if (!list.valid() || !list.isArray()) return error = file.string() + ": no list of targets", false;

    std::map<std::string, SceneEntry> entries;
    const std::filesystem::path sceneFile = SceneFile(assetDir, scene);
    // The empty path is tested first, so `why` adds a parse reason only when a scene file was
    // found.
    if (sceneFile.empty() || !EntriesById(assetDir, sceneFile, entries, why))
        return error = "the scene file of level " + std::to_string(scene) + " cannot be read " + why, false;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const pf::DataNode t = list.at(i);
        const std::string where = file.string() + " target " + std::to_string(i);
        Target target;
        if (!t.isObject() || !ParseAction(Text(t, "action"), target.action))
            return error =
                       where + ": the action is not one of pickup, use, tap, code, door, hide, read, lever, talk, wait, store, go",
                   false;
        target.object = Text(t, "object");
        target.item = Text(t, "item");
        target.code = Text(t, "code");
        if (pf::DataNode s = t.get("seconds"); s.valid() && s.isNumber())
            target.seconds = static_cast<float>(s.asDouble());
        if (pf::DataNode to = t.get("to"); to.valid() && to.isObject()) {
            // This `scene` hides the level number inside the block only; the object error further
            // down prints the level again.
            const pf::DataNode scene = to.get("scene");
            if (!scene.valid() || !scene.isNumber()) return error = where + ": \"to\" needs the scene it leads to", false;
            target.toScene = static_cast<int>(scene.asDouble());
        }
        // Wait and talk targets may leave the object out; an id given there is not looked up, so
        // `objectName` stays empty.
        const bool needsObject = target.action != Action::Wait && target.action != Action::Talk;
        if (needsObject) {
            auto it = entries.find(target.object);
            if (it == entries.end())
                return error = where + ": scene " + std::to_string(scene) + " has no object '" + target.object + "'",
                       false;
            target.objectName = it->second.name;
            target.placed = it->second.placed;
            target.position = it->second.position;
        }
        if (target.action == Action::Code && target.code.empty())
            return error = where + ": a code target needs its code", false;
        if (target.action == Action::Store && target.item.empty())
            return error = where + ": a store target needs the item to put away", false;
        targets_.push_back(std::move(target));
    }
    return true;
}

}  // namespace rv
