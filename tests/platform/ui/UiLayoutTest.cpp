/*
 * Checks where UiRect elements end up on the screen, by comparing world corners with positions
 * worked out by hand. On a screen canvas one world unit is one pixel, with the origin at the
 * bottom-left and y pointing up. The tests cover anchors, pivots and stretching, the canvas scale
 * modes, moves made through the transform, conversion of screen points into an element, and a
 * canvas parented to a moving object. Corners are often read straight after a setter with no frame
 * in between, so the rectangle has to be current at once.
 */
#include <gtest/gtest.h>

#include "UiRig.h"

namespace pf {
namespace {

using test::UiRig;

// Corners come in the order bottom-left, top-left, top-right, bottom-right. Testing the four of
// them against two points also shows that the rectangle is not rotated.
void ExpectCorners(const UiRect& r, Vec2 bottomLeft, Vec2 topRight, const std::string& what) {
    std::array<Vec3, 4> c;
    r.GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f) << what;
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f) << what;
    EXPECT_NEAR(c[1].x, bottomLeft.x, 1e-3f) << what;  // top-left
    EXPECT_NEAR(c[1].y, topRight.y, 1e-3f) << what;
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f) << what;
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f) << what;
    EXPECT_NEAR(c[3].x, topRight.x, 1e-3f) << what;  // bottom-right
    EXPECT_NEAR(c[3].y, bottomLeft.y, 1e-3f) << what;
}

TEST(UiLayout, anchors_pivot_position_and_size_place_the_rectangle_on_screen) {
    UiRig rig(InputModeChoice::Touch, 800, 600);
    UiRect& panel = rig.Element("panel", nullptr, Vec2(0, 0), Vec2(400, 300));  // centred: 200..600, 150..450
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 bottomLeft, topRight;
    };
    const Case cases[] = {
        {"centre", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0, 0), Vec2(100, 50), Vec2(350, 275), Vec2(450, 325)},
        {"bottom-left corner", Vec2(0), Vec2(0), Vec2(0), Vec2(10, 20), Vec2(100, 50), Vec2(210, 170), Vec2(310, 220)},
        {"top-right by its top-right", Vec2(1), Vec2(1), Vec2(1), Vec2(-5, -5), Vec2(40, 40), Vec2(555, 405),
         Vec2(595, 445)},
        {"stretched with margins", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0, 0), Vec2(-20, -40), Vec2(210, 170),
         Vec2(590, 430)},
        {"stretched across the top", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 0), Vec2(0, 30), Vec2(200, 420),
         Vec2(600, 450)},
    };
    for (const Case& c : cases) {
        UiRect& r = rig.Element(c.what, &panel.object(), c.position, c.size, c.anchorMin, c.anchorMax, c.pivot);
        ExpectCorners(r, c.bottomLeft, c.topRight, c.what);
        EXPECT_EQ(r.anchoredPosition(), c.position) << c.what;
        EXPECT_NEAR(r.rect().width, c.topRight.x - c.bottomLeft.x, 1e-3f) << c.what;
    }
}

