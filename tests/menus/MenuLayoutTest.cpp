#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuTestKit.h"
#include "menus/MainMenu.h"
#include "support/ScreenLayout.h"

namespace rv {
namespace {

struct MenuScreen {
    const char* name;
    int scene;
    bool firstRun;  // no language chosen yet: the title asks for one
    std::function<void(MainMenu&)> open;
};

// Every panel of the title screen and the report screen, opened as a player opens them.
const MenuScreen kMenuScreens[] = {
    {"language", 0, true, [](MainMenu&) {}},
    {"main", 0, false, [](MainMenu&) {}},
    {"map selection", 0, false, [](MainMenu& m) { m.GotoPages(); }},
    {"settings", 0, false, [](MainMenu& m) { m.GotoSettings(); }},
    {"clear save", 0, false,
     [](MainMenu& m) {
         m.GotoSettings();
         m.GotoDeleteSaveMenu();
     }},
    {"new game", 0, false, [](MainMenu& m) { m.AskNewGame(); }},
    {"achievements", 0, false, [](MainMenu& m) { m.LoadAchievements(); }},
    {"report", 20, false, [](MainMenu&) {}},
};

// The menus at every screen size: thumb-sized buttons on the screen and apart, nothing cut off.
TEST(MenuLayout, every_panel_fits_and_its_buttons_take_a_thumb_at_every_screen_size) {
    for (const testutil::ScreenSize& size : testutil::kScreenSizes) {
        for (const MenuScreen& screen : kMenuScreens) {
            SCOPED_TRACE(std::string(size.name) + ", " + screen.name);
            test::MenuWorld w(true);
            if (!screen.firstRun) w.store->SetInt("language", 0);
            testutil::SetScreenSize(size.width, size.height);
            ASSERT_TRUE(w.rt.LoadSceneNow(screen.scene));
            w.Seconds(8);  // sign-in, its answer and the panel after it; the report counts up
            MainMenu* menu = w.rt.world().FindComponent<MainMenu>();
            ASSERT_NE(menu, nullptr);
            screen.open(*menu);
            w.Frames(30);
            ASSERT_EQ(pf::Input::screenWidth(), size.width);
            EXPECT_GT(testutil::ExpectThumbLayout(w.rt, size.width, size.height), 0u);
        }
    }
}

}  // namespace
}  // namespace rv
