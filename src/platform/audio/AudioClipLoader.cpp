#include "platform/audio/AudioClipLoader.h"

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY  // the implementation comes from Debian's libstb
#include <stb_vorbis.h>

#include "platform/audio/WavFile.h"
#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

bool DecodeVorbis(const std::vector<std::uint8_t>& bytes, PcmData& out, std::string& error) {
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!v) {
        error = "not a readable OGG Vorbis stream (decoder error " + std::to_string(code) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    out.channels = info.channels;
    out.frequency = static_cast<int>(info.sample_rate);
    out.samples.clear();
    out.samples.reserve(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(v)) * info.channels);
    std::vector<short> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(v, info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    stb_vorbis_close(v);
    return true;
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

std::shared_ptr<AudioClip> AudioClipLoader::Decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                                   std::string& error) {
    PcmData pcm;
    if (StartsWith(bytes, "RIFF")) {
        if (!WavFile::Decode(bytes, pcm, error)) return nullptr;
    } else if (StartsWith(bytes, "OggS")) {
        if (!DecodeVorbis(bytes, pcm, error)) return nullptr;
    } else {
        error = bytes.empty() ? "the file is empty" : "neither a WAV nor an OGG Vorbis file";
        return nullptr;
    }
    if (pcm.channels != 1 && pcm.channels != 2) {
        error = "only mono and stereo sounds are supported (this one has " + std::to_string(pcm.channels) +
                " channels)";
        return nullptr;
    }
    return std::make_shared<AudioClip>(StemOf(name), pcm.channels, pcm.frequency, std::move(pcm.samples));
}

std::shared_ptr<AudioClip> AudioClipLoader::LoadFile(const std::filesystem::path& file, const std::string& shownPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sound '" + shownPath + "': the file cannot be opened (" + file.string() + ")");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = Decode(bytes, shownPath, error);
    if (!clip) Log::Error("Sound '" + shownPath + "': " + error);
    return clip;
}

void AudioClipLoader::Register(AssetCache& assets) {
    assets.RegisterLoader<AudioClip>([](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(LoadFile(file, path));
    });
}

}  // namespace pf
