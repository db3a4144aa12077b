#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/sequence/Sequence.h"

namespace rv {

// The player's numbers: sanity (lost only by looking at the Ruveva), fortune (the loot taken)
// and, in pages mode, the pages found and the seconds played. It fills the HUD's labels through
// the string table, warns twice as sanity falls, sets up the Ruveva's killing grab when sanity
// is gone, and in pages mode runs the clock and raises the Ruveva's pace with every page.
class PlayerVitals : public pf::Component {
public:
    float currentSanity = 100.0f;
    int currentFortune = 0;
    bool sanityWarningUsed = false;                // the warning at 55 has been shown
    bool sanityAlmostDepletedWarningUsed = false;  // the warning at 20 has been shown
    int currentPages = 0;
    int currentTime = 0;                           // whole seconds of the pages run
    bool setRuvevaActive = false;                  // the pages clock has released the Ruveva
    bool pagesGameActive = true;

    static constexpr float kMaxSanity = 100.0f;
    static constexpr float kFirstWarningAt = 55.0f;
    static constexpr float kSecondWarningAt = 20.0f;
    static constexpr float kWarningSeconds = 2.0f;
    static constexpr float kSurvivedSeconds = 3.0f;
    static constexpr float kDeathPlacement = 0.8f;  // metres in front of the player
    static constexpr int kPagesClockReleasesAfter = 60;
    static constexpr int kPagesToWin = 8;
    static constexpr int kSanityLabelText = 51;   // "SANITY: "
    static constexpr int kFortuneLabelText = 52;  // "FORTUNE: $"
    static constexpr int kSanityLowText = 54;     // "Your sanity is running low!"
    static constexpr int kAlmostInsaneText = 55;  // "YOU ARE ALMOST INSANE!"
    static constexpr int kSurvivedText = 56;      // "YOU SURVIVED!"

    void SubtractSanity(float delta);
    void GrantSanity(float delta);
    void GrantFortune(int amount);
    void UpdateSanity(float amount);
    void UpdateFortune(int amount);
    void SetSanityText();
    void SetFortuneText();
    void DeathByInsanity();
    void ActivatePagesMode();
    void CollectPage();

    static void DescribeFields(pf::FieldTable<PlayerVitals>& t);

protected:
    void OnFirstTick() override;

private:
    bool DrainIgnored() const;
    pf::Sequence PagesModeTimer();
};

}  // namespace rv
