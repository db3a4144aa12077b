#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

// One of the house's security cameras. It hums from its first tick, pans back and forth by its
// own animation with a motor sound at every sweep, and lends its view and hearing to the tablet
// while the player looks through it. It reacts to no tap. Its lens carries a small "Player"
// collider on the IgnoreRaycast layer, so the Ruveva, looking back at the camera that watches
// it, knows it is seen.
class SecurityCamera : public Interactive {
public:
    enum class CameraState { Active = 0, Disabled = 1, Broken = 2 };

    bool isOn = true;                       // false reads as disabled
    pf::Ref<pf::SceneObject> haloRenderer;  // the glow around the lens; only looked at
    bool useFog = true;                     // the scene's fog while this camera is viewed
    pf::Ref<pf::Camera> cam;                // its view; an audio listener sits beside it
    std::string cameraName;
    float rotateSpeed = 1.0f;  // kept for the data; the animation does the turning
    CameraState state = CameraState::Active;
    pf::Ref<pf::Animation> anim;  // the pan
    std::shared_ptr<pf::AudioClip> soundCameraTurn;
    bool animateCamera = true;

    static constexpr float kHumVolume = 0.25f;
    static constexpr float kHumFadeRate = 4.0f;  // the hum fades in and out over a quarter second
    static constexpr float kFirstPanMin = 0.5f;
    static constexpr float kFirstPanMax = 7.5f;
    static constexpr float kPanSeconds = 7.8f;

    // Tapping a camera does nothing.
    void Interact() override {}

    pf::Sequence FadeOnSound();
    pf::Sequence FadeOffSound();
    // The hum fades out as the level is left.
    void ExitSoundFade();
    // Sweeps forever: a random pause first, then the pan with its motor sound every 7.8 s.
    pf::Sequence Turn();
    // Switches the camera's view and listener on, or off.
    void UseCamera();
    void StopUsingCamera();
    // "ACTIVE", "DISAB" or "BROKEN" for the tablet's title; a camera switched off reads "DISAB".
    std::string GetCameraState() const;

    static void DescribeFields(pf::FieldTable<SecurityCamera>& t);

protected:
    void OnFirstTick() override;

private:
    void SetViewEnabled(bool on);
    pf::Sequence FadeHum(float from, float to);

    pf::SequenceHandle humFade_{};
};

inline std::array<pf::EnumEntry<SecurityCamera::CameraState>, 3> EnumEntries(SecurityCamera::CameraState) {
    using S = SecurityCamera::CameraState;
    return {{{"Active", S::Active}, {"Disabled", S::Disabled}, {"Broken", S::Broken}}};
}

}  // namespace rv
