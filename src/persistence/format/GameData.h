/*
 * Holds the story save as plain values and fixed arrays, and pairs each member with its name in a
 * single walk. VisitMembers hands a visitor the name and a reference to the member, so code that
 * handles the record can follow this list instead of keeping its own. The declarations, the calls
 * in the walk and kMemberCount describe the same layout and have to change together. The class
 * checks no values; ranges and free slots are up to the code that fills it.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/format/RecordString.h"

namespace rv {

// The story save record (SaveState::GameData): the player's vitals and place, the level to
// continue in, the world changes made so far, inventory, storage box, scrapbook, journal, the
// vault keys and two progress flags. Members are in file order; a new record is all zeros with
// every string none. Array lengths are fixed by the file format.
class GameData {
public:
    // The plus sign is the .NET notation for a nested type. The string is separate from the C++
    // class name, so renaming the class must not change it.
    static constexpr std::string_view kClassName = "SaveState+GameData";
    // Equals the number of calls in VisitMembers: 17 single values and 20 arrays.
    static constexpr std::size_t kMemberCount = 37;
    // The game reads no larger story save (a typical one is about 9 KB).
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::size_t kPickupSlots = 299;
    // Sizes both interactiveUID and interactiveState, so an index valid in one is valid in the
    // other.
    static constexpr std::size_t kInteractiveSlots = 499;
    static constexpr std::size_t kTriggerSlots = 299;
    // Matches the slots 0..7 that SavedInventory::SavedItemName accepts.
    static constexpr std::size_t kInventorySlots = 8;
    static constexpr std::size_t kStorageBoxSlots = 32;
    static constexpr std::size_t kScrapbookEntries = 10;
    static constexpr std::size_t kJournalSlots = 50;
    static constexpr std::size_t kWorldStateSlots = 32;

    float currentSanity = 0;
    std::int32_t currentFortune = 0;
    std::int32_t currentLevel = 0;
    // The place is six separate floats rather than two vectors because each one is a named member
    // of the record.
    float playerX = 0;
    float playerY = 0;
    float playerZ = 0;
    float playerAngleX = 0;
    float playerAngleY = 0;
    float playerAngleZ = 0;
    // The braces zero every slot. A UID is never 0, so a 0 here is a free slot and not an object.
    std::array<std::int32_t, kPickupSlots> itemsPickedUp{};
    std::array<std::int32_t, kInteractiveSlots> interactiveUID{};
    std::array<std::int32_t, kInteractiveSlots> interactiveState{};
    std::array<std::int32_t, kTriggerSlots> triggersUsed{};
    // Items are held by name here, not by UID as in the lists above.
    std::array<RecordString, kInventorySlots> itemsInInventory{};
    std::array<RecordString, kStorageBoxSlots> itemsInStorageBox{};
    std::int32_t storageBoxPage = 0;
    // Eight separate arrays instead of one 8 by 10 table, since each page has its own name in the
    // walk.
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage1{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage2{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage3{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage4{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage5{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage6{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage7{};
    std::array<std::int32_t, kScrapbookEntries> scrapbookUnlockedPage8{};
    std::array<std::int32_t, kJournalSlots> journalPages{};
    std::array<std::int32_t, kJournalSlots> journalUnlocks1{};
    std::array<std::int32_t, kJournalSlots> journalUnlocks2{};
    std::array<std::int32_t, kJournalSlots> journalUnlocks3{};
    std::array<std::int32_t, kJournalSlots> journalUnlocks4{};
    std::int32_t newJournalPages = 0;
    std::array<std::int32_t, kWorldStateSlots> worldState{};
    std::int32_t keySkullState = 0;
    std::int32_t keyBookState = 0;
    std::int32_t keySunState = 0;
    std::int32_t keyPillarState = 0;
    std::int32_t ruvevaIsDoubleSpeed = 0;
    std::int32_t tabletUnlocked = 0;

    // Calls v(name, member) for every member in file order.
    template <class Self, class V>
    static void VisitMembers(Self& d, V&& v) {
        // Self is deduced from the argument: a const record gives the visitor const references,
        // and a mutable one can be filled in place. The visitor has to accept a float, an int32,
        // and arrays of int32 or RecordString.
        v("currentSanity", d.currentSanity);
        v("currentFortune", d.currentFortune);
        v("currentLevel", d.currentLevel);
        v("playerX", d.playerX);
        v("playerY", d.playerY);
        v("playerZ", d.playerZ);
        v("playerAngleX", d.playerAngleX);
        v("playerAngleY", d.playerAngleY);
        v("playerAngleZ", d.playerAngleZ);
        // Arrays are passed whole, so the length comes with the type: 299 here and 499 for the
        // next two. A visitor needs a template or generic parameter to take them all.
        v("itemsPickedUp", d.itemsPickedUp);
        v("interactiveUID", d.interactiveUID);
        v("interactiveState", d.interactiveState);
        v("triggersUsed", d.triggersUsed);
        v("itemsInInventory", d.itemsInInventory);
        v("itemsInStorageBox", d.itemsInStorageBox);
        v("storageBoxPage", d.storageBoxPage);
        v("scrapbookUnlockedPage1", d.scrapbookUnlockedPage1);
        v("scrapbookUnlockedPage2", d.scrapbookUnlockedPage2);
        v("scrapbookUnlockedPage3", d.scrapbookUnlockedPage3);
        v("scrapbookUnlockedPage4", d.scrapbookUnlockedPage4);
        v("scrapbookUnlockedPage5", d.scrapbookUnlockedPage5);
        v("scrapbookUnlockedPage6", d.scrapbookUnlockedPage6);
        v("scrapbookUnlockedPage7", d.scrapbookUnlockedPage7);
        v("scrapbookUnlockedPage8", d.scrapbookUnlockedPage8);
        v("journalPages", d.journalPages);
        v("journalUnlocks1", d.journalUnlocks1);
        v("journalUnlocks2", d.journalUnlocks2);
        v("journalUnlocks3", d.journalUnlocks3);
        v("journalUnlocks4", d.journalUnlocks4);
        v("newJournalPages", d.newJournalPages);
        v("worldState", d.worldState);
        v("keySkullState", d.keySkullState);
        v("keyBookState", d.keyBookState);
        v("keySunState", d.keySunState);
        v("keyPillarState", d.keyPillarState);
        v("ruvevaIsDoubleSpeed", d.ruvevaIsDoubleSpeed);
        // A member added to the class is not visited until it has a call here, placed where its
        // declaration stands.
        v("tabletUnlocked", d.tabletUnlocked);
    }
};

}  // namespace rv
