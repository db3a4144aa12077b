/*
 * Turns the bytes of a sound file into an AudioClip, choosing the decoder by the leading bytes.
 * LoadFile reads the whole file and, when samples can wait and the data is Ogg, first tries a
 * cheap walk over the page headers to learn the layout and length. If that succeeds, the clip
 * keeps the compressed bytes and decodes them later; otherwise, and for WAV data, everything is
 * decoded at once. Register plugs this path into the asset cache.
 */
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

// Appends decoded blocks until the decoder has no more. Only a stream that cannot be opened counts
// as a failure, and it leaves `out` untouched.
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
    // Room for 4096 frames, so 8192 values for a stereo stream.
    std::vector<short> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        // The size passed in counts single values, but the result counts frames, hence the
        // multiplication by the channel count when appending.
        const int frames = stb_vorbis_get_samples_short_interleaved(v, info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    stb_vorbis_close(v);
    return true;
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Starts at the highest byte and shifts it up as lower ones join: 44 AC 00 00 (hex) becomes 0xAC,
// then 0xAC44, which is 44100.
std::uint64_t LittleEndian(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

constexpr std::size_t kPageHeader = 27;  // "OggS", version, flags, granule, serial, sequence, crc, segments

// The size test comes first, so a true result also means the whole fixed header can be read.
bool IsPageAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return at + kPageHeader <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// Channels and rate from the identification header (the first page's packet), and the length
// from the granule position of the last page: the decoder trims the last packet to it. The pages
// are walked from the first to the last, which must end the file, so a cut file is found without
// decoding. False where anything is not as plain as that.
bool ReadVorbisLayout(const std::vector<std::uint8_t>& bytes, int& channels, int& frequency, std::size_t& frames) {
    if (!IsPageAt(bytes, 0)) return false;
    // The packet follows the segment table, whose length is byte 26: with one segment it starts at
    // 28.
    const std::size_t packet = kPageHeader + bytes[26];
    // 16 bytes cover the type, "vorbis", a four-byte version, the channel count at 11 and the rate
    // at 12 to 15.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0)
        return false;
    channels = bytes[packet + 11];
    frequency = static_cast<int>(LittleEndian(&bytes[packet + 12], 4));
    if (channels <= 0 || frequency <= 0) return false;
    std::uint64_t granule = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (!IsPageAt(bytes, at)) return false;
        const std::size_t segments = bytes[at + 26];
        // Ends after the segment table at first, and is checked before that table is read. The
        // segment sizes then add the body: one segment of 30 bytes gives 27 + 1 + 30 = 58 for a
        // page at 0. The second check catches a body that runs past the file.
        std::size_t end = at + kPageHeader + segments;
        if (end > bytes.size()) return false;
        for (std::size_t i = 0; i < segments; ++i) end += bytes[at + kPageHeader + i];
        if (end > bytes.size()) return false;
        const std::uint64_t pageGranule = LittleEndian(&bytes[at + 6], 8);
        if (pageGranule != ~std::uint64_t{0}) granule = pageGranule;  // all ones: no packet ends here
        at = end;
    }
    // Without a believable length the layout is refused, and LoadFile falls back to a full decode.
    if (granule == 0 || granule > (std::uint64_t{1} << 40)) return false;
    frames = static_cast<std::size_t>(granule);
    return true;
}

}  // namespace

// The channel check comes after decoding because both formats share it. The clip is named by the
// file's stem, so "sounds/door_open.ogg" becomes "door_open".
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

std::shared_ptr<AudioClip> AudioClipLoader::DecodeWhenAsked(std::vector<std::uint8_t> bytes, const std::string& name) {
    int channels = 0, frequency = 0;
    std::size_t frames = 0;
    if (!ReadVorbisLayout(bytes, channels, frequency, frames) || (channels != 1 && channels != 2)) return nullptr;
    // The closure owns the file's bytes, since the caller's vector may be gone when samples are
    // first asked for.
    auto decode = [bytes = std::move(bytes), name]() {
        PcmData pcm;
        std::string error;
        // By now the clip is already in use, so a failure can only be logged; the empty result is
        // padded to silence by AudioClip::samples().
        if (!DecodeVorbis(bytes, pcm, error)) Log::Error("Sound '" + name + "': " + error);
        return std::move(pcm.samples);
    };
    return std::make_shared<AudioClip>(StemOf(name), channels, frequency, frames, std::move(decode));
}

std::shared_ptr<AudioClip> AudioClipLoader::LoadFile(const std::filesystem::path& file, const std::string& shownPath,
                                                     ClipSamples samples) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sound '" + shownPath + "': the file cannot be opened (" + file.string() + ")");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Passes a copy of the bytes, because Decode below still needs them when this returns nullptr.
    if (samples == ClipSamples::WhenAsked && StartsWith(bytes, "OggS"))
        if (auto clip = DecodeWhenAsked(bytes, shownPath)) return clip;
    std::string error;
    auto clip = Decode(bytes, shownPath, error);
    if (!clip) Log::Error("Sound '" + shownPath + "': " + error);
    return clip;
}

void AudioClipLoader::Register(AssetCache& assets, ClipSamples samples) {
    assets.RegisterLoader<AudioClip>([samples](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(LoadFile(file, path, samples));
    });
}

}  // namespace pf
