#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudTestKit.h"
#include "journal/UiScrapbook.h"
#include "menus/GameSettings.h"
#include "platform/ui/Text.h"
#include "story/UiRadio.h"
#include "security/UiSecurityTablet.h"
#include "support/ScreenLayout.h"

namespace rv {
namespace {

using test::HudTemplate;

struct HudScreen {
    const char* name;
    std::function<void(UiController&)> open;
};

// The tablet has been found: its button is on the HUD.
void FindTablet(UiController& h) {
    if (h.uiButtonSecurityTabletButton) h.uiButtonSecurityTabletButton->SetActive(true);
}

// The player hides in a closet, as the closet does it: the controls and the vitals go, the
// leave button (and the closet's tablet button, once the tablet is found) come.
void HideInCloset(UiController& h) {
    FindTablet(h);
    h.HideGameplayElements(true);
    h.ToggleClosetLeaveButton();
}

void ShowTabletScreen(UiController& h) {
    if (h.uiSecurityTablet && h.uiSecurityTablet->uiSecurityTablet) h.uiSecurityTablet->uiSecurityTablet->SetActive(true);
}

// Every HUD screen, opened as play opens it.
const HudScreen kHudScreens[] = {
    {"play", [](UiController&) {}},
    {"pause panel", [](UiController& h) { h.ToggleSettings(); }},
    {"inventory", [](UiController& h) { h.ToggleInventory(true); }},
    {"storage box", [](UiController& h) { h.ToggleStorageBox(); }},
    {"keypad", [](UiController& h) { h.RequestDoorCode({1, 9, 8, 4}, {}); }},
    {"closet", HideInCloset},
    {"security tablet",  // raised as the tablet button raises it: the joystick hides, the other controls stay
     [](UiController& h) {
         FindTablet(h);
         if (h.uiJoystickLeft) h.uiJoystickLeft->SetActive(false);
         ShowTabletScreen(h);
     }},
    {"security tablet in a closet",
     [](UiController& h) {
         HideInCloset(h);
         ShowTabletScreen(h);
     }},
    {"tutorial panel", [](UiController& h) { h.ShowTutorialRuveva(); }},
    {"scrapbook",
     [](UiController& h) {
         h.ToggleInventory(true);
         h.ActivateScrapbook();
     }},
    {"letter",
     [](UiController& h) {
         h.HideGameplayElements(true);
         if (h.uiScrapbook && h.uiScrapbook->uiLetterPanel) h.uiScrapbook->uiLetterPanel->SetActive(true);
     }},
};

// The tablet's picture, map and captions leave the HUD's buttons (bag, tablet button, pause, or
// a closet's leave and tablet buttons) in view.
void ExpectClearOfHudButtons(pf::Runtime& rt, const UiSecurityTablet& tablet) {
    const pf::SceneObject& screen = tablet.object();
    for (const pf::Button* b : testutil::PressableButtons(rt)) {
        if (testutil::IsUnder(&b->object(), *tablet.uiSecurityTablet)) continue;
        for (const char* part : {"Screen/Feed", "Screen/Map", "Screen/Title", "Screen/Map Title"}) {
            const pf::SceneObject* o = screen.FindChild(part);
            ASSERT_NE(o, nullptr) << part;
            EXPECT_FALSE(testutil::RectOf(*o).Overlaps(testutil::RectOf(b->object())))
                << part << " covers " << testutil::PathOf(b->object());
        }
    }
}

// Every HUD screen at every screen size: thumb-sized buttons on the screen and apart, nothing cut off.
TEST(HudLayout, every_screen_fits_and_its_buttons_take_a_thumb_at_every_screen_size) {
    for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
        for (const HudScreen& screen : kHudScreens) {
            SCOPED_TRACE(std::string(size.name) + ", " + screen.name);
            HudTemplate t;
            ASSERT_NE(t.hud, nullptr);
            t.OnTouchScreen(size.width, size.height);
            ASSERT_EQ(pf::Input::screenWidth(), size.width);
            screen.open(*t.hud);
            t.rt.RunFrames(3, 1.0 / 60);
            EXPECT_GT(testutil::ExpectThumbLayout(t.rt, size.width, size.height), 0u);
            if (std::string(screen.name).starts_with("security tablet"))
                ExpectClearOfHudButtons(t.rt, *t.hud->uiSecurityTablet);
        }
    }
}

// Every prompt line and the radio's subtitle up at once, with long texts, in play and hidden in
// a closet: none of them lies over the joystick pad or a button (the closet's leave button
// among them), where a thumb would hide it.
TEST(HudLayout, prompts_and_subtitles_keep_clear_of_the_joystick_and_the_buttons_at_every_screen_size) {
    const std::string line = "We need to get the power on, there should be a fuse switch somewhere nearby.";
    for (const HudScreen& screen : {kHudScreens[0], HudScreen{"closet", HideInCloset}}) {
        for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
            SCOPED_TRACE(std::string(size.name) + ", " + screen.name);
            HudTemplate t;
            ASSERT_NE(t.hud, nullptr);
            t.OnTouchScreen(size.width, size.height);
            UiController& h = *t.hud;
            screen.open(h);
            h.DisplayTutorialPrompt(line, TutorialPrompt::None);
            h.DisplayGenericPrompt(205, 5);
            h.DisplayKeyPrompt("");
            h.DisplayInventoryPrompt(205, 5);
            ASSERT_TRUE(h.uiRadio && h.uiRadio->textDialogueDisplay);
            h.uiRadio->textDialogueDisplay->SetText(line);
            h.uiRadio->textDialogueDisplay->object().SetActive(true);
            if (h.uiRadio->textShadow) h.uiRadio->textShadow->SetActive(true);
            t.rt.RunFrames(2, 1.0 / 60);

            std::vector<const pf::SceneObject*> keepClear;
            if (h.uiJoystickLeft->activeInHierarchy()) keepClear.push_back(h.uiJoystickLeft.get());
            const auto pressable = testutil::PressableButtons(t.rt);
            EXPECT_GE(pressable.size(), 2u) << "the bag and the pause, or the closet's two";
            for (const pf::Button* b : pressable) keepClear.push_back(&b->object());
            int texts = 0;
            for (const pf::Text* text : t.rt.world().FindComponents<pf::Text>()) {
                if (text->text().empty() || text->color().a <= 0.0f) continue;
                const pf::SceneObject& o = text->object();
                if (&o != &h.uiTutorialText->object() && &o != &h.uiGenericPrompt->object() &&
                    &o != &h.uiKeyPrompt->object() && &o != &h.uiInventoryPrompt->object() &&
                    &o != &h.uiRadio->textDialogueDisplay->object())
                    continue;
                ++texts;
                for (const pf::SceneObject* clear : keepClear)
                    EXPECT_FALSE(testutil::RectOf(o).Overlaps(testutil::RectOf(*clear)))
                        << testutil::PathOf(o) << " lies over " << testutil::PathOf(*clear);
            }
            EXPECT_EQ(texts, 5);
        }
    }
}

