/*
 * Checks which elements a screen point hits and in what order. The tests build overlapping
 * elements on a UiRig, ask the current EventSystem for the hits and compare object names. Canvas
 * sorting order decides first, then the hierarchy: a child lies over its parent and a later
 * sibling over an earlier one.
 */
#include <gtest/gtest.h>

#include "UiRig.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace pf {
namespace {

using test::UiRig;

// Works on the current event system, so a rig has to be alive. The order of the result is kept,
// top-most first.
std::vector<std::string> NamesAt(Vec2 p) {
    std::vector<std::string> names;
    for (const UiRaycastResult& r : EventSystem::Current()->RaycastAll(p)) names.push_back(r.object->name());
    return names;
}

TEST(UiRaycast, all_targets_under_a_point_come_top_most_first) {
    UiRig rig;
    UiRect& panel = rig.Element("panel", nullptr, Vec2(0, 0), Vec2(600, 400));     // 340..940, 160..560
    rig.Element("icon", &panel.object(), Vec2(0, 0), Vec2(100, 100));             // 590..690, 310..410
    rig.Element("badge", &panel.object(), Vec2(40, 40), Vec2(100, 100));          // later sibling, on top
    SceneObject& hudObject = rig.rt.world().CreateObject("Hud");
    Canvas& hud = hudObject.AddComponent<Canvas>();
    hud.scaleMode = CanvasScaleMode::ConstantPixelSize;
    // The first canvas keeps its default order, which lies below 5 and above the -1 set later.
    hud.sortingOrder = 5;
    UiRect& top = rig.Element("overlay", &hudObject, Vec2(0, 0), Vec2(50, 50));

    EXPECT_EQ(NamesAt(Vec2(640, 360)), (std::vector<std::string>{"overlay", "badge", "icon", "panel"}));
    // The badge covers 630..730 by 350..450 and the overlay 615..665 by 335..385, so this point
    // misses both and still hits the icon.
    EXPECT_EQ(NamesAt(Vec2(600, 320)), (std::vector<std::string>{"icon", "panel"}));
    EXPECT_EQ(NamesAt(Vec2(350, 170)), (std::vector<std::string>{"panel"}));
    EXPECT_TRUE(NamesAt(Vec2(100, 100)).empty());

    hud.sortingOrder = -1;  // now under the first canvas
    // The changed order counts at the next ray cast, without a frame, and moves the whole canvas
    // behind the panel.
    EXPECT_EQ(NamesAt(Vec2(640, 360)), (std::vector<std::string>{"badge", "icon", "panel", "overlay"}));
    top.object().SetActive(false);
    EXPECT_EQ(NamesAt(Vec2(640, 360)).size(), 3u);
}

TEST(UiRaycast, only_ray_cast_targets_that_are_shown_and_let_through_block) {
    // The four elements share one rectangle, so only their flags decide who is hit.
    UiRig rig;
    UiRect& a = rig.Element("a", nullptr, Vec2(0, 0), Vec2(100, 100));
    UiRect& b = rig.Element("b", nullptr, Vec2(0, 0), Vec2(100, 100));
    UiRect& c = rig.Element("c", nullptr, Vec2(0, 0), Vec2(100, 100));
    UiRect& caption = rig.Element("caption", nullptr, Vec2(0, 0), Vec2(100, 100), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f),
                                  false);
    caption.object().AddComponent<Text>().SetText("Needs key...");  // texts let taps through
    a.GetComponent<Image>()->SetRaycastTarget(false);
    b.GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));  // transparent still blocks
    CanvasGroup& group = c.object().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // From the top: the caption is text, c is let through by its group, b blocks even at zero
    // alpha, and a is no ray-cast target.
    EXPECT_EQ(NamesAt(Vec2(640, 360)), (std::vector<std::string>{"b"}));
    group.blocksRaycasts = true;
    b.GetComponent<Image>()->SetEnabled(false);
    // A disabled image stops blocking, while c counts again now that its group does.
    EXPECT_EQ(NamesAt(Vec2(640, 360)), (std::vector<std::string>{"c"}));
    rig.canvas->SetEnabled(false);
    EXPECT_TRUE(NamesAt(Vec2(640, 360)).empty());
}

}  // namespace
}  // namespace pf
