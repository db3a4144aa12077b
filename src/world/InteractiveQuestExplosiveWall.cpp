/*
 * Blows up a wall in two parts. Interact checks for both items, records the result and uses up the
 * dynamite at once, while ExplodeSequence plays the fuse, blast and aftermath over the following
 * seconds. SetState skips the show and leaves just the end result: no wall, no collider, and the
 * prop in use.
 */
#include "world/InteractiveQuestExplosiveWall.h"

#include "items/Inventory.h"
#include "monster/AiController.h"
#include "world/QuestProp.h"

namespace rv {

void InteractiveQuestExplosiveWall::Interact() {
    Interactive::Interact();
    const bool hasDynamite = Inventory::main && Inventory::main->TryFindItem(kDynamite);
    const bool hasLighter = Inventory::main && Inventory::main->TryFindItem(kLighter);
    if (!hasDynamite || !hasLighter) {
        // With the dynamite in hand only the lighter can be missing; without it the tool text
        // wins, even when the lighter is missing too.
        QuestProp::Prompt(hasDynamite ? kNeedLighterText : kNeedToolText, kRefusalSeconds);
        SetInteractiveReady();
        return;
    }
    if (audioSource && soundWick) audioSource->PlayOneShot(soundWick);
    QuestProp::Show(dynamiteObject, true);
    StartSequence(ExplodeSequence());
    UpdateAndSaveState(kStateBlown);
    // No null check is needed here: hasDynamite can only be true when Inventory::main is set.
    Inventory::main->FindAndExpend(kDynamite);
}

pf::Sequence InteractiveQuestExplosiveWall::ExplodeSequence() {
    QuestProp::Show(cinematicObject, true);
    QuestProp::Prompt(kPlantedText, kPlantedSeconds);
    co_await pf::WaitSeconds{1.0f};
    // One second has passed already, so seven more put the blast about 8 s after the start.
    for (int countdown = kFuseSeconds; countdown > 0; --countdown) co_await pf::WaitSeconds{1.0f};

    if (audioSource && soundExplosion) audioSource->PlayOneShot(soundExplosion);
    QuestProp::Show(fxExplosion, true);
    QuestProp::Show(dynamiteObject, false);
    QuestProp::Show(explosionLight, true);
    co_await pf::WaitSeconds{kFlashSeconds};

    // The wall goes while the flash is still lit, at about 8.1 s, and the light goes out right
    // after it. The cinematic then runs on to about 15.25 s.
    QuestProp::Show(wallToRemove, false);
    QuestProp::DisableBoxCollider(*this);
    QuestProp::Show(explosionLight, false);
    co_await pf::WaitSeconds{kCinematicAfterBlast};
    QuestProp::Show(cinematicObject, false);
    if (AiController::ai) AiController::ai->SetRuvevaAwareOfPlayer();
}

void InteractiveQuestExplosiveWall::SetState(std::int32_t state) {
    if (state != kStateBlown) return;
    interactiveState = state;
    // No tap came before a restore, so the in-use latch is set by hand.
    interactiveInUse = true;
    QuestProp::Show(wallToRemove, false);
    QuestProp::DisableBoxCollider(*this);
}

void InteractiveQuestExplosiveWall::DescribeFields(pf::FieldTable<InteractiveQuestExplosiveWall>& t) {
    t.Inherit<Interactive>();
    t.Field("soundWick", &InteractiveQuestExplosiveWall::soundWick);
    t.Field("soundExplosion", &InteractiveQuestExplosiveWall::soundExplosion);
    t.Field("fxExplosion", &InteractiveQuestExplosiveWall::fxExplosion);
    t.Field("wallToRemove", &InteractiveQuestExplosiveWall::wallToRemove);
    t.Field("dynamiteObject", &InteractiveQuestExplosiveWall::dynamiteObject);
    t.Field("cinematicObject", &InteractiveQuestExplosiveWall::cinematicObject);
    t.Field("explosionLight", &InteractiveQuestExplosiveWall::explosionLight);
}

}  // namespace rv
