/*
 * Renders a small lit room with the GL renderer and judges the pictures by colour, brightness and
 * draw counters. The fixture builds the room anew for each test; a test then changes a light, a
 * material or a setting, calls Shoot to run one frame and read the picture back, and compares the
 * result with an earlier picture. Shoot moves the runtime on, so the counters in rs->stats() have
 * to be read before the next shot. Pictures count rows from the top, while overlay rectangles and
 * screen points count them from the bottom of the 180 rows.
 */
#include <gtest/gtest.h>

#include "GlTestScene.h"
#include "platform/log/Log.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace pf {
namespace {

using test::Near;

constexpr double kFrame = 1.0 / 60.0;

// A grey room corner: a lit floor and wall, so lights, fog and effects have something to change.
class GlEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs = test::OpenGl(rt);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use rs
        // without checking it again.
        ASSERT_TRUE(rs);
        cam = &test::AddCamera(rt, Vec3(0, 1.5f, -4), Vec3(10, 0, 0), Color(0.1f, 0.1f, 0.1f, 1));
        test::AddSolid(rt, "box", Vec3(0, -0.5f, 2), Vec3(10, 1, 10), test::Lit(Color(0.8f, 0.8f, 0.8f, 1)), "Floor");
        test::AddSolid(rt, "box", Vec3(0, 2, 4), Vec3(10, 4, 0.2f), test::Lit(Color(0.8f, 0.8f, 0.8f, 1)), "Wall");
        SceneObject& bulb = rt.world().CreateObject("Bulb");
        bulb.transform().SetPosition(Vec3(0, 2.5f, 1));
        lamp = &bulb.AddComponent<Light>();
        lamp->range = 8.0f;
        lamp->intensity = 1.2f;
        RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.1f, 1);
    }
    test::Picture Shoot() {
        rt.Frame(kFrame);
        return test::Grab(*rs);
    }
    // The effect goes on the main camera's object and stays there, so a second call in one test
    // chains another effect behind the first.
    ImageEffect& AddEffect(const char* shader) {
        auto& e = cam->object().AddComponent<ImageEffect>();
        e.material = std::make_shared<Material>(shader);
        return e;
    }

    Runtime rt;
    RenderSystem* rs = nullptr;
    Camera* cam = nullptr;
    Light* lamp = nullptr;
};

TEST_F(GlEffectsTest, lights_switch_and_fog_covers_the_distance) {
    const test::Picture lit = Shoot();
    lamp->SetOn(false);
    const test::Picture dark = Shoot();
    EXPECT_GT(lit.Luminance(), dark.Luminance() + 0.1) << lit.Luminance() << " vs " << dark.Luminance();
    lamp->SetOn(true);

    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.0f, 0.6f, 0.0f, 1.0f);
    RenderSettings::fogDensity = 0.5f;
    const test::Picture fogged = Shoot();
    // Pixel (160, 60) lies in the middle column, 30 rows above the centre, and shows the far wall.
    // The wall is grey, so a clear lead of green over red can only come from the fog colour.
    EXPECT_GT(fogged.Around(160, 60).g, fogged.Around(160, 60).r + 0.3f) << test::Describe(fogged.Around(160, 60));
    RenderSettings::fog = false;
    // With the lamp on and the fog off again the picture must return to the first one, within 0.02
    // instead of the usual 0.08.
    EXPECT_TRUE(Near(Shoot().Around(160, 60), lit.Around(160, 60), 0.02f));
}

TEST_F(GlEffectsTest, a_lit_surface_without_a_texture_looks_as_with_a_white_one) {
    // Untextured lit materials are drawn by a program that samples nothing; textured ones still sample.
    Material& wall = *rt.world().Find("Wall")->GetComponent<MeshRenderer>()->materials[0];
    // Every texel has the same colour, so the sample does not depend on texture coordinates or
    // filtering.
    auto plain = [](const Color& c) {
        auto t = std::make_shared<Texture>(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) t->SetPixel(x, y, c);
        t->Apply();
        return t;
    };
    const Color untextured = Shoot().Around(160, 60);
    wall.SetTexture("_MainTex", plain(Color(1, 1, 1, 1)));
    const Color white = Shoot().Around(160, 60);
    wall.SetTexture("_MainTex", plain(Color(1, 0, 0, 1)));
    const Color red = Shoot().Around(160, 60);
    EXPECT_TRUE(Near(untextured, white, 0.01f)) << test::Describe(untextured) << " vs " << test::Describe(white);
    // Two black pictures would also match each other; this makes sure that the wall is really lit.
    EXPECT_GT(untextured.g, 0.2f);
    EXPECT_GT(red.r, red.g + 0.2f) << test::Describe(red);
}

