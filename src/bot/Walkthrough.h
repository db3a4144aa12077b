#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
    enum class Action { Pickup, Use, Tap, Code, Door, Hide, Read, Lever, Talk, Wait };
    struct Target {
        Action action = Action::Tap;
        std::string object;      // the id in the scene file
        std::string objectName;  // the name it has in the level
        std::string item;        // the inventory item it needs, if any
        std::string code;        // a keypad's digits
        float seconds = 2.0f;    // wait and talk: how long at most
    };

    // Reads docs/walkthrough/<scene>.json and the scene's own file for the ids; false with the
    // reason (no file, a bad action, an id the scene does not have).
    bool Load(const std::filesystem::path& walkthroughDir, const std::filesystem::path& assetDir, int scene,
              std::string& error);
    const std::vector<Target>& targets() const { return targets_; }

    static bool ParseAction(const std::string& name, Action& out);
    static const char* ActionName(Action action);
    // The names of the objects of a scene file by their ids (children and template instances
    // as the loader scopes them are reached by their own ids too).
    static bool NamesById(const std::filesystem::path& sceneFile, std::map<std::string, std::string>& out,
                          std::string& error);
    static std::filesystem::path SceneFile(const std::filesystem::path& assetDir, int scene);

private:
    std::vector<Target> targets_;
};

}  // namespace rv
