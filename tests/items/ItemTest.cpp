/*
 * Follows single items through their life: lying in the level, being tapped or clicked, stored or
 * used at once, used from the inventory screen, dropped and saved. Each test, or each case of a
 * table, gets a fresh ItemWorld, so flags and records never carry over. The effects are read in
 * several places at once: the slots, the item's object, the save record, the HUD texts and the
 * number of playing sounds. Objects that are to disappear are watched through a Ref and checked
 * after one more frame.
 */
#include <gtest/gtest.h>

#include "ItemTestWorld.h"
#include "items/ItemKey.h"
#include "items/ItemPage.h"
#include "items/ItemTablet.h"
#include "items/ItemTreasure.h"
#include "items/ItemUserVitals.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "player/PlayerLook.h"

namespace rvtest {
namespace {

using pf::Vec3;

TEST(Item, a_pickup_hides_the_item_under_the_player_records_it_and_plays_its_sound) {
    ItemWorld s;
    auto& key = s.MakeItem<rv::ItemKey>("Lobby Key", Vec3(0.0f, 1.0f, 1.5f), 4242);
    s.Frames(2);
    ASSERT_TRUE(key.tapIcon) << "the tap icon is made on the first tick";
    EXPECT_TRUE(key.tapIcon->activeSelf()) << "1.5 m from the camera is within reach";

    // Sounds counts what is playing now, not what was ever played, so the test compares with the
    // count just before and runs no frame in between.
    const int before = s.Sounds();
    key.TouchItem();
    EXPECT_EQ(s.SlotNames(), "Lobby Key;-;-;-;-;-;-;-;");
    EXPECT_FALSE(key.object().activeSelf());
    EXPECT_EQ(key.object().parent(), s.rig.player);
    // The rig was made at the origin, so a zero position puts the item on the player.
    EXPECT_EQ(key.transform().position(), Vec3(0.0f));
    EXPECT_FALSE(key.tapIcon->activeSelf());
    // 4242 is the UID given to MakeItem; the record keeps it in its first entry.
    EXPECT_EQ(s.record().itemsPickedUp[0], 4242);
    EXPECT_EQ(s.Sounds(), before + 1);
}

TEST(Item, taps_do_nothing_while_the_player_is_busy_or_the_item_is_inactive) {
    // Each name switches on exactly one obstacle, so a refused tap can be put down to that one
    // alone.
    const std::vector<std::string> cases = {"inventory", "tablet", "keypad", "grabbed", "inactive"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        ItemWorld s;
        // startActive is set in the author callback because it has to be there before the item is
        // activated, as with scene data.
        auto& key = s.MakeItem<rv::ItemKey>("Lobby Key", Vec3(0.0f, 1.0f, 1.5f), 0,
                                            [&](rv::ItemKey& k) { k.startActive = c != "inactive"; });
        s.Frames(2);
        rv::UiController& ui = *s.hud.ui;
        if (c == "inventory") ui.inventoryUp = true;
        if (c == "tablet") ui.securityUp = true;
        if (c == "keypad") ui.keypadUp = true;
        if (c == "grabbed") s.rig.hub->beingGrabbedByRuveva = true;
        key.TouchItem();
        EXPECT_EQ(s.SlotNames(), "-;-;-;-;-;-;-;-;");
        EXPECT_TRUE(key.object().activeSelf());
        if (c == "inactive") {
            EXPECT_FALSE(key.GetComponent<pf::BoxCollider>()->enabled()) << "a closed drawer's item has no collider";
            EXPECT_FALSE(key.tapIcon->activeSelf()) << "and no tap icon, even within reach";
            // Undoes the only obstacle of this case; the icon shows after the next frame.
            key.SetItemActive(true);  // the drawer opens
            s.Frames(1);
            EXPECT_TRUE(key.tapIcon->activeSelf());
        }
    }
}

TEST(Item, a_desktop_click_reaches_as_far_as_a_tap_and_not_while_the_look_is_locked) {
    struct Case {
        const char* name;
        float distance;
        bool lookLocked;
        bool desktop;
        bool takes;
    };
    // The first two rows put the limit of reach between 2.5 and 3.5. The last two lie well inside
    // it at 1.5, so only the locked look or the touch mode can be what refuses the click.
    const Case cases[] = {
        {"within reach", 2.5f, false, true, true},
        {"beyond reach", 3.5f, false, true, false},
        {"look locked", 1.5f, true, true, false},
        {"touch mode", 1.5f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemWorld s;
        auto& key = s.MakeItem<rv::ItemKey>("Lobby Key", Vec3(0.0f, 1.6f, c.distance), 0);
        s.Frames(2);
        pf::Input::SetMode(c.desktop ? pf::InputMode::Desktop : pf::InputMode::Touch);
        s.rig.hub->playerLookComponent->lookLocked = c.lookLocked;
        key.OnMouseDown();
        EXPECT_EQ(s.SlotNames(), c.takes ? "Lobby Key;-;-;-;-;-;-;-;" : "-;-;-;-;-;-;-;-;");
        // The mode is set through a static call and not on this world, so it is put back before
        // the next case. The checks above are EXPECTs, which do not leave the loop early.
        pf::Input::SetMode(pf::InputMode::Touch);
    }
}

TEST(Item, a_full_inventory_leaves_the_item_pickable_and_a_treasure_pays_only_when_taken) {
    ItemWorld s;
    // Fills all eight slots and, with them, entries 0 to 7 of the picked-up record.
    for (int i = 0; i < rv::Inventory::kSlotCount; ++i) s.MakeItem<rv::ItemKey>("Key " + std::to_string(i)).TouchItem();
    auto& loot = s.MakeItem<rv::ItemTreasure>("Silver");
    loot.isMajorKeySun = true;
    s.Frames(1);
    const int sounds = s.Sounds();

    // A refused pickup is not free of effects: the sound plays and the sun key is unlocked, while
    // fortune, record and the object stay as they were.
    EXPECT_FALSE(loot.PickupItem());
    EXPECT_TRUE(loot.object().activeSelf());
    EXPECT_TRUE(loot.isActive);
    EXPECT_EQ(s.rig.vitals->currentFortune, 0) << "a treasure left behind pays nothing";
    EXPECT_EQ(s.hud.generic->text(), "Inventory Full!");
    EXPECT_TRUE(s.hud.generic->object().activeSelf());
    EXPECT_EQ(s.Sounds(), sounds + 1) << "the pickup sound has played already";
    EXPECT_EQ(s.record().keySunState, 1) << "and the vault key it carries is unlocked";
    // Entry 8 is the first one after the eight keys, so a zero here means the refused loot was not
    // recorded.
    EXPECT_EQ(s.record().itemsPickedUp[8], 0);

    // Loot that is cashed in at once is used, recorded and gone, then pays its value.
    auto& coins = s.MakeItem<rv::ItemTreasure>("Coins", Vec3(0.0f, 1.0f, 1.5f), 777);
    // Not meant for a slot, so the full inventory does not stand in its way.
    coins.addToInventory = false;
    EXPECT_TRUE(coins.PickupItem());
    // The test sets no value on the coins; 50 is what an ItemTreasure pays as it comes.
    EXPECT_EQ(s.rig.vitals->currentFortune, 50);
    EXPECT_EQ(s.record().itemsPickedUp[8], 777);
    // The object goes away during the next frame and the Ref then turns false. The coins reference
    // must not be used after that.
    pf::Ref<pf::SceneObject> gone(&coins.object());
    s.Frames(1);
    EXPECT_FALSE(gone);
}

TEST(Item, storing_unlocks_a_scrapbook_entry_only_inside_the_eight_pages_and_ten_entries) {
    struct Case {
        int page, entry;
        bool unlocks;
    };
    // Both ranges are tested at their corners, 0/0 and 7/9, and just outside them, at page 8 and
    // page -1 and at entry 10. The bad rows spoil one number and keep the other valid, so each
    // limit is shown on its own.
    for (const Case c : {Case{0, 0, true}, Case{7, 9, true}, Case{3, 4, true}, Case{8, 2, false}, Case{-1, 2, false},
                         Case{2, 10, false}, Case{2, -3, false}}) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.entry));
        ItemWorld s;
        auto& key = s.MakeItem<rv::ItemKey>("Key");
        key.unlockScrapbookPage = c.page;
        key.unlockScrapbookObject = c.entry;
        key.TouchItem();
        rv::GameData& d = s.record();
        const std::array<std::int32_t, 10>* pages[] = {
            &d.scrapbookUnlockedPage1, &d.scrapbookUnlockedPage2, &d.scrapbookUnlockedPage3, &d.scrapbookUnlockedPage4,
            &d.scrapbookUnlockedPage5, &d.scrapbookUnlockedPage6, &d.scrapbookUnlockedPage7, &d.scrapbookUnlockedPage8};
        // Adds up all 8 x 10 entries. A sum of 1 together with the check on the wanted entry
        // proves that nothing else was unlocked.
        int unlocked = 0;
        for (const auto* page : pages)
            for (std::int32_t v : *page) unlocked += v;
        EXPECT_EQ(unlocked, c.unlocks ? 1 : 0);
        // Needed for the test itself: with page 8 or -1 the lookup below would read outside the
        // array.
        if (c.unlocks) {
            EXPECT_EQ((*pages[c.page])[static_cast<std::size_t>(c.entry)], 1);
        }
        // Cleared to -1 in every case, also when the page or entry was out of range and nothing
        // was unlocked.
        EXPECT_EQ(key.unlockScrapbookObject, -1);
    }
}

