#include "platform/render/PngFile.h"

#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace pf {

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "there is no picture to write";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(stride * height);
    for (int y = 0; y < height; ++y) std::memcpy(topDown.data() + stride * y, rgba + stride * (height - 1 - y), stride);
    if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace pf
