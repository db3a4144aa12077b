/*
 * Turns fade requests into sequences that differ only in duration and delay and run through
 * FadeToBlack or FadeToClear. `isFading` is the shared lock: the request methods test it, the
 * sequences set it when they begin and clear it when they end.
 */
#include "hud/UiTransition.h"

#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace rv {

void UiTransition::DescribeFields(pf::FieldTable<UiTransition>& t) {
    t.Field("transitionImage", &UiTransition::transitionImage);
    t.Field("useIntroFade", &UiTransition::useIntroFade);
}

void UiTransition::OnFirstTick() {
    if (useIntroFade) StartSequence(FadeOutIntro());
}

// A fade cut short by switching the overlay off must not block every later request.
void UiTransition::OnDisable() { isFading = false; }

void UiTransition::FadeIn() {
    if (!isFading) StartSequence(FadeInTimed());
}

void UiTransition::FadeInSlow() {
    if (!isFading) StartSequence(FadeInSlowTimed());
}

void UiTransition::FadeOut() {
    if (!isFading) StartSequence(FadeOutTimed());
}

pf::Sequence UiTransition::FadeInTimed() { return FadeToBlack(kFadeInSeconds); }
pf::Sequence UiTransition::FadeInSlowTimed() { return FadeToBlack(kFadeInSlowSeconds); }
pf::Sequence UiTransition::FadeOutTimed() { return FadeToClear(kFadeOutSeconds, kStartDelay); }
pf::Sequence UiTransition::FadeOutIntro() { return FadeToClear(kIntroSeconds, kIntroDelay); }

// The overlay starts clear whatever it showed before, so switching it on cannot flash an older
// opacity during the short wait.
pf::Sequence UiTransition::FadeToBlack(float seconds) {
    isFading = true;
    ShowOverlay(true);
    float t = 0.0f;
    SetAlpha(0.0f);
    co_await pf::WaitSeconds{kStartDelay};
    while (t < 1.0f) {
        SetAlpha(t);
        // Progress is a fraction of the whole fade: over 0.3 s, a 0.03 s frame adds 0.1, so about
        // ten frames pass.
        t += pf::Time::deltaTime() / seconds;
        co_await pf::NextFrame{};
    }
    // The loop ends without drawing the step that reached 1, so the final opacity is set here.
    SetAlpha(1.0f);
    isFading = false;
}

pf::Sequence UiTransition::FadeToClear(float seconds, float delay) {
    isFading = true;
    ShowOverlay(true);
    float t = 0.0f;
    SetAlpha(1.0f);
    co_await pf::WaitSeconds{delay};
    while (t < 1.0f) {
        SetAlpha(1.0f - t);
        t += pf::Time::deltaTime() / seconds;
        co_await pf::NextFrame{};
    }
    SetAlpha(0.0f);
    isFading = false;
    ShowOverlay(false);
}

void UiTransition::ShowOverlay(bool shown) {
    if (transitionImage) transitionImage->object().SetActive(shown);
}

// The overlay is always black; only its opacity changes.
void UiTransition::SetAlpha(float alpha) {
    if (transitionImage) transitionImage->SetColor(pf::Color(0.0f, 0.0f, 0.0f, alpha));
}

}  // namespace rv
