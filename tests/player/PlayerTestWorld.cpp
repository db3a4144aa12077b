/*
 * Builds a headless runtime and fills it with solids, a player rig, a HUD and input for the player
 * tests. The constructor must finish first, because every helper works on the runtime and the
 * scripted input source it sets up. Tests then add objects, queue events with Key and Touch, and
 * call Step, whose frames consume those events. TestRig and TestHud hold bare pointers into this
 * runtime's world, so they must not be used after the PlayerTestWorld is gone.
 */
#include "PlayerTestWorld.h"

#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/app/EngineServices.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "player/InputController.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"

namespace rvtest {

PlayerTestWorld::PlayerTestWorld(pf::RuntimeOptions options) : rt_(std::make_unique<pf::Runtime>(options)) {
    pf::EngineServices::InstallHeadless(*rt_);
    // Adds a UI system only when the runtime has none, so there is never a second one.
    if (!rt_->Find<pf::UiSystem>()) rt_->AddSubsystem(std::make_unique<pf::UiSystem>());
    // The cast gives null for any other source type and Push dereferences input_ unchecked, so the
    // headless services have to be installed before this line and must supply a scripted source.
    input_ = dynamic_cast<pf::ScriptedInputSource*>(&pf::Input::CurrentOrNull()->source());
    rt_->world().CreateObject("Input").AddComponent<rv::InputController>();
    rt_->Frame(0.0);  // the clock's first frame owes no physics step
}

PlayerTestWorld::~PlayerTestWorld() = default;

// The size is the full extent, not the half: a 10 wide box centred on z = 0 ends at z = 5.
pf::SceneObject& PlayerTestWorld::Box(const std::string& name, const pf::Vec3& centre, const pf::Vec3& size,
                                      const std::string& tag) {
    pf::SceneObject& o = rt_->world().CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(centre);
    o.AddComponent<pf::BoxCollider>(size);
    // Hands the new position to physics now, so a box added between steps does not wait for the
    // next one.
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
    return o;
}

pf::SceneObject& PlayerTestWorld::Floor(float top, float width) {
    // The slab is 1 thick, so its centre lies 0.5 below the requested top. By default it fills y
    // from -1 to 0 and reaches 30 to each side of the origin.
    return Box("Floor", pf::Vec3(0.0f, top - 0.5f, 0.0f), pf::Vec3(width, 1.0f, width));
}

// Everything is created staged and goes live in a single call at the end, once all components and
// references are in place.
TestRig PlayerTestWorld::MakeRig(const pf::Vec3& feet) {
    pf::World& world = rt_->world();
    TestRig r;
    r.root = &world.CreateStagedObject("PlayerRig");
    r.player = &world.CreateStagedObject("Player", r.root);
    r.player->SetTag("Player");
    // The player object sits at mid-body: feet at y = 0 put it at y = 0.9.
    r.player->transform().SetPosition(feet + pf::Vec3(0.0f, kBodyHalfHeight, 0.0f));
    r.pitch = &world.CreateStagedObject("Pitch", r.player);
    // A local offset, so the eye ends up 0.9 + 0.7 = 1.6 above the feet.
    r.pitch->transform().SetLocalPosition(pf::Vec3(0.0f, kEyeHeight, 0.0f));
    r.camera = &world.CreateStagedObject("Camera", r.pitch);
    auto& camera = r.camera->AddComponent<pf::Camera>();
    camera.nearClipPlane = 0.01f;

    auto& motor = r.player->AddComponent<pf::CharacterMotor>();
    // Twice kBodyHalfHeight; change both together, or the capsule no longer ends at the feet.
    motor.height = 1.8f;
    motor.radius = 0.4f;
    r.motor = &motor;
    r.hub = &r.player->AddComponent<rv::PlayerController>();
    r.move = &r.player->AddComponent<rv::PlayerMove>();
    r.look = &r.player->AddComponent<rv::PlayerLook>();
    r.vitals = &r.player->AddComponent<rv::PlayerVitals>();
    // Not part of TestRig; tests reach it only through the hub's reference.
    auto& combat = r.player->AddComponent<rv::PlayerCombat>();

    r.hub->cameraTransform = pf::Ref<pf::SceneObject>(r.camera);
    r.hub->playerLookComponent = pf::Ref<rv::PlayerLook>(r.look);
    r.hub->playerMoveComponent = pf::Ref<rv::PlayerMove>(r.move);
    r.hub->playerVitalsComponent = pf::Ref<rv::PlayerVitals>(r.vitals);
    r.hub->playerCombatComponent = pf::Ref<rv::PlayerCombat>(&combat);
    // Yaw turns the whole player, pitch only the node below it, so the camera gets both while the
    // body stays upright.
    r.look->rotateTransX = pf::Ref<pf::SceneObject>(r.player);
    r.look->rotateTransY = pf::Ref<pf::SceneObject>(r.pitch);
    // Has to follow the wiring above, so that no component goes live with an empty reference.
    world.ActivateStaged(*r.root);
    if (auto* physics = pf::PhysicsWorld::Current()) physics->SyncTransforms();
    return r;
}

namespace {

pf::Text* AddText(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject& o = parent.world().CreateObject(name, &parent);
    o.AddComponent<pf::UiRect>();
    return &o.AddComponent<pf::Text>();
}

}  // namespace

TestHud PlayerTestWorld::MakeHud() {
    pf::World& world = rt_->world();
    // The table is reached through a static pointer, so an existing one is shared instead of being
    // replaced.
    if (!rv::GlobalStringDatabase::main) world.CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
    TestHud h;
    h.root = &world.CreateObject("Hud");
    h.root->AddComponent<pf::Canvas>();
    h.ui = &h.root->AddComponent<rv::UiController>();
    pf::SceneObject& corner = world.CreateObject("Vitals", h.root);
    corner.AddComponent<pf::UiRect>();
    h.vitals = &corner.AddComponent<rv::UiVitals>();
    h.sanity = AddText(corner, "Sanity");
    h.fortune = AddText(corner, "Fortune");
    h.fortuneOffset = AddText(corner, "FortuneOffset");
    h.pagesTime = AddText(corner, "PagesTime");
    h.pagesCollected = AddText(corner, "PagesCollected");
    h.generic = AddText(*h.root, "GenericPrompt");
    h.key = AddText(*h.root, "KeyPrompt");
    h.tutorial = AddText(*h.root, "TutorialText");
    // Unlike the rig, the HUD is created live and wired afterwards; no frame runs in between, so
    // the first tick already finds its labels.
    h.vitals->uiSanityAmount = pf::Ref<pf::Text>(h.sanity);
    h.vitals->uiFortuneAmount = pf::Ref<pf::Text>(h.fortune);
    h.vitals->uiFortuneOffset = pf::Ref<pf::Text>(h.fortuneOffset);
    h.vitals->uiPagesModeTime = pf::Ref<pf::Text>(h.pagesTime);
    h.vitals->uiPagesModePagesCollected = pf::Ref<pf::Text>(h.pagesCollected);
    h.ui->uiVitals = pf::Ref<rv::UiVitals>(h.vitals);
    h.ui->uiGenericPrompt = pf::Ref<pf::Text>(h.generic);
    h.ui->uiKeyPrompt = pf::Ref<pf::Text>(h.key);
    h.ui->uiTutorialText = pf::Ref<pf::Text>(h.tutorial);
    return h;
}

void PlayerTestWorld::Step(int steps) {
    // One frame lasts 0.02 s, so Step(50) is one second of game time.
    for (int i = 0; i < steps; ++i) rt_->Frame(kStep);
}

void PlayerTestWorld::Key(pf::KeyCode key, bool down) {
    // The event waits for the next frame. A key stays down until its KeyUp is pushed, so one press
    // can cover many steps.
    Push(pf::InputEvent::Key(down ? pf::InputEvent::Kind::KeyDown : pf::InputEvent::Kind::KeyUp, key));
}

void PlayerTestWorld::Touch(pf::InputEvent::Kind kind, int finger, pf::Vec2 position) {
    Push(pf::InputEvent::Finger(kind, finger, position));
}

// Queues no event, unlike Key and Touch; it sets the mode directly through the static Input.
void PlayerTestWorld::SetTouchMode(bool touch) { pf::Input::SetMode(touch ? pf::InputMode::Touch : pf::InputMode::Desktop); }

}  // namespace rvtest
