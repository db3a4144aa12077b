#pragma once
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// The ending: the player rig goes, a second later the actors move and the music plays, and
// 20.6 s after that a gunshot flashes for a tenth of a second.
class CutsceneEnding : public pf::Component {
public:
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kGunshotAfter = 20.6f;
    static constexpr float kFlashSeconds = 0.1f;

    std::vector<pf::Ref<pf::Animation>> anims;
    pf::Ref<pf::AudioSource> source;
    pf::Ref<pf::SceneObject> gunshot;

    static void DescribeFields(pf::FieldTable<CutsceneEnding>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence EndingTimed();
};

}  // namespace rv
