#pragma once
#include <memory>
#include <vector>

#include "core/SceneIndex.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "story/TriggerRadioTalk.h"

namespace rv {

// A dream wrapped round a radio conversation: the dream scene is switched on with a sound when
// the player walks in and off again (with its walls) when the conversation ends, after which the
// player may be sent on to the house.
class TriggerDreamSequence : public TriggerRadioTalk {
public:
    static constexpr int kWakeLevel = SceneIndex::DreamReturn;
    static constexpr int kWakeSpawn = SceneIndex::DreamReturnSpawn;
    static constexpr int kWakeTransition = 1;

    std::shared_ptr<pf::AudioClip> activateSound;
    std::shared_ptr<pf::AudioClip> endSound;
    pf::Ref<pf::SceneObject> sequence;
    std::vector<pf::Ref<pf::SceneObject>> dreamWallsToRemove;
    bool loadLevelOnEnd = false;

    void PostActivate() override;
    void RadioCallbackEnded() override;

    static void DescribeFields(pf::FieldTable<TriggerDreamSequence>& t);
};

}  // namespace rv
