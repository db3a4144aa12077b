#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "world/Interactive.h"

namespace rv {

class Item;

// The garden workbench: it repairs the broken shovel (used up) and hands the player the scene's
// repaired shovel, which is stored like any pickup so it travels with the player. Records no
// state: after a reload it is usable again, but the broken shovel is gone if the save came later.
class InteractiveQuestGardenWorkbench : public Interactive {
public:
    static constexpr const char* kBrokenShovel = "Broken Shovel";
    static constexpr int kRepairedText = 203;       // "Shovel Repaired"
    static constexpr int kNothingToRepairText = 204;  // "I have nothing to repair..."
    static constexpr float kPromptSeconds = 1.5f;
    static constexpr int kScrapbookPage = 1;  // page 2
    static constexpr int kScrapbookEntry = 2;

    pf::Ref<Item> giveOnUse;
    std::shared_ptr<pf::AudioClip> repairSound;

    void Interact() override;

    static void DescribeFields(pf::FieldTable<InteractiveQuestGardenWorkbench>& t);
};

}  // namespace rv
