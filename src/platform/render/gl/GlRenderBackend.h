#pragma once
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlFragmentCounter.h"
#include "platform/render/gl/GlOverlayPainter.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/GlSceneDrawer.h"
#include "platform/render/gl/GlShaderCache.h"
#include "platform/render/gl/Window.h"

namespace pf::gl {

// The OpenGL 3.3 renderer. A camera without image effects draws straight into its destination
// (the window or its target texture); one with effects draws into an offscreen picture that the
// effects then carry, through a second picture when there are several, into the destination.
class GlRenderBackend : public RenderBackend {
public:
    // Takes the window; nullptr (with the reason) when the shaders cannot be built.
    static std::unique_ptr<GlRenderBackend> Create(std::unique_ptr<Window> window, const std::filesystem::path& shaderDir,
                                                   std::string& error);
    ~GlRenderBackend() override;

    bool headless() const override { return false; }
    bool wantsDrawLists() const override { return true; }
    IVec2 BeginFrame() override;
    void BeginCamera(const CameraView& view, int effectCount) override;
    void DrawScene(const CameraView& view, const DrawList& list) override;
    ImageEffectPass& BeginEffect(int index) override;
    void EndEffect() override;
    void EndCamera() override;
    OverlayPainter& BeginOverlay() override;
    void EndOverlay() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    void SetCountFragments(bool count) override { countFragments_ = count; }

    Window& window() { return *window_; }
    // The next frames are read back before they are shown, so SaveScreenshot has them.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }

private:
    class Pass : public ImageEffectPass {
    public:
        explicit Pass(GlRenderBackend& owner) : owner_(owner) {}
        void Blit(const Material* material) override;
        IVec2 size() const override;
        void Reset() { ClearRecord(); }

    private:
        GlRenderBackend& owner_;
    };

    GlRenderBackend(std::unique_ptr<Window> window);
    void BindDestination();
    void CopyDestinationInto(GlRenderTarget& target);
    void RunBlit(const Material* material);
    void ReadBack();

    std::unique_ptr<Window> window_;
    GlShaderCache shaders_;
    std::unique_ptr<GlSceneDrawer> drawer_;
    std::unique_ptr<GlOverlayPainter> overlay_;
    GlRenderTarget scene_;
    std::array<GlRenderTarget, 2> swap_;
    Pass pass_{*this};
    std::unique_ptr<Material> copyMaterial_;
    GLuint emptyVao_ = 0;

    IVec2 screen_{1, 1};
    CameraView view_;
    int effectCount_ = 0;
    bool resolve_ = false;  // a scaled picture without effects, to be scaled up into the destination
    bool graded_ = false;   // the surfaces did the camera's one effect (view_.grade)
    bool direct_ = false;   // the camera drew straight into its destination
    int effectIndex_ = 0;
    GlRenderTarget* source_ = nullptr;   // the picture the current effect reads
    GlRenderTarget* target_ = nullptr;   // where the current effect writes (nullptr: the window)
    GlRenderTarget* destination_ = nullptr;  // the camera's own destination (nullptr: the window)

    std::unique_ptr<GlFragmentCounter> counter_;
    bool countFragments_ = false;
    bool keepFrames_ = false;
    bool haveFrame_ = false;
    std::vector<std::uint8_t> frame_;
    IVec2 frameSize_{0, 0};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pf::gl
