/*
 * Makes a uniquely named folder when constructed and deletes it with its contents when destroyed;
 * an empty path_ means there is nothing to delete.
 */
#include "platform/storage/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/log/Log.h"

namespace pf {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : temp) / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X's inside pattern itself, so pattern holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
    else
        Log::Error("A scratch folder could not be made at " + pattern + ": " + std::strerror(errno));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace pf
