/*
 * Loads the .h and .cpp files below a folder as text and extracts include names from such text by
 * regular expression, with one shared helper behind both include lookups.
 */
#include "SourceTree.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace rvtest {

std::filesystem::path SourceRoot() { return std::filesystem::path(RUVEVA_SOURCE_DIR) / "src"; }

std::vector<SourceFile> ReadSources(const std::filesystem::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Paths are relative to the given root, so root/world/Door.h is stored as world/Door.h.
        files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
    }
    // Directory iteration order is unspecified; sorting keeps results the same on every machine.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

namespace {
std::vector<std::string> Includes(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    // Capture group 1 holds the name without its delimiters.
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}
}  // namespace

std::vector<std::string> QuotedIncludes(const std::string& text) {
    // With multiline, ^ matches at each line start, so an include behind // is not picked up.
    static const std::regex pattern(R"re(^\s*#\s*include\s*"([^"]+)")re", std::regex::multiline);
    return Includes(text, pattern);
}

std::vector<std::string> SystemIncludes(const std::string& text) {
    static const std::regex pattern(R"re(^\s*#\s*include\s*<([^>]+)>)re", std::regex::multiline);
    return Includes(text, pattern);
}

}  // namespace rvtest
