#pragma once
#include <fstream>
#include <string>

namespace pf {
class AppRunner;
class World;
}  // namespace pf

namespace rv {

// Writes, for every frame, the UI texts a player can see: each text element that is active in
// the hierarchy, not empty and not faded out (its drawn alpha, canvas groups included, above
// 0.01), quoted as the frame trace quotes its texts, in scene order:
//
//   frame=240 "[CONNECTED!]" "STORY MODE" "PAGES MODE" "SETTINGS"
//
// so menus, reports and subtitles can be checked in a headless run.
class UiTextTrace {
public:
    explicit UiTextTrace(const std::string& path);

    // Traces every frame of the runner's run into `path`; nothing when the path is empty.
    static void AttachTo(pf::AppRunner& runner, const std::string& path);

    static std::string FrameLine(long long frame, const pf::World& world);
    void WriteFrame(long long frame, const pf::World& world);

private:
    std::ofstream out_;
};

}  // namespace rv
