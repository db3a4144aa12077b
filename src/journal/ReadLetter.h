#pragma once
#include <cstdint>
#include <memory>

#include "platform/data/FieldTable.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Sprite.h"
#include "world/Interactive.h"

namespace rv {

// A letter or journal page lying in the house. Tapping a plain letter shows its picture on the
// scrapbook's letter panel; tapping a journal page (or a piece of one) adds it to the journal and
// opens the book. Letters that belong in the scrapbook, and every journal page, are gone once
// read (state 1). The secret letter takes back the four vault keys and, 3.5 s later, sends the
// player into the dream.
class ReadLetter : public Interactive {
public:
    static constexpr float kReadCooldown = 0.3f;
    static constexpr float kDreamDelaySeconds = 3.5f;
    static constexpr int kDreamScene = 11;

    std::shared_ptr<pf::Sprite> showLetter;
    std::int32_t unlockScrapbookPage = -1;
    std::int32_t unlockScrapbookObject = -1;
    bool isSecretLetter = false;
    pf::Ref<pf::SceneObject> activateSecretLetter;
    pf::Ref<pf::SceneObject> deactivateSecretLetter;
    std::int32_t unlockJournalPage = 0;  // 0: a plain letter
    bool unlockCorner1 = false;
    bool unlockCorner2 = false;
    bool unlockCorner3 = false;
    bool unlockCorner4 = false;
    bool removeAfterAddedToScrapbook = true;
    float readCooldown = 0.0f;

    void Interact() override;
    void SetState(std::int32_t state) override;
    void PlayInteractSound() override;
    void PostStart() override;
    // The letter is put away: a journal page opens the scrapbook, a plain letter waits its
    // cooldown before it can be read again.
    void EndReadingLetter();
    bool dreamStarted() const { return dreamStarted_; }

    static void DescribeFields(pf::FieldTable<ReadLetter>& t);

protected:
    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    void AddToJournal();
    void RemoveForGood();
    pf::Sequence LoadDream();
    bool dreamStarted_ = false;
};

}  // namespace rv
