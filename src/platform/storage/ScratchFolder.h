#pragma once
#include <string>

namespace pf {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// this goes: a run that must not read or change the player's own saves and settings uses it.
class ScratchFolder {
public:
    // `prefix` starts the folder's name ("ruveva-bot-" gives ruveva-bot-Xa81Qz).
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's path; "" when it could not be made (the reason is logged).
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pf
