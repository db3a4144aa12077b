/*
 * Counts a frame's work into stats(), which BeginFrame clears. BeginCamera must come before
 * BeginEffect, since the pass takes its size from the last camera. EndOverlay stores the quads
 * counted since BeginOverlay, replacing the earlier figure.
 */
#include "platform/render/NullRenderBackend.h"

namespace pf {

IVec2 NullRenderBackend::BeginFrame() {
    stats() = RenderStats{};
    return size_;
}

void NullRenderBackend::BeginCamera(const CameraView& view, int) {
    ++stats().cameras;
    cameraSize_ = view.size;
}

ImageEffectPass& NullRenderBackend::BeginEffect(int) {
    pass_.Reset(cameraSize_);
    return pass_;
}

void NullRenderBackend::EndEffect() { ++stats().effectPasses; }

OverlayPainter& NullRenderBackend::BeginOverlay() {
    painter_.size = size_;
    painter_.ResetCount();
    return painter_;
}

void NullRenderBackend::EndOverlay() { stats().overlayQuads = painter_.quadCount(); }

bool NullRenderBackend::SaveScreenshot(const std::string&, std::string& error) {
    error = "a headless run draws no pictures; run with a window for screenshots";
    return false;
}

}  // namespace pf
