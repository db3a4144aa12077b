#include "audio/AudioComponents.h"

#include "audio/AudioController.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterAudioComponents() { pf::ComponentRegistry::Register<AudioController>("AudioController"); }

}  // namespace rv
