#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pf {

class AssetCache;

// Makes AudioClips from WAV and OGG Vorbis files (told apart by their content, not their name).
// Mono and stereo only: positional sound needs mono clips, music and UI sounds may be stereo.
class AudioClipLoader {
public:
    // nullptr with the reason in `error`.
    static std::shared_ptr<AudioClip> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                             std::string& error);
    // nullptr after an error line naming the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, const std::string& shownPath);
    // Lets scene data refer to clips by path ("sounds/door_open.ogg").
    static void Register(AssetCache& assets);
};

}  // namespace pf
