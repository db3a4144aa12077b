#pragma once
#include "core/UseItemType.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rv {

// The HUD's status corner: the sanity and fortune labels with the fading "+N" gain text, a
// countdown icon per running powerup, the vault countdown and the pages-mode panel. It keeps no
// game state beyond the gain text's fade; the player's vitals, the powerups, the vault and the
// game mode push their values in.
class UiVitals : public pf::Component {
public:
    pf::Ref<pf::Text> uiSanityAmount;
    pf::Ref<pf::Image> uiSanityUpdated;  // flashed when sanity is restored
    pf::Ref<pf::Text> uiFortuneAmount;
    pf::Ref<pf::Text> uiFortuneOffset;   // "+N" after loot is taken
    float uiFortuneOffsetAlpha = 0.0f;   // the gain text's opacity
    pf::Ref<pf::SceneObject> timerEffigy;
    pf::Ref<pf::SceneObject> timerSecurityScan;
    pf::Ref<pf::SceneObject> timerAdrenaline;
    pf::Ref<pf::SceneObject> timerProtector;
    pf::Ref<pf::SceneObject> timerMotionTracker;
    pf::Ref<pf::Text> textEffigy;
    pf::Ref<pf::Text> textSecurityScan;
    pf::Ref<pf::Text> textAdrenaline;
    pf::Ref<pf::Text> textProtector;
    pf::Ref<pf::Text> textMotionTracker;
    pf::Ref<pf::Text> textTimerVault;
    pf::Ref<pf::SceneObject> uiPagesMode;
    pf::Ref<pf::Text> uiPagesModeTime;
    pf::Ref<pf::Text> uiPagesModePagesCollected;

    // Shows the powerup's icon with its duration in seconds. Types without an icon (Undefined,
    // SaniT, NoiseMaker) do nothing.
    void ActivateItemUsage(UseItemType type, int time);
    // The seconds left on the icon; a negative amount shows "0" and hides the icon.
    void UpdateItemTime(UseItemType type, int amount);
    void StopAllPowerups();
    // The vault countdown as "mm:ss", shown if it was hidden.
    void UpdateVaultTimer(int amount);
    void HideVaultTimer();
    // "+amount", opaque again and fading out over a second.
    void AnimateFortuneOffset(int amount);
    // The pages run's time as "mm:ss".
    void UpdatePagesTimer(int t);
    // "PAGES: n/8".
    void UpdatePages(int pages);

    static constexpr float kGainRed = 1.0f;
    static constexpr float kGainGreen = 1.0f;
    static constexpr float kGainBlue = 0.0f;

    static void DescribeFields(pf::FieldTable<UiVitals>& t);

protected:
    void OnPhysicsTick() override;

private:
    struct PowerupIcon {
        pf::SceneObject* icon = nullptr;
        pf::Text* text = nullptr;
        bool exists = false;  // the type has an icon at all
    };
    PowerupIcon IconOf(UseItemType type) const;
};

}  // namespace rv
