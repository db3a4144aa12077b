#include "bot/SoakRun.h"

#include <vector>

#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rv {

SoakRun::SoakRun(std::uint64_t seed) : random_(seed) {}

float SoakRun::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

std::string SoakRun::where() const {
    return "scene " + std::to_string(scene_) + " after " + std::to_string(acts_) + " random acts";
}

void SoakRun::PressSomeButton(BotFrame& f) {
    std::vector<std::string> labels;
    for (const pf::Button* button : pf::World::Current().FindComponents<pf::Button>()) {
        const pf::Text* text = button->object().GetComponentInChildren<pf::Text>();
        if (text && !text->text().empty() && f.eyes.FindButton(text->text())) labels.push_back(text->text());
    }
    if (labels.empty()) return;
    const auto pick = std::uniform_int_distribution<std::size_t>(0, labels.size() - 1)(random_);
    if (auto point = f.eyes.FindButton(labels[pick])) f.hands.ClickHud(*point, f.eyes.cursorLocked());
}

void SoakRun::Choose(BotFrame& f) {
    ++acts_;
    f.hands.ReleaseAll();
    // A pause panel or a card stops the game's clock: its buttons are the way on.
    const bool playing = f.eyes.pose().has_value() && pf::Time::timeScale() > 0.0f;
    const float roll = Uniform(0.0f, 1.0f);
    left_ = Uniform(0.3f, 3.0f);
    if (!playing) {
        act_ = roll < 0.6f ? Act::Button : Act::Idle;
        left_ = Uniform(0.5f, 2.0f);
    } else if (roll < 0.45f) {
        act_ = Act::Walk;
        f.hands.Hold(Uniform(0, 1) < 0.75f ? BotHands::Walk::Forward : BotHands::Walk::Back, true);
        if (Uniform(0, 1) < 0.3f)
            f.hands.Hold(Uniform(0, 1) < 0.5f ? BotHands::Walk::Left : BotHands::Walk::Right, true);
        f.hands.Run(Uniform(0, 1) < 0.3f);
        lookYaw_ = Uniform(-1.5f, 1.5f);
        lookPitch_ = 0.0f;
    } else if (roll < 0.7f) {
        act_ = Act::Look;
        lookYaw_ = Uniform(-4.0f, 4.0f);
        lookPitch_ = Uniform(-0.3f, 0.3f);
    } else if (roll < 0.85f) {
        act_ = Act::Click;
        f.hands.Click();
    } else if (roll < 0.9f) {
        act_ = Act::Cursor;
        f.hands.TapKey(pf::KeyCode::Tab);
    } else if (roll < 0.95f) {
        act_ = Act::Button;
    } else {
        act_ = Act::Idle;
    }
    if (act_ == Act::Button) PressSomeButton(f);
}

void SoakRun::Frame(BotFrame& f) {
    scene_ = f.eyes.scene();
    left_ -= f.dt;
    if (left_ <= 0.0f && !f.hands.busy()) Choose(f);
    if (act_ == Act::Walk || act_ == Act::Look) {
        // Keep the view near the horizon so that it does not stare at the floor for minutes.
        const auto pose = f.eyes.pose();
        const float level = pose ? -pose->pitch * 0.05f : 0.0f;
        f.hands.Turn(lookYaw_, lookPitch_ + level);
    }
}

}  // namespace rv
