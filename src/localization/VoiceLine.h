#pragma once
#include <memory>
#include <string>

#include "localization/Language.h"
#include "platform/audio/AudioClip.h"

namespace rv {

// Where a spoken line's voice lives: one clip per string id and language,
// <folder>/<language code>/<string id>.ogg, made from the same rows the subtitles show. The radio
// and the cutscenes both speak through it.
class VoiceLine {
public:
    static constexpr const char* kDefaultFolder = "sounds/voice";

    // "en", "es", "fr", "pt", "ru" by the table's column order; "en" for anything else.
    static std::string LanguageCode(int language);
    // The clip of a string id in a language, or null when there is none.
    static std::shared_ptr<pf::AudioClip> Clip(const std::string& folder, int stringIndex, const std::string& languageCode);
    // The clip in `language`, English where that language has none; null when neither exists.
    static std::shared_ptr<pf::AudioClip> Spoken(const std::string& folder, int stringIndex, Language language);
};

}  // namespace rv
