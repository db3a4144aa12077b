/*
 * Turns the bot's intentions into input events pushed to a scripted source. Held keys are
 * remembered, so only changes are sent, and HUD clicks wait in a queue that Frame works off over
 * several frames. Without a source the events are dropped, so callers check connected() first.
 */
#include "bot/BotHands.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/ScriptedWindowInputSource.h"
#include "platform/time/Time.h"

namespace rv {

namespace {
// Indexed by Walk, so the order must follow the enum: Forward is 0 and gives W.
constexpr pf::KeyCode kWalkKeys[] = {pf::KeyCode::W, pf::KeyCode::S, pf::KeyCode::A, pf::KeyCode::D};
}

// The running source is either scripted itself or a window source that holds a script. The pointer
// is borrowed, not owned.
pf::ScriptedInputSource* BotHands::FindSource() {
    pf::Input* input = pf::Input::CurrentOrNull();
    if (!input) return nullptr;
    if (auto* script = dynamic_cast<pf::ScriptedInputSource*>(&input->source())) return script;
    if (auto* window = dynamic_cast<pf::ScriptedWindowInputSource*>(&input->source())) return &window->script();
    return nullptr;
}

void BotHands::Push(const pf::InputEvent& event) {
    if (source_) source_->Push(event);
}

void BotHands::SetKey(pf::KeyCode key, bool down, bool& held) {
    // Holding a key on every frame thus sends a single KeyDown.
    if (held == down) return;
    held = down;
    pf::InputEvent e;
    e.kind = down ? pf::InputEvent::Kind::KeyDown : pf::InputEvent::Kind::KeyUp;
    e.key = key;
    Push(e);
}

void BotHands::Hold(Walk key, bool down) {
    const auto i = static_cast<std::size_t>(key);
    SetKey(kWalkKeys[i], down, walking_[i]);
}

void BotHands::Run(bool down) { SetKey(pf::KeyCode::LeftShift, down, running_); }

void BotHands::ReleaseAll() {
    for (int k = 0; k < static_cast<int>(Walk::Count); ++k) Hold(static_cast<Walk>(k), false);
    Run(false);
}

float BotHands::MaxPixelsPerFrame() {
    // Frames far apart (a stall) do not make one huge jump of the view.
    const float dt = std::clamp(static_cast<float>(pf::Time::unscaledDeltaTime()), 1.0f / 240.0f, 1.0f / 20.0f);
    // At 60 frames a second this is 7200 / 60 = 120 pixels, or 24 degrees; a one-second stall
    // counts as 1/20 s, 360 pixels.
    return kMaxPixelsPerSecond * dt;
}

// Excess motion is dropped, not stored: 90 degrees is 450 pixels, of which one 60 fps frame sends
// 120, so the caller must ask again with what remains.
void BotHands::Turn(float yawDegrees, float pitchDegrees) {
    const float most = MaxPixelsPerFrame();
    const float dx = std::clamp(yawDegrees * kPixelsPerDegree, -most, most);
    const float dy = std::clamp(pitchDegrees * kPixelsPerDegree, -most, most);
    if (dx == 0.0f && dy == 0.0f) return;
    pf::InputEvent e;
    e.kind = pf::InputEvent::Kind::MouseDelta;
    e.delta = pf::Vec2(dx, dy);
    Push(e);
}

void BotHands::Click() {
    pf::InputEvent e;
    e.kind = pf::InputEvent::Kind::MouseDown;
    e.button = pf::MouseButton::Left;
    Push(e);
    e.kind = pf::InputEvent::Kind::MouseUp;
    Push(e);  // the input state holds the release for the next frame
}

void BotHands::ClickAt(pf::Vec2 point) {
    pf::InputEvent move;
    move.kind = pf::InputEvent::Kind::MouseMove;
    move.position = point;
    // The move goes first so that the press lands on the new point.
    Push(move);
    Click();
}

void BotHands::TapKey(pf::KeyCode key) {
    pf::InputEvent e;
    e.kind = pf::InputEvent::Kind::KeyDown;
    e.key = key;
    Push(e);
    e.kind = pf::InputEvent::Kind::KeyUp;
    Push(e);
}

}  // namespace rv

namespace rv {

void BotHands::ClickHud(pf::Vec2 point, bool cursorLocked) {
    if (cursorLocked) queued_.push_back({0, Queued::What::Tab});
    // Each count is relative to the entry before it, hence 3 and 3 rather than 3 and 6.
    queued_.push_back({cursorLocked ? 3 : 0, Queued::What::Click, point});
    if (cursorLocked) queued_.push_back({3, Queued::What::Tab});
}

void BotHands::Frame() {
    while (!queued_.empty() && queued_.front().frames <= 0) {
        const Queued q = queued_.front();
        queued_.erase(queued_.begin());
        if (q.what == Queued::What::Tab)
            TapKey(pf::KeyCode::Tab);
        else
            ClickAt(q.point);
        if (!queued_.empty()) break;  // the next waits at least one frame
    }
    // Only the front entry counts down. For a locked cursor Tab goes out on call 1, the click on
    // call 4 and the second Tab on call 7.
    if (!queued_.empty()) --queued_.front().frames;
}

}  // namespace rv
