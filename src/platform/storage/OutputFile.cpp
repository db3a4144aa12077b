#include "platform/storage/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pf {

bool OutputFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open '" + path + "' for writing: " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    int reason = errno;
    // A buffered write fails only when it is flushed: the close says whether the disk took it.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        error = "writing '" + path + "' failed: " + std::strerror(reason);
        return false;
    }
    return true;
}

}  // namespace pf