TEST(UiLayout, the_canvas_scales_with_the_screen_and_corners_stay_anchored) {
    UiRig rig(InputModeChoice::Touch, 1920, 1080);
    rig.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    rig.canvas->referenceResolution = Vec2(1280, 720);
    rig.Frame();
    // Both ratios agree here: 1920 / 1280 = 1080 / 720 = 1.5.
    EXPECT_NEAR(rig.canvas->scaleFactor(), 1.5f, 1e-5f);
    EXPECT_NEAR(rig.canvas->size().x, 1280.0f, 1e-3f);
    UiRect& button = rig.Element("button", nullptr, Vec2(-20, -20), Vec2(100, 60), Vec2(1), Vec2(1), Vec2(1));
    // Offsets and sizes are in canvas units and scale by 1.5: the 20 margin becomes 30 pixels, 20
    // + 100 becomes 180 and 20 + 60 becomes 120.
    ExpectCorners(button, Vec2(1920 - 180, 1080 - 120), Vec2(1920 - 30, 1080 - 30), "at 1920 x 1080");

    // A narrower screen: the height match gives a blend of the two ratios; the button keeps its corner.
    rig.Send({[] {
        InputEvent e;
        e.kind = InputEvent::Kind::ScreenSize;
        e.position = Vec2(1280, 960);
        return e;
    }()});
    // Equal weights make the blend a geometric mean: the width ratio is 1 and the height ratio
    // 1.3333, so the scale is about 1.1547 and 120 units cover about 138.6 pixels.
    const float scale = std::sqrt(1.0f * (960.0f / 720.0f));
    EXPECT_NEAR(rig.canvas->scaleFactor(), scale, 1e-4f);
    ExpectCorners(button, Vec2(1280 - 120 * scale, 960 - 80 * scale), Vec2(1280 - 20 * scale, 960 - 20 * scale),
                  "after the resize");
    rig.Frame();
    EXPECT_EQ(Input::screenWidth(), 1280);
}

// Scaled by the short side, the short side always spans the reference's short side: sideways
// phones, a 4:3 tablet and a portrait phone all give 720 units across their short side.
TEST(UiLayout, a_canvas_scaled_by_the_short_side_gives_it_the_same_units_at_every_aspect) {
    UiRig rig(InputModeChoice::Touch, 1280, 720);
    rig.canvas->scaleMode = CanvasScaleMode::ScaleWithShortSide;
    rig.canvas->referenceResolution = Vec2(1280, 720);
    const struct {
        // The scale is the shorter screen side divided by 720, whichever way the screen is turned:
        // 1080 / 720 = 1.5 for both 2340 x 1080 and 1080 x 2340.
        float width, height, scale;
    } cases[] = {{1280, 720, 1.0f}, {2340, 1080, 1.5f}, {1600, 720, 1.0f}, {1600, 1200, 1200.0f / 720.0f},
                 {720, 1280, 1.0f}, {1080, 2340, 1.5f}};
    for (const auto& c : cases) {
        rig.Send({[&] {
            InputEvent e;
            e.kind = InputEvent::Kind::ScreenSize;
            e.position = Vec2(c.width, c.height);
            return e;
        }()});
        EXPECT_NEAR(rig.canvas->scaleFactor(), c.scale, 1e-4f) << c.width << " x " << c.height;
        EXPECT_NEAR(std::min(rig.canvas->size().x, rig.canvas->size().y), 720.0f, 1e-2f) << c.width << " x " << c.height;
    }
}

TEST(UiLayout, moving_the_transform_moves_the_element_and_keeps_its_anchors) {
    UiRig rig;
    UiRect& pad = rig.Element("pad", nullptr, Vec2(150, 150), Vec2(200, 200), Vec2(0), Vec2(0), Vec2(0.5f));
    std::array<Vec3, 4> c;
    pad.GetWorldCorners(c);
    // The pad is centred on (150, 150) and 200 wide, so it covers 50..250 both ways and its
    // bottom-right corner is (250, 50).
    const Vec3 bottomRight = c[3];
    EXPECT_EQ(bottomRight, Vec3(250, 50, 0));

    // Re-pivot on the bottom-right corner and put it back where it was, as the joystick does.
    pad.SetPivot(Vec2(1, 0));
    pad.SetAnchorMin(Vec2(0));
    pad.SetAnchorMax(Vec2(0));
    // The transform's position is the pivot point. With the pivot on the bottom-right corner,
    // placing it at the old corner restores the same rectangle, and with anchors at zero the
    // anchored position equals that point.
    pad.transform().SetPosition(Vec3(bottomRight.x, bottomRight.y, 0));
    ExpectCorners(pad, Vec2(50, 50), Vec2(250, 250), "re-pivoted");
    EXPECT_EQ(pad.anchoredPosition(), Vec2(250, 50));

    pad.transform().SetPosition(pad.transform().position() + Vec3(30, 10, 0));
    // A move through the transform must be written back to the anchored position, because the next
    // layout pass works from it.
    EXPECT_EQ(pad.anchoredPosition(), Vec2(280, 60));
    rig.Frame();  // the layout pass keeps the move
    ExpectCorners(pad, Vec2(80, 60), Vec2(280, 260), "dragged");
}

