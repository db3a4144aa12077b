#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// A file a run was asked to write (a screenshot, a sound recording), written whole to the path
// given. Unlike the save, it is not written beside and renamed: the path may be a device or a
// pipe. A write the disk does not take (a full disk) is an error, not a short file.
class OutputFile {
public:
    // False with the reason ("No space left on device") when the bytes did not all reach the file.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace pf
