/*
 * Converts between WAV bytes and 16-bit samples. Decode walks the chunks in file order, takes the
 * layout from the format chunk and returns at the first data chunk, so the format must come first;
 * other chunks are skipped. ReadFormat lets through just the tag and bit-size pairs that
 * ConvertSample can handle. Encode builds a 44-byte header followed by the samples, and Write
 * hands the result to OutputFile.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/storage/OutputFile.h"

namespace pf {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The top byte is widened first because shifting a byte of 128 or more by 24 would not fit an int.
// Bytes 44 AC 00 00 give 44100.
std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::int16_t FromFloat(double v) {
    v = std::clamp(v, -1.0, 1.0);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives
    // 16384.
    return static_cast<std::int16_t>(std::lround(v * 32767.0));
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return false;
    }
    // Bytes 8 to 13, the byte rate and block size, are passed over; Decode works out the frame
    // size from channels and bits.
    f.tag = Le16(p);
    f.channels = Le16(p + 2);
    f.frequency = static_cast<int>(Le32(p + 4));
    f.bits = Le16(p + 14);
    if (f.tag == kFormatExtensible) {
        // The extensible layout has 16 basic bytes, 8 of extension fields and a 16-byte GUID,
        // which makes 40.
        if (size < 40) {
            error = "the extensible format chunk is too short";
            return false;
        }
        f.tag = Le16(p + 24);  // the first two bytes of the sub-format GUID
    }
    // Together with the bit sizes accepted below, this keeps Decode's frame size at one byte or
    // more, so it never divides by zero.
    if (f.channels <= 0 || f.frequency <= 0) {
        error = "the file declares no channels or no sample rate";
        return false;
    }
    const bool intOk = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!intOk && !floatOk) {
        error = "unsupported sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                " bits)";
        return false;
    }
    return true;
}

std::int16_t ConvertSample(const std::uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return FromFloat(v);
        }
        double v;
        std::memcpy(&v, p, 8);
        return FromFloat(v);
    }
    switch (f.bits) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -32768 and 255 gives 32512.
        case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
        case 16: return static_cast<std::int16_t>(Le16(p));
        // The lowest byte comes first and is skipped: bytes 56 34 12 give 0x1234.
        case 24: return static_cast<std::int16_t>(Le16(p + 1));  // the top 16 bits
        default: return static_cast<std::int16_t>(Le16(p + 2));
    }
}

}  // namespace

bool WavFile::Decode(const std::vector<std::uint8_t>& bytes, PcmData& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    Format format;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = Le32(chunk + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = bytes.size() - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) {
                error = "the format chunk runs past the end of the file";
                return false;
            }
            if (!ReadFormat(chunk + 8, size, format, error)) return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the sound data comes before its format";
                return false;
            }
            // Files cut short (or streamed with a placeholder size) keep what is there.
            const std::size_t dataSize = std::min<std::size_t>(size, available);
            const std::size_t sampleBytes = format.bits / 8;
            const std::size_t frameBytes = sampleBytes * format.channels;
            // A trailing partial frame is dropped: 100 bytes of 24-bit stereo, at 6 per frame,
            // give 16 frames and 32 samples.
            const std::size_t frames = dataSize / frameBytes;
            out.channels = format.channels;
            out.frequency = format.frequency;
            out.samples.resize(frames * format.channels);
            const std::uint8_t* src = bytes.data() + bodyStart;
            for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = ConvertSample(src + i * sampleBytes, format);
            return true;
        }
        // A 5-byte body starting at 20 puts the next chunk at 26. A size that runs past the end
        // leaves no room for another header and ends the loop.
        pos = bodyStart + size + (size & 1u);  // chunks are padded to an even size
    }
    error = haveFormat ? "the file has no sound data" : "the file has no format chunk";
    return false;
}

std::vector<std::uint8_t> WavFile::Encode(const PcmData& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for the WAVE tag, 24 for the format chunk, 8 for the
    // data header, then the samples. Two-byte samples keep the data even, so no padding is
    // written.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<std::uint16_t>(pcm.channels));
    Put32(out, static_cast<std::uint32_t>(pcm.frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    Put32(out, static_cast<std::uint32_t>(pcm.frequency) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : pcm.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const PcmData& pcm, std::string& error) {
    return OutputFile::Write(file.string(), Encode(pcm), error);
}

}  // namespace pf
