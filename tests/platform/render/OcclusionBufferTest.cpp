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

}  // namespace
}  // namespace pf
