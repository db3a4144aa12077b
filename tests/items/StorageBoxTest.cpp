/*
 * Exercises the storage box screen through the calls its buttons make, and checks both what is
 * drawn and what the save record holds. Each test may lay out the record's slots and page directly
 * before it opens the box. From then on item buttons move things from the inventory into the box,
 * storage buttons take them out of the page on show, and the page buttons turn it. Both sides are
 * compared by name, since the box keeps only item names and builds the item anew when it is taken
 * out.
 */
#include <gtest/gtest.h>

#include "ItemTestWorld.h"
#include "items/ItemKey.h"
#include "platform/log/Log.h"
#include "world/Interactive.h"

namespace rvtest {
namespace {

using pf::Vec3;

// A storage box access in the level: taps open the storage screen for it.
class TestBox : public rv::Interactive {
public:
    // The box passes itself to the UI after the base handling. It then counts as in use until
    // shortly after the screen closes, which the first test checks.
    void Interact() override {
        Interactive::Interact();
        rv::UiController::ui->StorageBoxUsed(pf::Ref<rv::Interactive>(this));
    }
};

// The test framework makes a new fixture for each test, so every test starts with its own world,
// inventory and record. The box pointer is borrowed from that world and must not outlive it.
class StorageBox : public ::testing::Test {
protected:
    void SetUp() override {
        box = &s.w.rt().world().CreateObject("Box").AddComponent<TestBox>();
        // Lets the new box go through one tick before anything taps it.
        s.Frames(1);
    }
    rv::UiController& ui() { return *s.hud.ui; }
    // A failed ASSERT here leaves only this helper; the calling test reports it and runs on.
    void Open() {
        box->Interact();
        ASSERT_TRUE(ui().isUsingStorageBox);
    }
    // Returns the record's own entry, so assigning to it changes the box itself. Valid indices run
    // from 0 to kStorageSlots - 1.
    rv::RecordString& Slot(int i) { return s.record().itemsInStorageBox[static_cast<std::size_t>(i)]; }

