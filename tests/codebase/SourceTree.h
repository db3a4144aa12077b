#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rvtest {

// The project's own source files, read as text for checks over the code base.
struct SourceFile {
    std::filesystem::path path;  // relative to src/, with '/' separators
    std::string text;
};

std::filesystem::path SourceRoot();  // <repository>/src
std::vector<SourceFile> ReadSources(const std::filesystem::path& root);
// The quoted project includes of a file ("world/Door.h") and its angle-bracket includes.
std::vector<std::string> QuotedIncludes(const std::string& text);
std::vector<std::string> SystemIncludes(const std::string& text);

}  // namespace rvtest
