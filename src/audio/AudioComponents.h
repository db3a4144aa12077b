#pragma once

namespace rv {

// Makes the game's audio component types known to scene data by name.
void RegisterAudioComponents();

}  // namespace rv
