#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Subsystem.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/OverlayPainter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/TextureLoader.h"

namespace pf {

class Runtime;
class AssetCache;
class ImageEffect;

// The rendering service. Each frame (the runtime's render step) it draws every enabled camera of
// the running world (cameras with a target texture first, then screen cameras by depth), runs each
// camera's image effects, then the overlay hooks (the UI), and presents. One model, two
// backends: the GL renderer in a window (AddGlRenderSystem in render/gl) or the null backend
// headless, which draws nothing but still runs image effects and overlay hooks.
class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    // A headless render system added to the runtime, with the render asset loaders registered.
    // The game's headless runs load pictures without pixels (TexturePixels::SizeOnly).
    static RenderSystem& AddHeadless(Runtime& runtime, IVec2 screenSize = IVec2(1280, 720),
                                     TexturePixels pixels = TexturePixels::Kept);
    // Registers the Texture, RenderTexture, Material and Mesh loaders.
    static void RegisterAssetLoaders(AssetCache& assets, TexturePixels pixels = TexturePixels::Kept);
    // The render system of the current runtime, or nullptr.
    static RenderSystem* Current();

    void Render() override;
    void SceneUnloading() override;

    // Overlay hooks run after the cameras, lowest order first (equal orders: first added first).
    int AddOverlay(OverlayHook hook, int order = 0);
    void RemoveOverlay(int id);

    // Writes the last rendered frame as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);

    // The 3D picture's resolution as a fraction of the screen (see RenderBackend::SetRenderScale).
    void SetRenderScale(float scale) { backend_->SetRenderScale(scale); }
    float renderScale() const { return backend_->renderScale(); }
    void SetCountFragments(bool count) { backend_->SetCountFragments(count); }
    // The render scale the graphics quality levels use: Low 0.5, the others 1. (Scaling up costs
    // a full-screen pass, so on software GL only halving the picture is a clear gain.)
    static float RenderScaleForQuality(int level) { return level <= 0 ? 0.5f : 1.0f; }

    bool headless() const { return backend_->headless(); }
    IVec2 screenSize() const { return screenSize_; }
    const RenderStats& stats() const { return backend_->stats(); }
    RenderBackend& backend() { return *backend_; }
    // The window of the GL backend, set by its factory (nullptr headless). The input module uses it.
    void* nativeWindow() const { return nativeWindow_; }
    void SetNativeWindow(void* window) { nativeWindow_ = window; }

private:
    struct Overlay {
        int id;
        int order;
        OverlayHook hook;
    };
    void RenderCamera(const Camera& camera, World& world);
    int CollectEffects(const Camera& camera);
    // The material the camera's effect drew with in the last frames, when it kept to one: what it
    // will most likely draw with now (an effect that switches materials is never predicted).
    std::shared_ptr<const Material> PredictedEffect(const Camera& camera) const;
    void RememberEffect(const Camera& camera, const Material* material);
    void ForgetStaleEffects();

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
    IVec2 screenSize_{1280, 720};
    void* nativeWindow_ = nullptr;
    StaticBatcher batcher_;
    DrawListBuilder builder_;
    DrawList drawList_;
    std::vector<Camera*> cameras_;
    std::vector<ImageEffect*> effects_;
    struct LastEffect {
        const Camera* camera;
        std::weak_ptr<const Material> material;
        int repeats;  // frames in a row it drew with the same material
    };
    std::vector<LastEffect> lastEffects_;
};

}  // namespace pf
