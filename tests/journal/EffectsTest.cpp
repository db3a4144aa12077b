// The view's look and the HUD's small motions: the horror and dream parameters per case, the
// brain icon, the hands' sway and walk, the transition sets and the endgame staging.
#include <gtest/gtest.h>

#include "hud/UiController.h"
#include "levels/TransitionAttic.h"
#include "levels/TransitionDoor.h"
#include "menus/GameSettings.h"
#include "monster/AiController.h"
#include "monster/Endgame.h"
#include "monster/EndgameRuveva.h"
#include "monster/Ruveva.h"
#include "monster/RuvevaEnding.h"
#include "persistence/SaveState.h"
#include "platform/anim/AnimationClip.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Material.h"
#include "player/BrainBob.h"
#include "player/CameraRenderPostProcess.h"
#include "player/HudWeaponSway.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"
#include "security/CRTEffect.h"
#include "story/StoryWorld.h"
#include "story/UiRadio.h"

namespace {

using rvtest::StoryWorld;

// Stands in for the renderer: it draws nothing and only records the material of each blit, which
// the tests read with lastMaterial.
class Pass : public pf::ImageEffectPass {
public:
    void Blit(const pf::Material* material) override { Record(material); }
    pf::IVec2 size() const override { return {1280, 720}; }
};

// Sets up all that the camera's look depends on: the rig's camera with its effect, a Ruveva known
// to the AiController, and the settings. The pointers are borrowed from the world in s.
struct LookWorld {
    StoryWorld s;
    rv::CameraRenderPostProcess* fx = nullptr;
    rv::Ruveva* ruveva = nullptr;
    rv::GameSettings* settings = nullptr;
    LookWorld() {
        pf::World& world = s.w().rt().world();
        fx = &s.rig.camera->AddComponent<rv::CameraRenderPostProcess>();
        fx->horrorMaterial = std::make_shared<pf::Material>("horror");
        fx->dreamMaterial = std::make_shared<pf::Material>("dream");
        pf::SceneObject& monster = world.CreateObject("Ruveva");
        monster.SetActive(false);  // staged only: its own ticks stay out of the way
        ruveva = &monster.AddComponent<rv::Ruveva>();
        // The look reaches the Ruveva through this controller: once AiController::ai is cleared,
        // the bulge stays at zero.
        world.CreateObject("Ai").AddComponent<rv::AiController>().ruveva = ruveva;
        settings = &world.CreateObject("Settings").AddComponent<rv::GameSettings>();
    }
    // The largest bulge and blend over many frames.
    std::pair<float, float> Peaks() {
        // The effects vary at random from frame to frame, so a single frame could miss them. The
        // peak over 200 passes is above zero if an effect ran at all, and exactly zero if it never
        // did.
        float bulge = 0.0f, blend = 0.0f;
        for (int i = 0; i < 200; ++i) {
            Pass pass;
            fx->OnRenderImage(pass);
            bulge = std::max(bulge, fx->BulgeAmount());
            blend = std::max(blend, fx->HorrorBlend());
        }
        return {bulge, blend};
    }
};

// The first case is the plain one in which she is seen. Each other case changes a single
// condition, which must be enough to stop the bulge.
TEST(CameraLook, the_bulge_runs_only_while_the_ruveva_is_seen_and_nothing_holds_it_back) {
    struct Case {
        const char* name;
        void (*set)(LookWorld&);
        bool bulges;
    };
    const Case cases[] = {
        {"seen", [](LookWorld&) {}, true},
        {"not seen", [](LookWorld& l) { l.ruveva->isBeenLookedAt = false; }, false},
        {"seized", [](LookWorld& l) { l.s.rig.hub->beingGrabbedByRuveva = true; }, false},
        {"tablet up", [](LookWorld& l) { l.s.hud.ui->securityUp = true; }, false},
        {"frozen by an effigy", [](LookWorld& l) { l.ruveva->frozenByEffigy = true; }, false},
        {"sanity protected", [](LookWorld& l) { l.s.rig.hub->powerupProtectedBySanityProtect = true; }, false},
    };
    for (const Case& c : cases) {
        LookWorld l;
        // Set before the case's own change, so that the case in which she is not seen can take it
        // back.
        l.ruveva->isBeenLookedAt = true;
        c.set(l);
        const auto [bulge, blend] = l.Peaks();
        EXPECT_EQ(bulge > 0.0f, c.bulges) << c.name;
        EXPECT_LE(bulge, 0.6f) << c.name;
        // The red blend belongs to the dream look, which is off in all of these cases.
        EXPECT_EQ(blend, 0.0f) << c.name;
    }
}

TEST(CameraLook, dreams_flash_red_on_most_frames_while_seen_and_gamma_follows_brightness) {
    LookWorld l;
    l.s.rig.hub->useDreamFx = true;
    l.settings->settingBrightness = 1.3f;
    int flashes = 0;
    for (int i = 0; i < 1000; ++i) {
        l.ruveva->isBeenLookedAt = true;
        Pass pass;
        l.fx->OnRenderImage(pass);
        EXPECT_EQ(pass.lastMaterial(), l.fx->dreamMaterial.get());
        flashes += l.fx->HorrorBlend() > 0.0f;
    }
    // The bounds lie around 700 flashes in 1000. For independent draws at that rate the standard
    // deviation is about 14.5, so 80 either way leaves room for more than five of them.
    EXPECT_GT(flashes, 620);
    EXPECT_LT(flashes, 780);
    // The brightness goes to both materials, although only the dream one was drawn here.
    EXPECT_FLOAT_EQ(l.fx->horrorMaterial->GetFloat("_Gamma"), 1.3f);
    EXPECT_FLOAT_EQ(l.fx->dreamMaterial->GetFloat("_Gamma"), 1.3f);
    l.ruveva->isBeenLookedAt = false;
    EXPECT_EQ(l.Peaks().second, 0.0f);
}

TEST(CameraLook, without_a_ruveva_nothing_is_seen_and_reduce_flashing_caps_both_effects) {
    {
        LookWorld l;
        // Cleared after the rig was built, which stands for a level without her. The block drops
        // this world, and the next LookWorld brings a controller of its own.
        rv::AiController::ai = {};
        EXPECT_EQ(l.Peaks().first, 0.0f);
    }
    LookWorld l;
    l.ruveva->isBeenLookedAt = true;
    l.settings->settingReduceFlashing = true;
    EXPECT_LE(l.Peaks().first, l.fx->reducedFlashingBulgeCap);
    // The setting softens the bulge but must not remove it.
    EXPECT_GT(l.Peaks().first, 0.0f);
    l.s.rig.hub->useDreamFx = true;
    EXPECT_LE(l.Peaks().second, l.fx->reducedFlashingBlendCap);
}

// What is only drawn (the bulge, the dream flash, the feed's interference, sparks) draws from a
// source of its own: a run plays the same whether its pictures are drawn or not.
TEST(CameraLook, drawing_the_looks_leaves_the_game_s_own_random_draws_alone) {
    LookWorld l;
    l.ruveva->isBeenLookedAt = true;
    rv::CRTEffect& feed = l.s.rig.camera->AddComponent<rv::CRTEffect>();
    feed.material = std::make_shared<pf::Material>("crt");
    pf::ParticleBurst& sparks = l.s.w().rt().world().CreateObject("Sparks").AddComponent<pf::ParticleBurst>();
    // A copy of the global generator in its present state. As long as nobody draws from the global
    // one, both go on to give the same numbers.
    pf::Random untouched = pf::Random::Global();

    // These ASSERTs show that each effect really ran; otherwise the comparison at the end would
    // prove nothing.
    ASSERT_GT(l.Peaks().first, 0.0f);
    l.s.rig.hub->useDreamFx = true;
    ASSERT_GT(l.Peaks().second, 0.0f);
    float flicker = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Pass pass;
        feed.OnRenderImage(pass);
        flicker = std::max(flicker, feed.material->GetFloat("_HorrorBlend"));
    }
    ASSERT_GT(flicker, 0.0f);
    sparks.Play();
    ASSERT_GT(sparks.aliveCount(), 0);
    // A single extra draw would put the two sequences out of step, and with a range of 2^30 eight
    // equal pairs do not come about by chance.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pf::Random::Global().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

// The icon's scale is 1.6 plus the lost share of sanity, and the damage image's alpha is that
// share: at 40 of 100 the share is 0.6, which gives 2.2 and 0.6.
TEST(BrainBob, grows_with_lost_sanity_and_flashes_on_every_change_but_a_return_to_full) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& icon = world.CreateObject("Brain", s.hud.root);
    auto& brain = icon.AddComponent<rv::BrainBob>();
    brain.hitGraphic = &world.CreateObject("Hit", &icon).AddComponent<pf::Image>();
    brain.brainDamagedGraphic = true;
    brain.alphaImageBrainDamage = &world.CreateObject("Damage", &icon).AddComponent<pf::Image>();
    s.Step(2);
    EXPECT_NEAR(icon.transform().localScale().x, 1.6f, 1e-4f) << "a flat curve: 1.6 at full sanity";
    EXPECT_LE(brain.hitGraphic->color().w, 0.0f);
    s.rig.vitals->currentSanity = 40.0f;
    s.Step(1);
    EXPECT_NEAR(icon.transform().localScale().x, 2.2f, 1e-4f);
    EXPECT_FLOAT_EQ(brain.hitGraphic->color().w, 1.0f);
    EXPECT_NEAR(brain.alphaImageBrainDamage->color().w, 0.6f, 1e-4f);
    // 0.4 s is just over the third of a second that the flash takes.
    s.Run(0.4f);
    EXPECT_LE(brain.hitGraphic->color().w, 0.0f) << "the flash fades over a third of a second";
    s.rig.vitals->currentSanity = 100.0f;
    s.Step(1);
    EXPECT_LE(brain.hitGraphic->color().w, 0.0f) << "a gain to exactly 100 does not flash";
}

