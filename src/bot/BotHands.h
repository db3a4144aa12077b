#pragma once
#include <array>
#include <vector>

#include "platform/input/InputTypes.h"

namespace pf {
class ScriptedInputSource;
}

namespace rv {

// The bot's hands: the only way it acts on the game. Every call becomes the input events a
// player's keyboard and mouse make (the same ones a script pushes), delivered on the next frame.
class BotHands {
public:
    // Walk keys, held until changed.
    enum class Walk { Forward, Back, Left, Right, Count };
    // How many mouse pixels turn the view one degree (100 px turn it 20 degrees).
    static constexpr float kPixelsPerDegree = 5.0f;
    // The most the mouse moves in a second (a quick flick of the wrist), at any frame rate.
    static constexpr float kMaxPixelsPerSecond = 7200.0f;
    // This frame's share of it: a hand turns as fast at 30 frames a second as at 60.
    static float MaxPixelsPerFrame();

    explicit BotHands(pf::ScriptedInputSource* source) : source_(source) {}
    // The scripted source of the running input service, or nullptr.
    static pf::ScriptedInputSource* FindSource();

    bool connected() const { return source_ != nullptr; }
    void Hold(Walk key, bool down);
    void Run(bool down);
    void ReleaseAll();
    // Turns the view by this many degrees (yaw right positive, pitch up positive) through the
    // mouse, as much of it as one frame's motion allows.
    void Turn(float yawDegrees, float pitchDegrees);
    // A left click: the centre of the view while the cursor is locked, else where it points.
    void Click();
    // Moves the cursor to a screen point (pixels from the bottom-left) and clicks there.
    void ClickAt(pf::Vec2 point);
    void TapKey(pf::KeyCode key);
    // Clicks a HUD button at a screen point during play: with the cursor locked it frees it with
    // Tab first and locks it again after, a few frames apart, as a player would.
    void ClickHud(pf::Vec2 point, bool cursorLocked);
    // Sends what is due of a HUD click; call once a frame.
    void Frame();
    bool busy() const { return !queued_.empty(); }

private:
    void Push(const pf::InputEvent& event);
    void SetKey(pf::KeyCode key, bool down, bool& held);

    struct Queued {
        int frames;  // frames from the one before
        enum class What { Tab, Click } what;
        pf::Vec2 point{0.0f};
    };

    pf::ScriptedInputSource* source_;
    std::vector<Queued> queued_;
    std::array<bool, static_cast<int>(Walk::Count)> walking_{};
    bool running_ = false;
};

}  // namespace rv
