#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// The sounds of the intro at the gate: the opening voice, then after 15 s the closing voice with
// the gate opening and the music, and 5.8 s later the player getting up.
class CutsceneIntro : public pf::Component {
public:
    static constexpr float kStartSeconds = 15.0f;
    static constexpr float kGateSeconds = 5.8f;

    pf::Ref<pf::AudioSource> source;
    std::shared_ptr<pf::AudioClip> startClip;
    std::shared_ptr<pf::AudioClip> endClip;
    pf::Ref<pf::AudioSource> getUpSource;
    pf::Ref<pf::AudioSource> enterMusicSource;
    pf::Ref<pf::AudioSource> gateSource;
    pf::Ref<pf::SceneObject> gate;  // the closed gate

    static void DescribeFields(pf::FieldTable<CutsceneIntro>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence IntroTimed();
};

}  // namespace rv
