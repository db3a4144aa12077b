/*
 * Switches a dream scene on once its radio talk has been requested, and off when the radio reports
 * the end. The base class starts the talk and calls PostActivate; the radio later calls
 * RadioCallbackEnded.
 */
#include "story/TriggerDreamSequence.h"

#include "audio/AudioController.h"
#include "player/PlayerController.h"

namespace rv {

namespace {
void PlayUi(const std::shared_ptr<pf::AudioClip>& clip) {
    if (AudioController::main && clip) AudioController::main->PlaySoundOnChannel(clip, Channel::Ui);
}
}  // namespace

void TriggerDreamSequence::PostActivate() {
    if (sequence) sequence->SetActive(true);
    PlayUi(activateSound);
}

void TriggerDreamSequence::RadioCallbackEnded() {
    // The base hands out the scrapbook entry and achievement first, before a level load can begin.
    TriggerRadioTalk::RadioCallbackEnded();
    PlayUi(endSound);
    if (sequence) sequence->SetActive(false);
    for (auto& wall : dreamWallsToRemove)
        if (wall) wall->SetActive(false);
    // Comes last, after the dream scene and its walls are off.
    if (loadLevelOnEnd && PlayerController::main)
        PlayerController::main->LoadLevel(kWakeLevel, kWakeSpawn, kWakeTransition);
}

void TriggerDreamSequence::DescribeFields(pf::FieldTable<TriggerDreamSequence>& t) {
    // Brings in the talk's fields, and through them the base volume's.
    t.Inherit<TriggerRadioTalk>();
    t.Field("activateSound", &TriggerDreamSequence::activateSound);
    t.Field("endSound", &TriggerDreamSequence::endSound);
    t.Field("sequence", &TriggerDreamSequence::sequence);
    t.Field("dreamWallsToRemove", &TriggerDreamSequence::dreamWallsToRemove);
    t.Field("loadLevelOnEnd", &TriggerDreamSequence::loadLevelOnEnd);
}

}  // namespace rv
