/*
 * Checks the camera's conversions between world, viewport and screen, and which camera counts as
 * the main one. Cameras are built in a headless runtime with a 1280 x 720 screen, and expected
 * values come from simple geometry or from converting a point there and back. Viewport coordinates
 * run from 0 to 1 with y upwards, and the third component is the depth along the view direction.
 * The screen size is changed through static calls, so tests that alter it set it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace pf {
namespace {

void ExpectNear(const Vec3& got, const Vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { RenderSystem::AddHeadless(rt, IVec2(1280, 720)); }
    Camera& MakeCamera(const Vec3& position, const Vec3& euler, const std::string& name = "Cam") {
        SceneObject& o = rt.world().CreateObject(name);
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
    Runtime rt;
};

TEST_F(CameraTest, world_points_project_to_viewport_with_depth_in_metres) {
    Camera& cam = MakeCamera(Vec3(0, 0, 0), Vec3(0, 0, 0));
    // At 90 degrees the half height of the view equals the depth, as tan 45 is 1. A point at y =
    // -5 and depth 10 thus lands at 0.5 - 0.5 * 5 / 10 = 0.25.
    cam.fieldOfView = 90.0f;
    const float aspect = 1280.0f / 720.0f;
    struct Case {
        Vec3 world;
        Vec3 viewport;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},                   // straight ahead
        {{0, 10, 10}, {0.5f, 1.0f, 10}},                  // top edge at 45 degrees up
        {{0, -5, 10}, {0.5f, 0.25f, 10}},                 // halfway down
        {{10 * aspect, 0, 10}, {1.0f, 0.5f, 10}},         // right edge: +X is to the right
        {{-5 * aspect, 0, 10}, {0.25f, 0.5f, 10}},        // left half
        {{0, 0, 2.5f}, {0.5f, 0.5f, 2.5f}},
    };
    for (const Case& c : cases) ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
    EXPECT_LT(cam.WorldToViewportPoint(Vec3(0, 1, -4)).z, 0.0f);  // behind the camera
}

TEST_F(CameraTest, turned_and_moved_camera_projects_what_it_faces) {
    // Yaw 90 degrees looks along +X in a left-handed world.
    Camera& cam = MakeCamera(Vec3(2, 1, 3), Vec3(0, 90, 0));
    // The camera stands at x = 2 and looks along +X, so x = 12 is 10 m deep and centred.
    ExpectNear(cam.WorldToViewportPoint(Vec3(12, 1, 3)), Vec3(0.5f, 0.5f, 10));
    const Vec3 right = cam.WorldToViewportPoint(Vec3(12, 1, 3) + cam.transform().right());
    EXPECT_GT(right.x, 0.5f);
    // Pitch down 90: looks at the floor; forward is -Y, and +Z of the world is the top of the view.
    Camera& down = MakeCamera(Vec3(0, 10, 0), Vec3(90, 0, 0), "Down");
    ExpectNear(down.WorldToViewportPoint(Vec3(0, 0, 0)), Vec3(0.5f, 0.5f, 10));
    EXPECT_GT(down.WorldToViewportPoint(Vec3(0, 0, 1)).y, 0.5f);
}

TEST_F(CameraTest, screen_rays_start_on_the_near_plane_and_pass_through_the_pixel) {
    Camera& cam = MakeCamera(Vec3(1, 2, 3), Vec3(10, 30, 0));
    cam.nearClipPlane = 0.3f;
    const Ray centre = cam.ScreenPointToRay(Vec2(640, 360));
    ExpectNear(centre.direction, cam.transform().forward());
    ExpectNear(centre.origin, cam.transform().position() + cam.transform().forward() * 0.3f);
    const Vec2 pixels[] = {{0, 0}, {1280, 720}, {100, 650}, {1000, 20}};
    for (const Vec2& px : pixels) {
        const Ray ray = cam.ScreenPointToRay(px);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
        // Any distance along the ray must project back to the same pixel; 7 m is just one that
        // lies well past the near plane.
        const Vec3 back = cam.WorldToScreenPoint(ray.GetPoint(7.0f));
        EXPECT_NEAR(back.x, px.x, 0.05f);
        EXPECT_NEAR(back.y, px.y, 0.05f);
    }
    ExpectNear(cam.ScreenToViewportPoint(Vec3(320, 540, 4)), Vec3(0.25f, 0.75f, 4));
    // The third component is a depth of 6 m and not a depth-buffer value, so the round trip
    // returns it unchanged.
    const Vec3 p = cam.ViewportToWorldPoint(Vec3(0.2f, 0.7f, 6.0f));
    ExpectNear(cam.WorldToViewportPoint(p), Vec3(0.2f, 0.7f, 6.0f));
}

TEST_F(CameraTest, pixel_size_follows_the_screen_or_the_target_texture) {
    Camera& screenCam = MakeCamera(Vec3(0), Vec3(0));
    EXPECT_EQ(screenCam.pixelWidth(), 1280);
    // The camera already exists when the screen changes, so its pixel size and aspect must follow
    // the current screen and not the one it was created with.
    Screen::SetSize(800, 600);
    EXPECT_EQ(screenCam.pixelHeight(), 600);
    EXPECT_NEAR(screenCam.aspect(), 800.0f / 600.0f, 1e-5f);
    Camera& feed = MakeCamera(Vec3(0), Vec3(0), "Feed");
    feed.targetTexture = std::make_shared<RenderTexture>(320, 240);
    EXPECT_EQ(feed.pixelWidth(), 320);
    ExpectNear(feed.ScreenPointToRay(Vec2(160, 120)).direction, feed.transform().forward());
    Screen::SetSize(1280, 720);
}

// Authored for 16:9, the view keeps its horizontal extent on a narrower picture and its vertical
// one on a wider picture: a point on the right edge of a 16:9 view is on the right edge at 4:3.
TEST_F(CameraTest, below_its_aspect_floor_the_view_keeps_its_width_and_grows_taller) {
    Camera& cam = MakeCamera(Vec3(0), Vec3(0));
    cam.fieldOfView = 90.0f;
    cam.fovAspectFloor = 16.0f / 9.0f;
    // At depth 10 with a 90 degree view the half height is 10, so x = 17.78 is the right edge at
    // 16:9.
    const Vec3 rightEdge(10.0f * 16.0f / 9.0f, 0, 10);
    // On 2340 x 1080 the angle stays and the point moves in to 0.5 + 0.5 * 1.778 / 2.167 = 0.91.
    // On 1600 x 1200 the angle grows to 2 * atan(1.333) = 106.3 degrees, which keeps the point on
    // the edge.
    const struct {
        int width, height;
        float fov;
        float rightEdgeX;
    } cases[] = {{1280, 720, 90.0f, 1.0f}, {2340, 1080, 90.0f, 0.5f + 0.5f * (16.0f / 9.0f) / (2340.0f / 1080.0f)},
                 {1600, 1200, 2.0f * std::atan((16.0f / 9.0f) / (4.0f / 3.0f)) * Mathf::kRad2Deg, 1.0f}};
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(cam.effectiveFieldOfView(), c.fov, 1e-3f) << c.width << " x " << c.height;
        EXPECT_NEAR(cam.WorldToViewportPoint(rightEdge).x, c.rightEdgeX, 1e-3f) << c.width << " x " << c.height;
    }
    // The screen is still 1600 x 1200 here, where the floor had widened the view, so getting 90
    // back shows that zero switches it off.
    cam.fovAspectFloor = 0.0f;
    EXPECT_NEAR(cam.effectiveFieldOfView(), 90.0f, 1e-4f) << "no floor: the authored view";
    Screen::SetSize(1280, 720);
}

TEST_F(CameraTest, orthographic_rays_are_parallel) {
    Camera& cam = MakeCamera(Vec3(0, 0, -5), Vec3(0));
    cam.orthographic = true;
    cam.orthographicSize = 2.0f;
    const Ray a = cam.ViewportPointToRay(Vec3(0.5f, 1.0f, 0));
    ExpectNear(a.direction, Vec3(0, 0, 1));
    // The orthographic size is half the view's height, so the top of the viewport lies 2 above the
    // camera. In the same way y = -2 is the bottom edge below, and depth runs from z = -5 to 5,
    // which is 10.
    EXPECT_NEAR(a.origin.y, 2.0f, 1e-4f);
    ExpectNear(cam.WorldToViewportPoint(Vec3(0, -2, 5)), Vec3(0.5f, 0.0f, 10));
}

TEST_F(CameraTest, main_camera_prefers_the_tag_then_the_highest_screen_camera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& low = MakeCamera(Vec3(0), Vec3(0), "Low");
    Camera& high = MakeCamera(Vec3(0), Vec3(0), "High");
    high.depth = 2;
    Camera& feed = MakeCamera(Vec3(0), Vec3(0), "Feed");
    feed.depth = 5;
    feed.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // The feed has the highest depth, 5, but draws into a texture, so the screen camera with depth
    // 2 wins.
    EXPECT_EQ(Camera::main(), &high);
    low.object().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &low);
    // The tag counts only while the camera is enabled; once it is off, the choice falls back to
    // depth.
    low.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &high);
    high.object().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);  // a texture camera is never the main one
    // The disabled and the inactive camera drop out of the list, which leaves the feed.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace pf