TEST(HudWeaponSway, the_hands_lean_against_the_turn_and_ease_back_even_after_a_long_frame) {
    StoryWorld s;
    pf::SceneObject& hands = s.w().rt().world().CreateObject("Hands", s.rig.camera);
    auto& sway = hands.AddComponent<rv::HudWeaponSway>();
    s.Step(1);
    // Sets the sway directly instead of turning the view, so only the easing acts on it.
    sway.swayX = 10.0f;  // pushed by a turn to the right
    sway.swayY = -4.0f;
    s.Step(1);
    // The easing takes 5 times the frame's seconds off the value: over 0.02 s that is a tenth, so
    // 10 becomes 9 and -4 becomes -3.6.
    EXPECT_NEAR(sway.swayX, 10.0f * (1.0f - 5.0f * 0.02f), 1e-3f);
    EXPECT_NEAR(sway.swayY, -4.0f * (1.0f - 5.0f * 0.02f), 1e-3f);
    // Euler angles are read back as 0 to 360, so a lean of -9 degrees shows as 351.
    EXPECT_NEAR(hands.transform().localEulerAngles().y, 360.0f - sway.swayX, 1e-2f) << "yaw against the turn";
    EXPECT_NEAR(hands.transform().localEulerAngles().x, 360.0f + sway.swayY, 1e-2f);
    s.w().rt().Frame(1.0);  // a one-second frame eases all the way back, not past zero
    // Over 1 s the same factor is 5. Unless it is held at 1, 9 would swing over to -36, which is
    // why the sign is checked.
    EXPECT_GE(sway.swayX, 0.0f);
    EXPECT_LE(sway.swayY, 0.0f);
}

