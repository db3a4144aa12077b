/*
 * Runs Image elements in a UiRig and checks the numbers that come out: alpha after a set count of
 * frames, and the colour, corners and texture of the quads built into a UiDrawList. Fades move
 * forward only as the rig runs frames, while shape and sprite changes show up at the next
 * BuildDrawList. That call replaces the list's contents, so one list serves several steps of a
 * test. Expected positions rest on a screen centre of (640, 360), with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiRig.h"
#include "platform/ui/CanvasGroup.h"

namespace pf {
namespace {

using test::UiRig;

TEST(CrossFade, alpha_fades_in_game_time_or_in_real_time) {
    UiRig rig;
    Image& scaled = *rig.Element("scaled", nullptr, Vec2(0), Vec2(10, 10)).GetComponent<Image>();
    Image& real = *rig.Element("real", nullptr, Vec2(0), Vec2(10, 10)).GetComponent<Image>();
    scaled.CrossFadeAlpha(0.0f, 1.0f, false);
    real.CrossFadeAlpha(0.0f, 2.5f, true);
    // 30 frames are half a second: the one-second fade is at 1 - 0.5 / 1 = 0.5 and the 2.5-second
    // fade at 1 - 0.5 / 2.5 = 0.8. The pause then adds a full second of real time only, giving 1 -
    // 1.5 / 2.5 = 0.4.
    rig.rt.RunFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(scaled.GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(real.GetAlpha(), 0.8f, 1e-4f);

    Time::SetTimeScale(0.0f);  // paused: the game-time fade holds, the real-time one goes on
    rig.rt.RunFrames(60, 1.0 / 60.0);
    EXPECT_NEAR(scaled.GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(real.GetAlpha(), 0.4f, 1e-4f);
    // The time scale is shared state, so it must return to 1 for the tests that follow. Two more
    // seconds carry both fades past their ends, where alpha must be exactly 0 and not overshoot.
    Time::SetTimeScale(1.0f);
    rig.rt.RunFrames(120, 1.0 / 60.0);
    EXPECT_EQ(scaled.GetAlpha(), 0.0f);
    EXPECT_EQ(real.GetAlpha(), 0.0f);

    // A new fade starts from where the last one is; a fade of no length is immediate.
    scaled.CrossFadeAlpha(1.0f, 0.0f, false);
    EXPECT_EQ(scaled.GetAlpha(), 1.0f);
    EXPECT_EQ(scaled.color().a, 1.0f);  // the authored colour is left alone
}

TEST(CrossFade, the_drawn_colour_multiplies_colour_fades_and_groups) {
    UiRig rig;
    UiRect& panel = rig.Element("panel", nullptr, Vec2(0), Vec2(100, 100));
    Image& image = *panel.GetComponent<Image>();
    image.SetColor(Color(1.0f, 0.5f, 0.0f, 0.8f));
    image.CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 0.5f), 0.0f, false, true);
    panel.object().AddComponent<CanvasGroup>().alpha = 0.5f;
    UiDrawList list;
    rig.ui->BuildDrawList(list);
    ASSERT_EQ(list.quads().size(), 1u);
    const Color c = list.quads()[0].color;
    // Each channel is a plain product. Red is 1 * 0.5 and green 0.5 * 0.5; alpha also takes the
    // group's factor, 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.2f, 1e-5f);

    image.SetAlpha(0.0f);  // fully faded: nothing to draw, but still a ray-cast target
    rig.ui->BuildDrawList(list);
    EXPECT_TRUE(list.quads().empty());
}

TEST(ImageFill, filled_images_draw_their_share_of_the_rectangle) {
    UiRig rig;
    UiRect& r = rig.Element("bar", nullptr, Vec2(0), Vec2(200, 100));  // 540..740, 310..410
    Image& image = *r.GetComponent<Image>();
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    UiDrawList list;
    rig.ui->BuildDrawList(list);
    ASSERT_EQ(list.quads().size(), 1u);
    // A quarter of the 200 width is 50, so the right edge moves from 740 to 590. The texture
    // coordinate stops at 0.25 as well, so the picture is cut off rather than squeezed.
    EXPECT_EQ(list.quads()[0].corners[2], Vec2(590, 410));
    EXPECT_EQ(list.quads()[0].uvs[2], Vec2(0.25f, 1.0f));

    image.SetFillMethod(FillMethod::Vertical);
    rig.ui->BuildDrawList(list);
    // The vertical fill keeps the full width and rises from the bottom: 310 + 0.25 * 100 = 335.
    EXPECT_EQ(list.quads()[0].corners[2], Vec2(740, 335));

    // A radial quarter from the bottom, clockwise: the bottom-left quarter of the rectangle.
    image.SetFillMethod(FillMethod::Radial360);
    rig.ui->BuildDrawList(list);
    float area = 0.0f;
    for (const UiDrawList::Quad& q : list.quads()) {
        const Vec2 a = q.corners[1] - q.corners[0], b = q.corners[2] - q.corners[0];
        // Half the cross product is the area of the triangle of corners 0, 1 and 2, summed over
        // the quads. Together with the limits at the centre, a total near 5000 pins the shape to
        // that quarter without fixing how many quads make it up.
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
        for (const Vec2& p : q.corners) {
            EXPECT_LE(p.x, 640.0f + 1e-3f);
            EXPECT_LE(p.y, 360.0f + 1e-3f);
        }
    }
    EXPECT_NEAR(area, 200.0f * 100.0f / 4.0f, 1.0f);

    image.SetFillAmount(0.0f);
    rig.ui->BuildDrawList(list);
    EXPECT_TRUE(list.quads().empty());
}

TEST(ImageFill, preserve_aspect_fits_the_sprite_inside_the_rectangle) {
    UiRig rig;
    Image& image = *rig.Element("map", nullptr, Vec2(0), Vec2(300, 100)).GetComponent<Image>();
    // The sprite is twice as wide as it is high. In a rectangle of 300 by 100 the height is the
    // limit, so it is drawn 200 by 100 and centred, from 540 to 740 across.
    image.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(64, 32)));
    image.SetPreserveAspect(true);
    UiDrawList list;
    rig.ui->BuildDrawList(list);
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_EQ(list.quads()[0].corners[0], Vec2(540, 310));
    EXPECT_EQ(list.quads()[0].corners[2], Vec2(740, 410));
    EXPECT_EQ(list.quads()[0].texture, image.sprite()->texture().get());

    auto other = Sprite::FromTexture(std::make_shared<Texture>(8, 8));
    // The override is drawn in place of the sprite set earlier, without a second SetSprite.
    image.SetOverrideSprite(other);
    rig.ui->BuildDrawList(list);
    EXPECT_EQ(list.quads()[0].texture, other->texture().get());
}

}  // namespace
}  // namespace pf
