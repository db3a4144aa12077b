/*
 * Turns a folder, a language code and a string id into a clip path and loads the clip only if that
 * file exists, with English as the second try.
 */
#include "localization/VoiceLine.h"

#include <filesystem>
#include <system_error>

#include "platform/data/AssetCache.h"

namespace rv {

std::string VoiceLine::LanguageCode(int language) {
    static const char* const kCodes[] = {"en", "es", "fr", "pt", "ru"};
    return language >= 0 && language < 5 ? kCodes[language] : "en";
}

std::shared_ptr<pf::AudioClip> VoiceLine::Clip(const std::string& folder, int stringIndex, const std::string& languageCode) {
    // For example, id 12 in French under sounds/voice gives sounds/voice/fr/12.ogg.
    const std::string path = folder + "/" + languageCode + "/" + std::to_string(stringIndex) + ".ogg";
    pf::AssetCache& assets = pf::AssetCache::Current();
    // With an error_code the check returns false instead of throwing, so a failed lookup counts as
    // no clip.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assets.root() / path, ec)) return nullptr;
    return assets.Load<pf::AudioClip>(path);
}

std::shared_ptr<pf::AudioClip> VoiceLine::Spoken(const std::string& folder, int stringIndex, Language language) {
    const std::string code = LanguageCode(static_cast<int>(language));
    std::shared_ptr<pf::AudioClip> clip = Clip(folder, stringIndex, code);
    // When English itself was missing, the same path is not tried twice.
    if (!clip && code != "en") clip = Clip(folder, stringIndex, "en");
    return clip;
}

}  // namespace rv
