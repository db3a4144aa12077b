/*
 * Stands in for the objects a save reads from and reports to, and for the folder and online
 * service it uses. The components implement the rv::Saved interfaces: plain fields supply what a
 * save reads, and the calls made by a load or restore are kept in lists, counters or flags for the
 * test to check. SaveEnvironment makes its folder and service current for as long as it lives.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "persistence/OnlineGamesService.h"
#include "persistence/RecordingOnlineGamesService.h"
#include "persistence/SavedInteractive.h"
#include "persistence/SavedInventory.h"
#include "persistence/SavedPlayer.h"
#include "persistence/SavedTrigger.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"

namespace testutil {

// The player rig as the save sees it, until the real PlayerController implements SavedPlayer.
class TestPlayer : public pf::Component, public rv::SavedPlayer {
public:
    bool isEndgame = false;
    float sanity = 100;
    std::int32_t fortune = 0;
    // Holds a copy of each record handed over, so its size is also the number of calls.
    std::vector<rv::GameData> collected;

    bool IsEndgame() const override { return isEndgame; }
    float SavedSanity() const override { return sanity; }
    std::int32_t SavedFortune() const override { return fortune; }
    const pf::Transform& SavedBody() const override { return transform(); }
    void CollectedSaveData(const rv::GameData& data) override { collected.push_back(data); }
    int noSaveCalls = 0;
    void NoSaveToContinue() override { ++noSaveCalls; }
};

class TestInventory : public pf::Component, public rv::SavedInventory {
public:
    std::array<std::optional<std::string>, 8> items;
    int collectedCalls = 0;
    // Not owned; the list must outlive the calls made on this component.
    std::vector<std::string>* order = nullptr;  // records call order with the restore, when set

    // An empty slot gives an empty optional, while a slot of 8 or more throws from at().
    std::optional<std::string> SavedItemName(std::size_t slot) const override { return items.at(slot); }
    void CollectedSaveData(const rv::GameData&) override {
        ++collectedCalls;
        if (order) order->push_back("inventory");
    }
};

class TestInteractive : public pf::Component, public rv::SavedInteractive {
public:
    std::int32_t interactiveState = 0;
    // SetState adds here and leaves interactiveState alone, so repeated or unwanted restores stay
    // visible.
    std::vector<std::int32_t> restoredTo;

    std::int32_t SavedInteractiveState() const override { return interactiveState; }
    void SetState(std::int32_t state) override { restoredTo.push_back(state); }
};

class TestTrigger : public pf::Component, public rv::SavedTrigger {
public:
    bool used = false;
    void MarkUsed() override { used = true; }
};

// Points the game's data folder and online service at test-owned ones for one test.
class SaveEnvironment {
public:
    SaveEnvironment() : folder(temp.path()) {
        previousFolder_ = pf::DataFolder::SetCurrent(&folder);
        previousService_ = rv::OnlineGamesService::SetCurrent(&service);
    }
    // Runs before the members are destroyed, so the current pointers leave them in time. Nested
    // environments must end in reverse order.
    ~SaveEnvironment() {
        rv::OnlineGamesService::SetCurrent(previousService_);
        pf::DataFolder::SetCurrent(previousFolder_);
    }
    // A copy would put the previous pointers back a second time.
    SaveEnvironment(const SaveEnvironment&) = delete;
    SaveEnvironment& operator=(const SaveEnvironment&) = delete;

    // Must stay before folder, which is built from its path.
    TempFolder temp;
    pf::DataFolder folder;
    rv::RecordingOnlineGamesService service;

private:
    pf::DataFolder* previousFolder_ = nullptr;
    rv::OnlineGamesService* previousService_ = nullptr;
};

}  // namespace testutil
