/*
 * Switches the far distance and clear mode of the camera found on the same object at creation;
 * without a camera the setters do nothing. SetDefault puts back both after an override, along with
 * the background colour, which the overrides leave alone.
 */
#include "player/CameraClip.h"

namespace rv {

void CameraClip::OnCreate() { cam = pf::Ref<pf::Camera>(GetComponent<pf::Camera>()); }

void CameraClip::SetDefault() {
    if (!cam) return;
    cam->backgroundColor = clipColour;
    cam->farClipPlane = defaultClip;
    cam->clearFlags = pf::CameraClearFlags::SolidColor;
}

void CameraClip::SetGardenOverride(float amount) {
    if (!cam) return;
    cam->farClipPlane = amount;
    cam->clearFlags = pf::CameraClearFlags::Skybox;
}

void CameraClip::SetCaveOverride(float amount) {
    if (cam) cam->farClipPlane = amount;
}

void CameraClip::DescribeFields(pf::FieldTable<CameraClip>& t) {
    t.Field("clipColour", &CameraClip::clipColour);
    t.Field("defaultClip", &CameraClip::defaultClip);
    t.Field("defaultUseSolid", &CameraClip::defaultUseSolid);
}

}  // namespace rv
