#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace pf {

class Component;
class SceneObject;

// Scenes by index: one data file per index in the scenes folder. A load asked for during a frame
// happens at the end of that frame; the scene-loaded event fires after the new scene's objects
// exist and are enabled, before their first ticks.
class SceneManager {
public:
    using LoadedHandler = std::function<void(int sceneIndex)>;
    // Builds the scene with this index into the world as staged (inert) root objects; false
    // (after logging why, with nothing left behind) when it cannot.
    using SceneBuilder = std::function<bool(int sceneIndex, const std::filesystem::path& file,
                                            std::vector<SceneObject*>& stagedRoots)>;

    // Reads the table of scene files: "<index>.json" or "<index>-<name>.json".
    void ScanFolder(const std::filesystem::path& folder);
    void SetBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    bool HasScene(int index) const { return files_.count(index) != 0; }
    std::filesystem::path FileOf(int index) const;
    const std::map<int, std::filesystem::path>& table() const { return files_; }

    // Asks for a load at the end of the frame. A missing index is an error (logged).
    void LoadScene(int index);
    int activeSceneIndex() const { return active_; }
    bool loadPending() const { return pending_ >= 0; }
    int pendingIndex() const { return pending_; }

    // Handlers live until removed or until their owner is destroyed.
    int AddLoadedHandler(Component* owner, LoadedHandler handler);
    void RemoveLoadedHandler(int id);

    // Run by the runtime at the end of the frame; true when a scene was loaded.
    bool TakePending(int& index);
    bool Build(int index, std::vector<SceneObject*>& stagedRoots);
    void SetActive(int index) { active_ = index; }
    void FireLoaded(int index);

    static SceneManager& Current();
    static void SetCurrent(SceneManager* manager);

    // Static shortcuts for game code.
    static void Load(int index) { Current().LoadScene(index); }
    static int ActiveIndex() { return Current().activeSceneIndex(); }

private:
    struct Handler {
        int id;
        bool hasOwner;
        Ref<Component> owner;
        LoadedHandler fn;
    };

    std::map<int, std::filesystem::path> files_;
    SceneBuilder builder_;
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
    int active_ = -1;
    int pending_ = -1;
};

}  // namespace pf
