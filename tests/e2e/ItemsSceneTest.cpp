/*
 * Plays a scripted run of taps and checks the inventory and the storage box at chosen frames. Two
 * records are compared: the trace lines, which give the carried items, and the screens map, which
 * the observer fills with copies of the UI and save state during the run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "e2e/GameRun.h"
#include "hud/UiController.h"
#include "persistence/SaveState.h"

namespace {

using rvtest::GameRun;

constexpr int kItemsScene = 96;
constexpr const char* kItemsScript = RUVEVA_SOURCE_DIR "/tests/e2e/items-scene.input";

// The value starts 7 characters on, the length of " items=", and runs to the end of the line; "?"
// marks a line without the field.
std::string ItemsOf(const std::string& traceLine) {
    const std::size_t at = traceLine.find(" items=");
    return at == std::string::npos ? "?" : traceLine.substr(at + 7);
}

// The whole way of an item through the screens, played by taps in the items test scene.
TEST(ItemsScene, keys_are_picked_looked_at_stored_in_the_box_and_taken_out_again) {
    GameRun game("items");
    struct Screen {
        bool inventoryUp = false;
        bool storage = false;
        std::string title;
        std::string stored;
    };
    std::map<long long, Screen> screens;
    game.observe = [&](pf::Runtime&, long long frame) {
        const rv::UiController* ui = rv::UiController::ui.get();
        if (!ui || !rv::SaveState::main) return;
        Screen s{ui->inventoryUp, ui->isUsingStorageBox,
                 ui->uiInventoryItemTitle ? ui->uiInventoryItemTitle->text() : std::string("?"),
                 rv::SaveState::main->coreGameData.itemsInStorageBox[0].value()};
        screens[frame] = s;
    };
    ASSERT_EQ(game.Run(game.Options(kItemsScene, 490, kItemsScript)), 0);
    const std::vector<std::string> lines = game.TraceLines();
    // One line a frame lets the checks below use the frame number as the index.
    ASSERT_EQ(lines.size(), 490u);

    EXPECT_EQ(ItemsOf(lines[130]), R"("Key of Light,,,,,,,")");
    // Seven commas part eight slots, and empty slots stay in the text.
    EXPECT_EQ(ItemsOf(lines[145]), R"("Key of Light,Key of Life,,,,,,")");
    EXPECT_NE(lines[155].find(R"(generic="Page found...")"), std::string::npos) << "a page is used at once";
    EXPECT_EQ(ItemsOf(lines[155]), R"("Key of Light,Key of Life,,,,,,")");

    EXPECT_TRUE(screens[190].inventoryUp);
    EXPECT_FALSE(screens[190].storage);
    EXPECT_EQ(screens[200].title, "Key of Life");
    EXPECT_FALSE(screens[215].inventoryUp);

    EXPECT_TRUE(screens[390].storage);
    EXPECT_EQ(screens[410].stored, "Key of Light");
    // Storing the first key empties its slot without moving the second one up; taken out, it
    // returns to that slot.
    EXPECT_EQ(ItemsOf(lines[410]), R"(",Key of Life,,,,,,")");
    EXPECT_EQ(screens[430].stored, "") << "taken out, the slot holds the empty text";
    EXPECT_EQ(ItemsOf(lines[430]), R"("Key of Light,Key of Life,,,,,,")");
    EXPECT_FALSE(screens[450].inventoryUp);
    EXPECT_FALSE(screens[450].storage);

    // Each closed screen gives the joystick back: the player walks after both.
    EXPECT_NE(game.samples[330].position.x, game.samples[290].position.x);
    EXPECT_NE(game.samples[485].position.x, game.samples[455].position.x);
}

}  // namespace
