#include "audio/AudioComponents.h"

#include "audio/AudioController.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterAudioComponents() { PF_REGISTER_COMPONENT(AudioController); }

}  // namespace rv
