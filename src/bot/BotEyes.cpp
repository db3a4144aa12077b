/*
 * Answers the bot's questions by reading the live game on each call and caching nothing. The
 * player and the Ruveva are reached through static pointers, levels, buttons and texts through the
 * world. Where an object is missing, the answer is an empty optional, null, false or a harmless
 * default, so callers can ask in any scene. The static helpers turn positions into angles in
 * degrees, with yaw 0 along +z.
 */
#include "bot/BotEyes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Tags.h"
#include "items/Powerup.h"
#include "levels/LevelController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"

namespace rv {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must match first, because std::equal reads as many characters of b as a has. The
    // casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A button that is interactable itself can still be blocked by the canvas group effect on its
// object, so both are tested.
bool Clickable(const pf::Button& button) {
    return button.isActiveAndEnabled() && button.interactable() &&
           pf::CanvasGroup::EffectOn(button.object()).interactable;
}

}  // namespace

// Without a main camera the eye falls back to the feet, and without a look component yaw and pitch
// stay 0.
std::optional<BotEyes::Pose> BotEyes::pose() const {
    const PlayerController* hub = PlayerController::main.get();
    if (!hub || !hub->object().activeInHierarchy()) return std::nullopt;
    Pose p;
    p.feet = hub->transform().position();
    p.eye = p.feet;
    if (const pf::Camera* camera = pf::Camera::main()) p.eye = camera->transform().position();
    if (const PlayerLook* look = hub->playerLookComponent.get()) {
        // A mouse motion not yet turned into view (no physics tick since) is where the view goes.
        const float pending = PlayerLook::kTurnRate * pf::Time::fixedDeltaTime();
        // rotX holds the yaw and rotY the pitch. Leaving out the pending part would make the bot
        // turn again for motion it has already sent, and overshoot.
        p.yaw = look->rotX + look->mouseTurnX * pending;
        p.pitch = look->rotY + look->mouseTurnY * pending;
    }
    return p;
}

int BotEyes::scene() const { return pf::SceneManager::ActiveIndex(); }

bool BotEyes::inLevel() const { return world_.FindComponent<LevelController>() != nullptr; }

std::optional<pf::Vec3> BotEyes::ruveva() const {
    const Ruveva* r = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    if (!r || !r->object().activeInHierarchy()) return std::nullopt;
    return r->transform().position();
}

// Reads the flag alone; unlike ruveva(), it does not ask whether the object is active.
bool BotEyes::ruvevaSeen() const {
    const Ruveva* r = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    return r && r->isBeenLookedAt;
}

bool BotEyes::grabbed() const {
    const PlayerController* hub = PlayerController::main.get();
    return hub && hub->beingGrabbedByRuveva;
}

float BotEyes::sanity() const {
    const PlayerController* hub = PlayerController::main.get();
    const PlayerVitals* vitals = hub ? hub->playerVitalsComponent.get() : nullptr;
    // Full sanity stands in when there is no player, so menus and cards do not look like an
    // emergency.
    return vitals ? vitals->currentSanity : 100.0f;
}

// The whole label has to match: "play" finds "PLAY" but not "Play again". Only the first text
// found under the button is compared, and the first match with a screen centre wins.
std::optional<pf::Vec2> BotEyes::FindButton(std::string_view label) const {
    for (const pf::Button* button : world_.FindComponents<pf::Button>()) {
        if (!Clickable(*button)) continue;
        const pf::Text* text = button->object().GetComponentInChildren<pf::Text>();
        if (!text || !SameIgnoringCase(text->text(), label)) continue;
        if (auto centre = ScreenCentre(button->object())) return centre;
    }
    return std::nullopt;
}

std::optional<pf::Vec2> BotEyes::ScreenCentre(const pf::SceneObject& element) const {
    const pf::UiRect* rect = element.GetComponent<pf::UiRect>();
    if (!rect || !element.activeInHierarchy()) return std::nullopt;
    std::array<pf::Vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and (300,
    // 80) give (200, 60).
    return pf::Vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

bool BotEyes::cursorLocked() const { return pf::Input::cursorLockState() == pf::CursorLockMode::Locked; }

// Matches part of a text and minds the case, unlike FindButton. An empty string matches any active
// text.
bool BotEyes::Showing(std::string_view wanted) const {
    for (const pf::Text* text : world_.FindComponents<pf::Text>())
        if (text->isActiveAndEnabled() && text->text().find(wanted) != std::string::npos) return true;
    return false;
}

// Without `near` the world's own lookup decides. With it every object is scanned, and on equal
// distances the earlier one stays. The pointer is borrowed from the world.
pf::SceneObject* BotEyes::FindObject(std::string_view name, const pf::Vec3* near) const {
    if (!near) return world_.Find(name);
    pf::SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& o : world_.objects()) {
        if (!o->activeInHierarchy() || o->name() != name) continue;
        const float d = glm::length(o->transform().position() - *near);
        if (!best || d < bestDistance) best = o.get(), bestDistance = d;
    }
    return best;
}

float BotEyes::YawTowards(const pf::Vec3& from, const pf::Vec3& to) {
    // x comes first in atan2 so that +z is 0 and +x is 90 degrees: from the origin to (1, 0, 1) is
    // 45.
    return std::atan2(to.x - from.x, to.z - from.z) * pf::Mathf::kRad2Deg;
}

float BotEyes::PitchTowards(const pf::Vec3& from, const pf::Vec3& to) {
    // The flat distance is never negative, so the result stays within -90..90: 3 up over 3 across
    // is 45.
    return std::atan2(to.y - from.y, FlatDistance(from, to)) * pf::Mathf::kRad2Deg;
}

float BotEyes::TurnBetween(float fromYaw, float toYaw) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: from 350
    // to 10 gives -340, then 20.
    float d = std::fmod(toYaw - fromYaw, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float BotEyes::FlatDistance(const pf::Vec3& a, const pf::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The world keeps its answer to a component find until it changes, so asking every frame is a
// copy rather than a walk over every object.
std::vector<const Powerup*> BotEyes::RunningPowerups() {
    std::vector<const Powerup*> running;
    const PlayerController* player = PlayerController::main.get();
    // Being static, this has no world_ and borrows the player's world, so without a player the
    // list is empty.
    if (!player) return running;
    for (const Powerup* p : player->world().FindComponents<Powerup>())
        if (p->object().tag() == Tags::kPowerup) running.push_back(p);
    return running;
}

}  // namespace rv