// The camera glides 6 units in 3 s while the leaves turn from 180 degrees, one to 90 and the other
// to 270. The loading indicator and the load come after the glide.
TEST(TransitionDoor, the_leaves_swing_apart_half_a_second_in_and_the_load_follows_the_glide) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& set = world.CreateObject("Door Set");
    // Kept off while its parts are put together, because switching the set on is what starts the
    // transition.
    set.SetActive(false);
    pf::SceneObject& camera = world.CreateObject("Set Camera", &set);
    pf::SceneObject& main = world.CreateObject("Leaf", &set);
    pf::SceneObject& second = world.CreateObject("Second Leaf", &set);
    auto& door = set.AddComponent<rv::TransitionDoor>();
    door.cameraTransform = &camera;
    door.door = &main;
    door.doorSecondary = &second;
    pf::SceneObject& loading = world.CreateObject("Loading", s.hud.root);
    loading.SetActive(false);
    s.hud.ui->uiLoading = &loading;
    set.SetActive(true);
    EXPECT_NEAR(main.transform().localEulerAngles().z, 180.0f, 0.01f);
    s.Run(0.4f);
    EXPECT_NEAR(main.transform().localEulerAngles().z, 180.0f, 0.01f) << "still shut at 0.4 s";
    s.Run(0.9f);
    const float mainZ = main.transform().localEulerAngles().z, secondZ = second.transform().localEulerAngles().z;
    EXPECT_LT(mainZ, 175.0f);
    EXPECT_GT(secondZ, 185.0f) << "the second leaf swings the other way";
    // Both leaves must have turned equally far from 180, in opposite directions.
    EXPECT_NEAR(mainZ - 180.0f, 180.0f - secondZ, 0.01f);
    // After 1.3 of the 3 s the camera should be at 6 * 1.3 / 3 = 2.6.
    EXPECT_NEAR(camera.transform().localPosition().z, 6.0f * 1.3f / 3.0f, 0.15f);
    s.Run(1.2f);
    EXPECT_NEAR(main.transform().localEulerAngles().z, 90.0f, 2.0f);
    EXPECT_NEAR(second.transform().localEulerAngles().z, 270.0f, 2.0f);
    EXPECT_FALSE(loading.activeSelf());
    s.rig.hub->loadLevelRequested = 88;  // a scene the test world has not got
    pf::LogCapture log;
    bool shown = false;
    // 30 steps lead from 2.5 s to 3.1 s, past the end of the glide. The indicator is noted step by
    // step, so it counts even if it is gone again by the end of the loop.
    for (int i = 0; i < 30; ++i) {
        s.Step(1);
        shown = shown || loading.activeSelf();
    }
    EXPECT_TRUE(shown) << "the loading indicator shows after the glide";
    EXPECT_TRUE(log.ContainsError("There is no scene with index 88")) << "then the load is asked for";
    EXPECT_FALSE(set.activeSelf()) << "the set switches itself off once the load starts";

    // Again: the glide restarts from the set's origin, and a set without a second leaf swings one.
    door.doorSecondary = {};
    // An angle the swing itself would not leave behind, so finding it unchanged shows that the
    // leaf was not touched.
    second.transform().SetLocalEulerAngles(pf::Vec3(0.0f, 0.0f, 33.0f));
    set.SetActive(true);
    // The restart puts the camera back in the moment of switching on, before any step.
    EXPECT_EQ(camera.transform().localPosition(), pf::Vec3(0.0f));
    s.Run(2.0f);
    EXPECT_NEAR(second.transform().localEulerAngles().z, 33.0f, 0.01f);
}

