#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "world/Interactive.h"

namespace rv {

// A grave dug with the shovel (kept): the mound goes, the find comes up, and the noise sets the
// Ruveva on the player for good. Records 1 when dug.
class InteractiveQuestDigGrave : public Interactive {
public:
    static constexpr const char* kShovel = "Shovel";
    static constexpr int kDiggingText = 211;      // "Digging hole..."
    static constexpr int kNeedShovelText = 212;   // "I need something to dig with..."
    static constexpr float kPromptSeconds = 1.5f;
    static constexpr int kStateDug = 1;
    static constexpr int kScrapbookPage = 1;  // page 2
    static constexpr int kScrapbookEntry = 3;

    pf::Ref<pf::SceneObject> clearOnDig;
    pf::Ref<pf::SceneObject> revealItem;
    std::shared_ptr<pf::AudioClip> digUpSound;

    void Interact() override;
    void SetState(std::int32_t state) override;

    static void DescribeFields(pf::FieldTable<InteractiveQuestDigGrave>& t);

private:
    void ShowDug();
};

}  // namespace rv
