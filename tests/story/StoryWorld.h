#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Text.h"
#include "persistence/UID.h"
#include "player/PlayerTestWorld.h"

namespace rv {
class SaveState;
class UiRadio;
class Inventory;
class Item;
}  // namespace rv

namespace rvtest {

// A player standing on a floor with a HUD (radio included), the story save in a folder of its
// own, an inventory and helpers for story volumes, items and radio conversations.
class StoryWorld {
public:
    StoryWorld();
    ~StoryWorld();

    PlayerTestWorld& w() { return *w_; }
    void Step(int steps = 1) { w_->Step(steps); }
    // Frames of one physics step each, for `seconds`.
    void Run(float seconds);

    // A trigger volume of `size` at `centre` (tag "Trigger", a UID) carrying a T.
    template <class T>
    T& Volume(const std::string& name, const pf::Vec3& centre, int uid, const pf::Vec3& size = pf::Vec3(1.0f)) {
        pf::SceneObject& o = w_->Box(name, centre, size, "Trigger");
        o.GetComponent<pf::BoxCollider>()->isTrigger = true;
        if (uid != 0) o.AddComponent<rv::UID>().id = uid;
        return o.AddComponent<T>();
    }
    // Puts the player's feet at `feet` and lets physics notice.
    void PlaceAt(const pf::Vec3& feet);
    // An inventory item named `name` stored in the first free slot.
    rv::Item& GiveItem(const std::string& name);
    // A conversation of lines (string ids) added to the radio; returns its index.
    int AddTalk(const std::vector<int>& lines, bool omitOverride = true, float delayBetweenTalks = 0.0f);
    std::string Prompt() const;
    std::string Subtitle() const;
    bool SaveFileExists() const { return std::filesystem::exists(folder_ / "gamesave.dat"); }

    TestHud hud;
    TestRig rig;
    rv::SaveState* save = nullptr;
    rv::UiRadio* radio = nullptr;
    pf::Text* subtitle = nullptr;
    rv::Inventory* inventory = nullptr;

private:
    std::filesystem::path folder_;
    std::unique_ptr<pf::DataFolder> data_;
    pf::DataFolder* previous_ = nullptr;
    std::unique_ptr<PlayerTestWorld> w_;
};

}  // namespace rvtest
