#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

Mat4 BoxAt(const Vec3& center, const Vec3& size) { return glm::scale(glm::translate(Mat4(1.0f), center), size); }
Bounds BoundsAt(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

// The eye at 1.6 m looks along +Z; a wall 4 m ahead, 6 m wide and 3 m tall, and a corridor wall on
// the left that runs from behind the eye to 20 m ahead.
class OcclusionBufferTest : public ::testing::Test {
protected:
    OcclusionBufferTest() {
        RenderSystem::AddHeadless(rt);
        eye.transform().SetPosition(Vec3(0, 1.6f, 0));
        buffer.Begin(CameraView::For(cam).viewProjection, cam.nearClipPlane);
    }
    Runtime rt;
    SceneObject& eye = rt.world().CreateObject("Eye");
    Camera& cam = eye.AddComponent<Camera>();
    OcclusionBuffer buffer;
};

TEST_F(OcclusionBufferTest, only_what_lies_wholly_behind_the_walls_is_hidden) {
    buffer.AddBox(BoxAt(Vec3(0, 1.5f, 4), Vec3(6, 3, 0.2f)));
    buffer.AddBox(BoxAt(Vec3(-1.5f, 1.5f, 8), Vec3(0.2f, 3, 24)));
    struct Case {
        const char* what;
        Vec3 center, size;
        bool hidden;
    };
    const Case cases[] = {
        {"behind the wall", {0, 1, 8}, {1, 1, 1}, true},
        {"behind the wall, far", {1, 1.5f, 20}, {2, 2, 2}, true},
        {"in front of the wall", {0, 1, 2.5f}, {1, 1, 1}, false},
        {"peeks over the wall", {0, 4, 8}, {1, 2, 1}, false},
        {"beside the wall", {5, 1, 6}, {1, 1, 1}, false},
        {"touches the wall's back", {0, 1, 4.3f}, {1, 1, 0.4f}, true},
        {"pierces the wall", {0, 1, 4}, {1, 1, 1}, false},
        {"around the eye", {0, 1.6f, 0}, {1, 1, 1}, false},
        // The corridor wall starts behind the eye: the part ahead still hides the room beyond it.
        {"in the room left of the corridor", {-4, 1, 10}, {2, 2, 2}, true},
        {"in the corridor ahead of the wall's end", {-1, 1, 3}, {0.5f, 0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(buffer.Hidden(BoundsAt(c.center, c.size)), c.hidden) << c.what;
}

TEST_F(OcclusionBufferTest, a_cell_takes_a_face_only_where_the_face_covers_it_at_its_farthest_depth) {
    // A floor seen at a slant: every cell it covers holds a depth no nearer than the floor there.
    buffer.AddBox(BoxAt(Vec3(0, -0.1f, 10), Vec3(10, 0.2f, 16)));
    int covered = 0;
    for (int y = 0; y < OcclusionBuffer::kHeight; ++y)
        for (int x = 0; x < OcclusionBuffer::kWidth; ++x)
            if (std::isfinite(buffer.DepthAt(x, y))) {
                ++covered;
                EXPECT_GE(buffer.DepthAt(x, y), 2.0f - 1e-3f);  // the floor's front edge lies 2 m ahead
                EXPECT_LE(buffer.DepthAt(x, y), 18.0f + 1e-3f);
            }
    EXPECT_GT(covered, OcclusionBuffer::kWidth * 4);
    // Above the horizon nothing is covered.
    for (int x = 0; x < OcclusionBuffer::kWidth; ++x) EXPECT_FALSE(std::isfinite(buffer.DepthAt(x, OcclusionBuffer::kHeight - 1)));
    // A box standing on the floor is never hidden by it; one under the floor is.
    EXPECT_FALSE(buffer.Hidden(BoundsAt(Vec3(0, 0.5f, 10), Vec3(1, 1, 1))));
    EXPECT_TRUE(buffer.Hidden(BoundsAt(Vec3(0, -1.5f, 10), Vec3(1, 1, 1))));
}

TEST_F(OcclusionBufferTest, the_sky_shows_through_exactly_the_cells_no_wall_covers_before_the_far_clip) {
    // The wall ahead (4 m) and the corridor wall on the left (from behind the eye to 20 m).
    buffer.AddBox(BoxAt(Vec3(0, 1.5f, 4), Vec3(6, 3, 0.2f)));
    buffer.AddBox(BoxAt(Vec3(-1.5f, 1.5f, 8), Vec3(0.2f, 3, 24)));
    struct Case {
        const char* what;
        float farClip;
        int grow;
    };
    const Case cases[] = {
        {"all in reach", 100.0f, 0},
        {"grown by two cells", 100.0f, 2},
        {"the corridor wall's far part beyond the far clip", 12.0f, 0},
        {"everything beyond the far clip", 1.0f, 0},
    };
    constexpr int kCells = OcclusionBuffer::kWidth * OcclusionBuffer::kHeight;
    std::vector<OcclusionBuffer::CellRect> rects;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Open: no wall nearer than the far clip within `grow` cells.
        auto open = [&](int x, int y) {
            for (int v = std::max(0, y - c.grow); v <= std::min(OcclusionBuffer::kHeight - 1, y + c.grow); ++v)
                for (int u = std::max(0, x - c.grow); u <= std::min(OcclusionBuffer::kWidth - 1, x + c.grow); ++u)
                    if (!(buffer.DepthAt(u, v) < c.farClip)) return true;
            return false;
        };
        buffer.Uncovered(c.farClip, c.grow, rects);
        std::vector<int> times(kCells, 0);
        for (const auto& r : rects)
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) ++times[y * OcclusionBuffer::kWidth + x];
        int covered = 0, wrong = 0;
        for (int y = 0; y < OcclusionBuffer::kHeight; ++y)
            for (int x = 0; x < OcclusionBuffer::kWidth; ++x) {
                const int t = times[y * OcclusionBuffer::kWidth + x];
                covered += t == 0;
                wrong += t != (open(x, y) ? 1 : 0);  // every open cell once, no other
            }
        EXPECT_EQ(wrong, 0);
        if (c.farClip > 50.0f && c.grow == 0) {
            EXPECT_GT(covered, kCells / 3);  // the walls fill much of the view
        }
        if (c.farClip < 2.0f) {
            EXPECT_EQ(rects.size(), 1u);  // the whole screen, in one
        }
        EXPECT_LT(rects.size(), static_cast<std::size_t>(OcclusionBuffer::kHeight * 3));  // rows merge
    }
    // A room closed all round leaves no cell open.
    buffer.Begin(CameraView::For(cam).viewProjection, cam.nearClipPlane);
    for (const Vec3& side : {Vec3(0, 0, 3), Vec3(0, 0, -3), Vec3(3, 0, 0), Vec3(-3, 0, 0)})
        buffer.AddBox(BoxAt(Vec3(0, 1.5f, 0) + side, Vec3(side.x == 0 ? 8 : 0.2f, 8, side.z == 0 ? 8 : 0.2f)));
    buffer.AddBox(BoxAt(Vec3(0, 4.5f, 0), Vec3(8, 0.2f, 8)));
    buffer.AddBox(BoxAt(Vec3(0, -0.1f, 0), Vec3(8, 0.2f, 8)));
    buffer.Uncovered(100.0f, 0, rects);
    EXPECT_TRUE(rects.empty()) << rects.size() << " rectangles open";
}

}  // namespace
}  // namespace pf