TEST(TransitionAttic, the_hatch_fades_into_its_open_clip_with_its_sound) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& set = world.CreateObject("Attic Set");
    set.SetActive(false);
    pf::SceneObject& hatch = world.CreateObject("Hatch", &set);
    auto& clips = hatch.AddComponent<pf::Animation>();
    // Without this the clip could play by itself, and the check would not show that the transition
    // started it.
    clips.playAutomatically = false;
    // An empty clip will do, since only its name and whether it plays are asked for.
    clips.AddClip(std::make_shared<pf::AnimationClip>(), "open");
    auto& attic = set.AddComponent<rv::TransitionAttic>();
    attic.door = &clips;
    set.SetActive(true);
    EXPECT_TRUE(clips.IsPlaying("open"));
}

TEST(Endgame, entered_in_the_endgame_it_wakes_the_actors_and_the_radio_and_never_lays_out_the_letter) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    rv::GameData& d = s.save->coreGameData;
    // All four keys are held, which by itself would lay out the letter; that it stays hidden shows
    // the endgame takes precedence.
    d.keySkullState = d.keyBookState = d.keySunState = d.keyPillarState = 1;
    s.AddTalk({301});
    // The endgame starts the radio line at a fixed index, so the list must be longer than that
    // index. The filler lines take their ids from 301 to 314 in turn.
    while (static_cast<int>(s.radio->chunks.size()) <= rv::Endgame::kEndgameRadioLine)
        s.AddTalk({301 + static_cast<int>(s.radio->chunks.size()) % 14});
    // Set before the Endgame component is made, so it finds the endgame already running.
    s.rig.hub->isEndgame = true;
    pf::SceneObject& letter = world.CreateObject("Secret Letter");
    letter.SetActive(false);
    pf::SceneObject& actor = world.CreateObject("Actor");
    actor.SetActive(false);
    auto& endgame = world.CreateObject("Endgame").AddComponent<rv::Endgame>();
    endgame.secretLetter = &letter;
    endgame.endgameActors.emplace_back(&actor);
    s.Step(2);
    EXPECT_TRUE(actor.activeSelf());
    EXPECT_FALSE(letter.activeSelf());
    EXPECT_TRUE(s.radio->runningConversations() > 0);
}

