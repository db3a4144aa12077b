#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "hud/UiController.h"
#include "menus/UiSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/UiRect.h"

namespace {

using rvtest::GameRun;

constexpr const char* kWalkScript = RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input";
// A phone held sideways: its short side is one and a half times the 720 px the walk was written for.
constexpr int kWidth = 2340;
constexpr int kHeight = 1080;
constexpr float kUnit = kHeight / 720.0f;  // screen pixels per HUD unit
constexpr long long kPauseTap = 360, kResumeTap = 400, kFrames = 430;

// The README's walk moved to the phone's screen: the joystick thumb lands on the same spot of the
// pad (the HUD scales with the short side), the look finger drags across the same share of the
// screen, and the tap lands in the middle of the view. Then the thumb taps the HUD's pause
// button (top right) and the pause panel's RESUME button.
std::string PhoneScript() {
    std::ifstream in(kWalkScript);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string when, device, action;
        int finger = 0;
        float x = 0, y = 0;
        words >> when >> device >> action;
        if (device == "screen") {
            out << when << " screen " << kWidth << " " << kHeight << "\n";
        } else if (device == "touch" && action != "end" && (words >> finger >> x >> y)) {
            const float sx = finger == 0 ? kUnit : kWidth / 1280.0f;
            out << when << " touch " << action << " " << finger << " " << x * sx << " " << y * kUnit << "\n";
        } else {
            out << line << "\n";
        }
    }
    // The pause button: 84 x 64 units, 36 units from the right edge and 122 from the top.
    out << kPauseTap << " touch tap 4 " << kWidth - 78 * kUnit << " " << kHeight - 154 * kUnit << "\n";
    // RESUME: 330 x 60 units, its centre 172 units right of the middle and 295 below it.
    out << kResumeTap << " touch tap 4 " << kWidth / 2 + 172 * kUnit << " " << kHeight / 2 - 295 * kUnit << "\n";
    return out.str();
}

bool Contains(const pf::SceneObject& o, float x, float y) {
    std::array<pf::Vec3, 4> c;
    o.GetComponent<pf::UiRect>()->GetWorldCorners(c);
    return x >= c[0].x && x <= c[2].x && y >= c[0].y && y <= c[2].y;
}

// Touch play in a window on a phone-sized screen, end to end: the thumb on the joystick walks,
// a drag on the right half turns, a tap on the tape recorder saves, and taps on the HUD's pause
// button and the panel's RESUME button pause and resume the game -- frame for frame as the same
// walk on a 1280 x 720 screen.
TEST(TouchControlsWindow, joystick_look_drag_and_taps_play_on_a_phone_screen_as_on_the_reference_screen) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameRun reference("touch-reference");
    ASSERT_EQ(reference.Run(reference.Options(rv::SceneIndex::TestLevel, kResumeTap - 50, kWalkScript)), 0);

    GameRun phone("touch-phone");
    const std::string script = (phone.root() / "phone.input").string();
    std::ofstream(script) << PhoneScript();
    pf::AppOptions o = phone.Options(rv::SceneIndex::TestLevel, kFrames, script);
    o.headless = false;
    o.width = kWidth;
    o.height = kHeight;
    bool paused = false, resumeUnderTap = false, resumed = false;
    phone.observe = [&](pf::Runtime&, long long frame) {
        rv::UiController* hud = rv::UiController::ui.get();
        if (!hud || !hud->uiSettings) return;
        if (frame == kPauseTap + 10) {
            paused = hud->uiSettings->settingsUp && pf::Time::timeScale() == 0.0f;
            if (const pf::SceneObject* resume = hud->uiSettings->object().FindChild("Panel/Window/Right Button"))
                resumeUnderTap = Contains(*resume, kWidth / 2 + 172 * kUnit, kHeight / 2 - 295 * kUnit);
        }
        if (frame == kFrames - 1) resumed = !hud->uiSettings->settingsUp && pf::Time::timeScale() == 1.0f;
    };
    ASSERT_EQ(phone.Run(o), 0) << "no window here (GL 3.3 through Xvfb or SDL's offscreen driver)";
    ASSERT_EQ(phone.samples.size(), static_cast<std::size_t>(kFrames));

    for (std::size_t f = 0; f < reference.samples.size(); ++f) {
        const rvtest::PlayerSample& a = reference.samples[f];
        const rvtest::PlayerSample& b = phone.samples[f];
        ASSERT_NEAR(b.position.x, a.position.x, 1e-3f) << "frame " << f;
        ASSERT_NEAR(b.position.z, a.position.z, 1e-3f) << "frame " << f;
        ASSERT_NEAR(b.yaw, a.yaw, 1e-2f) << "frame " << f;
    }
    EXPECT_GT(phone.samples[230].position.z - phone.samples[5].position.z, 10.0f) << "the joystick walked";
    EXPECT_GT(phone.samples[300].yaw - phone.samples[230].yaw, 80.0f) << "the drag turned the view";
    EXPECT_EQ(phone.samples[330].prompt, "Game Saved...") << "the tap used the tape recorder";
    EXPECT_TRUE(paused) << "the pause button opened the pause panel and stopped the game";
    EXPECT_TRUE(resumeUnderTap) << "RESUME is not where the thumb taps";
    EXPECT_TRUE(resumed) << "RESUME closed the panel and the game runs again";
}

}  // namespace
