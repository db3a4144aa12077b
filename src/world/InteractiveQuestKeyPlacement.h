#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "world/Interactive.h"

namespace rv {

// One of the four vault key slots. Placing its key (used up) lights the slot, the accomplice
// counts the keys over the radio, and the fourth key opens the vault entrance. Records 1;
// restoring four placed slots opens the entrance again, silently.
class InteractiveQuestKeyPlacement : public Interactive {
public:
    static constexpr int kStatePlaced = 1;
    static constexpr int kFirstKeyTalk = 10;  // 10..13 for the first to the fourth key
    static constexpr int kSlots = 4;

    std::string requiredKey;
    pf::Ref<pf::SceneObject> activatedObject;
    pf::Ref<pf::SceneObject> hologramObject;
    std::shared_ptr<pf::AudioClip> placementSound;
    std::vector<pf::Ref<InteractiveQuestKeyPlacement>> allPlacements;  // the four slots, this one too
    bool placed = false;
    pf::Ref<pf::SceneObject> vaultEntrance;
    pf::Ref<pf::SceneObject> falseVaultEntrance;
    int unlockScrapbookPage = -1;
    int unlockScrapbookObject = -1;

    bool HasKey() const { return placed; }
    void Interact() override;
    void SetState(std::int32_t state) override;
    void SetPlaced();
    void CheckSequence();
    void ActivateVaultEntrance();
    void UnlockScrapbookEntry();
    int PlacedCount() const;

    static void DescribeFields(pf::FieldTable<InteractiveQuestKeyPlacement>& t);
};

}  // namespace rv
