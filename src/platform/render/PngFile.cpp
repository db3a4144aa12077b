/*
 * Flips the picture into a scratch buffer, encodes that in memory and hands the bytes to the file
 * writer, stopping with a reason at the first step that fails.
 */
#include "platform/render/PngFile.h"

#include <stb_image_write.h>

#include "platform/storage/OutputFile.h"

#include <cstring>
#include <vector>

namespace pf {

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "there is no picture to write";
        return false;
    }
    // Widened before multiplying, so the buffer size below is not worked out in int.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(stride * height);
    // With a height of 3, row 0 takes source row 2.
    for (int y = 0; y < height; ++y) std::memcpy(topDown.data() + stride * y, rgba + stride * (height - 1 - y), stride);
    // Encoded in memory, so the file's own write errors (a full disk) are seen.
    std::vector<std::uint8_t> png;
    // Appends because the encoder may deliver its output in pieces.
    auto append = [](void* out, void* data, int size) {
        auto& to = *static_cast<std::vector<std::uint8_t>*>(out);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        to.insert(to.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, topDown.data(), static_cast<int>(stride))) {
        error = "the picture could not be encoded";
        return false;
    }
    return OutputFile::Write(path, png, error);
}

}  // namespace pf