TEST_F(GlEffectsTest, effect_properties_do_what_their_names_say) {
    // Something sharp in the middle for the bulge to swell.
    test::AddSolid(rt, "box", Vec3(0, 1.2f, 3.5f), Vec3(0.4f), test::Unlit(Color(1, 0, 0, 1)), "Marker");
    ImageEffect& horror = AddEffect("horror");
    horror.material->SetFloat("_Vignette", 0.0f);
    // Counts pixels with much red and little green. The grey room has about as much green as red,
    // so only the marker adds to the sum.
    auto redArea = [](const test::Picture& p) {
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) n += p.At(x, y).r > 0.8f && p.At(x, y).g < 0.3f;
        return n;
    };
    const test::Picture plain = Shoot();
    horror.material->SetFloat("_BulgeAmount", 0.6f);
    const test::Picture bulged = Shoot();
    // Integer arithmetic: 400 red pixels before ask for more than 400 * 3 / 2 = 600 after.
    EXPECT_GT(redArea(bulged), redArea(plain) * 3 / 2) << "the middle is not magnified";
    EXPECT_TRUE(Near(bulged.At(2, 2), plain.At(2, 2), 0.05f));  // the corners stay put

    // The bulge goes back to zero first, so that the brightness differs from the plain picture
    // through gamma alone.
    horror.material->SetFloat("_BulgeAmount", 0.0f);
    horror.material->SetFloat("_Gamma", 2.0f);
    EXPECT_GT(Shoot().Luminance(), plain.Luminance() + 0.08);
    horror.material->SetFloat("_Gamma", 0.5f);
    EXPECT_LT(Shoot().Luminance(), plain.Luminance() - 0.08);
}

TEST_F(GlEffectsTest, dream_and_feed_blend_into_the_horror_colours) {
    for (const char* shader : {"dream", "crt"}) {
        SCOPED_TRACE(shader);
        ImageEffect& e = AddEffect(shader);
        const test::Picture calm = Shoot();
        const Color c = calm.Around(160, 60, 6);
        EXPECT_LT(std::abs(c.r - c.g), 0.15f) << test::Describe(c);  // a grey room stays greyish
        e.material->SetFloat("_HorrorBlend", 1.0f);
        const Color h = Shoot().Around(160, 60, 6);
        EXPECT_GT(h.r, h.g + 0.2f) << test::Describe(h);
        // Back to no blend, so that the calm picture is a fair base for the gamma check.
        e.material->SetFloat("_HorrorBlend", 0.0f);
        e.material->SetFloat("_Gamma", 1.8f);
        EXPECT_GT(Shoot().Luminance(), calm.Luminance() + 0.05);
        // Without the removal the second shader would be chained behind the first and its calm
        // picture would show both. One frame runs before the next round starts.
        rt.world().Destroy(e);
        rt.Frame(kFrame);
    }
}

TEST_F(GlEffectsTest, chained_effects_and_an_effect_that_draws_nothing) {
    struct Idle : ImageEffect {
        void OnRenderImage(ImageEffectPass&) override {}
    };
    const test::Picture plain = Shoot();
    // The idle effect is added before the gamma one, so a picture lost in it would leave the later
    // effect nothing to brighten.
    cam->object().AddComponent<Idle>();
    ImageEffect& gamma = AddEffect("horror");
    gamma.material->SetFloat("_Vignette", 0.0f);
    gamma.material->SetFloat("_Gamma", 1.6f);
    const test::Picture chained = Shoot();
    // The idle effect counts as a pass too, although it draws nothing.
    EXPECT_EQ(rs->stats().effectPasses, 2);
    EXPECT_GT(chained.Luminance(), plain.Luminance() + 0.05);  // the idle one passed the picture on
}

TEST_F(GlEffectsTest, the_interactive_glow_lights_up_its_object) {
    auto& chest = test::AddSolid(rt, "box", Vec3(0, 0.5f, 1.5f), Vec3(1.2f, 1, 0.8f), test::Lit(Color(0.3f, 0.2f, 0.1f, 1)), "Chest");
    const Vec3 at = cam->WorldToScreenPoint(chest.transform().position());
    // Screen points have y going up and picture rows go down, hence the flip: a point at y = 60 is
    // in row 120.
    const int x = static_cast<int>(at.x), y = 180 - static_cast<int>(at.y);
    const Color before = Shoot().Around(x, y, 4);
    chest.material()->SetFloat("_HighlightGlow", 1.0f);
    const Color after = Shoot().Around(x, y, 4);
    EXPECT_GT(after.r, before.r + 0.1f) << test::Describe(before) << " -> " << test::Describe(after);
}

