/*
 * Applies a level's settings to the player and camera, fades its ambient sounds and watches for a
 * player who drops out of the geometry. The first tick stores the authored volumes in
 * `fadeSourcesTarget` and starts the fade-in; ExitAudioFade later runs the same sequence the other
 * way from those volumes. Every physics tick tests the player against a box that is measured once,
 * when first needed.
 */
#include "levels/LevelController.h"

#include <string>

#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"
#include "player/CameraClip.h"
#include "player/PlayerController.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"

namespace rv {

pf::Ref<LevelController> LevelController::main;

void LevelController::OnCreate() { TakeSingleton(main, this); }

void LevelController::OnFirstTick() {
    if (PlayerController::main) PlayerController::main->useDreamFx = useDreamFx;
    ApplyCameraClip();
    if (fadeSources.empty()) return;
    // One target per source, with empty references included, so that an index means the same
    // source in both lists. ExitAudioFade compares the two sizes to tell whether this step has
    // run.
    fadeSourcesTarget.assign(fadeSources.size(), 0.0f);
    for (std::size_t i = 0; i < fadeSources.size(); ++i) {
        if (!fadeSources[i]) continue;
        // The volume must be read before it is zeroed; the other way round every target would be 0
        // and the level would stay silent.
        fadeSourcesTarget[i] = fadeSources[i]->volume;
        fadeSources[i]->volume = 0.0f;
    }
    fade_ = StartSequence(FadeSourcesTimed(true));
}

void LevelController::OnPhysicsTick() { CatchFallenPlayer(); }

void LevelController::MeasureBounds() {
    // Set whatever the outcome, so a level without solid geometry is not measured again on each
    // tick.
    boundsMeasured_ = true;
    const pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    hasBounds_ = physics && physics->SolidBounds(boundsMin_, boundsMax_);
}

bool LevelController::IsOutOfLevel(const pf::Vec3& point) {
    if (!boundsMeasured_) MeasureBounds();
    if (!hasBounds_) return false;
    // One axis beyond the margin is enough, upwards as well as down. With a box from 0 to 50 and a
    // margin of 10, a point at 60 still counts as inside and one at 60.5 is out.
    for (int axis = 0; axis < 3; ++axis)
        if (point[axis] < boundsMin_[axis] - fallMargin || point[axis] > boundsMax_[axis] + fallMargin) return true;
    return false;
}

void LevelController::CatchFallenPlayer() {
    PlayerController* player = PlayerController::main.get();
    // During a level change or a grab the check is skipped and `playerInside_` keeps its last
    // value.
    if (!player || player->IsChangingLevel() || player->beingGrabbedByRuveva) return;
    const pf::Vec3 at = player->transform().position();
    // Only a player who stood in this level can fall out of it: a rig still on its way in (or put
    // back at a spawn point that is itself outside) is left alone rather than moved again and again.
    const bool wasInside = playerInside_;
    playerInside_ = !IsOutOfLevel(at);
    if (playerInside_ || !wasInside) return;
    const int scene = pf::SceneManager::Current().activeSceneIndex();
    pf::Log::Error("The player fell out of scene " + std::to_string(scene) + " (" + levelName + ") at (" +
                   std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
                   "); put back at spawn point " + std::to_string(player->loadLevelRequestedSpawn));
    player->ReturnToSpawnPoint();
}

void LevelController::ApplyCameraClip() const {
    PlayerController* player = PlayerController::main.get();
    if (!player || !player->cameraTransform) return;
    CameraClip* clip = player->cameraTransform->GetComponent<CameraClip>();
    if (!clip) return;
    // Exactly 0 means no override, and `ignoreSettingSkybox` then has no effect; it only chooses
    // between the two kinds of override.
    if (cameraOverrideClipping == 0.0f)
        clip->SetDefault();
    else if (ignoreSettingSkybox)
        clip->SetCaveOverride(cameraOverrideClipping);
    else
        clip->SetGardenOverride(cameraOverrideClipping);
}

void LevelController::ExitAudioFade() {
    // The security cameras' hum goes quiet with the level.
    if (SecurityController* security = SecurityController::main.get())
        for (const auto& camera : security->cameras)
            if (camera) camera->ExitSoundFade();
    // Targets exist only once the fade-in captured them; without sources there is nothing to do.
    if (fadeSourcesTarget.size() != fadeSources.size() || fadeSources.empty()) return;
    // The fade-in may still be running, and two sequences would write the same volumes each frame.
    StopSequence(fade_);
    fade_ = StartSequence(FadeSourcesTimed(false));
}

pf::Sequence LevelController::FadeSourcesTimed(bool fadeIn) {
    float t = 0.0f;
    while (t < 1.0f) {
        // Time advances before the volumes are set, so the last pass runs with t at 1 or more
        // instead of stopping a step short. For a target of 0.8, t = 0.25 gives 0.2 when fading in
        // and 0.6 when fading out.
        t += pf::Time::deltaTime();
        for (std::size_t i = 0; i < fadeSources.size(); ++i) {
            if (!fadeSources[i]) continue;
            const float target = fadeSourcesTarget[i];
            fadeSources[i]->volume = fadeIn ? pf::Mathf::Lerp(0.0f, target, t) : pf::Mathf::Lerp(target, 0.0f, t);
        }
        co_await pf::NextFrame{};
    }
}

void LevelController::SetPlayerInVault(bool setTo) {
    if (isVaultLevel) playerInVault = setTo;
}

void LevelController::DescribeFields(pf::FieldTable<LevelController>& t) {
    // `playerInVault` and `fadeSourcesTarget` are not listed, since they are filled in while the
    // level runs.
    t.Field("levelName", &LevelController::levelName);
    t.Field("useDreamFx", &LevelController::useDreamFx);
    t.Field("fadeSources", &LevelController::fadeSources);
    t.Field("cameraOverrideClipping", &LevelController::cameraOverrideClipping);
    t.Field("ignoreSettingSkybox", &LevelController::ignoreSettingSkybox);
    t.Field("isVaultLevel", &LevelController::isVaultLevel);
    t.Field("spawnPoints", &LevelController::spawnPoints);
    t.Field("fallMargin", &LevelController::fallMargin);
}

}  // namespace rv
