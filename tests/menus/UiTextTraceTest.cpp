/*
 * Builds a handful of texts and checks that UiTextTrace::FrameLine puts the visible ones on one
 * line, in creation order, after the frame number.
 */
#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "game/UiTextTrace.h"
#include "platform/ui/CanvasGroup.h"

namespace rv {
namespace {

TEST(UiTextTrace, a_frame_lists_the_texts_that_show_and_skips_hidden_empty_and_faded_ones) {
    test::MenuWorld w;
    pf::World& world = w.rt.world();
    auto text = [&](const char* name, const char* value, pf::SceneObject* parent = nullptr) -> pf::Text& {
        pf::Text& t = world.CreateObject(name, parent).AddComponent<pf::Text>();
        t.SetText(value);
        return t;
    };
    text("Shown", "STORY MODE");
    text("Quoted", "NO, DON'T DELETE\nMY \"SAVE\"");
    text("Empty", "");
    text("Hidden", "SECRET").object().SetActive(false);
    text("Faded", "GONE").SetAlpha(0.0f);
    pf::SceneObject& group = world.CreateObject("Group");
    group.AddComponent<pf::CanvasGroup>().alpha = 0.0f;
    text("In a faded group", "ALSO GONE", &group);
    // The third way to fade a text: its own colour is transparent, while the others use SetAlpha
    // or a parent group.
    pf::Text& clear = text("Clear colour", "INVISIBLE");
    clear.SetColor(pf::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // In the raw string \n and \" are literal backslash pairs: line breaks and quotes are escaped.
    EXPECT_EQ(UiTextTrace::FrameLine(7, world), R"(frame=7 "STORY MODE" "NO, DON'T DELETE\nMY \"SAVE\"")");
}

}  // namespace
}  // namespace rv