TEST_F(GlEffectsTest, a_camera_draws_into_a_texture_that_the_overlay_shows) {
    auto feed = std::make_shared<RenderTexture>(128, 96);
    // The second camera and its green box stand 20 units to the side of the room, so green in the
    // main picture has to come through the feed.
    Camera& security = test::AddCamera(rt, Vec3(20, 0, -3), Vec3(0), Color(0, 0, 0, 1));
    security.targetTexture = feed;
    test::AddSolid(rt, "box", Vec3(20, 0, 0), Vec3(3), test::Unlit(Color(0, 1, 0, 1)), "Seen");
    // The overlay holds feed by reference and passes a raw pointer, so frames may run only while
    // this test's local is alive.
    rs->AddOverlay([&](OverlayPainter& p) { p.DrawRect(Vec2(0, 0), Vec2(80, 60), feed.get(), Color(1)); });
    const test::Picture p = Shoot();
    EXPECT_EQ(rs->stats().cameras, 2);
    EXPECT_EQ(feed->framesDrawn, 1u);
    // The rectangle spans y 0 to 60 from the bottom, which is rows 120 to 179 of the picture; (40,
    // 150) is its middle.
    EXPECT_TRUE(Near(p.Around(40, 150), Color(0, 1, 0, 1))) << test::Describe(p.Around(40, 150));  // bottom-left
    EXPECT_FALSE(Near(p.Around(200, 150), Color(0, 1, 0, 1)));
}

TEST_F(GlEffectsTest, overlay_quads_blend_over_the_picture) {
    auto font = std::make_shared<Texture>(2, 1, TextureFormat::Alpha8);
    // The left texel is fully covered and the right one not at all. Stretched over 100 pixels with
    // point filtering, the edge falls at x = 50, between the samples at 20 and 80.
    font->pixels() = {255, 0};
    font->filter = TextureFilter::Point;
    font->Apply();
    rs->AddOverlay([&](OverlayPainter& p) {
        p.DrawRect(Vec2(0, 150), Vec2(320, 180), nullptr, Color(1, 1, 0, 1));         // top band, yellow
        p.DrawRect(Vec2(0, 150), Vec2(320, 180), nullptr, Color(0, 0, 1, 0.5f));       // half blue over it
        p.DrawRect(Vec2(0, 0), Vec2(100, 20), font.get(), Color(1, 0, 0, 1));          // red where covered
        p.SetClip(Vec2(200, 0), Vec2(210, 10));
        p.DrawRect(Vec2(150, 0), Vec2(320, 40), nullptr, Color(1, 1, 1, 1));           // clipped to 10 x 10
        p.ClearClip();
    });
    const test::Picture p = Shoot();
    // Half of yellow (1, 1, 0) plus half of blue (0, 0, 1) gives (0.5, 0.5, 0.5). The quads must
    // be drawn in the order of the calls for this to come out.
    EXPECT_TRUE(Near(p.Around(160, 10, 2), Color(0.5f, 0.5f, 0.5f, 1), 0.03f)) << test::Describe(p.Around(160, 10));
    EXPECT_TRUE(Near(p.Around(20, 172, 1), Color(1, 0, 0, 1), 0.05f)) << test::Describe(p.Around(20, 172, 1));
    EXPECT_FALSE(Near(p.Around(80, 172, 1), Color(1, 0, 0, 1), 0.2f));
    // Both this pixel and the one at x = 215 are inside the white rectangle, but only x = 205 is
    // inside the clip, which ends at 210.
    EXPECT_TRUE(Near(p.At(205, 175), Color(1, 1, 1, 1), 0.02f));
    EXPECT_FALSE(Near(p.At(215, 175), Color(1, 1, 1, 1), 0.1f));
    EXPECT_EQ(rs->stats().overlayQuads, 4);
}

