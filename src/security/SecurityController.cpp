/*
 * Hands view and hearing over between the player and one security camera at a time, and maps world
 * positions onto the level map. SetCamera serves both for entering and for changing cameras, using
 * currentCamera to find the one to switch off. ExitSecurity reverses the handover but keeps
 * currentCamera and usingCamera, so the last view can still be queried afterwards.
 */
#include "security/SecurityController.h"

#include "core/Singleton.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerController.h"
#include "security/SecurityCamera.h"

namespace rv {

pf::Ref<SecurityController> SecurityController::main;

void SecurityController::DescribeFields(pf::FieldTable<SecurityController>& t) {
    t.Field("mapMarkerUpper", &SecurityController::mapMarkerUpper);
    t.Field("mapMarkerLower", &SecurityController::mapMarkerLower);
    t.Field("mapGraphic", &SecurityController::mapGraphic);
    t.Field("cameras", &SecurityController::cameras);
}

void SecurityController::OnCreate() { TakeSingleton(main, this); }

SecurityCamera* SecurityController::CameraAt(int index) const {
    if (index < 0 || index >= cameraCount()) return nullptr;
    return cameras[static_cast<std::size_t>(index)].get();
}

namespace {

void SetPlayerHearing(bool on) {
    PlayerController* player = PlayerController::main.get();
    if (player && player->thisCamera)
        if (auto* listener = player->thisCamera->GetComponent<pf::AudioListener>()) listener->SetEnabled(on);
}

void SetPlayerCameraActive(bool on) {
    PlayerController* player = PlayerController::main.get();
    if (player && player->cameraTransform) player->cameraTransform->SetActive(on);
}

void SetAvatarShown(bool on) {
    if (PlayerController* player = PlayerController::main.get()) player->SetAvatarActive(on);
}

}  // namespace

bool SecurityController::SetCamera(int index) {
    SecurityCamera* chosen = CameraAt(index);
    // Rejected before anything is switched, so a bad index leaves the current view as it was.
    if (!chosen) return false;
    SetAvatarShown(true);  // the picture shows the player (not in a closet)
    // Silenced before the chosen camera's listener comes on, so the two do not hear at once.
    SetPlayerHearing(false);
    // The camera viewed before goes dark before the chosen one comes on.
    if (SecurityCamera* previous = CameraAt(currentCamera)) previous->StopUsingCamera();
    currentCamera = index;
    // Must follow the stop above: choosing the camera already in view turns it off and then on
    // again.
    chosen->UseCamera();
    SetPlayerCameraActive(false);
    usingCamera = chosen->cam;
    pf::RenderSettings::fog = chosen->useFog;
    return true;
}

void SecurityController::ExitSecurity() {
    SetAvatarShown(false);
    SetPlayerHearing(true);
    if (SecurityCamera* viewed = CameraAt(currentCamera)) viewed->StopUsingCamera();  // the index is kept
    SetPlayerCameraActive(true);
    pf::RenderSettings::fog = true;
}

std::optional<pf::Vec2> SecurityController::GetMapPosition(const pf::Vec3& position) const {
    if (!mapMarkerLower || !mapMarkerUpper) return std::nullopt;
    const pf::Vec3 lower = mapMarkerLower->transform().position();
    const pf::Vec3 upper = mapMarkerUpper->transform().position();
    const float width = upper.x - lower.x;
    const float depth = upper.z - lower.z;
    // Guards the divisions below.
    if (width == 0.0f || depth == 0.0f) return std::nullopt;
    // With lower x -10 and upper x 30, a position at x 0 gives 10 / 40 = 0.25. Nothing is clamped,
    // so positions outside the markers fall below 0 or above 1.
    return pf::Vec2((position.x - lower.x) / width, (position.z - lower.z) / depth);
}

}  // namespace rv
