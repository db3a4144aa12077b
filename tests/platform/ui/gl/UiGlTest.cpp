/*
 * Draws a small canvas through a real GL render system in a hidden window, then reads the picture
 * back and compares chosen pixels. The render system, input and UI are added before the scene is
 * built, and the shot is taken once frames have run. A machine without GL or without the font
 * skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "support/Screenshot.h"

namespace pf {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

using Shot = rvtest::Screenshot;

// Compares r, g and b but not alpha. The limit is exclusive; 0.06 is about 15 steps of an 8-bit
// channel.
bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// With no size delta the rectangle is just its anchored share of the parent: anchors (0, 0) to
// (0.25, 0.5) on 320 x 180 give 80 x 90 px.
UiRect& Element(Runtime& rt, SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax) {
    SceneObject& o = rt.world().CreateObject(name, &parent);
    UiRect& r = o.AddComponent<UiRect>();
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetSizeDelta(Vec2(0.0f));
    return r;
}

TEST(UiOnScreen, images_fades_and_text_show_over_the_cameras_picture) {
    Runtime rt;
    // Must come before the window is made, since SDL reads the variable when its video starts.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    std::string error;
    RenderSystem* render = AddGlRenderSystem(rt, options, error);
    if (!render) GTEST_SKIP() << "no GL 3.3 here: " << error;
    rt.AddSubsystem(std::make_unique<Input>(std::make_unique<ScriptedInputSource>(kWidth, kHeight),
                                            InputOptions{InputModeChoice::Touch, false}));
    rt.AddSubsystem(std::make_unique<UiSystem>());

    SceneObject& camera = rt.world().CreateObject("Camera");
    Camera& cam = camera.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color(0, 0, 0, 1);

    SceneObject& canvasObject = rt.world().CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
    // Red over the left half; a half-faded blue over the bottom-left quarter; text top-right.
    Element(rt, canvasObject, "red", Vec2(0, 0), Vec2(0.5f, 1)).object().AddComponent<Image>().SetColor(Color(1, 0, 0, 1));
    Image& blue = Element(rt, canvasObject, "blue", Vec2(0, 0), Vec2(0.25f, 0.5f)).object().AddComponent<Image>();
    blue.SetColor(Color(0, 0, 1, 1));
    blue.SetAlpha(0.5f);
    Text& text = Element(rt, canvasObject, "text", Vec2(0.5f, 0.5f), Vec2(1, 1)).object().AddComponent<Text>();
    text.SetText("ЖЖ");
    text.SetFontSize(60);
    text.SetAlignment(TextAnchor::MiddleCenter);
    if (!text.resolvedFont()) GTEST_SKIP() << "no DejaVu Sans here";

    rt.RunFrames(2, 1.0 / 60.0);
    const Shot shot = Shot::Of(*render, "pf-ui-shot");
    ASSERT_EQ(shot.width, kWidth);
    // Points count from the bottom-left. This one lies right of blue's 80 px and left of the
    // middle at 160.
    EXPECT_TRUE(Near(shot.FromBottom(120, 150), Color(1, 0, 0, 1)));       // red
    EXPECT_TRUE(Near(shot.FromBottom(40, 40), Color(0.5f, 0, 0.5f, 1)));   // blue at half over red
    EXPECT_TRUE(Near(shot.FromBottom(250, 20), Color(0, 0, 0, 1)));        // the camera's black
    int white = 0;
    // Scans the text's quarter, 160 x 90 px. Two solid 35 x 45 boxes would be 3150 pixels, so the
    // upper bound also rejects letters drawn as filled blocks.
    for (int y = 90; y < kHeight; ++y)
        for (int x = 160; x < kWidth; ++x) white += Near(shot.FromBottom(x, y), Color(1, 1, 1, 1), 0.1f);
    EXPECT_GT(white, 300);  // the two letters, about 35 x 45 pixels each, are mostly strokes
    EXPECT_LT(white, 3000);
}

}  // namespace
}  // namespace pf
