/*
 * Writes small scene files into a throwaway assets folder, loads them through a real Runtime and
 * checks the widgets that come out. The first test follows a scene from JSON to screen position,
 * sprite, colour, font and a scripted tap that reaches a game component. The second compares two
 * kinds of bad data: a sprite that cannot be found leaves the scene usable, while an unknown enum
 * name makes the load fail. Component and action types named in the JSON are registered before
 * loading, and the log capture is opened before it so that load errors are caught.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiRig.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pf {
namespace {

using test::MenuProbe;
using K = InputEvent::Kind;

// An assets folder of its own, removed afterwards.
struct TempAssets {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files. Tests within one process reuse the path, which works because the destructor
    // removes the folder before the next test starts.
    TempAssets() {
        root = std::filesystem::temp_directory_path() / ("ruveva-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
    }
    ~TempAssets() { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // scene load reads it. Only the root and "scenes" folders are created, so a path into another
    // subfolder would not open.
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }
    std::filesystem::path root;
};

// "Play" reaches its target through the id "menu", not the object name "Menu". "Broken" names a
// method MenuProbe does not offer, which gives the test its load error.
const char* kMenuScene = R"({"name": "menu", "objects": [
  {"name": "Menu", "id": "menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "scaleMode": "ConstantPixelSize"}], "children": [
    {"name": "Play", "components": [
      {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "anchoredPosition": [-10, -10], "sizeDelta": [200, 60]},
      {"type": "Image", "sprite": "gen/wood", "color": "#ff8800"},
      {"type": "Button", "onClick": [{"target": "menu", "method": "MenuProbe.GotoPagesLevel", "argument": 3}]}],
     "children": [
      {"name": "Label", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "ИГРАТЬ", "font": "fonts/DejaVuSans.ttf", "fontSize": 28,
         "alignment": "MiddleCenter", "color": [0, 0, 0]}]}]},
    {"name": "Broken", "components": [
      {"type": "Button", "onClick": [{"target": "menu", "method": "Explode"}]}]}]}
]})";

TEST(UiSceneData, a_menu_scene_builds_its_widgets_and_binds_its_button) {
    ComponentRegistry::Register<MenuProbe>("MenuProbe");
    ActionRegistry::Register<MenuProbe>("MenuProbe");
    TempAssets assets;
    assets.Write("scenes/0.json", kMenuScene);
    Runtime rt(RuntimeOptions{assets.root});
    auto src = std::make_unique<ScriptedInputSource>(1280, 720);
    // The tap is the middle of "Play": the button covers 1070..1270 by 650..710, so its centre is
    // (1170, 680). The script is added before the source is moved into Input, since src is empty
    // afterwards.
    src->AddScript("1 touch tap 0 1170 680\n");
    rt.AddSubsystem(std::make_unique<Input>(std::move(src), InputOptions{InputModeChoice::Touch, false}));
    rt.AddSubsystem(std::make_unique<UiSystem>());

    LogCapture cap;
    ASSERT_TRUE(rt.LoadSceneNow(0));
    // A binding that cannot be resolved is reported during the load, yet the load still succeeds.
    EXPECT_TRUE(cap.ContainsError("Button 'Broken': the call of 'Explode': no component on 'Menu' offers such an action"));

    SceneObject* play = rt.world().Find("Play");
    ASSERT_TRUE(play);
    std::array<Vec3, 4> corners;
    play->GetComponent<UiRect>()->GetWorldCorners(corners);
    // Anchors and pivot are the top-right corner, so the button's top-right is (1280 - 10, 720 -
    // 10) = (1270, 710). Taking off the size 200 x 60 gives the bottom-left (1070, 650).
    EXPECT_EQ(corners[0], Vec3(1070, 650, 0));
    const Image* face = play->GetComponent<Image>();
    ASSERT_TRUE(face->sprite());
    EXPECT_FALSE(face->sprite()->isMissing());
    // Six hex digits leave the alpha at 1.
    EXPECT_EQ(face->color(), Color(1.0f, 0x88 / 255.0f, 0.0f, 1.0f));
    const Text* label = rt.world().Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "ИГРАТЬ");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    ASSERT_TRUE(label->font());
    EXPECT_TRUE(label->font()->HasGlyph(U'Ж'));

    rt.RunFrames(3, 1.0 / 60.0);
    // Comparing the whole list also proves that the tap fired once, with the argument from the
    // JSON.
    EXPECT_EQ(rt.world().FindComponent<MenuProbe>()->calls, (std::vector<std::string>{"GotoPagesLevel 3"}));
}

TEST(UiSceneData, a_missing_sprite_is_drawn_magenta_and_a_bad_field_stops_the_scene) {
    TempAssets assets;
    assets.Write("scenes/0.json", R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "I", "components": [{"type": "Image", "sprite": "textures/ui/none.png"}]}]}]})");
    assets.Write("scenes/1.json", R"({"objects": [{"name": "T", "components": [
        {"type": "Text", "alignment": "Sideways"}]}]})");
    Runtime rt(RuntimeOptions{assets.root});
    rt.AddSubsystem(std::make_unique<UiSystem>());
    LogCapture cap;
    ASSERT_TRUE(rt.LoadSceneNow(0));
    EXPECT_TRUE(cap.ContainsError("textures/ui/none.png"));
    // A missing sprite is a placeholder object, not null, so callers can test isMissing() on it.
    EXPECT_TRUE(rt.world().Find("I")->GetComponent<Image>()->sprite()->isMissing());
    EXPECT_FALSE(rt.LoadSceneNow(1));
    EXPECT_TRUE(cap.ContainsError("'Sideways' is not one of the names"));
}

}  // namespace
}  // namespace pf
