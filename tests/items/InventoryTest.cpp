/*
 * Checks how the inventory fills, finds, frees, saves and rebuilds its eight slots, and how the
 * trace line lists them. Items are made in an ItemWorld and mostly enter through TouchItem, as a
 * tap would bring them. The outcome is usually read from SlotNames, which gives one entry per slot
 * in order, with a dash for an empty one. The save test depends on its order: store, save, empty
 * the rig, load the file, then finalize, which fills the slots from the record.
 */
#include <gtest/gtest.h>

#include "ItemTestWorld.h"
#include "game/TraceWriter.h"
#include "items/ItemKey.h"
#include "platform/log/Log.h"

namespace rvtest {
namespace {

using pf::Vec3;

TEST(Inventory, find_and_expend_takes_the_first_item_of_exactly_that_name) {
    ItemWorld s;
    // Slots 0 to 3 now hold Valve, Lobby Key, Lighter and Lobby Key, so the name searched for
    // stands at 1 and at 3.
    for (const char* name : {"Valve", "Lobby Key", "Lighter", "Lobby Key"}) s.MakeItem<rv::ItemKey>(name).TouchItem();
    rv::Item* first = s.inventory->items[1].get();
    EXPECT_EQ(s.inventory->TryFindItemIndex("Lobby Key"), 1);
    EXPECT_EQ(s.inventory->TryFindItem("Lobby Key"), first);
    EXPECT_EQ(s.inventory->TryFindItemIndex("lobby key"), -1) << "names match exactly";
    EXPECT_EQ(s.inventory->TryFindItem("Shovel"), nullptr);

    pf::LogCapture log;
    EXPECT_TRUE(s.inventory->FindAndExpend("Lobby Key"));
    EXPECT_TRUE(log.Contains("Expending Item 1"));
    // Only slot 1 is emptied. The later items keep their indices, and the second key is still in
    // slot 3.
    EXPECT_EQ(s.SlotNames(), "Valve;-;Lighter;Lobby Key;-;-;-;-;");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().parent(), s.rig.player) << "the item stays behind under the rig";
    // Takes the key in slot 3; the next call finds none left and returns false.
    EXPECT_TRUE(s.inventory->FindAndExpend("Lobby Key"));
    EXPECT_FALSE(s.inventory->FindAndExpend("Lobby Key"));
    EXPECT_FALSE(s.inventory->FindAndExpend(""));
}

TEST(Inventory, slots_fill_in_order_and_freed_slots_are_filled_first) {
    ItemWorld s;
    for (int i = 0; i < 8; ++i) s.MakeItem<rv::ItemKey>(std::to_string(i)).TouchItem();
    EXPECT_EQ(s.SlotNames(), "0;1;2;3;4;5;6;7;");
    // Slot 5 is freed before slot 2, yet "a" lands in 2 and "b" in 5: the lowest free index wins,
    // not the one freed first.
    s.inventory->ExpendItemByIndex(5);
    s.inventory->ExpendItemByIndex(2);
    s.MakeItem<rv::ItemKey>("a").TouchItem();
    s.MakeItem<rv::ItemKey>("b").TouchItem();
    EXPECT_EQ(s.SlotNames(), "0;1;a;3;4;b;6;7;");
    EXPECT_FALSE(s.inventory->AddItem(nullptr));
    // Index 9 is past the last slot, 7, and leaves the selection at -1.
    s.inventory->SelectItem(9);
    EXPECT_EQ(s.inventory->selectedItem, -1);
    s.inventory->ExpendItemByIndex(3);
    s.inventory->SelectItem(3);
    EXPECT_EQ(s.inventory->selectedItem, -1) << "an empty slot selects nothing";
}

TEST(Inventory, scene_data_with_too_few_or_too_many_slots_gets_eight) {
    for (std::size_t authored : {std::size_t{0}, std::size_t{3}, std::size_t{12}}) {
        pf::Runtime rt;
        // Staged, so the slot list can be given a wrong size before the component comes to life;
        // the count is put right on activation.
        pf::SceneObject& o = rt.world().CreateStagedObject("Inventory");
        auto& inventory = o.AddComponent<rv::Inventory>();
        inventory.items.resize(authored);
        rt.world().ActivateStaged(o);
        EXPECT_EQ(inventory.items.size(), 8u) << authored;
        EXPECT_FALSE(inventory.SavedItemName(7).has_value());
    }
}

// The save keeps names; a reload rebuilds every named slot as a fresh copy of its manifest kind.
TEST(Inventory, the_saved_inventory_comes_back_from_the_file_as_copies_of_the_manifest) {
    ItemWorld s;
    s.MakeItem<rv::ItemKey>("Lobby Key").TouchItem();
    s.MakeItem<rv::Item>("Bottle of Sany-T").TouchItem();
    s.MakeItem<rv::ItemKey>("Lobby Key").TouchItem();
    // Leaves a gap between the two keys, to show that the record keeps slot positions and does not
    // close up the names.
    s.inventory->ExpendItemByIndex(1);
    ASSERT_TRUE(s.save->SaveGame());
    EXPECT_EQ(s.record().itemsInInventory[0], "Lobby Key");
    EXPECT_TRUE(s.record().itemsInInventory[1].isNone());
    EXPECT_EQ(s.record().itemsInInventory[2], "Lobby Key");

    // Continuing later: the rig starts empty and the file is read back, with one name the
    // manifest no longer knows.
    for (int slot = 0; slot < rv::Inventory::kSlotCount; ++slot) s.inventory->ExpendItemByIndex(slot);
    // With slots and record both wiped, the keys checked below can only have come from the file.
    s.record() = rv::GameData();
    ASSERT_TRUE(s.save->LoadGame());
    // Changed between loading and finalizing, because finalizing is the step that turns names into
    // items.
    s.record().itemsInInventory[5] = "Crowbar";
    s.record().itemsInInventory[6] = "Bottle of Sany-T";
    pf::LogCapture log;
    s.save->FinalizeLoadingOfData();
    // Slot 5 stays empty since "Crowbar" has no manifest entry; the error names it and the slots
    // after it are still filled.
    EXPECT_EQ(s.SlotNames(), "Lobby Key;-;Lobby Key;-;-;-;Bottle of Sany-T;-;");
    EXPECT_TRUE(log.ContainsError("Crowbar"));
    rv::Item* a = s.inventory->items[0].get();
    rv::Item* b = s.inventory->items[2].get();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "one name twice is two items";
    EXPECT_NE(a, s.inventory->PullFromManifest("Lobby Key"));
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(a->itemIcon, s.keyIcon);
    EXPECT_TRUE(a->object().keptAcrossLoads()) << "the copies travel with the rig";

    // The rebuilt bottle works: its sanity user came along with the copy.
    s.rig.vitals->currentSanity = 10.0f;
    s.inventory->SelectItem(6);
    s.inventory->UseSelectedItem();
    EXPECT_FLOAT_EQ(s.rig.vitals->currentSanity, 60.0f);
}

TEST(Inventory, every_carriable_kind_of_the_level_without_a_manifest_entry_is_named_once) {
    // Nothing is picked up here; the check looks at items lying in the level. Lobby Key has an
    // entry, Crowbar lies there twice but is named once, Fuse counts although its object is
    // inactive, and Coins is left out: two messages.
    ItemWorld s;
    s.MakeItem<rv::ItemKey>("Lobby Key");
    s.MakeItem<rv::ItemKey>("Crowbar");
    s.MakeItem<rv::ItemKey>("Crowbar");
    auto& drawerItem = s.MakeItem<rv::ItemKey>("Fuse");
    drawerItem.object().SetActive(false);
    s.MakeItem<rv::Item>("Coins").addToInventory = false;  // used at once, never carried
    pf::LogCapture log;
    s.inventory->CheckManifestCoverage();
    EXPECT_EQ(log.Count("The item manifest has no entry"), 2);
    EXPECT_TRUE(log.ContainsError("\"Crowbar\""));
    EXPECT_TRUE(log.ContainsError("\"Fuse\""));
}

}  // namespace
}  // namespace rvtest

namespace rvtest {
namespace {

TEST(InventoryTrace, a_line_ends_with_the_eight_slots_by_name) {
    ItemWorld s;
    s.MakeItem<rv::ItemKey>("Lobby Key").TouchItem();
    s.MakeItem<rv::ItemKey>("Say \"hi\"").TouchItem();
    s.MakeItem<rv::ItemKey>("Valve").TouchItem();
    std::string line = rv::TraceWriter::FrameLine(1);
    // A raw string, so the backslashes before the inner quotes are expected in the line itself.
    // Seven commas part the eight slots, and an empty slot leaves nothing between them.
    const std::string quoted = R"( items="Lobby Key,Say \"hi\",Valve,,,,,")";
    // Guards the unsigned subtraction below, which would wrap around on a shorter line and make
    // substr throw.
    ASSERT_GT(line.size(), quoted.size());
    EXPECT_EQ(line.substr(line.size() - quoted.size()), quoted) << line;
    s.inventory->ExpendItemByIndex(1);
    line = rv::TraceWriter::FrameLine(2);
    EXPECT_NE(line.find(R"( items="Lobby Key,,Valve,,,,,")"), std::string::npos) << line;
}

}  // namespace
}  // namespace rvtest
