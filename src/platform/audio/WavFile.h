#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pf {

// Interleaved 16-bit PCM with its layout.
struct PcmData {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;
};

// RIFF/WAVE reading and writing. Reads integer PCM of 8, 16, 24 and 32 bits and 32/64-bit float
// (plain or "extensible" headers), converting to 16 bits; writes 16-bit PCM.
class WavFile {
public:
    // False with a reason in `error` for anything that is not a readable WAVE file.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmData& out, std::string& error);
    static std::vector<std::uint8_t> Encode(const PcmData& pcm);
    static bool Write(const std::filesystem::path& file, const PcmData& pcm, std::string& error);
};

}  // namespace pf
