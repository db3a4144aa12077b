#pragma once
#include <fstream>
#include <string>

namespace pf {
class AppRunner;
}

namespace rv {

// Writes one line per frame about the player and the HUD, for checking a headless run from the
// outside. A line is made of space-separated key=value pairs in this order:
//
//   frame=120 time=2.000 pos=0.000,0.920,3.512 yaw=90.00 pitch=-4.50 sanity=100.00 fortune=0
//   key="" generic="Game Saved..." inventory="" tutorial="Use the Joystick to move..." subtitle=""
//
// (on one line). time is the scaled game time in seconds; pos the player object's world position
// in metres; yaw and pitch the look's angles in degrees (yaw unbounded, pitch up positive);
// sanity and fortune the player's vitals. Without a player rig the five player values read "-".
// The five texts are the key, generic and inventory prompts, the tutorial line and the radio's
// subtitle, each the text on screen while its element is showing and "" otherwise; '"', '\'
// and line breaks in them are written as \", \\ and \n.
//
// Then the active scene and the level's Ruveva: scene=<index> ruveva=x,y,z (its position; "-"
// without a Ruveva or while it is switched off) seen=0|1 (the current camera sees it this tick)
// grabbed=0|1 (the player is seized). Last the inventory: items="name,name,..." (the eight slots'
// item names in slot order, an empty slot as nothing, quoted like the texts; "" without one).
//
// A trace that cannot be opened or written (a full disk, /dev/full) is logged with the reason
// once, tracing stops, and the run ends with exit status 1.
class TraceWriter {
public:
    explicit TraceWriter(const std::string& path);

    // Traces every frame of the runner's run into `path`; nothing when the path is empty.
    static void AttachTo(pf::AppRunner& runner, const std::string& path);

    bool isOpen() const { return out_.is_open(); }
    // Appends the line of the frame that just ended; false (logged) when the trace has failed.
    bool WriteFrame(long long frame);

    static std::string FrameLine(long long frame);
    static std::string Quote(const std::string& text);

private:
    void Fail(const std::string& what);

    std::string path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace rv
