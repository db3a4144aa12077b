/*
 * Turns camera settings and the object's pose into view and projection matrices, and converts
 * points between world, viewport (0 to 1) and pixel space. Enabled cameras sit in a shared
 * registry, which the lookups narrow to the current world. Pixel conversions go through viewport
 * space, and the way back to the world goes through a ray unprojected from the near plane. Sizes
 * come from the target texture when one is set, otherwise from the screen.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Mathf.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Screen.h"

namespace pf {

void Camera::OnEnable() { RenderRegistry::Get().cameras.Add(this); }
void Camera::OnDisable() { RenderRegistry::Get().cameras.Remove(this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> mine;
    World* world = &World::Current();
    for (Camera* c : RenderRegistry::Get().cameras.items)
        if (&c->world() == world) mine.push_back(c);
    return mine;
}

// The first camera tagged MainCamera wins at once, even one that draws to a texture. Failing that,
// the greatest depth among cameras without a target texture wins; a tie keeps the earlier one, and
// the result may be nullptr.
Camera* Camera::main() {
    Camera* best = nullptr;
    World* world = &World::Current();
    for (Camera* c : RenderRegistry::Get().cameras.items) {
        if (&c->world() != world) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!c->targetTexture && (!best || c->depth > best->depth)) best = c;
    }
    return best;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1)); }

// Built from position and rotation alone, so the object's scale never distorts the view. Points in
// front of the camera get positive z here; viewMatrix() flips that sign for the glm projections.
Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Mat4 Camera::viewMatrix() const { return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * worldToCameraMatrix(); }

Mat4 Camera::projectionMatrix() const {
    // Keeps the planes positive and apart, since equal planes would make the projection divide by
    // zero.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        // The size is half the visible height: 5 at aspect 2 shows an area 20 wide and 10 high.
        const float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(effectiveFieldOfView() * Mathf::kDeg2Rad, aspect(), nearPlane, farPlane);
}

float Camera::effectiveFieldOfView() const {
    const float authored = Mathf::Clamp(fieldOfView, 0.1f, 179.0f);
    const float a = aspect();
    if (fovAspectFloor <= 0.0f || a <= 0.0f || a >= fovAspectFloor) return authored;
    // Below the floor the vertical angle widens so that the horizontal one stays as it is at the
    // floor. With 60 degrees, floor 1.6 and aspect 0.8, the half tangent doubles from 0.577 to
    // 1.155, giving about 98 degrees.
    const float halfTan = std::tan(authored * 0.5f * Mathf::kDeg2Rad) * fovAspectFloor / a;
    return Mathf::Clamp(2.0f * std::atan(halfTan) * Mathf::kRad2Deg, 0.1f, 179.0f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = Vec3(worldToCameraMatrix() * Vec4(world, 1.0f));
    const Vec4 clip = projectionMatrix() * Vec4(local.x, local.y, -local.z, 1.0f);
    // Avoids dividing by zero in the camera's own plane. Points behind keep their negative w, so x
    // and y come out mirrored; the negative z returned tells them apart.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    return Vec3(screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    return Vec3(viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Ray ray = ViewportPointToRay(viewport);
    // The ray starts on the near plane; walk on to the asked distance along the view axis.
    const Vec3 forward = transform().forward();
    const float along = glm::dot(ray.direction, forward);
    const float startDepth = glm::dot(ray.origin - transform().position(), forward);
    if (orthographic || std::abs(along) < 1e-6f) return ray.origin + forward * (viewport.z - startDepth);
    // viewport.z is depth along the view axis, so a slanted ray must travel further: from depth
    // 0.5 to 10 with along 0.5 takes 19 units.
    return ray.GetPoint((viewport.z - startDepth) / along);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const Mat4 inverse = glm::inverse(viewProjectionMatrix());
    const Vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    // Undoes the perspective; without this divide the two points could not be subtracted to give a
    // direction.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::DescribeFields(FieldTable<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("fovAspectFloor", &Camera::fovAspectFloor);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("targetTexture", &Camera::targetTexture);
}

}  // namespace pf
