/*
 * Hands the authored text and its kind to the HUD on activation; without a HUD nothing is shown,
 * and nothing here tries again.
 */
#include "story/TriggerTutorialSetText.h"

#include "hud/UiController.h"

namespace rv {

void TriggerTutorialSetText::TriggerActivate() {
    if (UiController::ui) UiController::ui->DisplayTutorialPrompt(setText, prompt);
}

void TriggerTutorialSetText::DescribeFields(pf::FieldTable<TriggerTutorialSetText>& t) {
    t.Inherit<Trigger>();
    t.Field("setText", &TriggerTutorialSetText::setText);
    t.Field("prompt", &TriggerTutorialSetText::prompt);
}

}  // namespace rv
