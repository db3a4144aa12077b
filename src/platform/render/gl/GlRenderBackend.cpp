/*
 * Carries one frame from clearing the window to swapping it. BeginFrame comes first; each camera
 * then runs BeginCamera, DrawScene, a BeginEffect and EndEffect pair per effect, and EndCamera;
 * the overlay follows, and EndFrame shows the result. BeginCamera decides whether the picture goes
 * directly to the destination or through scene_, and the later calls rely on the flags it leaves.
 * Effects and upscaling share RunBlit, which reads source_ and writes target_, so both must be set
 * before it runs.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSettings.h"

namespace pf::gl {

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::unique_ptr<Window> window,
                                                         const std::filesystem::path& shaderDir, std::string& error) {
    std::unique_ptr<GlRenderBackend> b(new GlRenderBackend(std::move(window)));
    // The shaders load first because the scene drawer and the overlay painter are both built on
    // this cache.
    if (!b->shaders_.Load(shaderDir, error)) return nullptr;
    b->drawer_ = std::make_unique<GlSceneDrawer>(b->shaders_);
    b->overlay_ = std::make_unique<GlOverlayPainter>(b->shaders_);
    b->copyMaterial_ = std::make_unique<Material>("copy");
    glGenVertexArrays(1, &b->emptyVao_);
    return b;
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Window> window) : window_(std::move(window)) {}

GlRenderBackend::~GlRenderBackend() {
    // The members holding GL objects go before the window (declared first) takes the context.
    if (emptyVao_ && ContextAlive()) glDeleteVertexArrays(1, &emptyVao_);
}

IVec2 GlRenderBackend::BeginFrame() {
    stats() = RenderStats{};
    // At least one pixel each way, since RunBlit divides by the size and a window may report zero.
    screen_ = glm::max(window_->drawableSize(), IVec2(1));
    haveFrame_ = false;
    // Nothing may be left of the last frame where no camera draws.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen_.x, screen_.y);
    // glClear obeys the scissor rectangle, so a clip left on would spare part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (countFragments_) {
        if (!counter_) counter_ = std::make_unique<GlFragmentCounter>();
        counter_->Begin();
    }
    return screen_;
}

void GlRenderBackend::BindDestination() {
    if (destination_) {
        glBindFramebuffer(GL_FRAMEBUFFER, destination_->framebuffer);
        glViewport(0, 0, destination_->size.x, destination_->size.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen_.x, screen_.y);
    }
}

// Copies colour only, stretched to the target's size with linear filtering. The read and draw
// framebuffers are left bound to different objects, so the caller has to bind its own afterwards.
void GlRenderBackend::CopyDestinationInto(GlRenderTarget& target) {
    const IVec2 from = destination_ ? destination_->size : screen_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination_ ? destination_->framebuffer : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GlRenderBackend::BeginCamera(const CameraView& view, int effectCount) {
    ++stats().cameras;
    view_ = view;
    effectCount_ = effectCount;
    effectIndex_ = 0;
    destination_ = view.target ? &RenderTargetOf(*view.target) : nullptr;
    const IVec2 full = destination_ ? destination_->size : screen_;
    const float scale = destination_ ? 1.0f : renderScale();
    // Rounded to the nearest pixel and kept at one or more: 1366 x 768 at scale 0.75 becomes 1025
    // x 576. Cameras with a target texture are never scaled.
    const IVec2 size = scale < 1.0f ? glm::max(IVec2(Vec2(full) * scale + 0.5f), IVec2(1)) : full;
    view_.size = size;
    // Grading while drawing the surfaces can stand in for one effect only; with two or more, they
    // all run as separate passes.
    graded_ = view.graded && effectCount == 1;
    view_.graded = graded_;
    // A graded camera at full size draws straight into its destination; otherwise the picture
    // goes through the offscreen one, for the effects or for scaling up.
    direct_ = size == full && (effectCount == 0 || graded_);
    // Without a separate effect pass nothing else would carry scene_ to the destination, so
    // EndCamera does it. No effects at scale 0.75 sets this; two effects leave it false, because
    // the last one writes the destination itself.
    resolve_ = !direct_ && (effectCount == 0 || graded_);
    if (!direct_) {
        scene_.Resize(size);
        // These cameras draw over what earlier ones left, so the offscreen picture has to start
        // with that colour.
        if (view.clear == CameraClearFlags::Depth || view.clear == CameraClearFlags::Nothing) CopyDestinationInto(scene_);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
        glViewport(0, 0, size.x, size.y);
    } else {
        BindDestination();
    }
    // A depth clear does nothing while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (view.clear) {
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;  // the sky covers the rest
        case CameraClearFlags::SolidColor:
            if (graded_) {
                glClear(GL_DEPTH_BUFFER_BIT);  // the background is drawn, graded, after the surfaces
                break;
            }
            glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void GlRenderBackend::DrawScene(const CameraView& view, const DrawList& list) {
    CameraView v = view;
    // The caller's view does not know about the render scale, so the size worked out in
    // BeginCamera replaces its own.
    v.size = view_.size;
    const float time = std::chrono::duration<float>(std::chrono::steady_clock::now() - start_).count();
    drawer_->Draw(v, list, time, stats());
}

ImageEffectPass& GlRenderBackend::BeginEffect(int index) {
    effectIndex_ = index;
    // Source and target alternate so that no effect reads the picture it writes. With three
    // effects: scene_ to swap_[0], swap_[0] to swap_[1], swap_[1] to the destination.
    source_ = index == 0 ? &scene_ : &swap_[(index - 1) % 2];
    const bool last = index == effectCount_ - 1;
    if (last) {
        target_ = destination_;
    } else {
        target_ = &swap_[index % 2];
        target_->Resize(view_.size, false);
    }
    pass_.Reset();
    return pass_;
}

void GlRenderBackend::EndEffect() {
    // An effect that drew nothing passes the picture on (a graded one is in place already).
    if (!pass_.blitted() && !graded_) RunBlit(nullptr);
    ++stats().effectPasses;
}

void GlRenderBackend::Pass::Blit(const Material* material) {
    // Recorded ahead of the early return, so the material is noted for a graded camera too.
    Record(material);
    // Graded: the surfaces drew the effect already. Should the effect have switched to another
    // material this frame, the new one shows from the next frame (a second pass over the graded
    // picture would grade it twice).
    if (owner_.graded_) return;
    owner_.RunBlit(material);
}

IVec2 GlRenderBackend::Pass::size() const { return owner_.view_.size; }

void GlRenderBackend::RunBlit(const Material* material) {
    // No material, or one whose shader is not full-screen, falls back to a plain copy, so the
    // picture still reaches the target.
    const Material& m = material && material->shader().fullScreen ? *material : *copyMaterial_;
    if (material && !material->shader().fullScreen) {
        // Static, so the message appears once per run rather than once per frame.
        static bool told = false;
        if (!told) Log::Error("Image effect material '" + material->assetPath() + "' has the shader '" +
                              material->shaderName() + "', which is not a full-screen effect; copying the picture");
        told = true;
    }
    if (target_) {
        glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
        glViewport(0, 0, target_->size.x, target_->size.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen_.x, screen_.y);
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    shaders_.Invalidate();
    ShaderVariant variant;
    // The gamma variant is chosen only when it would show: 2.2 selects it, 1.0005 counts as 1 and
    // does not.
    variant.gamma = m.HasProperty("_Gamma") && std::abs(m.GetFloat("_Gamma") - 1.0f) > 0.001f;
    GlProgram& p = shaders_.For(m.shader(), variant);
    shaders_.Use(p);
    // The size written, not the size read: when a 1025 x 576 picture is scaled up to the window,
    // the shader gets 1366 x 768.
    const IVec2 size = target_ ? target_->size : screen_;
    glUniform2f(p.at(Builtin::ScreenSize), static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform2f(p.at(Builtin::InvScreenSize), 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glUniform1f(p.at(Builtin::Time), std::chrono::duration<float>(std::chrono::steady_clock::now() - start_).count());
    shaders_.BindMaterial(p, m, source_->color);
    // The core profile refuses to draw without a vertex array, even an empty one. No attributes
    // are fed in, so the vertex shader has to make its three vertices by itself.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats().drawCalls;
    // Depth testing and writing go back on for whatever draws after the blit.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::EndCamera() {
    graded_ = false;
    if (resolve_) {
        source_ = &scene_;
        target_ = destination_;
        RunBlit(nullptr);
        resolve_ = false;
    }
    if (view_.target) ++view_.target->framesDrawn;
}

OverlayPainter& GlRenderBackend::BeginOverlay() {
    overlay_->Begin(screen_);
    return *overlay_;
}

void GlRenderBackend::EndOverlay() {
    // End draws the last batch, so the draw calls can only be read after it.
    overlay_->End();
    stats().overlayQuads = overlay_->quadCount();
    stats().drawCalls += overlay_->drawCalls();
}

void GlRenderBackend::ReadBack() {
    frameSize_ = screen_;
    frame_.resize(static_cast<std::size_t>(screen_.x) * screen_.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen_.x, screen_.y, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
    // Blending leaves varying alpha in the window, so every fourth byte is made opaque: bytes 3,
    // 7, 11 and so on.
    for (std::size_t i = 3; i < frame_.size(); i += 4) frame_[i] = 255;
    haveFrame_ = true;
}

void GlRenderBackend::EndFrame() {
    if (counter_) counter_->End(stats().fragmentsShaded, stats().samplesPassed);
    // Reading comes before the swap, while the back buffer is sure to hold this frame.
    if (keepFrames_) ReadBack();
    // An offscreen surface's swap does not submit the frame: without this, frames pile up.
    glFlush();
    window_->SwapBuffers();
}

bool GlRenderBackend::SaveScreenshot(const std::string& path, std::string& error) {
    if (!haveFrame_) ReadBack();  // the back buffer still holds the frame just shown
    return WritePng(path, frameSize_.x, frameSize_.y, frame_.data(), error);
}

}  // namespace pf::gl
