#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

namespace rv {

// The frame of a cutscene scene: it comes up from black (after `startDelay`), runs `endTime`
// seconds, then fades to black (a cut with `instantCut`) while its sounds fade out, hands the
// player's loot to the report screen when asked and loads the next scene.
class CutsceneTransition : public pf::Component {
public:
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 1.5f;
    static constexpr float kCutSeconds = 0.04f;
    static constexpr float kSoundFadeSeconds = 3.0f;
    static constexpr float kHoldBlackSeconds = 3.0f;

    pf::Ref<pf::Image> fadeImage;
    float endTime = 0.0f;
    bool active = true;
    float startDelay = 0.0f;
    bool instantCut = false;
    int scoreControllerSetIndex = -1;  // -1: hand no score over
    int sceneToLoad = 0;
    std::vector<pf::Ref<pf::AudioSource>> fadeSources;

    static void DescribeFields(pf::FieldTable<CutsceneTransition>& t);

protected:
    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    pf::Sequence FadeInTimed();
    pf::Sequence ExitTimed();
    void HandScoreOver() const;
    pf::SequenceHandle fadeIn_;
};

}  // namespace rv