TEST(GlWindowTest, no_display_means_a_clear_message_not_a_crash) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because setenv may invalidate what getenv returned; afterwards the old
    // pointer serves only as a null check.
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // the dummy driver cannot make a GL window
    Runtime rt;
    LogCapture cap;
    std::string error;
    WindowOptions options;
    options.hidden = true;
    EXPECT_EQ(AddGlRenderSystem(rt, options, error), nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_TRUE(cap.ContainsError("--headless"));
    EXPECT_EQ(rt.Find<RenderSystem>(), nullptr);
    // OpenGl picks the offscreen driver only if the variable is unset, so a "dummy" left behind
    // would make later tests in this process fail to open a window.
    if (old) setenv("SDL_VIDEODRIVER", saved.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Averages the difference over all channel bytes, alpha included, and scales it to 0..1: a result
// of 0.01 means about 2.5 steps of 255 per byte. The sum stops at the shorter picture but is
// divided by the size of a, so the two should be equally large and not empty.
double MeanDifference(const test::Picture& a, const test::Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum / static_cast<double>(a.rgba.size()) / 255.0;
}

TEST_F(GlEffectsTest, an_effect_done_by_the_surfaces_looks_like_the_full_screen_pass) {
    test::AddSolid(rt, "box", Vec3(0, 1.2f, 3.5f), Vec3(0.4f), test::Unlit(Color(1, 0, 0, 1)), "Marker");
    ImageEffect& horror = AddEffect("horror");
    horror.material->SetFloat("_Gamma", 1.4f);
    const test::Picture firstFrame = Shoot();  // nothing known yet: the full-screen pass
    const int passDraws = rs->stats().drawCalls;
    Shoot();
    const test::Picture graded = Shoot();      // the same material twice: the surfaces do it
    // Grading in the surfaces saves the full-screen draw, so fewer draw calls show that the other
    // path was taken.
    EXPECT_LT(rs->stats().drawCalls, passDraws);
    EXPECT_LT(MeanDifference(firstFrame, graded), 0.01);
    // The lambda shoots one frame with the effect off and switches it on again. The difference
    // proves that the gamma is visible at all; otherwise the match above would say nothing.
    EXPECT_GT(std::abs(graded.Luminance() - [&] {
        horror.SetEnabled(false);
        const double plain = Shoot().Luminance();
        horror.SetEnabled(true);
        return plain;
    }()), 0.03);

    // The Ruveva is seen: the vertices bulge the picture from the very frame it starts.
    horror.material->SetFloat("_BulgeAmount", 0.6f);
    const test::Picture bulged = Shoot();
    EXPECT_GT(MeanDifference(bulged, graded), 0.003);
    horror.material->SetFloat("_BulgeAmount", 0.0f);
    // This frame is thrown away, because the change of the bulge may still be settling; the next
    // one must equal the earlier graded picture.
    Shoot();
    EXPECT_LT(MeanDifference(Shoot(), graded), 0.01);

    // An effect that takes turns between two materials is never graded twice over.
    struct Alternating : ImageEffect {
        // Frames 1 and 3 use material, frames 2 and 4 use other, so the four shots below cover
        // each change of material. Grading by both surfaces and pass would come out too bright.
        std::shared_ptr<Material> other = std::make_shared<Material>("horror");
        int frame = 0;
        void OnRenderImage(ImageEffectPass& pass) override { pass.Blit(++frame % 2 ? material.get() : other.get()); }
    };
    horror.SetEnabled(false);
    auto& alternating = cam->object().AddComponent<Alternating>();
    alternating.material = horror.material;
    alternating.other->SetFloat("_Gamma", 1.4f);  // the same look, another material
    for (int i = 0; i < 4; ++i) EXPECT_LT(MeanDifference(Shoot(), firstFrame), 0.01) << "frame " << i;
}

TEST_F(GlEffectsTest, a_lower_render_scale_keeps_the_picture_and_a_sharp_overlay) {
    test::AddSolid(rt, "box", Vec3(0, 1.2f, 3.5f), Vec3(0.6f), test::Unlit(Color(1, 0, 0, 1)), "Marker");
    // The column is a single pixel wide at full size. Drawn at half scale and enlarged it would
    // spread into x = 1, which is checked below.
    rs->AddOverlay([](OverlayPainter& p) { p.DrawRect(Vec2(0, 0), Vec2(1, 180), nullptr, Color(1, 1, 0, 1)); });
    const test::Picture full = Shoot();
    for (const char* effect : {"", "horror"}) {
        SCOPED_TRACE(effect);
        // The first round has an empty name and runs without an effect; the one added in the
        // second round stays until the test ends.
        if (*effect) AddEffect(effect);
        rs->SetRenderScale(0.5f);
        const test::Picture half = Shoot();
        const Vec3 at = cam->WorldToScreenPoint(Vec3(0, 1.2f, 3.5f));
        const Color centre = half.Around(static_cast<int>(at.x), 180 - static_cast<int>(at.y), 1);
        EXPECT_GT(centre.r, 0.8f) << test::Describe(centre);
        EXPECT_TRUE(Near(half.At(0, 90), Color(1, 1, 0, 1), 0.02f));  // one pixel wide, still there
        EXPECT_FALSE(Near(half.At(1, 90), Color(1, 1, 0, 1), 0.2f));
        EXPECT_LT(std::abs(half.Luminance() - full.Luminance()), 0.05);
        rs->SetRenderScale(1.0f);
    }
}

}  // namespace
}  // namespace pf
