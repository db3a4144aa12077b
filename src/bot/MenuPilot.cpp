/*
 * Works through a list of button labels with at most one click a frame and a pause after each
 * click. Pending questions are answered before the next label is sought, and answering one does
 * not advance the list.
 */
#include "bot/MenuPilot.h"

namespace rv {

void MenuPilot::Start(std::vector<std::string> labels) {
    labels_ = std::move(labels);
    next_ = 0;
    wait_ = kPause;
}

void MenuPilot::AddAnswer(std::string showing, std::string button) {
    answers_.push_back({std::move(showing), std::move(button)});
}

std::string MenuPilot::waitingFor() const { return done() ? "nothing" : "the " + labels_[next_] + " button"; }

bool MenuPilot::Frame(BotFrame& f) {
    if (done()) return true;
    wait_ -= f.dt;
    if (wait_ > 0.0f) return false;
    for (const Answer& a : answers_) {
        auto button = f.eyes.FindButton(a.button);
        if (!button || !f.eyes.Showing(a.showing)) continue;
        f.hands.ClickAt(*button);
        wait_ = kPause;
        return false;
    }
    auto button = f.eyes.FindButton(labels_[next_]);
    // wait_ stays at or below zero, so the next frame looks again.
    if (!button) return false;
    f.hands.ClickAt(*button);
    f.log.Note("pressed " + labels_[next_]);
    ++next_;
    wait_ = kPause;
    return done();
}

}  // namespace rv
