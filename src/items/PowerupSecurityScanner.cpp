/*
 * Switches the tablet's tracking flag on and off with the powerup and clicks from the countdown.
 */
#include "items/PowerupSecurityScanner.h"

#include "audio/AudioController.h"
#include "hud/UiController.h"
#include "security/UiSecurityTablet.h"

namespace rv {

// Static so that the motion tracker can use it without a scanner; with no tablet in the HUD it
// does nothing.
void PowerupSecurityScanner::SetRuvevaTracked(bool tracked) {
    if (UiController::ui && UiController::ui->uiSecurityTablet)
        UiController::ui->uiSecurityTablet->trackRuveva = tracked;
}

void PowerupSecurityScanner::StartUsage() { SetRuvevaTracked(true); }

void PowerupSecurityScanner::EndUsage() { SetRuvevaTracked(false); }

// Called from Powerup's countdown, so the clicks pause whenever that is held.
void PowerupSecurityScanner::TickUsage() {
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(soundUsageClick, Channel::Ui);
}

void PowerupSecurityScanner::DescribeFields(pf::FieldTable<PowerupSecurityScanner>& t) {
    t.Inherit<Powerup>();
    t.Field("soundUsageClick", &PowerupSecurityScanner::soundUsageClick);
}

}  // namespace rv
