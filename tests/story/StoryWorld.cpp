/*
 * Builds and tears down the world that the story tests share: floor, player rig, HUD with a radio,
 * inventory and a save kept in a temporary folder. The helpers move the player, hand out items,
 * add conversations and read back what the HUD shows. Those that move the player or let time pass
 * do so through Step, so physics and components advance together.
 */
#include "StoryWorld.h"

#include <unistd.h>

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "persistence/SaveState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiRect.h"
#include "story/UiRadio.h"

namespace rvtest {

namespace {
// With the process id this keeps folders apart, both between worlds in one run and between test
// programs running side by side.
int nextFolder = 0;
}

StoryWorld::StoryWorld() {
    folder_ = std::filesystem::temp_directory_path() /
              ("rv-story-" + std::to_string(::getpid()) + "-" + std::to_string(nextFolder++));
    std::filesystem::create_directories(folder_);
    data_ = std::make_unique<pf::DataFolder>(folder_.string());
    // Made current before the world exists, so that the save component created below works in this
    // folder; the former one is kept for the destructor.
    previous_ = pf::DataFolder::SetCurrent(data_.get());
    w_ = std::make_unique<PlayerTestWorld>();
    w_->Floor();
    hud = w_->MakeHud();
    rig = w_->MakeRig(pf::Vec3(0.0f));
    pf::World& world = w_->rt().world();
    save = &world.CreateObject("Save").AddComponent<rv::SaveState>();
    save->loadGameStart = false;
    inventory = &world.CreateObject("Inventory", rig.root).AddComponent<rv::Inventory>();
    pf::SceneObject& radioObject = world.CreateObject("Radio", hud.root);
    radioObject.AddComponent<pf::UiRect>();
    radio = &radioObject.AddComponent<rv::UiRadio>();
    pf::SceneObject& line = world.CreateObject("Subtitle", &radioObject);
    line.AddComponent<pf::UiRect>();
    subtitle = &line.AddComponent<pf::Text>();
    radio->textDialogueDisplay = pf::Ref<pf::Text>(subtitle);
    radio->radioSource = pf::Ref<pf::AudioSource>(&world.CreateObject("Switch", &radioObject).AddComponent<pf::AudioSource>());
    radio->radioTalkSource = pf::Ref<pf::AudioSource>(&world.CreateObject("Talk", &radioObject).AddComponent<pf::AudioSource>());
    radio->radioSource->playOnAwake = false;
    radio->radioTalkSource->playOnAwake = false;
    hud.ui->uiRadio = pf::Ref<rv::UiRadio>(radio);
    Step(2);
}

// The world goes first, while its data folder is still current. The former folder is put back
// before the member data_ is freed, and the error code keeps a failed removal from throwing out of
// the destructor.
StoryWorld::~StoryWorld() {
    w_.reset();
    pf::DataFolder::SetCurrent(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void StoryWorld::Run(float seconds) { Step(static_cast<int>(seconds / PlayerTestWorld::kStep + 0.5f)); }

void StoryWorld::PlaceAt(const pf::Vec3& feet) {
    // The player's transform sits at the middle of the body, so half its height is added to the
    // feet.
    rig.player->transform().SetPosition(feet + pf::Vec3(0.0f, PlayerTestWorld::kBodyHalfHeight, 0.0f));
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
    Step(2);
}

rv::Item& StoryWorld::GiveItem(const std::string& name) {
    // Five units below the origin, away from the player.
    pf::SceneObject& o = w_->Box(name, pf::Vec3(0.0f, -5.0f, 0.0f), pf::Vec3(0.2f), "Item");
    rv::Item& item = o.AddComponent<rv::Item>();
    item.itemName = name;
    inventory->AddItem(&item);
    return item;
}

// The index is the position in the radio's list, so the first conversation added is 0.
int StoryWorld::AddTalk(const std::vector<int>& lines, bool omitOverride, float delayBetweenTalks) {
    rv::UiRadio::DialogueChunk chunk;
    chunk.stringIndexes = lines;
    chunk.omitOverride = omitOverride;
    chunk.delayBetweenTalks = delayBetweenTalks;
    radio->chunks.push_back(chunk);
    return static_cast<int>(radio->chunks.size()) - 1;
}

// A hidden text reads as empty, even if the component still holds its last words.
std::string StoryWorld::Prompt() const {
    return hud.generic->object().activeInHierarchy() ? hud.generic->text() : "";
}

std::string StoryWorld::Subtitle() const { return subtitle->object().activeInHierarchy() ? subtitle->text() : ""; }

}  // namespace rvtest
