/*
 * Shows two lines of text, the second being the level's name in capitals, by fading them in one
 * after the other and then out together. RevealText activates the object and starts FadeWords,
 * which deactivates it again at the end. The member t is the progress of all three fades, so two
 * runs at once would disturb each other.
 */
#include "hud/UiEntering.h"

#include "hud/UpperCase.h"
#include "levels/LevelController.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace rv {

void UiEntering::DescribeFields(pf::FieldTable<UiEntering>& t) {
    t.Field("text1", &UiEntering::text1);
    t.Field("text2", &UiEntering::text2);
}

void UiEntering::RevealText() {
    object().SetActive(true);
    if (text2) text2->SetText(LevelController::main ? UpperCase(LevelController::main->levelName) : std::string());
    StartSequence(FadeWords());
}

void UiEntering::SetColor(const pf::Ref<pf::Text>& line, const pf::Color& color) {
    if (line) line->SetColor(color);
}

pf::Sequence UiEntering::FadeWords() {
    const pf::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    auto grey = [](float alpha) { return pf::Color(kGrey, kGrey, kGrey, alpha); };
    SetColor(text1, clear);
    SetColor(text2, clear);
    co_await pf::WaitSeconds{kStartDelay};

    t = 0.0f;
    while (t < 1.0f) {
        // Alpha follows t from 0: with frame steps of 0.25 it is drawn at 0, 0.25, 0.5 and 0.75.
        SetColor(text1, grey(t));
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    co_await pf::WaitSeconds{kBetweenLines};

    t = 0.0f;
    while (t < 1.0f) {
        SetColor(text2, grey(t));
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    co_await pf::WaitSeconds{kHold};

    t = 0.0f;
    while (t < 1.0f) {
        SetColor(text1, grey(1.0f - t));
        SetColor(text2, grey(1.0f - t));
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The last pass of the loop leaves some alpha, 0.25 with steps of 0.25, so the lines are
    // cleared explicitly.
    SetColor(text1, clear);
    SetColor(text2, clear);
    object().SetActive(false);
}

}  // namespace rv
