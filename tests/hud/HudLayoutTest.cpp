#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudTestKit.h"
#include "journal/UiScrapbook.h"
#include "security/UiSecurityTablet.h"
#include "support/ScreenLayout.h"

namespace rv {
namespace {

using test::HudTemplate;

struct HudScreen {
    const char* name;
    std::function<void(UiController&)> open;
};

// Every HUD screen, opened as play opens it.
const HudScreen kHudScreens[] = {
    {"play", [](UiController&) {}},
    {"pause panel", [](UiController& h) { h.ToggleSettings(); }},
    {"inventory", [](UiController& h) { h.ToggleInventory(true); }},
    {"storage box", [](UiController& h) { h.ToggleStorageBox(); }},
    {"keypad", [](UiController& h) { h.RequestDoorCode({1, 9, 8, 4}, {}); }},
    {"closet", [](UiController& h) { h.ToggleClosetLeaveButton(); }},
    {"security tablet",
     [](UiController& h) {
         h.HideGameplayElements(true);
         if (h.uiSecurityTablet && h.uiSecurityTablet->uiSecurityTablet)
             h.uiSecurityTablet->uiSecurityTablet->SetActive(true);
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
        }
    }
}

}  // namespace
}  // namespace rv
