/*
 * Joins the current audio service while enabled, and leaves that same service when disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace pf {

void AudioListener::OnEnable() {
    system_ = AudioSystem::Current();
    if (system_) system_->Register(*this);
}

void AudioListener::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace pf
