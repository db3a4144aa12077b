/*
 * Draws the HUD template with the GL renderer in a hidden window and judges the picture by
 * counting bright pixels in regions of a screenshot. Each test builds an OnScreen, skips if no
 * renderer came up, makes its calls on the HUD, runs a few frames and then takes the shot. The
 * regions are hand-set for 1280 x 720, so moving a HUD element or changing the window size means
 * changing the boxes too.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/app/EngineServices.h"
#include "platform/audio/AudioModule.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "support/Screenshot.h"

namespace rv {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Shot = rvtest::Screenshot;

// Pixels in the box (from the bottom-left, as the UI counts) brighter than the dark background.
int BrightIn(const Shot& shot, int x0, int y0, int x1, int y1, float above = 0.5f) {
    // The box is half open: x1 and y1 are not counted. The box 20, 640, 420, 710 covers 400 x 70 =
    // 28000 pixels, so a limit of 400 asks for about 1.4 percent of them.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const pf::Color c = shot.FromBottom(x, y);
            // The comparison adds 0 or 1. The camera's background averages about 0.143 over its
            // channels, below both limits in use, 0.5 and 0.3.
            n += (c.r + c.g + c.b) / 3.0f > above;
        }
    return n;
}

// The HUD template in a hidden 1280 x 720 window over a dark, empty view.
struct OnScreen {
    pf::Runtime rt;
    pf::RenderSystem* render = nullptr;
    UiController* hud = nullptr;
    GlobalStringDatabase* strings = nullptr;
    std::string error;

    OnScreen() {
        // Has to run before the window is made. With neither variable set, SDL gets its offscreen
        // driver; an existing choice is left alone.
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        pf::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.resizable = false;
        pf::EngineServices::RegisterComponents();
        render = pf::AddGlRenderSystem(rt, options, error);
        // Leaves hud and strings null, with the reason in error, so a test has to look at render
        // before it touches either of them.
        if (!render) return;
        rt.AddSubsystem(std::make_unique<pf::Input>(std::make_unique<pf::ScriptedInputSource>(kWidth, kHeight),
                                                    pf::InputOptions{pf::InputModeChoice::Touch, false}));
        rt.AddSubsystem(std::make_unique<pf::UiSystem>());
        pf::InstallAudio(rt, pf::AudioBackendKind::Null);
        GameSetup::RegisterGameComponents();  // the HUD holds the radio, the scrapbook and the tablet
        strings = &rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
        strings->translationSafeFont = pf::Font::Default();
        auto& camera = rt.world().CreateObject("Camera").AddComponent<pf::Camera>();
        camera.clearFlags = pf::CameraClearFlags::SolidColor;
        camera.backgroundColor = pf::Color(0.16f, 0.14f, 0.13f, 1.0f);
        // If the template cannot be made, hud stays null and the tests' ASSERT_NE reports it.
        pf::Ref<pf::SceneObject> root = pf::Instantiate("Hud", pf::Vec3(0.0f));
        if (root) hud = root->GetComponent<UiController>();
        rt.Frame(1.0 / 60);
    }
};

TEST(HudOnScreen, the_hud_draws_its_labels_prompts_and_joystick_over_the_view) {
    OnScreen o;
    // Comes before the check on hud, which is null as well without a renderer; in the other order
    // a machine without GL would fail instead of skip.
    if (!o.render) GTEST_SKIP() << "no GL 3.3 here: " << o.error;
    ASSERT_NE(o.hud, nullptr);
    UiController& hud = *o.hud;
    pf::Runtime& rt = o.rt;
    hud.DisplayGenericPrompt(206, 5.0f);
    hud.DisplayKeyPrompt("Skull");
    hud.DisplayTutorialPrompt("Use the Joystick to move...", TutorialPrompt::None);
    hud.uiVitals->uiSanityAmount->SetText("SANITY: 54%");
    hud.uiVitals->uiFortuneAmount->SetText("FORTUNE: $1250");
    hud.uiVitals->AnimateFortuneOffset(250);
    hud.uiVitals->ActivateItemUsage(UseItemType::Effigy, 12);
    hud.uiVitals->ActivateItemUsage(UseItemType::Adrenaline, 7);
    hud.uiVitals->UpdateVaultTimer(89);
    hud.uiVitals->uiPagesMode->SetActive(true);
    hud.uiVitals->UpdatePages(3);
    hud.uiVitals->UpdatePagesTimer(754);
    hud.ToggleClosetLeaveButton();
    rt.RunFrames(3, 1.0 / 60);

    const Shot shot = Shot::Of(*o.render, "hud");
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_GT(BrightIn(shot, 20, 640, 420, 710), 400);        // the sanity and fortune labels, top left
    EXPECT_GT(BrightIn(shot, 200, 420, 1080, 540), 400);      // the two prompts above the middle
    // Counted from 0.3 up, since the default of 0.5 asks for brighter pixels; the background still
    // stays below it.
    EXPECT_GT(BrightIn(shot, 80, 70, 320, 310, 0.3f), 2000);  // the joystick's pad and knob
    EXPECT_GT(BrightIn(shot, 480, 120, 800, 200), 200);       // the tutorial line
    EXPECT_GT(BrightIn(shot, 960, 620, 1260, 710), 300);      // the pages panel, top right
    // An upper limit, unlike the checks before it: fewer than 50 of these 280 x 150 = 42000 pixels
    // may be bright.
    EXPECT_LT(BrightIn(shot, 500, 250, 780, 400), 50);        // the middle of the view stays clear
}

TEST(HudOnScreen, a_tutorial_panel_dims_the_view_and_russian_texts_draw) {
    OnScreen o;
    if (!o.render) GTEST_SKIP() << "no GL 3.3 here: " << o.error;
    ASSERT_NE(o.hud, nullptr);
    // Set before the prompts and the panel are asked for, so that their texts are looked up in
    // Russian.
    o.strings->currentLanguage = Language::Russian;
    o.hud->DisplayKeyPrompt("Skull");
    o.hud->DisplayGenericPrompt(55, 5.0f);
    o.hud->ShowTutorialRuveva();
    o.rt.RunFrames(3, 1.0 / 60);
    const Shot shot = Shot::Of(*o.render, "hud-tutorial");
    ASSERT_EQ(shot.width, kWidth);
    // The background's red is 0.16, so less than half of it may be left. The point lies outside
    // the panel box counted next, which starts at x = 300.
    EXPECT_LT(shot.FromBottom(100, 100).r, 0.08f);              // the view behind is dimmed
    EXPECT_GT(BrightIn(shot, 300, 200, 980, 520), 800);  // the panel's title, text and button
    o.hud->CloseTutorial();
    o.rt.RunFrames(2, 1.0 / 60);
    const Shot after = Shot::Of(*o.render, "hud-russian");
    EXPECT_GT(BrightIn(after, 200, 420, 1080, 540), 400);  // the prompts, in Cyrillic
}

}  // namespace
}  // namespace rv
