#include "levels/LevelController.h"

#include "core/Singleton.h"
#include "platform/math/Mathf.h"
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
    fadeSourcesTarget.assign(fadeSources.size(), 0.0f);
    for (std::size_t i = 0; i < fadeSources.size(); ++i) {
        if (!fadeSources[i]) continue;
        fadeSourcesTarget[i] = fadeSources[i]->volume;
        fadeSources[i]->volume = 0.0f;
    }
    fade_ = StartSequence(FadeSourcesTimed(true));
}

void LevelController::ApplyCameraClip() const {
    PlayerController* player = PlayerController::main.get();
    if (!player || !player->cameraTransform) return;
    CameraClip* clip = player->cameraTransform->GetComponent<CameraClip>();
    if (!clip) return;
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
    StopSequence(fade_);
    fade_ = StartSequence(FadeSourcesTimed(false));
}

pf::Sequence LevelController::FadeSourcesTimed(bool fadeIn) {
    float t = 0.0f;
    while (t < 1.0f) {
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
    t.Field("levelName", &LevelController::levelName);
    t.Field("useDreamFx", &LevelController::useDreamFx);
    t.Field("fadeSources", &LevelController::fadeSources);
    t.Field("cameraOverrideClipping", &LevelController::cameraOverrideClipping);
    t.Field("ignoreSettingSkybox", &LevelController::ignoreSettingSkybox);
    t.Field("isVaultLevel", &LevelController::isVaultLevel);
    t.Field("spawnPoints", &LevelController::spawnPoints);
}

}  // namespace rv
