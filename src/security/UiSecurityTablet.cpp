/*
 * Runs the security tablet's screen: a timed raise, the camera buttons and the blips on the level
 * map. ToggleSecurity(true) starts ActivateSecurity, which waits, shows the screen, labels the
 * buttons and then selects camera 0 through SecurityButtonClicked, the same path a button press
 * takes. The viewed camera itself belongs to SecurityController, and this code asks it for names,
 * positions and the map. While a camera is viewed, each physics tick turns that camera's blip and
 * updates the Ruveva's. The world positions of blips go through PlaceBlip, which hides a blip the
 * map cannot place.
 */
#include "security/UiSecurityTablet.h"

#include "audio/AudioController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"

namespace rv {

namespace {

const pf::Color kLabelPlain{1.0f, 1.0f, 1.0f, 1.0f};
const pf::Color kLabelSelected{0.0f, 0.0f, 0.0f, 1.0f};

// Fetched afresh at each use and may be null, so callers test it before use.
SecurityController* Security() { return SecurityController::main.get(); }

void SetTabletInHands(bool shown) {
    PlayerController* player = PlayerController::main.get();
    if (player && player->playerCombatComponent) player->playerCombatComponent->SetTabletRevealed(shown);
}

void PlayUi(const std::shared_ptr<pf::AudioClip>& clip) {
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(clip, Channel::Ui);
}

}  // namespace

// Fields left out here, such as isTogglingSecurity, trackRuveva and raise_, are run-time state and
// start from their defaults in the class.
void UiSecurityTablet::DescribeFields(pf::FieldTable<UiSecurityTablet>& t) {
    t.Field("uiSecurityTablet", &UiSecurityTablet::uiSecurityTablet);
    t.Field("uiCameraButtons", &UiSecurityTablet::uiCameraButtons);
    t.Field("uiCameraNames", &UiSecurityTablet::uiCameraNames);
    t.Field("uiCurrentCameraName", &UiSecurityTablet::uiCurrentCameraName);
    t.Field("buttonBase", &UiSecurityTablet::buttonBase);
    t.Field("buttonSelected", &UiSecurityTablet::buttonSelected);
    t.Field("uiSecurityMap", &UiSecurityTablet::uiSecurityMap);
    t.Field("uiSecurityBlipPlayer", &UiSecurityTablet::uiSecurityBlipPlayer);
    t.Field("uiSecurityBlipCurrentCamera", &UiSecurityTablet::uiSecurityBlipCurrentCamera);
    t.Field("uiSecurityRuvevaPosition", &UiSecurityTablet::uiSecurityRuvevaPosition);
    t.Field("uiSecurityRuvevaTarget", &UiSecurityTablet::uiSecurityRuvevaTarget);
    t.Field("glitchFx", &UiSecurityTablet::glitchFx);
    t.Field("soundChangeCamera", &UiSecurityTablet::soundChangeCamera);
}

void UiSecurityTablet::DescribeActions(pf::ActionTable<UiSecurityTablet>& t) {
    // The string is the name a binding uses for the method, so changing it breaks bindings that
    // hold the old name.
    t.Action("SecurityButtonClicked", &UiSecurityTablet::SecurityButtonClicked);
}

void UiSecurityTablet::ToggleSecurity(bool setTo) {
    if (setTo) {
        // The handle is kept so that CancelRaise can stop the sequence during its wait.
        raise_ = StartSequence(ActivateSecurity());
        return;
    }
    if (uiSecurityTablet) uiSecurityTablet->SetActive(false);
    if (SecurityController* security = Security()) security->ExitSecurity();
}

pf::Sequence UiSecurityTablet::ActivateSecurity() {
    // True from here until the screen is up. The wait below is the sequence's one suspension, so
    // it is the point at which CancelRaise can step in.
    isTogglingSecurity = true;
    SetTabletInHands(true);
    co_await pf::WaitSeconds{kRaiseSeconds};

    // The tablet in the hands gives way to the full screen in the same step, so the two are not
    // shown together.
    SetTabletInHands(false);
    if (uiSecurityTablet) uiSecurityTablet->SetActive(true);
    // Buttons are shown and labelled before camera 0 is selected, and the selection then colours
    // those labels.
    SetSecurityZone();
    SecurityButtonClicked(0);  // always the first camera
    isTogglingSecurity = false;
    SecurityController* security = Security();
    if (uiSecurityMap && security) uiSecurityMap->SetSprite(security->mapGraphic);
    // The player's blip is placed once per raise; the physics tick does not move it.
    if (PlayerController* player = PlayerController::main.get())
        PlaceBlip(uiSecurityBlipPlayer, player->transform().position());
    // Asks the controller for its current camera, which also covers a click on button 0 that
    // returned early for want of a camera.
    if (pf::Camera* viewed = security ? security->GetCurrentCamera() : nullptr)
        PlaceBlip(uiSecurityBlipCurrentCamera, viewed->transform().position());
}

void UiSecurityTablet::CancelRaise() {
    // With no raise under way there is nothing to undo, and a screen already up stays up.
    if (!isTogglingSecurity) return;
    StopSequence(raise_);
    // A stopped sequence never reaches its own clean-up after the wait, so the hands and the flag
    // are reset here.
    SetTabletInHands(false);
    isTogglingSecurity = false;
}

void UiSecurityTablet::SetSecurityZone() {
    SecurityController* security = Security();
    // No controller counts as zero cameras, which hides all the buttons. With 3 cameras and 5
    // buttons, indices 0 to 2 are shown and 3 and 4 hidden.
    const int cameras = security ? security->cameraCount() : 0;
    for (std::size_t i = 0; i < uiCameraButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (uiCameraButtons[i]) uiCameraButtons[i]->object().SetActive(index < cameras);
        // The label list may be shorter than the button list; the button's visibility is already
        // set by now.
        if (i >= uiCameraNames.size() || !uiCameraNames[i]) continue;
        const SecurityCamera* camera = security ? security->CameraAt(index) : nullptr;
        uiCameraNames[i]->SetText(camera ? camera->cameraName : "");
    }
}

void UiSecurityTablet::ShowCameraButtonSelected(int index) {
    for (std::size_t i = 0; i < uiCameraButtons.size(); ++i) {
        // One pass both marks the new button and resets the others, so no previous selection has
        // to be remembered.
        const bool selected = static_cast<int>(i) == index;
        if (uiCameraButtons[i])
            if (pf::Image* face = uiCameraButtons[i]->image()) face->SetSprite(selected ? buttonSelected : buttonBase);
        if (i < uiCameraNames.size() && uiCameraNames[i])
            uiCameraNames[i]->SetColor(selected ? kLabelSelected : kLabelPlain);
    }
}

void UiSecurityTablet::SecurityButtonClicked(int index) {
    SecurityController* security = Security();
    // Looked up before any feedback, so an index without a camera leaves the selection, sound,
    // view and title as they were.
    SecurityCamera* camera = security ? security->CameraAt(index) : nullptr;
    if (!camera) return;  // a button without a camera: nothing to look through
    ShowCameraButtonSelected(index);
    PlayUi(soundChangeCamera);
    StartSequence(GlitchFxFlash());
    security->SetCamera(index);
    if (camera->cam) PlaceBlip(uiSecurityBlipCurrentCamera, camera->cam->transform().position());
    // The state is read at the moment of the click and becomes part of the title text.
    if (uiCurrentCameraName) uiCurrentCameraName->SetText(camera->cameraName + " - " + camera->GetCameraState());
}

pf::Sequence UiSecurityTablet::GlitchFxFlash() {
    if (glitchFx) glitchFx->SetActive(true);
    // Gives the effect one frame on screen; without this suspension it would be switched on and
    // off in the same step.
    co_await pf::NextFrame{};
    if (glitchFx) glitchFx->SetActive(false);
}

std::optional<pf::Vec2> UiSecurityTablet::GetConvertedMapPosition(const pf::Vec3& position) {
    SecurityController* security = Security();
    const std::optional<pf::Vec2> uv = security ? security->GetMapPosition(position) : std::nullopt;
    if (!uv) return std::nullopt;
    // Both axes are scaled by 100 and shifted, and x is also mirrored. For example, uv (0.25, 0.5)
    // gives (100 - 25, 50 - 100) = (75, -50).
    return pf::Vec2(kMapSpan - kMapSpan * uv->x, kMapSpan * uv->y - kMapSpan);
}

void UiSecurityTablet::SetBlipShown(const pf::Ref<pf::Image>& blip, bool shown) {
    // SetActive is called just on a change, since the physics tick asks for the same state again
    // and again. It compares the blip's own flag, not its parents'.
    if (blip && blip->object().activeSelf() != shown) blip->object().SetActive(shown);
}

void UiSecurityTablet::PlaceBlip(const pf::Ref<pf::Image>& blip, const pf::Vec3& position) {
    if (!blip) return;
    const std::optional<pf::Vec2> at = GetConvertedMapPosition(position);
    // Visibility is settled first; an unplaceable blip is hidden and keeps its last anchored
    // position.
    SetBlipShown(blip, at.has_value());
    if (!at) return;
    if (pf::UiRect* rect = blip->rectTransform()) rect->SetAnchoredPosition(*at);
}

void UiSecurityTablet::OnPhysicsTick() {
    SecurityController* security = Security();
    pf::Camera* viewed = security ? security->GetCurrentCamera() : nullptr;
    // Without a viewed camera or its blip the tick ends here, so the Ruveva's blips are not
    // updated either.
    if (!uiSecurityBlipCurrentCamera || !viewed) return;
    const float yaw = viewed->transform().eulerAngles().y;
    // Turning about the world's vertical axis becomes a roll in the map's plane with the sign
    // reversed: a yaw of 90 gives a z angle of -90.
    uiSecurityBlipCurrentCamera->transform().SetLocalEulerAngles(pf::Vec3(0.0f, 0.0f, -yaw));
    TrackRuvevaOnMap();
}

void UiSecurityTablet::TrackRuvevaOnMap() {
    const Ruveva* ruveva = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    // Both blips are hidden when tracking is off or the Ruveva is absent or inactive in the scene,
    // so no stale position stays on the map.
    if (!trackRuveva || !ruveva || !ruveva->object().activeInHierarchy()) {
        SetBlipShown(uiSecurityRuvevaPosition, false);
        SetBlipShown(uiSecurityRuvevaTarget, false);
        return;
    }
    PlaceBlip(uiSecurityRuvevaPosition, ruveva->transform().position());
    // Without a navigation agent there is no destination: her own blip stays and just the target's
    // is hidden.
    if (ruveva->agent)
        PlaceBlip(uiSecurityRuvevaTarget, ruveva->agent->destination());
    else
        SetBlipShown(uiSecurityRuvevaTarget, false);
}

}  // namespace rv
