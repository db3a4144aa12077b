/*
 * Checks that on-screen labels follow the chosen language and that labels written by code are left
 * to that code. The first test picks Spanish and then Russian on the title screen, opens its
 * panels in turn and has CheckVisibleLabels compare every active translator with the string
 * database. The second loads scenes 0 and 20, gathers the labels that the menus write themselves
 * and makes sure none has a TranslateText.
 */
#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "localization/TranslateText.h"
#include "menus/MainMenu.h"
#include "menus/OnlineServiceScreen.h"
#include "menus/ReportMenu.h"
#include "menus/UiSettings.h"

namespace rv {
namespace {

const std::string kMenu = "Menu Canvas/";

// Every label a translator owns that is on screen shows its row in the current language, in
// the translation-safe font outside English. Returns how many it looked at.
int CheckVisibleLabels(test::MenuWorld& w) {
    // The database has to exist by now, so a scene must be loaded before this is called.
    const GlobalStringDatabase& strings = *GlobalStringDatabase::main;
    int seen = 0;
    for (TranslateText* t : w.rt.world().FindComponents<TranslateText>()) {
        if (!t->isActiveAndEnabled()) continue;
        const pf::Text* text = t->GetComponent<pf::Text>();
        if (!text) continue;
        // Counted after the skips. Callers demand a minimum, because a panel that failed to open
        // would otherwise pass with nothing checked.
        ++seen;
        const std::string want =
            t->extraTable ? strings.GetExtraString(t->stringIndex) : strings.GetString(t->stringIndex);
        EXPECT_EQ(text->text(), want) << t->object().name() << " (" << t->stringIndex << ")";
        if (strings.currentLanguage != Language::English) {
            EXPECT_EQ(text->font(), strings.translationSafeFont);
        }
    }
    return seen;
}

TEST(Translators, every_visible_label_of_every_title_panel_follows_the_chosen_language) {
    // No language is stored here, so after the 4.5 s of sign-in the language panel is waiting for
    // a choice.
    test::MenuWorld w(true);
    ASSERT_TRUE(w.rt.LoadSceneNow(0));
    w.Seconds(4.5);
    ASSERT_TRUE(w.Click(kMenu + "Language Panel/Español"));
    EXPECT_EQ(w.TextAt(kMenu + "Main Panel/Story/Label"), "MODO HISTORIA");
    EXPECT_GE(CheckVisibleLabels(w), 5);
    struct Visit {
        const char* open;
        const char* back;
    };
    // Each second path closes what the first one opened and returns to the main panel, where the
    // next visit starts.
    const Visit visits[] = {
        {"Main Panel/Pages", "Pages Panel/Back"},
        {"Main Panel/Settings", "Settings/Panel/Window/Right Button"},
        {"Main Panel/Achievements", "Online Service Screens/Panel/Window/Close"},
        {"Main Panel/Leaderboards", "Online Service Screens/Panel/Window/Close"},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.open);
        ASSERT_TRUE(w.Click(kMenu + v.open));
        w.Frames(1);
        EXPECT_GE(CheckVisibleLabels(w), 3);
        ASSERT_TRUE(w.Click(kMenu + v.back));
        w.Frames(1);
    }
    // Read while the screen is closed: the leaderboards were the last visit, so their heading is
    // still in the label.
    EXPECT_EQ(w.TextAt(kMenu + "Online Service Screens/Panel/Window/Heading"), "MARCADOR");
    // The settings' own extra rows and the confirmation of the clear-save button.
    ASSERT_TRUE(w.Click(kMenu + "Main Panel/Settings"));
    ASSERT_TRUE(w.Click(kMenu + "Settings/Panel/Window/Left Button"));
    EXPECT_GE(CheckVisibleLabels(w), 3);
    EXPECT_EQ(w.TextAt(kMenu + "Clear Save Panel/Yes/Label"), "SI");
    ASSERT_TRUE(w.Click(kMenu + "Clear Save Panel/No"));
    // Russian, chosen later from the main panel: the panel shown again speaks it.
    ASSERT_TRUE(w.Click(kMenu + "Main Panel/Language"));
    ASSERT_TRUE(w.Click(kMenu + "Language Panel/Русский"));
    // Checked with no frame stepped after the click, so the text must already be right when the
    // panel comes back.
    EXPECT_EQ(w.TextAt(kMenu + "Main Panel/Story/Label"), "СКАЗКА");
    EXPECT_GE(CheckVisibleLabels(w), 5);
}

// Labels that code writes carry no translator, which would overwrite them when shown again.
TEST(Translators, labels_that_code_sets_carry_no_translator_in_the_shipped_scenes) {
    test::MenuWorld w(true);
    std::vector<const pf::SceneObject*> codeSet;
    // Takes references to components of different types and stores the object that carries each;
    // empty references are skipped. The labels held as plain objects are pushed directly below.
    auto add = [&](const auto& ref) {
        if (ref) codeSet.push_back(&ref->object());
    };
    for (int scene : {0, 20}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        ASSERT_TRUE(w.rt.LoadSceneNow(scene));
        // The pointers gathered so far belong to the scene just replaced and must not be used
        // again.
        codeSet.clear();
        for (const MainMenu* m : w.rt.world().FindComponents<MainMenu>()) {
            add(m->googlePlayLoginStatus);
            add(m->pagesBestTime);
        }
        for (const ReportMenu* r : w.rt.world().FindComponents<ReportMenu>()) {
            if (r->lootText) codeSet.push_back(r->lootText.get());
            if (r->topScoreText) codeSet.push_back(r->topScoreText.get());
            add(r->cashText);
            add(r->topScore);
        }
        for (const UiSettings* s : w.rt.world().FindComponents<UiSettings>())
            for (const auto* label : {&s->sliderValueGraphics, &s->sliderValueBrightness, &s->sliderValueSensitivity,
                                      &s->buttonFps, &s->buttonInvertLookY})
                add(*label);
        for (const OnlineServiceScreen* o : w.rt.world().FindComponents<OnlineServiceScreen>()) {
            add(o->heading);
            add(o->pageLabel);
            // A row's labels have no fields of their own, so they are looked up by child name.
            for (const auto& row : o->rows)
                for (const char* part : {"Title", "Detail", "State"})
                    if (row && row->FindChild(part)) codeSet.push_back(row->FindChild(part));
        }
        // Empty references are skipped without a word above, so these minimums catch a scene whose
        // menus have lost their labels.
        EXPECT_GE(codeSet.size(), scene == 0 ? 22u : 19u);
        for (const pf::SceneObject* o : codeSet) EXPECT_EQ(o->GetComponent<TranslateText>(), nullptr) << o->name();
    }
}

}  // namespace
}  // namespace rv