    ItemWorld s;
    TestBox* box = nullptr;
};

// All four rounds share one world, so each opening also shows that the closing before it left
// nothing behind.
TEST_F(StorageBox, opening_shows_the_storage_half_and_every_way_of_closing_closes_it_properly) {
    for (const char* how : {"close button", "inventory button", "hands", "tablet"}) {
        SCOPED_TRACE(how);
        Open();
        EXPECT_TRUE(ui().inventoryUp);
        EXPECT_TRUE(ui().uiInventoryPanel->activeSelf());
        EXPECT_TRUE(ui().uiStorageBoxPanel->activeSelf());
        EXPECT_EQ(s.header->text(), "STORAGE BOX");
        EXPECT_EQ(ui().uiInventoryBackground->sprite(), s.storageBackground);
        EXPECT_FALSE(ui().uiControls->activeSelf());
        EXPECT_FALSE(s.gameplayElement->activeSelf());
        EXPECT_FALSE(ui().uiJoystickLeft->activeSelf());
        // The record counts pages from 0, the label from 1.
        EXPECT_EQ(s.pageLabel->text(), "1/8");
        EXPECT_TRUE(box->interactiveInUse);

        if (std::string(how) == "close button") ui().ToggleStorageBox();
        if (std::string(how) == "inventory button") ui().ToggleInventory(true);
        if (std::string(how) == "hands") s.hands->UseItem_Effigy();
        if (std::string(how) == "tablet") ui().ToggleSecurity();  // no security system here: nothing
        // The tablet button leaves the screen open here, so the round closes it by hand; otherwise
        // the shared checks below would fail and the next round would start with the box open.
        if (std::string(how) == "tablet") {
            EXPECT_TRUE(ui().isUsingStorageBox);
            ui().ToggleInventory(false);
        }
        EXPECT_FALSE(ui().isUsingStorageBox);
        EXPECT_FALSE(ui().inventoryUp);
        EXPECT_FALSE(ui().uiInventoryPanel->activeSelf());
        EXPECT_FALSE(ui().uiStorageBoxPanel->activeSelf());
        EXPECT_EQ(s.header->text(), "INVENTORY");
        EXPECT_EQ(ui().uiInventoryBackground->sprite(), s.inventoryBackground);
        EXPECT_TRUE(ui().uiControls->activeSelf());
        EXPECT_TRUE(s.gameplayElement->activeSelf());
        EXPECT_TRUE(ui().uiJoystickLeft->activeSelf());
        EXPECT_TRUE(box->interactiveInUse) << "the box is ready again only a moment later";
        s.Frames(21);  // 0.42 s
        EXPECT_FALSE(box->interactiveInUse);
    }
}

TEST_F(StorageBox, storing_fills_the_first_free_slot_and_turns_to_its_page) {
    // Leaves slot 9 as the only free one, so the place of the stored key is certain.
    for (int i = 0; i < rv::Inventory::kStorageSlots; ++i)
        if (i != 9) Slot(i) = "Valve";
    // Starts on the last page, so that turning to page 3 is a visible change.
    s.record().storageBoxPage = 7;
    s.MakeItem<rv::ItemKey>("Lobby Key").TouchItem();
    s.MakeItem<rv::ItemKey>("Valve").TouchItem();
    Open();
    EXPECT_EQ(s.pageLabel->text(), "8/8");
    // Sounds are compared with this count: the one successful store adds one, while the refused
    // store and the tap on an empty slot add none.
    const int sounds = s.Sounds();

    ui().ItemButtonClicked(0);
    EXPECT_EQ(Slot(9), "Lobby Key");
    // A page holds four slots, so slot 9 lies on page 9 / 4 = 2, shown as 3/8, at place 9 % 4 = 1.
    EXPECT_EQ(s.record().storageBoxPage, 2);
    EXPECT_EQ(s.pageLabel->text(), "3/8");
    // The inventory does not close the gap: the valve stays in its second slot.
    EXPECT_EQ(s.SlotNames(), "-;Valve;-;-;-;-;-;-;");
    EXPECT_EQ(s.slotImages[0]->overrideSprite(), s.noItem);
    EXPECT_EQ(s.storageImages[1]->overrideSprite(), s.keyIcon) << "slot 9 is the second of page 3";
    EXPECT_EQ(s.Sounds(), sounds + 1);
    EXPECT_EQ(s.inventory->selectedItem, -1) << "storage mode selects nothing";

    ui().ItemButtonClicked(1);  // the box is full now
    EXPECT_EQ(s.inventoryPrompt->text(), "STORAGE BOX IS FULL");
    EXPECT_TRUE(s.inventoryPrompt->object().activeSelf());
    EXPECT_EQ(s.SlotNames(), "-;Valve;-;-;-;-;-;-;");
    ui().ItemButtonClicked(4);  // an empty slot: nothing
    EXPECT_EQ(s.Sounds(), sounds + 1);
}

TEST_F(StorageBox, pages_turn_between_the_first_and_the_eighth_and_no_further) {
    Open();
    const int sounds = s.Sounds();
    ui().PreviousPage();
    EXPECT_EQ(s.pageLabel->text(), "1/8");
    EXPECT_EQ(s.Sounds(), sounds);
    // From page 0, seven of the nine presses turn a page and the last two do nothing, which is why
    // just seven sounds are added.
    for (int i = 0; i < 9; ++i) ui().NextPage();
    EXPECT_EQ(s.pageLabel->text(), "8/8");
    EXPECT_EQ(s.record().storageBoxPage, 7);
    EXPECT_EQ(s.Sounds(), sounds + 7);
    ui().PreviousPage();
    EXPECT_EQ(s.pageLabel->text(), "7/8");

    // A record from elsewhere with a page outside 0..7 shows its nearest page.
    s.record().storageBoxPage = 40;
    ui().RedrawInventory();
    EXPECT_EQ(s.pageLabel->text(), "8/8");
    s.record().storageBoxPage = -3;
    // The page is brought into range before the step: -3 counts as 0, and one further is 1, shown
    // as 2/8.
    ui().NextPage();
    EXPECT_EQ(s.pageLabel->text(), "2/8");
}

TEST_F(StorageBox, taking_an_item_out_gives_a_fresh_copy_and_leaves_the_empty_text) {
    // Slots 4 to 6 are the first three places of the second page, so one page turn brings them
    // under storage buttons 0 to 2.
    Slot(4) = "Bottle of Sany-T";
    Slot(5) = "Bottle of Sany-T";
    Slot(6) = "Crowbar";  // no manifest entry
    Open();
    ui().NextPage();
    EXPECT_EQ(s.storageImages[0]->overrideSprite(), s.bottleIcon);
    EXPECT_EQ(s.storageImages[2]->overrideSprite(), s.noItem) << "an unknown name shows as empty";

    ui().StorageButtonClicked(0);
    ui().StorageButtonClicked(1);
    EXPECT_EQ(s.SlotNames(), "Bottle of Sany-T;Bottle of Sany-T;-;-;-;-;-;-;");
    // The two bottles must be separate objects, and neither may be the manifest's own, or a change
    // to one would show in the others.
    EXPECT_NE(s.inventory->items[0].get(), s.inventory->items[1].get());
    EXPECT_NE(s.inventory->items[0].get(), s.inventory->PullFromManifest("Bottle of Sany-T"));
    EXPECT_EQ(Slot(4), "");
    // The record tells an empty text from no text at all, and a slot that was emptied holds the
    // former.
    EXPECT_FALSE(Slot(4).isNone());
    EXPECT_EQ(s.slotImages[1]->overrideSprite(), s.bottleIcon);

    ui().StorageButtonClicked(2);
    EXPECT_TRUE(Slot(6).isEmpty()) << "the unknown name's slot is cleared";
    EXPECT_EQ(s.SlotNames(), "Bottle of Sany-T;Bottle of Sany-T;-;-;-;-;-;-;");

    // The emptied slot is the first free one again.
    ui().ItemButtonClicked(0);
    // The search runs from slot 0, which nothing has filled in this test, so the bottle lands
    // there although it came out of slot 4.
    EXPECT_EQ(Slot(0), "Bottle of Sany-T");
    ui().ItemButtonClicked(1);
    EXPECT_EQ(Slot(1), "Bottle of Sany-T");
    EXPECT_EQ(s.SlotNames(), "-;-;-;-;-;-;-;-;");
}

TEST_F(StorageBox, a_full_inventory_leaves_the_stored_item_in_the_box) {
    for (int i = 0; i < rv::Inventory::kSlotCount; ++i) s.MakeItem<rv::ItemKey>("Valve").TouchItem();
    Slot(0) = "Lobby Key";
    Open();
    // Counted before the click, because the copy is made before the inventory turns it down.
    const std::size_t objects = s.w.rt().world().objectCount();
    ui().StorageButtonClicked(0);
    EXPECT_EQ(Slot(0), "Lobby Key");
    EXPECT_EQ(s.inventoryPrompt->text(), "Inventory full!");
    EXPECT_EQ(s.hud.generic->text(), "Inventory Full!");
    // The rejected copy leaves the world only with a frame, so one runs before the objects are
    // counted.
    s.Frames(1);
    EXPECT_EQ(s.w.rt().world().objectCount(), objects) << "the copy made for it is gone again";
}

TEST_F(StorageBox, selecting_shows_name_description_and_use_hides_the_prompt_and_never_drop) {
    s.MakeItem<rv::ItemKey>("Lobby Key");
    s.inventory->AddItem(s.inventory->CopyFromManifest("Lobby Key"));
    s.hud.ui->ToggleInventory(true);
    EXPECT_EQ(s.header->text(), "INVENTORY");
    ui().DisplayInventoryPrompt(64, 5.0f);
    ui().ItemButtonClicked(0);
    EXPECT_EQ(s.title->text(), "Lobby Key");
    EXPECT_EQ(s.description->text(), "Key to leave the basement");
    EXPECT_TRUE(ui().uiInventoryButtonUse->activeSelf());
    EXPECT_FALSE(ui().uiInventoryButtonDrop->activeSelf());
    EXPECT_TRUE(s.selectionFrames[0]->object().activeSelf());
    EXPECT_FALSE(s.selectionFrames[1]->object().activeSelf());
    // Two frames are only 0.04 s, so it is the selection that hides the prompt, not its time
    // running out.
    s.Frames(2);
    EXPECT_FALSE(s.inventoryPrompt->object().activeSelf());

    ui().ItemButtonClicked(3);  // an empty slot clears the selection
    EXPECT_EQ(s.title->text(), "");
    EXPECT_FALSE(ui().uiInventoryButtonUse->activeSelf());
    EXPECT_FALSE(s.selectionFrames[0]->object().activeSelf());
    EXPECT_EQ(s.inventory->selectedItem, -1);
}

}  // namespace
}  // namespace rvtest