TEST(Item, a_consumable_used_from_the_inventory_acts_closes_the_screen_and_leaves_its_slot) {
    ItemWorld s;
    auto& bottle = s.MakeItem<rv::Item>("Bottle of Sany-T", Vec3(0.0f, 1.0f, 1.5f), 555);
    auto& user = bottle.object().AddComponent<rv::ItemUserVitals>();
    user.increaseSanity = 50.0f;
    // The bottle does nothing to the vitals by itself; it hands the use on to this component,
    // which sits on the same object.
    bottle.activateOnUse = pf::Ref<rv::ItemUser>(&user);
    bottle.useType = rv::UseItemType::SaniT;
    bottle.useSound = ItemWorld::Clip();
    s.rig.vitals->currentSanity = 30.0f;
    bottle.TouchItem();
    s.hud.ui->ToggleInventory(true);
    // Clicking the slot's button is what selects it, and using works on the selected slot.
    s.hud.ui->ItemButtonClicked(0);
    ASSERT_EQ(s.inventory->selectedItem, 0);

    s.hud.ui->InventoryUseItem();
    // 30 plus the 50 authored above.
    EXPECT_FLOAT_EQ(s.rig.vitals->currentSanity, 80.0f);
    EXPECT_FALSE(s.hud.ui->inventoryUp) << "the hands close the inventory";
    EXPECT_EQ(s.SlotNames(), "-;-;-;-;-;-;-;-;");
    EXPECT_EQ(s.inventoryPrompt->text(), "Item used...");
    EXPECT_EQ(s.record().itemsPickedUp[0], 555);
    EXPECT_EQ(s.record().itemsPickedUp[1], 555) << "a use is recorded a second time";
}

