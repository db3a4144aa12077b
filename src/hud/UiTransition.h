#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

namespace rv {

// The HUD's full-screen black overlay: it fades the view to black and back around level
// transitions, deaths and the end of a pages run. One fade runs at a time; a request made while
// one runs is dropped, not queued. After a fade to black the overlay stays up until a fade out.
class UiTransition : public pf::Component {
public:
    pf::Ref<pf::Image> transitionImage;
    bool isFading = false;
    bool useIntroFade = false;  // lift the black slowly when the overlay first ticks

    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeInSlowSeconds = 1.3f;
    static constexpr float kFadeOutSeconds = 0.3f;
    static constexpr float kIntroSeconds = 1.5f;
    static constexpr float kStartDelay = 0.04f;
    static constexpr float kIntroDelay = 1.2f;

    // To black in 0.3 s.
    void FadeIn();
    // To black in 1.3 s.
    void FadeInSlow();
    // From black to clear in 0.3 s.
    void FadeOut();

    pf::Sequence FadeInTimed();
    pf::Sequence FadeInSlowTimed();
    pf::Sequence FadeOutTimed();
    pf::Sequence FadeOutIntro();

    static void DescribeFields(pf::FieldTable<UiTransition>& t);

protected:
    void OnFirstTick() override;
    void OnDisable() override;

private:
    pf::Sequence FadeToBlack(float seconds);
    pf::Sequence FadeToClear(float seconds, float delay);
    void ShowOverlay(bool shown);
    void SetAlpha(float alpha);
};

}  // namespace rv
