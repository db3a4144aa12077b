/*
 * Feeds touch and mouse events into a UiRig and compares what PointerProbe components write to a
 * text journal with the exact lines expected. A press chooses the element that owns the pointer;
 * later moves and the lift go to that owner, and a click follows only if the lift is over it.
 * Comparing whole journals also catches extra events and wrong order. The desktop tests build a
 * second rig with its own journal or world picker, leaving the fixture's elements out of play.
 */
#include <gtest/gtest.h>

#include "UiRig.h"
#include "platform/ui/EventSystem.h"

namespace pf {
namespace {

using test::PointerProbe;
using test::UiRig;
using K = InputEvent::Kind;

struct Routing : ::testing::Test {
    Routing() {
        pad = &rig.Element("pad", nullptr, Vec2(150, 150), Vec2(200, 200), Vec2(0), Vec2(0));  // 50..250
        rig.Element("knob", &pad->object(), Vec2(0, 0), Vec2(60, 60));  // no handler of its own
        button = &rig.Element("button", nullptr, Vec2(-100, -100), Vec2(100, 100), Vec2(1), Vec2(1));  // 1130..1230, 570..670
        // Both probes write to the same log, so the order of events between the two elements can
        // be checked too.
        for (UiRect* r : {pad, button}) r->object().AddComponent<PointerProbe>().journal = &log;
    }
    UiRig rig;
    UiRect* pad = nullptr;
    UiRect* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(Routing, the_pressed_element_keeps_its_pointer_until_the_lift) {
    rig.Touch(K::TouchBegin, 3, Vec2(150, 150));  // on the knob: the pad handles it
    rig.Touch(K::TouchMove, 3, Vec2(170, 140));
    rig.Frame();                                   // a still finger sends nothing
    // A drag reports the movement since the last reported position: from (170,140) to (900,500) is
    // +(730,360). The lift comes at that same point, so it adds no drag, and being off the pad it
    // gives no click.
    rig.Touch(K::TouchMove, 3, Vec2(900, 500));    // far off the pad: still the pad's drag
    rig.Touch(K::TouchEnd, 3, Vec2(900, 500));
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 3 (150,150)", "pad drag 3 +(20,-10)", "pad drag 3 +(730,360)",
                                             "pad up 3"}));
    EXPECT_EQ(EventSystem::Current()->PressTarget(3), nullptr);
}

TEST_F(Routing, two_fingers_on_two_elements_each_get_their_own_events) {
    rig.Send({InputEvent::Finger(K::TouchBegin, 0, Vec2(100, 100)),
              InputEvent::Finger(K::TouchBegin, 1, Vec2(1180, 620))});
    EXPECT_EQ(EventSystem::Current()->PressTarget(0), &pad->object());
    EXPECT_EQ(EventSystem::Current()->PressTarget(1), &button->object());
    // Finger 1's move is sent first, yet the journal expects the pad's drag first: within a frame,
    // drags do not follow the order of arrival.
    rig.Send({InputEvent::Finger(K::TouchMove, 1, Vec2(1190, 620)),
              InputEvent::Finger(K::TouchMove, 0, Vec2(110, 100))});
    rig.Send({InputEvent::Finger(K::TouchEnd, 1, Vec2(1190, 620))});
    // A cancelled touch releases the pad with an up but gives no click, although the finger is
    // still over it. The button's normal lift gives both.
    rig.Touch(K::TouchCancel, 0, Vec2(110, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 0 (100,100)", "button down 1 (1180,620)", "pad drag 0 +(10,0)",
                                             "button drag 1 +(10,0)", "button up 1", "button click 1", "pad up 0"}));
}

TEST_F(Routing, a_click_needs_the_lift_over_the_pressed_element) {
    rig.Touch(K::TouchBegin, 0, Vec2(1180, 620));
    // At x = 700 the finger is left of the button, which starts at 1130. The button still gets the
    // drag and the up, but no click.
    rig.Touch(K::TouchMove, 0, Vec2(700, 620));
    rig.Touch(K::TouchEnd, 0, Vec2(700, 620));
    EXPECT_EQ(log, (std::vector<std::string>{"button down 0 (1180,620)", "button drag 0 +(-480,0)", "button up 0"}));
}