TEST(UiLayout, screen_points_convert_into_rotated_and_scaled_elements) {
    UiRig rig;
    // At scale 2 the 20 x 10 element covers 40 x 20 pixels, and after the quarter turn it covers
    // 630..650 by 340..380.
    rig.canvas->constantScaleFactor = 2.0f;
    rig.Frame();
    UiRect& blip = rig.Element("blip", nullptr, Vec2(0, 0), Vec2(20, 10));  // centre of the screen
    blip.transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    Vec2 local;
    ASSERT_TRUE(UiRect::ScreenPointToLocalPointInRectangle(blip, Vec2(640, 380), nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);  // 20 screen pixels up is 10 units along the turned x axis
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(UiRect::RectangleContainsScreenPoint(blip, Vec2(645, 375)));
    // Before the turn the element spanned 620..660 in x, so 655 was inside; now it ends at 650.
    EXPECT_FALSE(UiRect::RectangleContainsScreenPoint(blip, Vec2(655, 360)));  // inside only before the turn

    blip.transform().SetLocalEulerAngles(Vec3(0, 90, 0));  // edge on
    // Seen edge on, the element's plane runs along the view direction, so there is no point where
    // the two meet and the conversion reports failure.
    EXPECT_FALSE(UiRect::ScreenPointToLocalPointInRectangle(blip, Vec2(640, 360), nullptr, local));
}

TEST(UiLayout, a_canvas_inside_a_moving_rig_stays_on_the_screen) {
    UiRig rig;
    SceneObject& player = rig.rt.world().CreateObject("player");
    // Elements on a screen canvas must ignore the pose of the canvas's parent, as happens with a
    // HUD carried by a player object.
    rig.canvasObject->SetParent(&player, false);
    UiRect& label = rig.Element("label", nullptr, Vec2(0, 0), Vec2(100, 100), Vec2(0), Vec2(0), Vec2(0));
    player.transform().SetPosition(Vec3(12, 3, -40));
    player.transform().SetEulerAngles(Vec3(0, 73, 0));
    rig.Frame();
    ExpectCorners(label, Vec2(0, 0), Vec2(100, 100), "under the rig");
}

TEST(UiLayout, setting_a_size_along_an_axis_keeps_the_anchors) {
    UiRig rig(InputModeChoice::Touch, 1000, 500);
    UiRect& bar = rig.Element("bar", nullptr, Vec2(0, 0), Vec2(-100, 20), Vec2(0, 0.5f), Vec2(1, 0.5f));
    EXPECT_EQ(bar.rect().width, 900.0f);
    bar.SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 300);
    EXPECT_EQ(bar.rect().width, 300.0f);
    // The anchors span the full 1000, so a width of 300 is stored as 300 - 1000 = -700. The y part
    // is left alone.
    EXPECT_EQ(bar.sizeDelta(), Vec2(-700, 20));
    EXPECT_EQ(bar.anchorMin(), Vec2(0, 0.5f));

    // A child stretched over the bar follows it.
    UiRect& fill = rig.Element("fill", &bar.object(), Vec2(0), Vec2(0), Vec2(0), Vec2(0.5f, 1));
    bar.SetSizeDelta(Vec2(-500, 20));  // 500 wide: 250..750
    // The fill's anchors cover the left half of the bar: 250..750 gives 250..500. It follows
    // without a frame being run.
    ExpectCorners(fill, Vec2(250, 240), Vec2(500, 260), "half of the bar");
}

}  // namespace
}  // namespace pf
