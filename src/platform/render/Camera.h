#pragma once
#include <array>
#include <memory>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/render/Ray.h"
#include "platform/render/Texture.h"

namespace pf {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
inline std::array<EnumEntry<CameraClearFlags>, 4> EnumEntries(CameraClearFlags) {
    return {{{"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
             {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}}};
}

// A view of the world from its object's transform (looking along +Z, up +Y). Enabled cameras
// draw every frame: cameras with a target texture first, then the screen cameras from the lowest
// depth to the highest. Image effects on the same object process its finished picture.
//
// Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right, with z the
// distance in metres in front of the camera (negative behind it); screen points are pixels from
// the bottom-left.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // The aspect ratio the view is authored for (0: none). On a narrower picture (a 4:3 tablet
    // against 16:9) the vertical view widens so the horizontal view stays as wide: what stands at
    // the sides of a phone's view stays in a tablet's.
    float fovAspectFloor = 0.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.05f, 0.05f, 0.07f, 1.0f};
    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in metres
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera"; when none is, the screen camera with the
    // highest depth; nullptr when no camera is enabled.
    static Camera* main();
    // The vertical field of view the picture is drawn with: fieldOfView, widened below fovAspectFloor.
    float effectiveFieldOfView() const;
    // Enabled cameras of the running world, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;  // z: metres in front of the camera
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the point, into the world.
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0.0f)); }

    // World to the camera's own space (+Z forward, metres; scale ignored).
    Mat4 worldToCameraMatrix() const;
    // World to GL eye space (Z turned round: GL looks along -Z).
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    static void DescribeFields(FieldTable<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pf
