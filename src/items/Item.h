#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/UseItemType.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace rv {

class ItemUser;

// Base of every pick-up in a level (tag "Item", a collider the tap ray can hit, a UID). A tap
// that the look code picks, or a mouse press in desktop mode, reaches TouchItem. Most items go
// into the inventory and are used from there; one that does not is used at once on pickup.
// Storing or using an item records its id in the story save, so it is gone when the level is
// entered again. The inventory, the storage box and the save know an item by its itemName.
class Item : public pf::Component {
public:
    std::string itemName;         // identity of the kind; doors and quests ask for it
    std::string itemDescription;  // authoring label, never shown
    std::int32_t itemNameTextIndex = 0;
    std::int32_t itemDescriptionTextIndex = 0;
    std::shared_ptr<pf::Sprite> itemIcon;  // inventory and storage-box picture
    bool canBeDropped = false;
    bool addToInventory = true;  // false: used at once on pickup
    bool canBeUsed = true;
    std::shared_ptr<pf::AudioClip> interactSound;  // pickup, and selection in the inventory
    std::shared_ptr<pf::AudioClip> useSound;
    bool saveOnPickup = false;
    bool isMajorKeySkull = false;
    bool isMajorKeyBook = false;
    bool isMajorKeySun = false;
    bool isMajorKeyPillar = false;
    pf::Ref<pf::SceneObject> tapIcon;  // made from the "TapIcon" template when not authored
    bool itemTutorialOnPickup = false;
    pf::Ref<ItemUser> activateOnUse;
    bool startActive = true;  // false for items inside closed drawers
    bool isActive = true;     // pickable, shows its tap icon
    UseItemType useType = UseItemType::Undefined;
    std::int32_t unlockScrapbookPage = -1;    // 0..7, -1 none
    std::int32_t unlockScrapbookObject = -1;  // 0..9 on that page, -1 none

    static constexpr float kTapRange = 3.0f;  // metres from the player camera
    static constexpr const char* kTapIconTemplate = "TapIcon";
    static constexpr int kScrapbookPages = 8;
    static constexpr int kScrapbookEntries = 10;

    // The tap entry point: ignored while the player is busy or the item is inactive.
    void TouchItem();
    // Picks the item up; true when it was taken (into the inventory, or used at once). A full
    // inventory leaves it where it was, pickable, and answers false.
    virtual bool PickupItem();
    // Uses the item; true when it did anything (and so leaves its inventory slot).
    virtual bool UseItem();
    virtual std::string UseItemMessage() const;

    void InstanceTapIcon();
    void SetItemActive(bool setTo);
    // Into the inventory: hidden under the player and recorded.
    void Store();
    void UnlockScrapbookOnPickup();
    // Back into the world at `position` (only the inventory drops).
    void Drop(const pf::Vec3& position);

    void OnMouseDown() override;

    static void DescribeFields(pf::FieldTable<Item>& t);

protected:
    void OnFirstTick() override;
    void OnPhysicsTick() override;
    void PlayOnUiChannel(const std::shared_ptr<pf::AudioClip>& clip) const;
    void StartHandsSequence() const;
    static bool HandsBusy();
    void UnlockVaultKeys() const;

private:
    bool activitySet_ = false;  // SetItemActive was called (a drawer decided)
};

}  // namespace rv
