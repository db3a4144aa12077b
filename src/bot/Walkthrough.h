#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace rv {

// The walkthrough's data for one level (docs/walkthrough/<scene>.json): the targets of that
// level in the order a player meets them,
//
//   {"targets": [{"action": "pickup", "object": "drawer_lobby_key", "item": "Lobby Key"},
//                {"action": "code", "object": "library_keypad", "code": "1234"}, ...]}
//
// (a bare array of targets reads the same). Object ids are the ids of the level's scene file;
// Load resolves each to the object's name, which the bot finds in the running level.
class Walkthrough {
public:
    enum class Action { Pickup, Use, Tap, Code, Door, Hide, Read, Lever, Talk, Wait, Store, Go };
    struct Target {
        Action action = Action::Tap;
        std::string object;      // the id in the scene file
        std::string objectName;  // the name it has in the level
        bool placed = false;     // a top-level object: where the scene file puts it
        pf::Vec3 position{0.0f};
        std::string item;      // the inventory item it needs, if any
        std::string code;      // a keypad's digits
        float seconds = 2.0f;  // wait and talk: how long at most
        int toScene = -1;      // the level it leads to ("to": {"scene": N}), -1 when it stays
    };

    // Reads docs/walkthrough/<scene>.json and the scene's own file for the ids; false with the
    // reason (no file, a bad action, an id the scene does not have).
    bool Load(const std::filesystem::path& walkthroughDir, const std::filesystem::path& assetDir, int scene,
              std::string& error);
    const std::vector<Target>& targets() const { return targets_; }

    static bool ParseAction(const std::string& name, Action& out);
    static const char* ActionName(Action action);
    // An object of a scene file as the bot looks for it in the level.
    struct SceneEntry {
        std::string name;  // its own name, else its template's root name
        bool placed = false;
        pf::Vec3 position{0.0f};
    };
    // The objects of a scene file by their ids (children too), for the scene in `assetDir`.
    static bool EntriesById(const std::filesystem::path& assetDir, const std::filesystem::path& sceneFile,
                            std::map<std::string, SceneEntry>& out, std::string& error);
    static std::filesystem::path SceneFile(const std::filesystem::path& assetDir, int scene);

private:
    std::vector<Target> targets_;
};

}  // namespace rv
