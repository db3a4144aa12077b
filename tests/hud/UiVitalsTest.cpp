/*
 * Checks the vitals corner: clock formatting, powerup countdowns, vault and pages texts, the
 * fading fortune gain, and the sanity and fortune labels. VitalsHud fills the corner with labels
 * and icons, and its table of member pointers lets one loop cover all five powerups. The countdown
 * tests pass times straight to UiVitals and read the labels back without running a frame. The gain
 * fade needs frames because it advances in physics steps, and the label test also adds a
 * PlayerVitals that writes into the corner.
 */
#include <gtest/gtest.h>

#include "HudTestKit.h"
#include "hud/ClockText.h"
#include "player/PlayerVitals.h"

namespace rv {
namespace {

using test::Hud;

TEST(ClockText, minutes_and_seconds_with_two_digits_each) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 754 is 12 * 60 + 34, hence "12:34". Two digits are a minimum, so 6000 seconds gives
    // "100:00", and a negative time reads as zero.
    const Case cases[] = {{0, "00:00"},  {9, "00:09"},   {10, "00:10"},   {59, "00:59"},    {60, "01:00"},
                          {89, "01:29"}, {599, "09:59"}, {600, "10:00"},  {754, "12:34"},   {5999, "99:59"},
                          {6000, "100:00"}, {-5, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

// The vitals corner with its five powerup icons, vault countdown and pages panel.
struct VitalsHud : Hud {
    // Ties a powerup type to its icon and text fields in UiVitals. The fields are member pointers,
    // so one constant table serves the separate UiVitals object that each test creates.
    struct Icon {
        UseItemType type;
        pf::Ref<pf::SceneObject> UiVitals::*icon;
        pf::Ref<pf::Text> UiVitals::*text;
    };
    // A new powerup with an icon needs a row here; the constructor then builds its objects and the
    // loops below test it.
    static constexpr Icon kIcons[] = {
        {UseItemType::Effigy, &UiVitals::timerEffigy, &UiVitals::textEffigy},
        {UseItemType::SecurityScan, &UiVitals::timerSecurityScan, &UiVitals::textSecurityScan},
        {UseItemType::Adrenaline, &UiVitals::timerAdrenaline, &UiVitals::textAdrenaline},
        {UseItemType::Protector, &UiVitals::timerProtector, &UiVitals::textProtector},
        {UseItemType::MotionTracker, &UiVitals::timerMotionTracker, &UiVitals::textMotionTracker},
    };

    VitalsHud() {
        pf::SceneObject& corner = vitals->object();
        for (const Icon& i : kIcons) {
            pf::SceneObject& icon = Child(corner, "Powerup icon");
            vitals->*i.icon = &icon;
            vitals->*i.text = &Label(icon, "Seconds");
            // Icons start hidden, so one that shows later must have been switched on by
            // ActivateItemUsage.
            icon.SetActive(false);
        }
        vitals->uiSanityAmount = &Label(corner, "Sanity");
        vitals->uiFortuneAmount = &Label(corner, "Fortune");
        vitals->uiFortuneOffset = &Label(corner, "Gain");
        vitals->textTimerVault = &Label(corner, "Vault");
        vitals->textTimerVault->object().SetActive(false);
        vitals->uiPagesMode = &Child(corner, "Pages panel");
        vitals->uiPagesModeTime = &Label(*vitals->uiPagesMode, "Run time");
        vitals->uiPagesModePagesCollected = &Label(*vitals->uiPagesMode, "Pages");
    }
    // The parentheses are required: -> binds tighter than ->*, so without them activeSelf would be
    // looked up on the member pointer itself.
    bool IconShown(const Icon& i) const { return (vitals->*i.icon)->activeSelf(); }
    std::string IconText(const Icon& i) const { return (vitals->*i.text)->text(); }
};

TEST(UiVitals, each_powerup_counts_down_on_its_own_icon) {
    for (const auto& icon : VitalsHud::kIcons) {
        VitalsHud h;
        h.vitals->ActivateItemUsage(icon.type, 15);
        EXPECT_TRUE(h.IconShown(icon));
        EXPECT_EQ(h.IconText(icon), "15");
        // Only the started powerup may show. A type wired to the wrong icon would fail here.
        for (const auto& other : VitalsHud::kIcons) {
            if (other.type != icon.type) {
                EXPECT_FALSE(h.IconShown(other));
            }
        }
        // Zero still counts as running: the icon stays up and reads "0". It takes a negative time
        // to hide it, and that leaves the "0" in place instead of writing "-1".
        h.vitals->UpdateItemTime(icon.type, 0);
        EXPECT_EQ(h.IconText(icon), "0");
        EXPECT_TRUE(h.IconShown(icon));
        h.vitals->UpdateItemTime(icon.type, -1);
        EXPECT_EQ(h.IconText(icon), "0");
        EXPECT_FALSE(h.IconShown(icon));
    }
}

TEST(UiVitals, types_without_an_icon_change_nothing) {
    for (UseItemType type : {UseItemType::Undefined, UseItemType::SaniT, UseItemType::NoiseMaker}) {
        VitalsHud h;
        h.vitals->ActivateItemUsage(type, 10);
        h.vitals->UpdateItemTime(type, -1);
        for (const auto& icon : VitalsHud::kIcons) {
            EXPECT_FALSE(h.IconShown(icon));
            // "authored" is the text that the labels start with, so finding it proves that neither
            // call wrote to them.
            EXPECT_EQ(h.IconText(icon), "authored");
        }
    }
}

TEST(UiVitals, stopping_all_powerups_hides_every_icon) {
    VitalsHud h;
    for (const auto& icon : VitalsHud::kIcons) h.vitals->ActivateItemUsage(icon.type, 30);
    h.vitals->StopAllPowerups();
    for (const auto& icon : VitalsHud::kIcons) EXPECT_FALSE(h.IconShown(icon));
}

TEST(UiVitals, vault_and_pages_texts) {
    VitalsHud h;
    // The vault label starts hidden, and the first update both writes the time and shows it. No
    // separate call to show it is needed.
    h.vitals->UpdateVaultTimer(60);
    EXPECT_EQ(h.vitals->textTimerVault->text(), "01:00");
    EXPECT_TRUE(h.vitals->textTimerVault->object().activeSelf());
    h.vitals->UpdateVaultTimer(89);
    EXPECT_EQ(h.vitals->textTimerVault->text(), "01:29");
    h.vitals->HideVaultTimer();
    EXPECT_FALSE(h.vitals->textTimerVault->object().activeSelf());

    h.vitals->UpdatePagesTimer(754);
    EXPECT_EQ(h.vitals->uiPagesModeTime->text(), "12:34");
    h.vitals->UpdatePages(3);
    // The caller passes only the number collected; the total of 8 is part of the text.
    EXPECT_EQ(h.vitals->uiPagesModePagesCollected->text(), "PAGES: 3/8");
    h.vitals->UpdatePages(8);
    EXPECT_EQ(h.vitals->uiPagesModePagesCollected->text(), "PAGES: 8/8");
}

TEST(UiVitals, gain_text_restarts_opaque_and_fades_a_second_after_the_last_gain) {
    VitalsHud h;
    const pf::Text& gain = *h.vitals->uiFortuneOffset;
    h.vitals->AnimateFortuneOffset(120);
    EXPECT_EQ(gain.text(), "+120");
    EXPECT_FLOAT_EQ(h.vitals->uiFortuneOffsetAlpha, 1.0f);
    h.Frames(32);  // half a second: 25 physics steps of 0.02 s
    // Each step takes 0.02 off the alpha, so 25 steps bring it from 1.0 to 0.5. The tolerance is
    // just over one step, in case a step falls on the other side of the last frame.
    EXPECT_NEAR(h.vitals->uiFortuneOffsetAlpha, 0.5f, 0.021f);
    EXPECT_EQ(gain.color(), pf::Color(1.0f, 1.0f, 0.0f, h.vitals->uiFortuneOffsetAlpha));

    h.vitals->AnimateFortuneOffset(45);
    EXPECT_EQ(gain.text(), "+45");
    EXPECT_FLOAT_EQ(h.vitals->uiFortuneOffsetAlpha, 1.0f);
    // 60 frames are 0.9375 s, about 47 steps, which leaves an alpha near 0.06. Had the second gain
    // not restarted the fade, the text would be gone by now.
    h.Frames(60);  // just under a second after the second gain: still faintly there
    EXPECT_GT(gain.color().a, 0.0f);
    // 68 frames in total are 1.0625 s, about 53 steps, and 50 are enough to reach 0.
    h.Frames(8);
    EXPECT_FLOAT_EQ(gain.color().a, 0.0f);
    const float settled = h.vitals->uiFortuneOffsetAlpha;
    // The field may end slightly below 0 after repeated subtraction, while the drawn colour's
    // alpha is exactly 0.
    EXPECT_LE(settled, 0.0f);
    h.Frames(64);  // below 0 the value stays where it is
    EXPECT_FLOAT_EQ(h.vitals->uiFortuneOffsetAlpha, settled);
    EXPECT_EQ(gain.color(), pf::Color(1.0f, 1.0f, 0.0f, 0.0f));
}

// The labels the player's vitals write into this corner, through the string table.
TEST(UiVitals, sanity_and_fortune_labels_read_as_the_table_says) {
    for (Language language : {Language::English, Language::Russian}) {
        VitalsHud h;
        h.strings->currentLanguage = language;
        auto& vitals = h.rt.world().CreateObject("Player").AddComponent<PlayerVitals>();
        h.Frames(1);  // the first tick fills both labels
        // The label texts are read after the language is set, so each pass compares against its
        // own language.
        const std::string sanityLabel = h.strings->GetString(51);
        const std::string fortuneLabel = h.strings->GetString(52);
        EXPECT_EQ(h.vitals->uiSanityAmount->text(), sanityLabel + "100%");
        EXPECT_EQ(h.vitals->uiFortuneAmount->text(), fortuneLabel + "0");
        vitals.UpdateSanity(54.9f);
        // The fraction is cut off, not rounded: 54.9 shows as 54%, not 55%.
        EXPECT_EQ(h.vitals->uiSanityAmount->text(), sanityLabel + "54%");
        // One grant updates two labels: the total goes from 0 to 250 and the gain text reads
        // "+250".
        vitals.GrantFortune(250);
        EXPECT_EQ(h.vitals->uiFortuneAmount->text(), fortuneLabel + "250");
        EXPECT_EQ(h.vitals->uiFortuneOffset->text(), "+250");
        const auto font = language == Language::English ? test::SceneFont() : test::SafeFont();
        EXPECT_EQ(h.vitals->uiSanityAmount->font(), font);
        EXPECT_EQ(h.vitals->uiFortuneAmount->font(), font);
        // The checks above take their labels from the same table as the code does, so a wrong row
        // would go unnoticed. These fixed strings pin the English rows, where the dollar sign
        // belongs to string 52 and not to the number.
        if (language == Language::English) {
            EXPECT_EQ(h.vitals->uiSanityAmount->text(), "SANITY: 54%");
            EXPECT_EQ(h.vitals->uiFortuneAmount->text(), "FORTUNE: $250");
        }
    }
}

}  // namespace
}  // namespace rv
