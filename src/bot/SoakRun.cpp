#include "bot/SoakRun.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/SceneIndex.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rv {

namespace {
// Long enough to roam the title's menus and settings, short against a soak's minutes.
constexpr float kTitleRoamSeconds = 20.0f;
// A way in that does not get through (a language the labels are not in, a panel over the menu)
// is given up and the roaming goes on.
constexpr float kWayInSeconds = 15.0f;
}  // namespace

SoakRun::SoakRun(std::uint64_t seed) : random_(seed) {
    // With a save the story asks whether to continue or start over: either is play.
    pilot_.AddAnswer("START A NEW STORY?", "YES, START OVER");
}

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

void SoakRun::StartWayIntoPlay() {
    static const char* maps[] = {"MAIN HALL", "GARDENS", "LIVING AREA", "ATTIC"};
    const int way = std::uniform_int_distribution<int>(0, 5)(random_);
    // The roaming may have picked another language: LANGUAGE reads the same in all of them, and
    // the pilot answers its question with English, the language of the labels after it.
    if (way < 4)
        pilot_.Start({"LANGUAGE", "PAGES MODE", maps[way], "PLAY"});
    else if (way == 4)
        pilot_.Start({"LANGUAGE", "STORY MODE"});
    else
        pilot_.Start({"LANGUAGE", "STORY MODE", "NEW GAME"});
    piloting_ = true;
    closing_ = true;
    pilotSeconds_ = 0.0f;
}

// Steps back out of whatever panel the roaming left open (settings, the boards, the map list, a
// question) by its back or close button, found by the button's own name since its label may be
// in any language; true while there was one to press.
bool SoakRun::CloseOpenPanel(BotFrame& f) {
    static const char* ways[] = {"Back", "Close", "Right Button", "No"};
    for (const pf::Button* button : pf::World::Current().FindComponents<pf::Button>()) {
        const std::string& name = button->object().name();
        if (std::find(std::begin(ways), std::end(ways), name) == std::end(ways)) continue;
        const pf::Text* text = button->object().GetComponentInChildren<pf::Text>();
        if (!text || text->text().empty()) continue;
        if (auto point = f.eyes.FindButton(text->text())) {
            f.hands.ClickHud(*point, f.eyes.cursorLocked());
            return true;
        }
    }
    return false;
}

// True while the title's way into play has the hands.
bool SoakRun::OnTitle(BotFrame& f) {
    const bool onTitle = scene_ == SceneIndex::Title && !f.eyes.pose().has_value();
    if (!onTitle) {
        titleSeconds_ = 0.0f;
        piloting_ = false;
        return false;
    }
    titleSeconds_ += f.dt;
    if (!piloting_ && titleSeconds_ >= kTitleRoamSeconds) StartWayIntoPlay();
    if (!piloting_) return false;
    pilotSeconds_ += f.dt;
    if (closing_) {
        closeWait_ -= f.dt;
        if (closeWait_ > 0.0f) return true;
        closeWait_ = MenuPilot::kPause;
        closing_ = CloseOpenPanel(f) && pilotSeconds_ < kWayInSeconds;
        return true;
    }
    if (pilot_.Frame(f) || pilotSeconds_ >= kWayInSeconds) {
        if (!pilot_.done()) f.log.Note("soak: no way into play, waiting for " + pilot_.waitingFor());
        piloting_ = false;
        titleSeconds_ = 0.0f;
    }
    return true;
}

void SoakRun::Frame(BotFrame& f) {
    scene_ = f.eyes.scene();
    if (OnTitle(f)) return;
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
