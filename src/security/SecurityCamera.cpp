/*
 * Runs the camera's hum and its panning as sequences started on the first tick, and switches its
 * view and listener on request. Both fades write the same volume through FadeHum, so they must not
 * overlap; humFade_ holds the latest one so that ExitSoundFade can stop it. Turn runs
 * independently of the fades and of whether the camera is being viewed.
 */
#include "security/SecurityCamera.h"

#include "platform/audio/AudioListener.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace rv {

void SecurityCamera::DescribeFields(pf::FieldTable<SecurityCamera>& t) {
    t.Inherit<Interactive>();
    t.Field("isOn", &SecurityCamera::isOn);
    t.Field("haloRenderer", &SecurityCamera::haloRenderer);
    t.Field("useFog", &SecurityCamera::useFog);
    t.Field("cam", &SecurityCamera::cam);
    t.Field("cameraName", &SecurityCamera::cameraName);
    t.Field("rotateSpeed", &SecurityCamera::rotateSpeed);
    t.Field("state", &SecurityCamera::state);
    t.Field("anim", &SecurityCamera::anim);
    t.Field("soundCameraTurn", &SecurityCamera::soundCameraTurn);
    t.Field("animateCamera", &SecurityCamera::animateCamera);
}

// Replaces the interactive set-up: a camera has no glow or tap icon, and its hum source is authored.
void SecurityCamera::OnFirstTick() {
    humFade_ = StartSequence(FadeOnSound());
    if (animateCamera) StartSequence(Turn());
}

pf::Sequence SecurityCamera::FadeOnSound() { return FadeHum(0.0f, kHumVolume); }

pf::Sequence SecurityCamera::FadeOffSound() { return FadeHum(kHumVolume, 0.0f); }

void SecurityCamera::ExitSoundFade() {
    // The fade out takes over from a fade in that has not finished.
    StopSequence(humFade_);
    humFade_ = StartSequence(FadeOffSound());
}

pf::Sequence SecurityCamera::FadeHum(float from, float to) {
    float t = 0.0f;
    while (t < 1.0f) {
        // Progress follows frame time: with 0.1 s frames t goes 0.4, 0.8, 1.2 and the loop ends.
        t += pf::Time::deltaTime() * kHumFadeRate;
        if (audioSource) audioSource->volume = pf::Mathf::Lerp(from, to, t);
        co_await pf::NextFrame{};
    }
    // The last t may lie past 1, so the exact end volume is set here.
    if (audioSource) audioSource->volume = to;
}

pf::Sequence SecurityCamera::Turn() {
    // Each camera draws its own delay, so cameras started together need not pan in step.
    co_await pf::WaitSeconds{pf::Random::Global().Range(kFirstPanMin, kFirstPanMax)};
    for (;;) {
        if (anim) {
            anim->Stop();  // each sweep starts from the beginning
            anim->Play();
        }
        if (audioSource && soundCameraTurn) audioSource->PlayOneShot(soundCameraTurn);
        // Both timed waits hand control back; without this one the endless loop would never yield.
        co_await pf::WaitSeconds{kPanSeconds};
        if (anim) anim->Stop();
    }
}

void SecurityCamera::SetViewEnabled(bool on) {
    // Without a camera both switches do nothing; without a listener only the picture changes.
    if (!cam) return;
    cam->SetEnabled(on);
    if (auto* listener = cam->GetComponent<pf::AudioListener>()) listener->SetEnabled(on);
}

void SecurityCamera::UseCamera() { SetViewEnabled(true); }

void SecurityCamera::StopUsingCamera() { SetViewEnabled(false); }

std::string SecurityCamera::GetCameraState() const {
    // Checked before the state, so a broken camera that is switched off reads as disabled.
    if (!isOn) return "DISAB";
    switch (state) {
        case CameraState::Active:
            return "ACTIVE";
        case CameraState::Disabled:
            return "DISAB";
        case CameraState::Broken:
            return "BROKEN";
    }
    // Reached only when state holds a number outside the enum.
    return "";
}

}  // namespace rv
