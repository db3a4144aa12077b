/*
 * Drives Button and Slider with simulated touches and direct calls, and checks what their events
 * run. An event holds two kinds of receivers: calls bound by object and action name, which end up
 * in MenuProbe's list, and plain listeners, which the tests count or read. The remaining tests
 * cover tints, faulty bindings, a listener whose owner is destroyed, and slider rounding and
 * clamping.
 */
#include <gtest/gtest.h>

#include "UiRig.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace pf {
namespace {

using test::MenuProbe;
using test::UiRig;
using K = InputEvent::Kind;

// GoogleTest builds a new fixture for each test, so the rig and the menu object start fresh. The
// action registry is shared by the process, so registering the same type again has to be harmless.
struct Widgets : ::testing::Test {
    Widgets() {
        ActionRegistry::Register<MenuProbe>("MenuProbe");
        menuObject = &rig.rt.world().CreateObject("menu");
        menu = &menuObject->AddComponent<MenuProbe>();
    }
    // Begin and end take a frame each at the same point, which makes a click and not a drag.
    void Tap(Vec2 at) {
        rig.Touch(K::TouchBegin, 0, at);
        rig.Touch(K::TouchEnd, 0, at);
    }
    UiRig rig;
    SceneObject* menuObject = nullptr;
    MenuProbe* menu = nullptr;
};

TEST_F(Widgets, a_tapped_button_runs_its_bound_calls_and_listeners) {
    UiRect& r = rig.Element("play", nullptr, Vec2(0, 0), Vec2(200, 80));
    Button& button = r.object().AddComponent<Button>();
    // The calls run in the order listed. An action may be named alone or with its component type
    // in front, and its argument has to match the method's parameter.
    button.onClick.calls = {UiCall{Ref<SceneObject>(menuObject), "StartGame", {}},
                            UiCall{Ref<SceneObject>(menuObject), "MenuProbe.GotoPagesLevel", 2},
                            UiCall{Ref<SceneObject>(menuObject), "SetName", std::string("ATTIC")}};
    int heard = 0;
    button.onClick.AddListener([&] { ++heard; });
    Tap(Vec2(640, 360));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"StartGame", "GotoPagesLevel 2", "SetName ATTIC"}));
    EXPECT_EQ(heard, 1);

    button.SetInteractable(false);
    Tap(Vec2(640, 360));
    // The button is switched back on first, so that the third tap is blocked by the group alone.
    button.SetInteractable(true);
    r.object().AddComponent<CanvasGroup>().interactable = false;
    Tap(Vec2(640, 360));
    EXPECT_EQ(heard, 1);
}

TEST_F(Widgets, a_pressed_button_shows_the_pressed_tint_and_a_disabled_one_the_disabled_tint) {
    UiRect& r = rig.Element("b", nullptr, Vec2(0, 0), Vec2(200, 80));
    Button& button = r.object().AddComponent<Button>();
    Image& face = *r.GetComponent<Image>();
    ColorBlock colors = button.colors();
    // Without a fade the tint applies at once, so it can be read right after the change instead of
    // some frames later.
    colors.fadeDuration = 0.0f;
    colors.normalColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
    button.SetColors(colors);
    EXPECT_EQ(face.rendererColor(), colors.normalColor);
    rig.Touch(K::TouchBegin, 0, Vec2(640, 360));
    EXPECT_EQ(face.rendererColor(), colors.pressedColor);
    rig.Touch(K::TouchEnd, 0, Vec2(640, 360));
    EXPECT_EQ(face.rendererColor(), colors.normalColor);
    button.SetInteractable(false);
    EXPECT_EQ(face.rendererColor(), colors.disabledColor);
}