// The hints that come with a find (the bag's on the first pick-up, the tablet's when it is
// found) stand for seconds: in play and with the tablet raised they cover nothing else drawn
// (not the tablet's picture, map or captions, the vitals, a prompt, the subtitle or a button).
TEST(HudLayout, the_found_hints_cover_nothing_else_in_play_or_over_the_raised_tablet) {
    const HudScreen situations[] = {{"play", FindTablet}, {"security tablet", [](UiController& h) {
                                                               FindTablet(h);
                                                               ShowTabletScreen(h);
                                                           }}};
    for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
        for (const HudScreen& situation : situations) {
            for (bool tabletHint : {false, true}) {
                SCOPED_TRACE(std::string(size.name) + ", " + situation.name + (tabletHint ? ", tablet hint" : ", bag hint"));
                HudTemplate t;
                ASSERT_NE(t.hud, nullptr);
                t.OnTouchScreen(size.width, size.height);
                UiController& h = *t.hud;
                situation.open(h);
                h.DisplayGenericPrompt(205, 5);
                h.DisplayKeyPrompt("");
                h.uiRadio->textDialogueDisplay->SetText("Now find a way into the house...");
                h.uiRadio->textDialogueDisplay->object().SetActive(true);
                h.uiRadio->textShadow->SetActive(true);
                const pf::SceneObject& hint = tabletHint ? *h.uiTutorialCamera : *h.uiTutorialInventory;
                (tabletHint ? h.uiTutorialCamera : h.uiTutorialInventory)->SetActive(true);
                t.rt.RunFrames(2, 1.0 / 60);

                const testutil::ScreenRect r = testutil::RectOf(hint);
                EXPECT_TRUE(r.Inside(size.width, size.height));
                int others = 0;
                for (const pf::Graphic* g : t.rt.world().FindComponents<pf::Graphic>()) {
                    const pf::SceneObject& o = g->object();
                    if (!g->enabled() || g->color().a <= 0.0f || !o.GetComponent<pf::UiRect>() ||
                        testutil::IsUnder(&o, hint))
                        continue;
                    if (const auto* text = dynamic_cast<const pf::Text*>(g); text && text->text().empty()) continue;
                    const testutil::ScreenRect other = testutil::RectOf(o);
                    if (other.width() >= size.width * 0.9f && other.height() >= size.height * 0.9f) continue;  // a backdrop
                    ++others;
                    EXPECT_FALSE(r.Overlaps(other)) << "the hint covers " << testutil::PathOf(o);
                }
                EXPECT_GE(others, 8);
            }
        }
    }
}

