#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "story/Trigger.h"

namespace rv {

// The house lights come on with a clunk and the accomplice speaks (radio conversation 0). What
// it switches on is not remembered: after a reload the house is dark until it fires again, so
// nothing the story needs may hang on `lightUpHouse`.
class TriggerTurnOnHousePower : public Trigger {
public:
    static constexpr int kPowerOnTalk = 0;

    pf::Ref<pf::AudioSource> audioSource;
    std::shared_ptr<pf::AudioClip> soundActivate;
    std::vector<pf::Ref<pf::SceneObject>> lightUpHouse;

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerTurnOnHousePower>& t);
};

}  // namespace rv
