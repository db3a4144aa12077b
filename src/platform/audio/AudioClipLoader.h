#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pf {

class AssetCache;

// Whether a loaded clip's samples are decoded at once, or (where no one can hear them) only its
// layout and length are read and the samples are decoded the first time they are asked for.
enum class ClipSamples { Decoded, WhenAsked };

// Makes AudioClips from WAV and OGG Vorbis files (told apart by their content, not their name).
// Mono and stereo only: positional sound needs mono clips, music and UI sounds may be stereo.
class AudioClipLoader {
public:
    // nullptr with the reason in `error`.
    static std::shared_ptr<AudioClip> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                             std::string& error);
    // An OGG Vorbis clip that decodes when its samples are asked for; nullptr (nothing said) when
    // the file's headers do not give its layout and length plainly (Decode then tells why).
    static std::shared_ptr<AudioClip> DecodeWhenAsked(std::vector<std::uint8_t> bytes, const std::string& name);
    // nullptr after an error line naming the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, const std::string& shownPath,
                                               ClipSamples samples = ClipSamples::Decoded);
    // Lets scene data refer to clips by path ("sounds/door_open.ogg").
    static void Register(AssetCache& assets, ClipSamples samples = ClipSamples::Decoded);
};

}  // namespace pf