// The radio's widest line in any language, at the smallest, the usual and the largest subtitle
// size on every screen: the subtitle's box holds all its wrapped lines, and grows clear of the
// prompts above it and of the buttons.
TEST(HudLayout, the_subtitle_box_holds_the_widest_radio_line_at_every_subtitle_size) {
    for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
        for (float scale : {GameSettings::kSubtitleScaleMin, 1.0f, GameSettings::kSubtitleScaleMax}) {
            SCOPED_TRACE(std::string(size.name) + ", subtitles x" + std::to_string(scale));
            HudTemplate t;
            ASSERT_NE(t.hud, nullptr);
            GameSettings& settings = t.rt.world().CreateObject("Settings").AddComponent<GameSettings>();
            t.OnTouchScreen(size.width, size.height);
            settings.settingSubtitleScale = scale;  // after the settings were read from the store
            UiController& h = *t.hud;
            UiRadio& radio = *h.uiRadio;
            pf::Text& subtitle = *radio.textDialogueDisplay;
            GlobalStringDatabase& db = *GlobalStringDatabase::main;
            float widest = 0.0f;
            Language widestLanguage = Language::English;
            int widestLine = 0;
            for (int language = 0; language < 5; ++language) {
                db.currentLanguage = static_cast<Language>(language);
                for (const UiRadio::DialogueChunk& chunk : radio.chunks)
                    for (int line : chunk.stringIndexes) {
                        db.SetLineTextOnUi(subtitle, line);
                        if (subtitle.preferredWidth() <= widest) continue;
                        widest = subtitle.preferredWidth();
                        widestLanguage = db.currentLanguage;
                        widestLine = line;
                    }
            }
            db.currentLanguage = widestLanguage;
            db.SetLineTextOnUi(subtitle, widestLine);
            subtitle.object().SetActive(true);
            radio.textShadow->SetActive(true);
            h.DisplayGenericPrompt(205, 5);
            h.DisplayKeyPrompt("");
            t.rt.RunFrames(2, 1.0 / 60);

            const testutil::ScreenRect text = testutil::RectOf(subtitle.object());
            const testutil::ScreenRect box = testutil::RectOf(*radio.textShadow);
            const float canvasScale = static_cast<float>(std::min(size.width, size.height)) / 720.0f;
            EXPECT_LE(subtitle.preferredHeight() * canvasScale, text.height() + 1) << subtitle.text();
            EXPECT_TRUE(box.left <= text.left && box.bottom <= text.bottom && box.right >= text.right &&
                        box.top >= text.top)
                << "the box " << box.bottom << "-" << box.top << " holds the text " << text.bottom << "-" << text.top;
            EXPECT_TRUE(box.Inside(size.width, size.height));
            std::vector<const pf::SceneObject*> keepClear{&h.uiGenericPrompt->object(), &h.uiKeyPrompt->object()};
            for (const pf::Button* b : testutil::PressableButtons(t.rt)) keepClear.push_back(&b->object());
            for (const pf::SceneObject* clear : keepClear)
                EXPECT_FALSE(box.Overlaps(testutil::RectOf(*clear))) << "the box lies over " << testutil::PathOf(*clear);
        }
    }
}

