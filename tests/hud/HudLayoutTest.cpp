#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudTestKit.h"
#include "journal/UiScrapbook.h"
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
            testutil::SetScreenSize(size.width, size.height);
            pf::Input::SetMode(pf::InputMode::Touch);
            t.rt.RunFrames(3, 1.0 / 60);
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
            testutil::SetScreenSize(size.width, size.height);
            pf::Input::SetMode(pf::InputMode::Touch);
            t.rt.RunFrames(3, 1.0 / 60);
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

}  // namespace
}  // namespace rv
