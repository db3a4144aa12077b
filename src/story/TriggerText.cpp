#include "story/TriggerText.h"

#include "hud/UiController.h"
#include "platform/log/Log.h"

namespace rv {

void TriggerText::TriggerActivate() {
    // A reminder for whoever authors these volumes; the player never sees it.
    pf::Log::Error("HEY, THIS NEEDS TO BE CHECKED FOR TRANSLATION!!!!!!");
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(messageIndex, displayTime);
}

void TriggerText::DescribeFields(pf::FieldTable<TriggerText>& t) {
    t.Inherit<Trigger>();
    t.Field("displayTime", &TriggerText::displayTime);
    t.Field("messageIndex", &TriggerText::messageIndex);
}

}  // namespace rv
