#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

// Checks of a screen's layout as a player's thumb meets it, shared by the HUD's and the menus' tests.
namespace testutil {

struct ScreenSize {
    const char* name;
    int width, height;
};

// Phones held sideways (a tall 19.5:9 one and a 20:9 one), a 4:3 tablet, desktop windows.
inline constexpr ScreenSize kScreenSizes[] = {
    {"phone 2340x1080", 2340, 1080}, {"phone 1600x720", 1600, 720},   {"tablet 1600x1200", 1600, 1200},
    {"desktop 1280x720", 1280, 720}, {"desktop 1920x1080", 1920, 1080},
};

// The screen reports this size from the next frame on.
inline void SetScreenSize(int width, int height) {
    auto* input = dynamic_cast<pf::ScriptedInputSource*>(&pf::Input::CurrentOrNull()->source());
    ASSERT_NE(input, nullptr);
    pf::InputEvent e;
    e.kind = pf::InputEvent::Kind::ScreenSize;
    e.position = pf::Vec2(static_cast<float>(width), static_cast<float>(height));
    input->Push(e);
}

struct ScreenRect {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right - 1 && o.left < right - 1 && bottom < o.top - 1 && o.bottom < top - 1;
    }
    bool Inside(int w, int h) const { return left >= -1 && bottom >= -1 && right <= w + 1 && top <= h + 1; }
};

inline ScreenRect RectOf(const pf::SceneObject& o) {
    std::array<pf::Vec3, 4> c;
    o.GetComponent<pf::UiRect>()->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

inline std::string PathOf(const pf::SceneObject& o) {
    std::string path = o.name();
    for (const pf::SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

inline bool IsUnder(const pf::SceneObject* o, const pf::SceneObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The buttons a finger can press now: shown, interactable, and the top-most element under their
// centre (a button under a screen's backdrop cannot be pressed).
inline std::vector<const pf::Button*> PressableButtons(pf::Runtime& rt) {
    std::vector<const pf::Button*> out;
    const pf::EventSystem* events = pf::EventSystem::Current();
    for (const pf::Button* b : rt.world().FindComponents<pf::Button>()) {
        if (!b->enabled() || !b->interactable() || !b->object().GetComponent<pf::UiRect>()) continue;
        const ScreenRect r = RectOf(b->object());
        const auto hits = events->RaycastAll(pf::Vec2((r.left + r.right) / 2, (r.bottom + r.top) / 2));
        if (!hits.empty() && IsUnder(hits.front().object.get(), b->object())) out.push_back(b);
    }
    return out;
}

// On a screen of this size: each button a finger can press lies wholly on the screen, is at
// least a thumb wide (about 9 mm: a twelfth of the screen's short side) and does not overlap
// another (a button inside another, such as a close button on a page that closes when tapped,
// may); and nothing drawn is cut off by the screen's edge. Returns how many buttons it checked.
inline std::size_t ExpectThumbLayout(pf::Runtime& rt, int width, int height) {
    const float thumb = static_cast<float>(std::min(width, height)) / 12.0f;
    const auto buttons = PressableButtons(rt);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ScreenRect r = RectOf(buttons[i]->object());
        const std::string path = PathOf(buttons[i]->object());
        EXPECT_GE(std::min(r.width(), r.height()), thumb) << path << " is " << r.width() << " x " << r.height() << " px";
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const pf::SceneObject& other = buttons[j]->object();
            EXPECT_TRUE(IsUnder(&other, buttons[i]->object()) || IsUnder(&buttons[i]->object(), other) ||
                        !r.Overlaps(RectOf(other)))
                << path << " overlaps " << PathOf(other);
        }
    }
    for (const pf::Graphic* g : rt.world().FindComponents<pf::Graphic>()) {
        if (!g->enabled() || g->color().a <= 0.0f || !g->object().GetComponent<pf::UiRect>()) continue;
        const ScreenRect r = RectOf(g->object());
        EXPECT_TRUE(r.Inside(width, height)) << PathOf(g->object()) << " runs off the screen: " << r.left << ","
                                             << r.bottom << " - " << r.right << "," << r.top;
    }
    return buttons.size();
}

}  // namespace testutil
