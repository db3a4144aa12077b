#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// Now and then one of a few clips, far off and unprompted: the timbers of the old house settling
// while the player sneaks through it. Each wait is drawn anew between the two intervals (game
// time, so a paused game keeps quiet); the clip plays once on the source beside its loop.
class AmbientOneShots : public pf::Component {
public:
    std::vector<std::shared_ptr<pf::AudioClip>> clips;
    float minInterval = 20.0f;  // seconds
    float maxInterval = 45.0f;
    float volume = 1.0f;
    pf::Ref<pf::AudioSource> audioSource;  // the object's own when unset

    static void DescribeFields(pf::FieldTable<AmbientOneShots>& t);

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    void ScheduleNext();
    void PlayOne();

    float untilNext_ = 0.0f;
};

}  // namespace rv
