#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testutil {

// The reference save files written by the .NET serializer, kept in the repository.
inline std::string NrbfFixtureDir() { return std::string(RUVEVA_SOURCE_DIR) + "/tests/fixtures/nrbf"; }

// A fixture that cannot be read fails the test that wanted it, naming the file (the test stops
// there instead of working on an empty file).
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the fixture " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the fixture " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The .dat files of a fixture folder, sorted by name; a missing or empty folder fails the test.
inline std::vector<std::string> DatFiles(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".dat") out.push_back(e.path().string());
    if (out.empty()) throw std::runtime_error("no fixture files in " + dir);
    std::sort(out.begin(), out.end());
    return out;
}

inline std::string WithExtension(const std::string& path, const char* ext) {
    return std::filesystem::path(path).replace_extension(ext).string();
}

inline bool IsLightRecord(const std::string& path) {
    return std::filesystem::path(path).filename().string().rfind("gamedatalight", 0) == 0;
}

}  // namespace testutil
