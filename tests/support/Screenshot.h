#pragma once
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/RenderSystem.h"

namespace rvtest {

// What the renderer drew, read back from a screenshot file: RGBA, top row first, as the PNG
// stores it. Coordinates outside the picture are clamped to its edge.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Writes a screenshot to a temporary file and reads it back; a failed test and an empty
    // picture when there is none. PF_KEEP_SHOTS=1 keeps the file and prints where it is.
    static Screenshot Of(pf::RenderSystem& rs, const std::string& name) {
        static int counter = 0;
        const auto path = std::filesystem::temp_directory_path() /
                          (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".png");
        Screenshot s;
        if (!rs.SaveScreenshot(path.string())) {
            ADD_FAILURE() << "no screenshot";
            return s;
        }
        int channels = 0;
        stbi_uc* data = stbi_load(path.string().c_str(), &s.width, &s.height, &channels, 4);
        if (!data) {
            ADD_FAILURE() << "unreadable screenshot " << path;
            s.width = s.height = 0;
            return s;
        }
        s.rgba.assign(data, data + static_cast<std::size_t>(s.width) * s.height * 4);
        stbi_image_free(data);
        if (!std::getenv("PF_KEEP_SHOTS")) std::filesystem::remove(path);
        else std::printf("screenshot: %s\n", path.string().c_str());
        return s;
    }

    // (x, y) from the top-left, as an image viewer shows it.
    pf::Color At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return pf::Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
    }
    // (x, y) from the bottom-left, as the UI counts.
    pf::Color FromBottom(int x, int y) const { return At(x, height - 1 - y); }
    // Mean colour of a box around (x, y) from the top-left.
    pf::Color Around(int x, int y, int radius = 3) const {
        pf::Color sum(0.0f);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx, ++n) sum += At(x + dx, y + dy);
        return sum / static_cast<float>(n);
    }
    double Luminance() const {
        double sum = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            sum += 0.299 * rgba[i] + 0.587 * rgba[i + 1] + 0.114 * rgba[i + 2];
        return sum / (static_cast<double>(width) * height * 255.0);
    }
    // The number of distinct colours, coarsely quantised (a blank picture has one).
    int DistinctColours() const {
        std::set<int> seen;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | rgba[i + 2] >> 4);
        return static_cast<int>(seen.size());
    }
};

}  // namespace rvtest