TEST(Endgame, with_the_four_keys_it_lays_out_the_secret_letter_and_p_starts_the_endgame) {
    StoryWorld t;
    t.save->coreGameData.keySkullState = t.save->coreGameData.keyBookState = 1;
    t.save->coreGameData.keySunState = t.save->coreGameData.keyPillarState = 1;
    pf::SceneObject& letter2 = t.w().rt().world().CreateObject("Secret Letter");
    letter2.SetActive(false);
    t.w().rt().world().CreateObject("Endgame").AddComponent<rv::Endgame>().secretLetter = &letter2;
    t.Step(2);
    EXPECT_TRUE(letter2.activeSelf()) << "all four keys and no endgame: the letter is laid out";
    // The endgame is not running at this point, as the letter's appearance has just shown, so the
    // flag checked below comes from the key.
    t.w().Key(pf::KeyCode::P, true);
    t.Step(1);
    EXPECT_TRUE(t.rig.hub->isEndgame) << "P starts the endgame on desktop";
}

TEST(EndgameRuveva, the_figure_and_the_dream_look_last_while_the_player_is_inside) {
    StoryWorld s;
    pf::SceneObject& figure = s.w().rt().world().CreateObject("Figure");
    figure.SetActive(false);
    auto& volume = s.Volume<rv::EndgameRuveva>("Dream Volume", pf::Vec3(0.0f, 1.0f, 6.0f), 0, pf::Vec3(2.0f));
    volume.ruvevaObject = &figure;
    // The volume is centred at z = 6, so this puts the player in its middle, and z = -3 is well
    // outside.
    s.PlaceAt(pf::Vec3(0.0f, 0.0f, 6.0f));
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_TRUE(s.rig.hub->useDreamFx);
    s.PlaceAt(pf::Vec3(0.0f, 0.0f, -3.0f));
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_FALSE(s.rig.hub->useDreamFx);
}

TEST(RuvevaEnding, shows_the_figure_after_its_wait_and_keeps_showing_it) {
    StoryWorld s;
    pf::SceneObject& figure = s.w().rt().world().CreateObject("Figure");
    figure.SetActive(false);
    auto& ending = s.w().rt().world().CreateObject("Ending").AddComponent<rv::RuvevaEnding>();
    ending.ruveva = &figure;
    ending.timeToWait = 0.5f;
    s.Run(0.4f);
    EXPECT_FALSE(figure.activeSelf());
    s.Run(0.2f);
    EXPECT_TRUE(figure.activeSelf());
    // Hidden by hand after the wait: the next tick shows it again, so the ending switches the
    // figure on each tick and not just once.
    figure.SetActive(false);
    s.Step(1);
    EXPECT_TRUE(figure.activeSelf());
}

}  // namespace
