/*
 * Plays the ending from a single timed sequence started on the first tick; the player rig is
 * destroyed in that same tick. An unset reference only drops its own effect and leaves the timing
 * of the rest unchanged.
 */
#include "levels/CutsceneEnding.h"

#include "platform/object/World.h"
#include "player/PlayerController.h"

namespace rv {

void CutsceneEnding::OnFirstTick() {
    StartSequence(EndingTimed());
    if (PlayerController* hub = PlayerController::main.get()) world().Destroy(hub->PlayerRig());
}

pf::Sequence CutsceneEnding::EndingTimed() {
    co_await pf::WaitSeconds{kStartDelay};
    for (const auto& animation : anims)
        if (animation) animation->Play();
    if (source) source->Play();
    // The waits add up: the gunshot appears 1.0 + 20.6 = 21.6 s after the first tick.
    co_await pf::WaitSeconds{kGunshotAfter};
    if (gunshot) gunshot->SetActive(true);
    co_await pf::WaitSeconds{kFlashSeconds};
    if (gunshot) gunshot->SetActive(false);
}

void CutsceneEnding::DescribeFields(pf::FieldTable<CutsceneEnding>& t) {
    t.Field("anims", &CutsceneEnding::anims);
    t.Field("source", &CutsceneEnding::source);
    t.Field("gunshot", &CutsceneEnding::gunshot);
}

}  // namespace rv