TEST(Item, a_key_or_an_unusable_item_stays_in_its_slot_when_used) {
    ItemWorld s;
    auto& key = s.MakeItem<rv::ItemKey>("Lobby Key");
    auto& rock = s.MakeItem<rv::Item>("Rock");
    rock.canBeUsed = false;
    rock.useSound = ItemWorld::Clip();
    key.TouchItem();
    rock.TouchItem();
    // These are the items' own messages. The key's differs from the prompt the screen shows below,
    // since the screen reports a use that succeeded.
    EXPECT_EQ(key.UseItemMessage(), "Cannot use this...");
    EXPECT_EQ(rock.UseItemMessage(), "Cannot use this item...");
    s.hud.ui->ToggleInventory(true);

    s.inventory->SelectItem(0);
    s.hud.ui->InventoryUseItem();
    EXPECT_EQ(s.inventoryPrompt->text(), "Item used...") << "a key can be used, it just does nothing";
    // Selected anew, because the selection does not outlast a use: it is back at -1 at the end.
    s.inventory->SelectItem(1);
    const int sounds = s.Sounds();
    s.hud.ui->InventoryUseItem();
    EXPECT_EQ(s.inventoryPrompt->text(), "Cannot use this item...");
    EXPECT_EQ(s.Sounds(), sounds) << "an unusable item plays nothing";
    EXPECT_EQ(s.SlotNames(), "Lobby Key;Rock;-;-;-;-;-;-;");
    // Stays open, unlike after the consumable, whose use closes the screen.
    EXPECT_TRUE(s.hud.ui->inventoryUp);
    EXPECT_EQ(s.inventory->selectedItem, -1);
}

