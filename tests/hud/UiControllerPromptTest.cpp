/*
 * Checks the HUD's timed prompts (key, generic and inventory), its untimed tutorial line, and
 * which HUD holds the shared UiController::ui field. A test builds its own Hud, displays
 * something, then steps the world with Frames, where 64 frames make one second. A prompt given t
 * seconds is still up after 64t + 1 frames and gone after 64t + 2, and the frame counts around a
 * hide follow from that. Text and font depend on the string table's current language, so tests
 * that change it do so before displaying anything.
 */
#include <gtest/gtest.h>

#include "HudTestKit.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

using test::Hud;

// Switches the shared table to English just for the lookup, then puts the old language back so the
// caller's later lookups are unaffected. The text is copied into a local string before the switch
// back.
std::string English(Hud& h, int id) {
    const Language was = h.strings->currentLanguage;
    h.strings->currentLanguage = Language::English;
    std::string text = h.strings->GetString(id);
    h.strings->currentLanguage = was;
    return text;
}

TEST(UiController, first_hud_keeps_the_field_until_it_is_gone) {
    Hud h;
    EXPECT_EQ(UiController::ui.get(), h.hud);
    // This HUD stays alive to the end of the test. It neither replaces the first one nor takes
    // over the field once the first is destroyed; only a HUD added while the field is empty claims
    // it.
    pf::SceneObject& second = h.rt.world().CreateObject("Second HUD");
    second.AddComponent<UiController>();
    EXPECT_EQ(UiController::ui.get(), h.hud);
    h.rt.world().Destroy(h.hud->object());
    h.Frames(1);
    EXPECT_FALSE(UiController::ui);
    auto& third = h.rt.world().CreateObject("Third HUD").AddComponent<UiController>();
    EXPECT_EQ(UiController::ui.get(), &third);
    EXPECT_FALSE(h.hud == nullptr);
}

TEST(UiController, a_new_prompt_replaces_the_text_and_runs_its_own_time) {
    Hud h;
    h.hud->DisplayGenericPrompt(202, 1.5f);
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    EXPECT_EQ(h.hud->uiGenericPrompt->text(), "Page found...");
    h.Frames(64);  // one second later
    // The first prompt has half a second left here. The new call sets the timer to 1.0 rather than
    // adding to it or keeping the remainder, so the hide is due 66 frames from now.
    h.hud->DisplayGenericPrompt(206, 1.0f);
    EXPECT_EQ(h.hud->uiGenericPrompt->text(), "Game Saved...");
    // The timer reaches exactly 0 after 64 frames, is seen below 0 on the 65th and the prompt
    // goes on the 66th.
    h.Frames(65);
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    h.Frames(1);
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
    // Hiding switches the object off and leaves the last text in place.
    EXPECT_EQ(h.hud->uiGenericPrompt->text(), "Game Saved...");
}

TEST(UiController, a_prompt_with_no_time_stays_up_for_a_frame) {
    Hud h;
    h.hud->DisplayGenericPrompt(206, 0.0f);
    // The first frame takes the timer from 0 to below 0, and the second sees that and hides the
    // prompt. This is the t = 0 case of the 64t + 2 rule.
    h.Frames(1);
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    h.Frames(1);
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
}

TEST(UiController, prompts_left_visible_in_the_scene_hide_on_the_second_frame) {
    Hud h;  // the three prompts are authored visible, and every timer starts at 0
    EXPECT_FLOAT_EQ(h.hud->uiKeyPromptDisplayTime, 0.0f);
    h.Frames(1);
    EXPECT_TRUE(Hud::Shown(h.hud->uiKeyPrompt));
    EXPECT_TRUE(Hud::Shown(h.hud->uiInventoryPrompt));
    h.Frames(1);
    EXPECT_FALSE(Hud::Shown(h.hud->uiKeyPrompt));
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
    EXPECT_FALSE(Hud::Shown(h.hud->uiInventoryPrompt));
}

TEST(UiController, the_three_prompts_count_down_separately) {
    Hud h;
    // Two frames clear the prompts that the scene starts with visible, so whatever shows
    // afterwards comes from the calls below.
    h.Frames(2);
    h.hud->DisplayKeyPrompt("");                 // one second
    h.hud->DisplayGenericPrompt(206, 2.0f);      // two seconds
    h.hud->DisplayInventoryPrompt(63, 0.5f);     // half a second
    // The hides fall on frames 34 (32 + 2), 66 (64 + 2) and 130 (128 + 2) after the calls. The
    // steps of 34, 32 and 64 frames land exactly on them.
    h.Frames(34);
    EXPECT_FALSE(Hud::Shown(h.hud->uiInventoryPrompt));
    EXPECT_TRUE(Hud::Shown(h.hud->uiKeyPrompt));
    h.Frames(32);
    EXPECT_FALSE(Hud::Shown(h.hud->uiKeyPrompt));
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    h.Frames(64);
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
}

TEST(UiController, a_paused_game_keeps_its_prompts_until_the_panel_closes_and_the_time_runs_out) {
    Hud h;
    h.hud->DisplayGenericPrompt(206, 1.0f);
    // Half of the one second is used up before the pause, which leaves the 0.5 checked below.
    h.Frames(32);
    h.hud->ShowTutorialRuveva();
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 0.0f);
    h.Frames(640);  // ten seconds standing still
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    EXPECT_FLOAT_EQ(h.hud->uiGenericPromptDisplayTime, 0.5f);
    h.hud->CloseTutorial();
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 1.0f);
    // The remaining 0.5 s is 32 frames, so the prompt outlasts 33 more frames and goes on the
    // 34th.
    h.Frames(33);
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    h.Frames(1);
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
}

