/*
 * Builds in code the world that the item tests run in and gives them short ways to make items and
 * read results. The constructor sets things up in a fixed order: component registration, floor,
 * HUD and rig, sound channel and save, manifest templates, the inventory that loads them, the
 * hands and the screen pieces, then two steps to let it all start. The raw pointers lead to
 * objects living in the world w and are valid only as long as it is. Tests then call MakeItem, let
 * time pass with Frames and look at SlotNames, Sounds and record.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "persistence/SaveState.h"
#include "persistence/SaveTestDoubles.h"
#include "persistence/UID.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/DataNode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextureGenerator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerVitals.h"

namespace rvtest {

// A player rig on a floor with its HUD, the UI sound channel, the story save (in a test-owned
// data folder), the inventory with a manifest of test kinds, the hands, and the inventory and
// storage-box screen pieces built in code.
struct ItemWorld {
    // Given to the inventory in the constructor and used again by the drop test, so both follow a
    // change made here.
    static constexpr float kDropBelow = 0.8f;

    // Declared before the world, so it is set up first and torn down last; the save's data folder
    // is there for the world's whole life.
    testutil::SaveEnvironment env;
    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    pf::AudioSource* uiChannel = nullptr;
    rv::SaveState* save = nullptr;
    rv::Inventory* inventory = nullptr;
    rv::HudWeaponController* hands = nullptr;
    // Each purpose has a sprite of its own, so a test can tell by pointer which one an item or
    // image shows.
    std::shared_ptr<pf::Sprite> noItem = Solid(pf::Color(0, 0, 0, 1));
    std::shared_ptr<pf::Sprite> keyIcon = Solid(pf::Color(1, 0.8f, 0.2f, 1));
    std::shared_ptr<pf::Sprite> bottleIcon = Solid(pf::Color(0.3f, 0.9f, 0.4f, 1));
    std::shared_ptr<pf::Sprite> inventoryBackground = Solid(pf::Color(0.1f, 0.1f, 0.1f, 1));
    std::shared_ptr<pf::Sprite> storageBackground = Solid(pf::Color(0.2f, 0.15f, 0.1f, 1));
    // Index i in these lists is the same image as index i in the HUD's own lists, because
    // BuildScreen fills both together.
    std::vector<pf::Image*> slotImages, selectionFrames, storageImages;
    pf::Text* title = nullptr;
    pf::Text* description = nullptr;
    pf::Text* inventoryPrompt = nullptr;
    pf::Text* header = nullptr;
    pf::Text* pageLabel = nullptr;
    pf::SceneObject* gameplayElement = nullptr;

    ItemWorld() {
        // Comes first because the templates name their components by type, and those names must be
        // known before one is instantiated.
        rv::GameSetup::RegisterGameComponents();
        w.Floor();
        hud = w.MakeHud();
        rig = w.MakeRig(pf::Vec3(0.0f));
        pf::World& world = w.rt().world();
        pf::SceneObject& audioRoot = world.CreateObject("Audio", rig.root);
        uiChannel = &world.CreateObject("UI channel", &audioRoot).AddComponent<pf::AudioSource>();
        uiChannel->spatial = false;
        audioRoot.AddComponent<rv::AudioController>().channelUi = uiChannel;
        save = &world.CreateObject("Save", rig.root).AddComponent<rv::SaveState>();
        save->loadGameStart = false;
        // Has to come before the manifest is filled, which loads the templates by these names.
        PutManifestTemplates();
        // Staged so that the drop distance and the manifest are in place before the component
        // starts. No slots are authored; activation brings the list to eight.
        pf::SceneObject& inventoryObject = world.CreateStagedObject("Inventory", rig.root);
        inventory = &inventoryObject.AddComponent<rv::Inventory>();
        inventory->dropBelowPlayer = kDropBelow;
        for (const char* kind : {"test/LobbyKey", "test/SaniT", "test/Valve"})
            inventory->itemManifest.push_back(w.rt().assets().Load<pf::Template>(kind));
        world.ActivateStaged(inventoryObject);
        hands = &rig.camera->AddComponent<rv::HudWeaponController>();
        // Without this link the rig's hub would not know the hands, which take part in using an
        // item and closing the inventory.
        rig.hub->hudWeaponController = pf::Ref<rv::HudWeaponController>(hands);
        BuildScreen();
        w.Step(2);
    }

    static std::shared_ptr<pf::Sprite> Solid(pf::Color c) {
        return pf::Sprite::FromTexture(pf::TextureGenerator::Solid(c));
    }

    // Manifest kinds as item templates: a key, a consumable with its sanity user, a tool.
    void PutManifestTemplates() {
        // Stored under the paths that the templates give as itemIcon, so a copy made from the
        // manifest carries this very sprite.
        w.rt().assets().Put<pf::Sprite>("test/key.png", keyIcon);
        w.rt().assets().Put<pf::Sprite>("test/bottle.png", bottleIcon);
        PutTemplate("test/LobbyKey", R"({"name": "Lobby Key", "tag": "Item", "components": [
            {"type": "BoxCollider", "size": [0.2, 0.1, 0.1]}, {"type": "UID", "id": 9001},
            {"type": "ItemKey", "itemName": "Lobby Key", "itemNameTextIndex": 507,
             "itemDescriptionTextIndex": 557, "itemIcon": "test/key.png"}]})");
        // activateOnUse names the object's own id, "bottle", and so finds the ItemUserVitals on
        // the same object. Saved slots are matched by itemName, "Bottle of Sany-T", and not by the
        // object's name, "Sany-T".
        PutTemplate("test/SaniT", R"({"name": "Sany-T", "id": "bottle", "tag": "Item", "components": [
            {"type": "BoxCollider", "size": [0.1, 0.2, 0.1]}, {"type": "UID", "id": 9002},
            {"type": "Item", "itemName": "Bottle of Sany-T", "useType": "SaniT", "activateOnUse": "bottle",
             "itemNameTextIndex": 513, "itemDescriptionTextIndex": 563, "itemIcon": "test/bottle.png"},
            {"type": "ItemUserVitals", "increaseSanity": 50}]})");
        PutTemplate("test/Valve", R"({"name": "Valve", "tag": "Item", "components": [
            {"type": "BoxCollider", "size": [0.2, 0.2, 0.05]}, {"type": "UID", "id": 9003},
            {"type": "ItemKey", "itemName": "Valve", "canBeDropped": true}]})");
    }
    void PutTemplate(const std::string& name, const std::string& json) {
        pf::DataDocument doc;
        std::string error;
        // A typing error in the JSON stops the test at once with the parser's message, instead of
        // showing up later as an item that is not in the manifest.
        if (!doc.Parse(json, error)) throw std::runtime_error(error);
        w.rt().assets().Put<pf::Template>(name, std::make_shared<pf::Template>(name, std::move(doc)));
    }

    pf::Text& Label(pf::SceneObject& parent, const char* name) {
        return w.rt().world().CreateObject(name, &parent).AddComponent<pf::Text>();
    }
    pf::Image& Picture(pf::SceneObject& parent, const char* name) {
        return w.rt().world().CreateObject(name, &parent).AddComponent<pf::Image>();
    }

    void BuildScreen() {
        pf::World& world = w.rt().world();
        rv::UiController& ui = *hud.ui;
        pf::SceneObject& controls = world.CreateObject("Controls", hud.root);
        ui.uiControls = pf::Ref<pf::SceneObject>(&controls);
        gameplayElement = &world.CreateObject("Tablet button", hud.root);
        ui.uiGameplayElements.emplace_back(gameplayElement);
        ui.uiJoystickLeft = pf::Ref<pf::SceneObject>(&world.CreateObject("Joystick", &controls));
        inventoryPrompt = &Label(*hud.root, "Inventory prompt");
        inventoryPrompt->object().SetActive(false);
        ui.uiInventoryPrompt = pf::Ref<pf::Text>(inventoryPrompt);
        pf::SceneObject& panel = world.CreateObject("Inventory panel", hud.root);
        ui.uiInventoryPanel = pf::Ref<pf::SceneObject>(&panel);
        // One picture and one selection frame per slot, added to the HUD in slot order, since the
        // position in the list is what ties an image to its slot.
        for (int i = 0; i < rv::Inventory::kSlotCount; ++i) {
            slotImages.push_back(&Picture(panel, "Slot"));
            ui.inventoryImages.emplace_back(slotImages.back());
            selectionFrames.push_back(&Picture(panel, "Frame"));
            ui.inventorySelectionImages.emplace_back(selectionFrames.back());
        }
        ui.inventoryNoItem = noItem;
        title = &Label(panel, "Title");
        description = &Label(panel, "Description");
        header = &Label(panel, "Header");
        ui.uiInventoryItemTitle = pf::Ref<pf::Text>(title);
        ui.uiInventoryItemDescription = pf::Ref<pf::Text>(description);
        ui.uiInventoryHeader = pf::Ref<pf::Text>(header);
        ui.uiInventoryButtonUse = pf::Ref<pf::SceneObject>(&world.CreateObject("Use", &panel));
        ui.uiInventoryButtonDrop = pf::Ref<pf::SceneObject>(&world.CreateObject("Drop", &panel));
        // Sits on the panel's own object and not on a child, so it shows and hides with the panel.
        ui.uiInventoryBackground = pf::Ref<pf::Image>(&panel.AddComponent<pf::Image>());
        ui.uiBackgroundInventory = inventoryBackground;
        ui.uiBackgroundStorageBox = storageBackground;
        // A child of the inventory panel: it can only be seen while that panel is open, and it has
        // its own switch on top.
        pf::SceneObject& storage = world.CreateObject("Storage panel", &panel);
        ui.uiStorageBoxPanel = pf::Ref<pf::SceneObject>(&storage);
        for (int i = 0; i < rv::Inventory::kStoragePageSize; ++i) {
            storageImages.push_back(&Picture(storage, "Storage slot"));
            ui.storageBoxImages.emplace_back(storageImages.back());
        }
        pageLabel = &Label(storage, "Page");
        ui.storageBoxPageDisplay = pf::Ref<pf::Text>(pageLabel);
        for (auto* clip : {&ui.soundInventory, &ui.soundClick, &ui.soundStorageOpen, &ui.soundStorageClose,
                           &ui.soundStorageSwapItem, &ui.soundStoragePageSwap})
            *clip = Clip();
        // Both are switched off, so opening the inventory does not bring up the storage box with
        // it.
        storage.SetActive(false);
        panel.SetActive(false);
    }

    static std::shared_ptr<pf::AudioClip> Clip() {
        // Every call makes a new clip, so no two items or HUD fields share one.
        return std::make_shared<pf::AudioClip>("clip", 1, 8000, std::vector<std::int16_t>(8000, 100));
    }

    // An item of kind T lying in the level at `position`, with a UID and a collider, authored
    // by `author` before it comes to life (as scene data is).
    template <class T>
    T& MakeItem(const std::string& itemName, pf::Vec3 position = pf::Vec3(0.0f, 1.0f, 1.5f), std::int32_t id = 0,
                const std::function<void(T&)>& author = {}) {
        // Static in a template: there is one counter for each T, and it runs on across all worlds
        // of the process. The numbers therefore depend on which tests ran before, so a test that
        // checks an id has to pass its own.
        static std::int32_t nextId = 100;
        pf::SceneObject& o = w.rt().world().CreateStagedObject(itemName);
        o.SetTag("Item");
        o.transform().SetPosition(position);
        o.AddComponent<pf::BoxCollider>(pf::Vec3(0.3f));
        // An id of 0 asks for the next number, 101 for the first item of a kind. A given one, such
        // as 4242, is used as it is.
        o.AddComponent<rv::UID>().id = id ? id : ++nextId;
        T& item = o.AddComponent<T>();
        item.itemName = itemName;
        item.interactSound = Clip();
        // Runs after the defaults above, so it can override them, and before activation, so the
        // item starts with the authored values. An empty function is skipped.
        if (author) author(item);
        w.rt().world().ActivateStaged(o);
        return item;
    }

    std::string SlotNames() const {
        std::string names;
        // Every slot ends with a semicolon, the last one too: a key in slot 0 alone gives "Lobby
        // Key;-;-;-;-;-;-;-;".
        for (const auto& slot : inventory->items) names += (slot ? slot->itemName : std::string("-")) + ";";
        return names;
    }
    // Counts one-shots still playing on the UI channel, so it can fall again as sounds end;
    // compare it with a value taken shortly before.
    int Sounds() const { return uiChannel->playingOneShots(); }
    void Frames(int n) { w.Step(n); }
    // Returns the live record and not a copy: a test can write to it to stand for other save
    // contents, or assign a new GameData to clear it.
    rv::GameData& record() { return save->coreGameData; }
};

}  // namespace rvtest