TEST(Item, a_page_counts_says_so_and_is_gone_without_a_record) {
    ItemWorld s;
    auto& page = s.MakeItem<rv::ItemPage>("Page");
    page.addToInventory = false;
    pf::Ref<pf::SceneObject> object(&page.object());
    page.TouchItem();
    EXPECT_EQ(s.rig.vitals->currentPages, 1);
    EXPECT_EQ(s.hud.generic->text(), "Page found...");
    // MakeItem gives every item a non-zero UID, so a zero here really means that no record was
    // made.
    EXPECT_EQ(s.record().itemsPickedUp[0], 0);
    s.Frames(1);
    EXPECT_FALSE(object);
}

TEST(Item, the_tablet_unlocks_for_good_and_brings_its_button_and_hint) {
    ItemWorld s;
    pf::World& world = s.w.rt().world();
    // ItemWorld leaves these two HUD references unset, so the test makes the objects itself and
    // hides them first; otherwise their being active later would prove nothing.
    s.hud.ui->uiButtonSecurityTabletButton = pf::Ref<pf::SceneObject>(&world.CreateObject("Tablet button", s.hud.root));
    s.hud.ui->uiTutorialCamera = pf::Ref<pf::SceneObject>(&world.CreateObject("Camera hint", s.hud.root));
    s.hud.ui->uiButtonSecurityTabletButton->SetActive(false);
    s.hud.ui->uiTutorialCamera->SetActive(false);
    auto& tablet = s.MakeItem<rv::ItemTablet>("Tablet", Vec3(0.0f, 1.0f, 1.5f), 31);
    tablet.addToInventory = false;
    tablet.TouchItem();
    EXPECT_EQ(s.record().tabletUnlocked, 1);
    EXPECT_TRUE(s.hud.ui->uiButtonSecurityTabletButton->activeSelf());
    EXPECT_TRUE(s.hud.ui->uiTutorialCamera->activeSelf());
    EXPECT_EQ(s.record().itemsPickedUp[0], 31);
}

TEST(Item, a_droppable_item_lands_below_the_player_and_can_be_picked_up_again) {
    ItemWorld s;
    auto& valve = s.MakeItem<rv::ItemKey>("Valve");
    valve.canBeDropped = true;
    auto& key = s.MakeItem<rv::ItemKey>("Lobby Key");
    valve.TouchItem();
    key.TouchItem();

    EXPECT_FALSE(s.inventory->DropByIndex(1)) << "keys are authored not to be dropped";
    EXPECT_FALSE(s.inventory->DropByIndex(5)) << "an empty slot";
    s.inventory->SelectItem(0);
    s.inventory->DropSelectedItem();
    EXPECT_EQ(s.SlotNames(), "-;Lobby Key;-;-;-;-;-;-;");
    // Without a parent the valve no longer travels with the rig.
    EXPECT_EQ(valve.object().parent(), nullptr);
    EXPECT_TRUE(valve.object().activeSelf());
    // The inventory was given the same kDropBelow, so the valve is expected 0.8 under the player's
    // position, with x and z unchanged.
    const Vec3 expected = s.rig.player->transform().position() - Vec3(0.0f, ItemWorld::kDropBelow, 0.0f);
    EXPECT_EQ(valve.transform().position(), expected);
    valve.TouchItem();
    // Slot 0 was freed by the drop and is the first empty one, so the valve returns in front of
    // the key.
    EXPECT_EQ(s.SlotNames(), "Valve;Lobby Key;-;-;-;-;-;-;");
}

TEST(Item, an_item_marked_for_it_saves_the_game_when_stored) {
    ItemWorld s;
    auto& key = s.MakeItem<rv::ItemKey>("Lobby Key", Vec3(0.0f, 1.0f, 1.5f), 88);
    key.saveOnPickup = true;
    // Makes sure that the save found below was written by this pickup.
    ASSERT_FALSE(s.save->HasSave());
    key.TouchItem();
    ASSERT_TRUE(s.save->HasSave());
    // Reads the file back. Finding both the UID and the slot name in it shows that the save is
    // written after the item has been recorded and stored.
    ASSERT_TRUE(s.save->LoadGame());
    EXPECT_EQ(s.record().itemsPickedUp[0], 88);
    EXPECT_EQ(s.record().itemsInInventory[0], "Lobby Key");
}

}  // namespace
}  // namespace rvtest
