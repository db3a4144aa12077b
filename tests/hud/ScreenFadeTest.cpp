/*
 * Measures the screen fades and the level caption on small scenes built in code, by running fixed
 * frames and comparing frame counts and alphas with the expected times. Overlay and Caption hold
 * the scenes for UiTransition and UiEntering, while the other fades build theirs inside the test
 * and the capitals test needs none. A call such as FadeIn or RevealText sets the starting state at
 * once, and the frames after it move the ramp. Time tolerances are given in frames, as a ramp can
 * start or end a frame or so off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hud/UiEntering.h"
#include "hud/UiFadeIn.h"
#include "hud/UiFadeOutTimed.h"
#include "hud/UiTransition.h"
#include "hud/UpperCase.h"
#include "levels/LevelController.h"
#include "platform/runtime/Runtime.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rv {
namespace {

constexpr double kFrame = 1.0 / 64.0;

// The fade overlay as the HUD authors it: the component on a holder, the black image below it.
struct Overlay {
    pf::Runtime rt;
    UiTransition* transition = nullptr;
    pf::Image* image = nullptr;

    // One frame runs before the component exists, so its own first tick already measures a full
    // 1/64 s. The intro flag and the image are set before the next frame, because the first tick
    // is what starts the intro.
    explicit Overlay(bool intro = false) {
        rt.Frame(kFrame);
        pf::SceneObject& holder = rt.world().CreateObject("Transitions");
        transition = &holder.AddComponent<UiTransition>();
        transition->useIntroFade = intro;
        image = &rt.world().CreateObject("Fade screen", &holder).AddComponent<pf::Image>();
        image->object().SetActive(false);
        transition->transitionImage = image;
    }
    bool shown() const { return image->object().activeSelf(); }
    float alpha() const { return image->color().a; }
    // Runs frames until the fade ends; returns how many it took.
    int FramesUntilIdle(int limit = 1000) {
        int frames = 0;
        while (transition->isFading && frames < limit) {
            rt.Frame(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST(UiTransition, fades_to_black_and_stays_black) {
    struct Case {
        bool slow;
        float seconds;
    };
    for (const Case c : {Case{false, 0.3f}, Case{true, 1.3f}}) {
        Overlay o;
        c.slow ? o.transition->FadeInSlow() : o.transition->FadeIn();
        EXPECT_TRUE(o.transition->isFading);
        EXPECT_TRUE(o.shown());
        EXPECT_EQ(o.image->color(), pf::Color(0.0f, 0.0f, 0.0f, 0.0f));
        std::vector<float> alphas;
        while (o.transition->isFading && alphas.size() < 500) {
            o.rt.Frame(kFrame);
            alphas.push_back(o.alpha());
        }
        // The ramp never goes down, and takes its length plus the 0.04 s start delay.
        for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
        // The quick fade should take 0.34 s, which is 21.8 frames, so 20 to 24 frames pass. The
        // slow one should take 1.34 s, or 84 to 88 frames.
        EXPECT_NEAR(alphas.size() * kFrame, c.seconds + 0.04, 2.5 * kFrame) << c.seconds;
        EXPECT_EQ(o.image->color(), pf::Color(0.0f, 0.0f, 0.0f, 1.0f));
        o.rt.RunFrames(100, kFrame);
        EXPECT_TRUE(o.shown());
        EXPECT_FLOAT_EQ(o.alpha(), 1.0f);
    }
}

TEST(UiTransition, fades_back_to_clear_and_hides_the_overlay) {
    Overlay o;
    o.transition->FadeIn();
    o.FramesUntilIdle();
    o.transition->FadeOut();
    EXPECT_FLOAT_EQ(o.alpha(), 1.0f);
    o.rt.Frame(kFrame);
    o.rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(o.alpha(), 1.0f);  // still within the 0.04 s delay
    // The two frames already run inside the delay belong to the fade's length, so they are added
    // back.
    const int frames = o.FramesUntilIdle() + 2;
    EXPECT_NEAR(frames * kFrame, 0.34, 2.5 * kFrame);
    EXPECT_FALSE(o.shown());
    EXPECT_FLOAT_EQ(o.alpha(), 0.0f);
}

TEST(UiTransition, a_request_during_a_fade_is_dropped) {
    Overlay o;
    o.transition->FadeIn();
    o.rt.RunFrames(10, kFrame);
    o.transition->FadeOut();  // dropped: the view ends black
    o.transition->FadeIn();   // dropped too: it would restart the ramp
    // Read after both requests. A restarted ramp would sit at 0 through its start delay, and a
    // fade to clear would not rise, so a higher alpha one frame later rules out both.
    const float mid = o.alpha();
    o.rt.Frame(kFrame);
    EXPECT_GT(o.alpha(), mid);
    o.FramesUntilIdle();
    // One more second is enough for a 0.34 s fade to run and hide the overlay, so this also shows
    // that the dropped FadeOut was not queued for later.
    o.rt.RunFrames(64, kFrame);
    EXPECT_TRUE(o.shown());
    EXPECT_FLOAT_EQ(o.alpha(), 1.0f);
    EXPECT_FALSE(o.transition->isFading);
}

TEST(UiTransition, two_fade_requests_in_a_row_run_one_fade) {
    int singleFrames = 0;
    {
        Overlay single;
        single.transition->FadeIn();
        singleFrames = single.FramesUntilIdle();
    }
    Overlay twice;
    twice.transition->FadeIn();
    twice.transition->FadeIn();
    EXPECT_EQ(twice.FramesUntilIdle(), singleFrames);
}

TEST(UiTransition, intro_fade_holds_black_then_clears_over_a_second_and_a_half) {
    Overlay o(true);
    o.rt.Frame(kFrame);  // first tick starts the intro
    EXPECT_TRUE(o.transition->isFading);
    EXPECT_TRUE(o.shown());
    // With the frame that started the intro this makes 75 frames, just short of the 1.2 s hold.
    // The same 75 are added to the count below.
    o.rt.RunFrames(74, kFrame);  // 1.17 s: still held black
    EXPECT_FLOAT_EQ(o.alpha(), 1.0f);
    const int frames = o.FramesUntilIdle() + 75;
    EXPECT_NEAR(frames * kFrame, 1.2 + 1.5, 2.5 * kFrame);
    EXPECT_FALSE(o.shown());
}

TEST(UiTransition, switching_the_overlay_off_mid_fade_lets_later_fades_run) {
    Overlay o;
    o.transition->FadeIn();
    o.rt.RunFrames(5, kFrame);
    // Switching the holder off must end the fade and clear isFading, or later requests would be
    // dropped as if one were still running. No frame runs between off and on, so the switch itself
    // has to do it.
    o.transition->object().SetActive(false);
    o.transition->object().SetActive(true);
    EXPECT_FALSE(o.transition->isFading);
    o.transition->FadeOut();
    EXPECT_TRUE(o.transition->isFading);
    o.FramesUntilIdle();
    EXPECT_FALSE(o.shown());
}

TEST(UpperCase, capitals_in_every_language_of_the_game) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Accented and Cyrillic letters take two bytes in UTF-8, so capitals cannot be made byte by
    // byte. The distance to the capital varies too: ё lies outside the run from а to я, and ł has
    // an even code where ŝ has an odd one, though both capitals are one lower. Digits, spaces,
    // punctuation and existing capitals stay as they are.
    const Case cases[] = {
        {"main hall", "MAIN HALL"},
        {"Living Area", "LIVING AREA"},
        {"ATTIC", "ATTIC"},
        {"sótano de la señora", "SÓTANO DE LA SEÑORA"},
        {"grenier à blé, forêt", "GRENIER À BLÉ, FORÊT"},
        {"sala de jantar ção", "SALA DE JANTAR ÇÃO"},
        {"чердак и ёлка", "ЧЕРДАК И ЁЛКА"},
        {"łódź ŝŭ", "ŁÓDŹ ŜŬ"},
        {"room 2b - west", "ROOM 2B - WEST"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpperCase(c.in), c.out) << c.in;
}

struct Caption {
    pf::Runtime rt;
    UiEntering* caption = nullptr;
    LevelController* level = nullptr;

    // The level is not handed to the caption, which has to find the name by itself. The holder
    // ends up switched off, as RevealText is expected to switch it on.
    Caption() {
        rt.Frame(kFrame);
        level = &rt.world().CreateObject("Level").AddComponent<LevelController>();
        pf::SceneObject& holder = rt.world().CreateObject("Now entering");
        caption = &holder.AddComponent<UiEntering>();
        auto& line1 = rt.world().CreateObject("Line 1", &holder).AddComponent<pf::Text>();
        line1.SetText("NOW ENTERING");
        caption->text1 = &line1;
        caption->text2 = &rt.world().CreateObject("Line 2", &holder).AddComponent<pf::Text>();
        holder.SetActive(false);
    }
    pf::Color c1() const { return caption->text1->color(); }
    pf::Color c2() const { return caption->text2->color(); }
};

// The checks fit ramps of one second: the first line from 0.25 to 1.25 s, the second from 1.75 to
// 2.75 s, both held until 4.75 s and gone at 5.75 s. Alpha then moves by kFrame a frame, so a
// tolerance of 2 * kFrame is two frames.
TEST(UiEntering, names_the_level_in_capitals_and_fades_the_lines_in_turn) {
    Caption c;
    c.level->levelName = "the Servants' quarters";
    c.caption->RevealText();
    EXPECT_TRUE(c.caption->object().activeSelf());
    EXPECT_EQ(c.caption->text2->text(), "THE SERVANTS' QUARTERS");
    EXPECT_EQ(c.c1(), pf::Color(0.0f));
    EXPECT_EQ(c.c2(), pf::Color(0.0f));

    c.rt.RunFrames(48, kFrame);  // 0.75 s: the first line half in, the second not yet
    EXPECT_NEAR(c.c1().a, 0.5f, 2.0f * kFrame);
    EXPECT_FLOAT_EQ(c.c1().r, 0.9f);
    EXPECT_FLOAT_EQ(c.c2().a, 0.0f);
    c.rt.RunFrames(96, kFrame);  // 2.25 s: the second line half in
    EXPECT_NEAR(c.c1().a, 1.0f, 2.0f * kFrame);
    EXPECT_NEAR(c.c2().a, 0.5f, 3.0f * kFrame);
    c.rt.RunFrames(192, kFrame);  // 5.25 s: held together for 2 s, now fading out together
    EXPECT_NEAR(c.c1().a, c.c2().a, 1e-6);
    EXPECT_NEAR(c.c1().a, 0.5f, 3.0f * kFrame);

    // The 48, 96 and 192 frames already run.
    int frames = 336;
    while (c.caption->object().activeSelf() && frames < 1000) {
        c.rt.Frame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 5.75, 5.0 * kFrame);
    EXPECT_EQ(c.c1(), pf::Color(0.0f));
    EXPECT_EQ(c.c2(), pf::Color(0.0f));
}

TEST(UiFadeIn, keeps_its_colour_until_the_last_second_then_clears) {
    struct Case {
        float fade;
        int ticksUntouched;  // physics ticks of 0.02 s before the image turns black and fades
        int ticksToClear;
    };
    // The time left serves as the alpha once it is below 1. From 1.5 s, 25 ticks of 0.02 s bring
    // it to 1.0, tick 30 gives 0.9 and tick 75 gives 0. From 0.5 s the image turns black on the
    // first tick, at 0.48. The ticks at the turning points are not checked, since rounding can
    // shift them by one.
    for (const Case c : {Case{1.5f, 25, 75}, Case{0.5f, 0, 25}}) {
        pf::Runtime rt;
        rt.Frame(0.02);
        auto& image = rt.world().CreateObject("Splash").AddComponent<pf::Image>();
        image.SetColor(pf::Color(1.0f, 0.2f, 0.2f, 1.0f));
        auto& fader = rt.world().CreateObject("Fader").AddComponent<UiFadeIn>();
        fader.useImage = &image;
        fader.fade = c.fade;
        for (int tick = 1; tick <= c.ticksToClear + 5; ++tick) {
            rt.Frame(0.02);
            if (tick < c.ticksUntouched) {
                EXPECT_EQ(image.color(), pf::Color(1.0f, 0.2f, 0.2f, 1.0f)) << tick;
            } else if (tick > c.ticksUntouched && tick < c.ticksToClear - 1) {
                EXPECT_NEAR(image.color().a, c.fade - tick * 0.02f, 1e-4) << tick;
                EXPECT_FLOAT_EQ(image.color().r, 0.0f);
            }
        }
        EXPECT_EQ(image.color(), pf::Color(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_FALSE(fader.active);
    }
}

TEST(UiFadeOutTimed, waits_in_game_time_fades_in_real_time_then_hides) {
    pf::Runtime rt;
    rt.Frame(kFrame);
    pf::SceneObject& notice = rt.world().CreateObject("Notice");
    // Off while it is being put together, so the wait starts when the notice is switched on below,
    // with game time already stopped.
    notice.SetActive(false);
    auto& image = rt.world().CreateObject("Picture", &notice).AddComponent<pf::Image>();
    auto& fader = notice.AddComponent<UiFadeOutTimed>();
    fader.fadeOutTime = 1.0f;
    fader.element = &image;

    pf::Time::SetTimeScale(0.0f);
    notice.SetActive(true);
    rt.RunFrames(192, kFrame);  // three real seconds paused: the wait holds
    EXPECT_FLOAT_EQ(image.GetAlpha(), 1.0f);
    pf::Time::SetTimeScale(1.0f);
    // 66 frames are 1.03 s, so the one-second wait ends with about two frames to spare. Half the
    // alpha is gone after a further 1.25 s, which makes the whole fade about 2.5 s, and the 90
    // frames after that take it past its end.
    rt.RunFrames(66, kFrame);  // the second of waiting passes; the fade begins
    pf::Time::SetTimeScale(0.0f);
    rt.RunFrames(80, kFrame);  // 1.25 s of real time, paused: the fade goes on
    EXPECT_NEAR(image.GetAlpha(), 0.5f, 0.03f);
    rt.RunFrames(90, kFrame);
    EXPECT_FLOAT_EQ(image.GetAlpha(), 0.0f);
    EXPECT_TRUE(notice.activeSelf());  // hiding waits 3 s of game time
    pf::Time::SetTimeScale(1.0f);
    // 180 frames are 2.81 s, short of the 3 s wait, and 16 more make 3.06 s.
    rt.RunFrames(180, kFrame);
    EXPECT_TRUE(notice.activeSelf());
    rt.RunFrames(16, kFrame);
    EXPECT_FALSE(notice.activeSelf());

    notice.SetActive(true);  // shown again, it starts opaque
    EXPECT_FLOAT_EQ(image.GetAlpha(), 1.0f);
}

}  // namespace
}  // namespace rv
