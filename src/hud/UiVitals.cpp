/*
 * Writes the values that callers push in to labels and icons. The powerup calls go through IconOf,
 * which pairs a use type with its icon and text, while the vault and pages calls format numbers
 * for labels of their own. Only the gain text changes by itself: AnimateFortuneOffset sets its
 * opacity to 1 and OnPhysicsTick runs it down. Each widget reference is tested before use, so a
 * HUD may leave some of them unset.
 */
#include "hud/UiVitals.h"

#include <algorithm>
#include <string>

#include "hud/ClockText.h"
#include "platform/time/Time.h"

namespace rv {

void UiVitals::DescribeFields(pf::FieldTable<UiVitals>& t) {
    t.Field("uiSanityAmount", &UiVitals::uiSanityAmount);
    t.Field("uiSanityUpdated", &UiVitals::uiSanityUpdated);
    t.Field("uiFortuneAmount", &UiVitals::uiFortuneAmount);
    t.Field("uiFortuneOffset", &UiVitals::uiFortuneOffset);
    t.Field("timerEffigy", &UiVitals::timerEffigy);
    t.Field("timerSecurityScan", &UiVitals::timerSecurityScan);
    t.Field("timerAdrenaline", &UiVitals::timerAdrenaline);
    t.Field("timerProtector", &UiVitals::timerProtector);
    t.Field("timerMotionTracker", &UiVitals::timerMotionTracker);
    t.Field("textEffigy", &UiVitals::textEffigy);
    t.Field("textSecurityScan", &UiVitals::textSecurityScan);
    t.Field("textAdrenaline", &UiVitals::textAdrenaline);
    t.Field("textProtector", &UiVitals::textProtector);
    t.Field("textMotionTracker", &UiVitals::textMotionTracker);
    t.Field("textTimerVault", &UiVitals::textTimerVault);
    t.Field("uiPagesMode", &UiVitals::uiPagesMode);
    t.Field("uiPagesModeTime", &UiVitals::uiPagesModeTime);
    t.Field("uiPagesModePagesCollected", &UiVitals::uiPagesModePagesCollected);
}

// `exists` is true for a type that has an icon even when its references are unset; other types get
// the defaults, two null pointers and false.
UiVitals::PowerupIcon UiVitals::IconOf(UseItemType type) const {
    switch (type) {
        case UseItemType::Effigy: return {timerEffigy.get(), textEffigy.get(), true};
        case UseItemType::SecurityScan: return {timerSecurityScan.get(), textSecurityScan.get(), true};
        case UseItemType::Adrenaline: return {timerAdrenaline.get(), textAdrenaline.get(), true};
        case UseItemType::Protector: return {timerProtector.get(), textProtector.get(), true};
        case UseItemType::MotionTracker: return {timerMotionTracker.get(), textMotionTracker.get(), true};
        default: return {};
    }
}

// A type without an icon yields two null pointers, so both tests fail and the call does nothing.
void UiVitals::ActivateItemUsage(UseItemType type, int time) {
    const PowerupIcon p = IconOf(type);
    if (p.icon) p.icon->SetActive(true);
    if (p.text) p.text->SetText(std::to_string(time));
}

void UiVitals::UpdateItemTime(UseItemType type, int amount) {
    const PowerupIcon p = IconOf(type);
    if (!p.exists) return;
    // Zero still counts as running: 0 shows "0" with the icon on, while -1 writes "0" and switches
    // the icon off.
    if (amount < 0) {
        if (p.text) p.text->SetText("0");
        if (p.icon) p.icon->SetActive(false);
        return;
    }
    // Only the text changes here, so an icon hidden by StopAllPowerups stays hidden until
    // ActivateItemUsage shows it.
    if (p.text) p.text->SetText(std::to_string(amount));
}

void UiVitals::StopAllPowerups() {
    // The texts keep their last numbers; ActivateItemUsage writes a new one when the icon returns.
    for (const auto* icon : {&timerEffigy, &timerSecurityScan, &timerAdrenaline, &timerProtector, &timerMotionTracker})
        if (*icon) (*icon)->SetActive(false);
}

void UiVitals::UpdateVaultTimer(int amount) {
    if (!textTimerVault) return;
    textTimerVault->SetText(ClockText(amount));
    if (!textTimerVault->object().activeSelf()) textTimerVault->object().SetActive(true);
}

void UiVitals::HideVaultTimer() {
    if (textTimerVault) textTimerVault->object().SetActive(false);
}

// Gains are not summed: 5 followed by 10 shows "+10", again at full opacity.
void UiVitals::AnimateFortuneOffset(int amount) {
    if (uiFortuneOffset) uiFortuneOffset->SetText("+" + std::to_string(amount));
    uiFortuneOffsetAlpha = 1.0f;
}

void UiVitals::UpdatePagesTimer(int t) {
    if (uiPagesModeTime) uiPagesModeTime->SetText(ClockText(t));
}

void UiVitals::UpdatePages(int pages) {
    if (uiPagesModePagesCollected) uiPagesModePagesCollected->SetText("PAGES: " + std::to_string(pages) + "/8");
}

// The gain text fades over a second of game time; once the opacity has run below 0 it stays
// there and the text stays transparent.
void UiVitals::OnPhysicsTick() {
    // At a 0.02 s step the fade from 1 takes about 50 ticks. The last step can end below 0, hence
    // the clamp in the colour.
    if (uiFortuneOffsetAlpha > 0.0f) uiFortuneOffsetAlpha -= pf::Time::fixedDeltaTime();
    if (uiFortuneOffset)
        uiFortuneOffset->SetColor(pf::Color(kGainRed, kGainGreen, kGainBlue, std::max(0.0f, uiFortuneOffsetAlpha)));
}

}  // namespace rv
