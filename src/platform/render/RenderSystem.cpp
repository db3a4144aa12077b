/*
 * Drives a backend through each frame: it updates the static batches, draws the current world's
 * cameras in order with their image effects, then runs the overlay hooks. Draw lists and batches
 * are worked out only when the backend wants them, while effects and hooks run regardless. The
 * lists of cameras, effects and draws are members refilled as the frame goes, so their contents
 * hold only until the next refill. What a camera's single effect drew with is remembered across
 * frames, to fold its colour grade into the scene pass ahead of time.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/MaterialLoader.h"
#include "platform/render/MeshLoader.h"
#include "platform/render/ModelLoader.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureLoader.h"

namespace pf {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // The settings are static and may still hold values from an earlier render system.
    RenderSettings::Reset();
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::AddHeadless(Runtime& runtime, IVec2 screenSize, TexturePixels pixels) {
    RegisterAssetLoaders(runtime.assets(), pixels);
    Screen::SetSize(screenSize.x, screenSize.y);
    auto& rs = runtime.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>(screenSize)));
    // Render refreshes this from the backend; set here so the size is right before the first
    // frame.
    rs.screenSize_ = screenSize;
    return rs;
}

void RenderSystem::RegisterAssetLoaders(AssetCache& assets, TexturePixels pixels) {
    TextureLoader::Register(assets, pixels);
    MaterialLoader::Register(assets);
    MeshLoader::Register(assets);
    ModelLoader::Register(assets);
}

RenderSystem* RenderSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<RenderSystem>() : nullptr;
}

int RenderSystem::AddOverlay(OverlayHook hook, int order) {
    const int id = nextOverlayId_++;
    // Finds the first hook with a higher order, so equal orders keep their adding order: a new 0
    // among 0, 0, 5 goes in third.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& e) { return o < e.order; });
    overlays_.insert(at, Overlay{id, order, std::move(hook)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
                    overlays_.end());
}

void RenderSystem::SceneUnloading() {
    RenderSettings::Reset();
    batcher_.Clear();
}

int RenderSystem::CollectEffects(const Camera& camera) {
    effects_.clear();
    for (const auto& c : camera.object().components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled() && !e->isDestroyPending())
            effects_.push_back(e);
    return static_cast<int>(effects_.size());
}

std::shared_ptr<const Material> RenderSystem::PredictedEffect(const Camera& camera) const {
    // One repeat means two draws in a row with the same material, so the third frame is the first
    // predicted. A material freed since then gives nullptr.
    for (const LastEffect& e : lastEffects_)
        if (e.camera == &camera) return e.repeats >= 1 ? e.material.lock() : nullptr;
    return nullptr;
}

void RenderSystem::RememberEffect(const Camera& camera, const Material* material) {
    std::weak_ptr<const Material> weak;
    // Held weakly, so remembering a material does not keep it alive.
    if (material) weak = material->weak_from_this();
    for (LastEffect& e : lastEffects_)
        if (e.camera == &camera) {
            // Compared through lock(), so a new material at a freed one's address does not count
            // as the same. No material at all also restarts the run.
            const bool same = material && e.material.lock().get() == material;
            e.repeats = same ? e.repeats + 1 : 0;
            e.material = weak;
            return;
        }
    lastEffects_.push_back({&camera, weak, 0});
}

void RenderSystem::ForgetStaleEffects() {
    lastEffects_.erase(std::remove_if(lastEffects_.begin(), lastEffects_.end(),
                                      [this](const LastEffect& e) {
                                          // Compares addresses only, so an entry whose camera is
                                          // already destroyed can be dropped without touching it.
                                          return std::find(cameras_.begin(), cameras_.end(), e.camera) == cameras_.end();
                                      }),
                       lastEffects_.end());
}

void RenderSystem::RenderCamera(const Camera& camera, World& world) {
    CameraView view = CameraView::For(camera);
    view.fog = RenderSettings::fog;
    const int effectCount = CollectEffects(camera);
    // Must come before BeginCamera, which receives the view. With several effects nothing is
    // predicted or remembered.
    if (effectCount == 1)
        if (auto predicted = PredictedEffect(camera)) view.graded = ScreenGrade::For(*predicted, view.grade);
    backend_->BeginCamera(view, effectCount);
    if (backend_->wantsDrawLists()) {
        builder_.Build(view, world, batcher_, drawList_);
        backend_->stats().culled += drawList_.culled;
        backend_->DrawScene(view, drawList_);
    }
    for (int i = 0; i < effectCount; ++i) {
        ImageEffectPass& pass = backend_->BeginEffect(i);
        effects_[i]->OnRenderImage(pass);
        if (effectCount == 1) RememberEffect(camera, pass.lastMaterial());
        backend_->EndEffect();
    }
    backend_->EndCamera();
}

void RenderSystem::Render() {
    // Comes first because it yields the screen size, published before any camera is drawn.
    screenSize_ = backend_->BeginFrame();
    Screen::SetSize(screenSize_.x, screenSize_.y);
    World& world = World::Current();
    if (backend_->wantsDrawLists()) {
        // Once a frame, as all the cameras share these batches.
        batcher_.Update(world);
        backend_->stats().staticBatches = static_cast<int>(batcher_.batches().size());
    }
    cameras_.clear();
    // The registry spans every world, so cameras of others are left out. Working on a copy keeps
    // the loop below steady when the registry changes.
    for (Camera* c : RenderRegistry::Get().cameras.items)
        if (&c->world() == &world) cameras_.push_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        // Textures are drawn first so a screen camera can show this frame's picture: a textured
        // camera at depth 5 still precedes a screen one at -1. Equal depths keep the order they
        // were enabled in.
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    // A camera's effect may switch cameras off: check each is still enabled when its turn comes.
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        const auto& live = RenderRegistry::Get().cameras.items;
        // The pointer is looked up before it is used, since the camera may be gone.
        if (std::find(live.begin(), live.end(), cameras_[i]) == live.end()) continue;
        RenderCamera(*cameras_[i], world);
    }
    ForgetStaleEffects();
    OverlayPainter& painter = backend_->BeginOverlay();
    for (std::size_t i = 0; i < overlays_.size(); ++i) overlays_[i].hook(painter);
    backend_->EndOverlay();
    backend_->EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::string error;
    if (backend_->SaveScreenshot(path, error)) {
        Log::Info("Screenshot written to " + path);
        return true;
    }
    Log::Error("Could not write the screenshot " + path + ": " + error);
    return false;
}

}  // namespace pf
