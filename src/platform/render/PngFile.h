#pragma once
#include <cstdint>
#include <string>

namespace pf {

// Writes RGBA pixels stored bottom row first (as GL reads them back) to a PNG file, top row first.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error);

}  // namespace pf
