/*
 * Enters the audio components in the registry; a new type needs its own line here.
 */
#include "audio/AudioComponents.h"

#include "audio/AmbientOneShots.h"
#include "audio/AudioController.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterAudioComponents() {
    PF_REGISTER_COMPONENT(AudioController);
    PF_REGISTER_COMPONENT(AmbientOneShots);
}

}  // namespace rv