TEST_F(Widgets, bad_bindings_are_logged_and_do_nothing) {
    LogCapture cap;
    UiRect& r = rig.Element("b", nullptr, Vec2(0, 0), Vec2(200, 80));
    Button& button = r.object().AddComponent<Button>();
    // One mistake per call: an unknown action, a string for a whole number, a missing argument and
    // no target.
    button.onClick.calls = {UiCall{Ref<SceneObject>(menuObject), "Explode", {}},
                            UiCall{Ref<SceneObject>(menuObject), "GotoPagesLevel", std::string("two")},
                            UiCall{Ref<SceneObject>(menuObject), "GotoPagesLevel", {}},
                            UiCall{{}, "StartGame", {}}};
    // All four errors come from this one click, so a call that fails does not keep the later ones
    // from being tried.
    button.Click();
    EXPECT_TRUE(cap.ContainsError("no component on 'menu' offers such an action"));
    EXPECT_TRUE(cap.ContainsError("takes a whole number but its argument is not one"));
    EXPECT_TRUE(cap.ContainsError("'GotoPagesLevel' takes a whole number and none was given"));
    EXPECT_TRUE(cap.ContainsError("has no target object"));
    EXPECT_TRUE(menu->calls.empty());
}

TEST_F(Widgets, a_listener_with_an_owner_goes_with_it) {
    UiRect& r = rig.Element("b", nullptr, Vec2(0, 0), Vec2(200, 80));
    Button& button = r.object().AddComponent<Button>();
    int heard = 0;
    // Passing an owner ties the listener's life to that component.
    button.onClick.AddListener(*menu, [&] { ++heard; });
    button.Click();
    rig.rt.world().Destroy(*menuObject);
    // The frame lets the destruction take effect. From here on menu and menuObject point to a
    // destroyed object and must not be used.
    rig.Frame();
    button.Click();
    EXPECT_EQ(heard, 1);
    // The listener is removed from the event, not merely skipped.
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
}

TEST_F(Widgets, a_slider_follows_the_finger_and_reports_its_value) {
    UiRect& track = rig.Element("slider", nullptr, Vec2(0, 0), Vec2(400, 40));  // 440..840 across
    // The two areas have no image, so they take no touches and serve only as frames in which the
    // slider moves the fill and the handle.
    UiRect& fillArea = rig.Element("fillArea", &track.object(), Vec2(0), Vec2(0), Vec2(0), Vec2(1), Vec2(0.5f), false);
    UiRect& fill = rig.Element("fill", &fillArea.object(), Vec2(0), Vec2(0));
    UiRect& handleArea = rig.Element("handleArea", &track.object(), Vec2(0), Vec2(0), Vec2(0), Vec2(1), Vec2(0.5f), false);
    UiRect& handle = rig.Element("handle", &handleArea.object(), Vec2(0), Vec2(20, 0));
    Slider& slider = track.object().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetRange(0.0f, 2.0f);
    // No argument is given here, so the action receives the slider's new value.
    slider.onValueChanged.calls = {UiCall{Ref<SceneObject>(menuObject), "UpdateValue_Brightness", {}}};
    float heard = -1.0f;
    slider.onValueChanged.AddListener([&](float v) { heard = v; });

    rig.Touch(K::TouchBegin, 0, Vec2(540, 360));
    // The finger is (540 - 440) / 400 = 0.25 along the track, and a quarter of the range 0..2 is
    // 0.5. The fill's right anchor takes the 0.25 itself.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_FLOAT_EQ(heard, 0.5f);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.25f);
    std::array<Vec3, 4> c;
    handle.GetWorldCorners(c);
    EXPECT_FLOAT_EQ((c[0].x + c[3].x) * 0.5f, 540.0f);

    // The finger has left the track both sideways and downwards, but the slider it pressed keeps
    // following it.
    rig.Touch(K::TouchMove, 0, Vec2(900, 300));  // past the end: held at the maximum
    rig.Touch(K::TouchEnd, 0, Vec2(900, 300));
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    // Two entries: the press and the move each changed the value, the release did not.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Brightness 0.500000", "Brightness 2.000000"}));

    slider.SetValueWithoutNotify(1.0f);
    // The listener still holds 2, the last value it was told about.
    EXPECT_FLOAT_EQ(heard, 2.0f);
    slider.SetWholeNumbers(true);
    // 1.4 rounds to 1, which the slider already holds.
    slider.SetValue(1.4f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);  // no change, no call
    EXPECT_EQ(menu->calls.size(), 2u);
    slider.SetValue(1.6f);
    EXPECT_FLOAT_EQ(heard, 2.0f);
}

}  // namespace
}  // namespace pf
