#pragma once
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/OverlayPainter.h"

namespace pf {

// What the last frame cost; kept by every backend.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int effectPasses = 0;
    int overlayQuads = 0;
    int culled = 0;
    int staticBatches = 0;
    // Counted by the GL driver while fragment counting is on (SetCountFragments), else -1: pixels
    // the fragment shaders ran for, and pixels that passed the depth test (the screen's size times
    // the overdraw).
    long long fragmentsShaded = -1;
    long long samplesPassed = -1;
};

// The drawing half of the render system: the GL renderer in a window, or the null one headless.
// The render system calls, each frame: BeginFrame, then per camera BeginCamera, DrawScene, per
// image effect BeginEffect/EndEffect, EndCamera; then BeginOverlay/EndOverlay and EndFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool headless() const = 0;
    // False when the backend draws nothing, so no draw lists need working out.
    virtual bool wantsDrawLists() const = 0;

    // Starts a frame; returns the screen's size in pixels.
    virtual IVec2 BeginFrame() = 0;
    virtual void BeginCamera(const CameraView& view, int effectCount) = 0;
    virtual void DrawScene(const CameraView& view, const DrawList& list) = 0;
    // The pass for effect `index` of the camera's `effectCount`; the last one writes the camera's
    // destination (the screen or its texture).
    virtual ImageEffectPass& BeginEffect(int index) = 0;
    virtual void EndEffect() = 0;
    virtual void EndCamera() = 0;
    virtual OverlayPainter& BeginOverlay() = 0;
    virtual void EndOverlay() = 0;
    virtual void EndFrame() = 0;

    // Writes the last finished frame as a PNG; false with the reason.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

    // Screen cameras draw the 3D picture at this fraction of the screen's size (0.25..1) and
    // scale it up; the overlay stays sharp. Target textures keep their own size.
    virtual void SetRenderScale(float scale) { renderScale_ = scale < 0.25f ? 0.25f : (scale > 1.0f ? 1.0f : scale); }
    float renderScale() const { return renderScale_; }
    // Counts the fragments each frame shades into its stats (benchmarks). Waiting for the count
    // stalls the frame, so it is off while frames are timed; a backend that cannot count ignores it.
    virtual void SetCountFragments(bool /*count*/) {}

    RenderStats& stats() { return stats_; }

private:
    RenderStats stats_;
    float renderScale_ = 1.0f;
};

}  // namespace pf
