#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "story/Trigger.h"

namespace rv {

// A jump scare: a sound and a figure flashed into view for `holdTime` seconds under the dream
// image effect, which is cleared again afterwards (so stings belong in levels that do not dream).
class TriggerSting : public Trigger {
public:
    pf::Ref<pf::SceneObject> scareObject;
    std::shared_ptr<pf::AudioClip> scareSound;
    pf::Ref<pf::AudioSource> audioSource;
    float holdTime = 0.1f;  // seconds

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerSting>& t);

private:
    pf::Sequence ScareTrigger();
};

}  // namespace rv