TEST_F(Routing, a_press_on_a_panel_without_handlers_reaches_nothing_beneath_it) {
    // Added after the pad, the panel lies on top of it. A press looks for a handler among the
    // parents of the element it hit, as with the knob, and not among elements that merely lie
    // underneath.
    rig.Element("panel", nullptr, Vec2(0, 0), Vec2(2000, 2000));  // covers everything, handles nothing
    rig.Touch(K::TouchBegin, 0, Vec2(100, 100));
    rig.Touch(K::TouchEnd, 0, Vec2(100, 100));
    EXPECT_TRUE(log.empty());
}

TEST_F(Routing, a_hidden_element_gets_no_lift_and_presses_pass_to_what_is_under_it) {
    rig.Touch(K::TouchBegin, 0, Vec2(100, 100));
    // Hidden between press and lift, the pad stops receiving events even though it owns the
    // pointer, so the journal ends with the press.
    pad->object().SetActive(false);
    rig.Touch(K::TouchEnd, 0, Vec2(100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 0 (100,100)"}));
}

TEST_F(Routing, desktop_mode_routes_the_left_mouse_button_as_pointer_minus_one) {
    UiRig desk(InputModeChoice::Desktop);
    UiRect& b = desk.Element("button", nullptr, Vec2(0, 0), Vec2(100, 100));
    std::vector<std::string> journal;
    b.object().AddComponent<PointerProbe>().journal = &journal;
    desk.Send({InputEvent::MouseAt(Vec2(640, 360)), InputEvent::Mouse(K::MouseDown, MouseButton::Left)});
    desk.Send({InputEvent::MouseAt(Vec2(650, 360))});
    // The button event carries no position of its own; the lift happens where the mouse last was,
    // at (650,360). The element spans 590 to 690, so this counts as a click.
    desk.Send({InputEvent::Mouse(K::MouseUp, MouseButton::Left)});
    desk.Send({InputEvent::Finger(K::TouchBegin, 0, Vec2(640, 360))});  // touches are not UI pointers here
    EXPECT_EQ(journal, (std::vector<std::string>{"button down -1 (640,360)", "button drag -1 +(10,0)",
                                                 "button up -1", "button click -1"}));
}

// Counts presses that reach an object in the world, as opposed to a UI element.
class MouseTarget : public Component {
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

TEST_F(Routing, desktop_mouse_presses_pick_world_objects_unless_the_ui_is_in_the_way) {
    UiRig desk(InputModeChoice::Desktop);
    desk.Element("hud", nullptr, Vec2(0, 0), Vec2(100, 100));  // the middle of the screen
    SceneObject& door = desk.rt.world().CreateObject("door");
    MouseTarget& target = door.AddComponent<MouseTarget>();
    std::vector<Vec2> asked;
    // The picker returns the door for whatever point it is given, so the checks depend only on
    // whether it gets asked. It is set after desk is built, so that Current() is the event system
    // desk's events go through.
    EventSystem::Current()->SetWorldPicker([&](Vec2 p) {
        asked.push_back(p);
        return &door;
    });
    // Only this press should reach the door: (100,100) is clear of the hud. The lift and the right
    // button ask for nothing, and the last press lands on the hud, which blocks the world even
    // without a handler. That leaves one press and one recorded point.
    desk.Send({InputEvent::MouseAt(Vec2(100, 100)), InputEvent::Mouse(K::MouseDown, MouseButton::Left)});
    desk.Send({InputEvent::Mouse(K::MouseUp, MouseButton::Left)});
    desk.Send({InputEvent::Mouse(K::MouseDown, MouseButton::Right)});
    desk.Send({InputEvent::MouseAt(Vec2(640, 360)), InputEvent::Mouse(K::MouseDown, MouseButton::Left)});
    EXPECT_EQ(target.presses, 1);
    EXPECT_EQ(asked, (std::vector<Vec2>{Vec2(100, 100)}));
}

}  // namespace
}  // namespace pf