TEST(UiController, key_prompt_names_the_key_in_english_and_uses_the_table_elsewhere) {
    struct Case {
        Language language;
        const char* keyName;
        const char* expected;  // nullptr: string 53 in that language
    };
    // English builds the key's name into the sentence, and an empty name leaves no gap in it. The
    // other languages show string 53 unchanged, so "Skull" does not appear in the French,
    // Portugese or Russian prompt.
    const Case cases[] = {
        {Language::English, "", "Needs key..."},
        {Language::English, "Skull", "Needs Skull key..."},
        {Language::English, "Rusty Iron", "Needs Rusty Iron key..."},
        {Language::Spanish, "", nullptr},
        {Language::French, "Skull", nullptr},
        {Language::Portugese, "Skull", nullptr},
        {Language::Russian, "Skull", nullptr},
    };
    for (const Case& c : cases) {
        Hud h;
        h.strings->currentLanguage = c.language;
        h.hud->DisplayKeyPrompt(c.keyName);
        // The lookup has to come after the language is set, because GetString answers in the
        // current language.
        const std::string expected = c.expected ? std::string(c.expected) : h.strings->GetString(53);
        EXPECT_EQ(h.hud->uiKeyPrompt->text(), expected) << static_cast<int>(c.language) << " " << c.keyName;
        // Without this check, a missing row 53 that read as empty on both sides would pass the
        // comparison above.
        EXPECT_NE(expected, "");
        EXPECT_TRUE(Hud::Shown(h.hud->uiKeyPrompt));
        EXPECT_FLOAT_EQ(h.hud->uiKeyPromptDisplayTime, 1.0f);
    }
}

// Outside English every prompt is drawn with the translation-safe font; in English the HUD's
// own font stays, the key prompt's too.
TEST(UiController, prompts_take_the_translation_safe_font_outside_english) {
    for (Language language : {Language::English, Language::Spanish, Language::French, Language::Portugese,
                              Language::Russian}) {
        Hud h;
        h.strings->currentLanguage = language;
        // The language is already set at this point; the font is checked after the display calls,
        // which are what choose it.
        h.hud->DisplayGenericPrompt(205, 1.0f);
        h.hud->DisplayInventoryPrompt(63, 1.0f);
        h.hud->DisplayKeyPrompt("Skull");
        const bool english = language == Language::English;
        const auto expectedFont = english ? test::SceneFont() : test::SafeFont();
        for (const pf::Ref<pf::Text>* prompt :
             {&h.hud->uiGenericPrompt, &h.hud->uiInventoryPrompt, &h.hud->uiKeyPrompt}) {
            EXPECT_EQ((*prompt)->font(), expectedFont) << static_cast<int>(language);
        }
        EXPECT_EQ(h.hud->uiGenericPrompt->text(), h.strings->GetString(205));
        if (!english) {
            // If the table fell back to English for a language, the comparison above would still
            // pass. This one demands a real translation of string 205.
            EXPECT_NE(h.hud->uiGenericPrompt->text(), English(h, 205));
        }
    }
}

TEST(UiController, a_prompt_whose_text_is_empty_still_shows_for_its_time) {
    Hud h;
    h.hud->DisplayGenericPrompt(214, 0.5f);  // a placeholder row, empty in every language
    EXPECT_EQ(h.hud->uiGenericPrompt->text(), "");
    // Half a second is 32 frames, so the prompt is up after 33 and gone after 34, just as with
    // visible text.
    h.Frames(33);
    EXPECT_TRUE(Hud::Shown(h.hud->uiGenericPrompt));
    h.Frames(1);
    EXPECT_FALSE(Hud::Shown(h.hud->uiGenericPrompt));
}

TEST(UiController, tutorial_line_shows_its_text_as_given_with_its_tag) {
    Hud h;
    // The tutorial line bypasses the string table: even in French it shows the caller's words in
    // the scene's own font.
    h.strings->currentLanguage = Language::French;
    h.hud->DisplayTutorialPrompt("Tap on items to pick them up...", TutorialPrompt::ItemPickup);
    EXPECT_TRUE(Hud::Shown(h.hud->uiTutorialText));
    EXPECT_EQ(h.hud->uiTutorialText->text(), "Tap on items to pick them up...");
    EXPECT_EQ(h.hud->currentTutorialPrompt, TutorialPrompt::ItemPickup);
    EXPECT_EQ(h.hud->uiTutorialText->font(), test::SceneFont());
    h.Frames(300);  // the line has no timer
    EXPECT_TRUE(Hud::Shown(h.hud->uiTutorialText));
    h.hud->ClearTutorialPrompt();
    EXPECT_FALSE(Hud::Shown(h.hud->uiTutorialText));
    EXPECT_EQ(h.hud->uiTutorialText->text(), "");
    EXPECT_EQ(h.hud->currentTutorialPrompt, TutorialPrompt::None);
}

TEST(UiController, movement_hint_appears_on_first_tick_when_asked_for) {
    for (bool useMoveTutorial : {false, true}) {
        Hud h;
        // The line starts hidden and carries another tag, so a change to either one must come from
        // the first tick. The hint itself leaves the tag at None.
        h.hud->uiTutorialText->object().SetActive(false);
        h.hud->currentTutorialPrompt = TutorialPrompt::Interact;
        h.hud->useMoveTutorial = useMoveTutorial;
        h.Frames(1);
        EXPECT_EQ(Hud::Shown(h.hud->uiTutorialText), useMoveTutorial);
        if (useMoveTutorial) {
            EXPECT_EQ(h.hud->uiTutorialText->text(), "Use the Joystick to move...");
            EXPECT_EQ(h.hud->currentTutorialPrompt, TutorialPrompt::None);
        }
    }
}

}  // namespace
}  // namespace rv