// Every prompt line up at once with long texts, at every subtitle size on every screen: each
// line's box holds its wrapped lines, and the lines of the bottom lane (the bag's prompt, the
// tutorial line, the subtitle's box) and of the middle (the key prompt, the prompt above it)
// stand one above the other instead of running into each other, all on the screen.
TEST(HudLayout, prompt_lines_hold_their_wrapped_text_and_stack_apart_at_every_subtitle_size) {
    const std::string tutorial =
        "Tap the doors, drawers and things you find to use them. Some doors want a key, some a code.";
    for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
        for (float scale : {1.0f, GameSettings::kSubtitleScaleMax}) {
            SCOPED_TRACE(std::string(size.name) + ", subtitles x" + std::to_string(scale));
            HudTemplate t;
            ASSERT_NE(t.hud, nullptr);
            GameSettings& settings = t.rt.world().CreateObject("Settings").AddComponent<GameSettings>();
            t.OnTouchScreen(size.width, size.height);
            settings.settingSubtitleScale = scale;
            UiController& h = *t.hud;
            h.DisplayTutorialPrompt(tutorial, TutorialPrompt::None);
            h.DisplayGenericPrompt(205, 5);
            h.DisplayKeyPrompt("Rooms");
            h.DisplayInventoryPrompt(205, 5);
            GlobalStringDatabase::main->currentLanguage = Language::Russian;
            GlobalStringDatabase::main->SetLineTextOnUi(*h.uiRadio->textDialogueDisplay, 304);
            h.uiRadio->textDialogueDisplay->object().SetActive(true);
            h.uiRadio->textShadow->SetActive(true);
            t.rt.RunFrames(2, 1.0 / 60);

            const float canvasScale = static_cast<float>(std::min(size.width, size.height)) / 720.0f;
            for (const pf::Text* line : {h.uiInventoryPrompt.get(), h.uiTutorialText.get(), h.uiRadio->textDialogueDisplay.get(),
                                         h.uiKeyPrompt.get(), h.uiGenericPrompt.get()}) {
                const testutil::ScreenRect r = testutil::RectOf(line->object());
                EXPECT_LE(line->preferredHeight() * canvasScale, r.height() + 1) << line->text();
                EXPECT_TRUE(r.Inside(size.width, size.height)) << line->text();
            }
            const std::vector<const pf::SceneObject*> lane{&h.uiInventoryPrompt->object(), &h.uiTutorialText->object(),
                                                           h.uiRadio->textShadow.get()};
            const std::vector<const pf::SceneObject*> middle{&h.uiKeyPrompt->object(), &h.uiGenericPrompt->object()};
            for (const auto* group : {&lane, &middle})
                for (std::size_t i = 0; i + 1 < group->size(); ++i)
                    EXPECT_FALSE(testutil::RectOf(*(*group)[i]).Overlaps(testutil::RectOf(*(*group)[i + 1])))
                        << testutil::PathOf(*(*group)[i + 1]) << " runs into " << testutil::PathOf(*(*group)[i]);
        }
    }
}

}  // namespace
}  // namespace rv
