/*
 * Implements the render interface with objects that record calls. The backend owns one Pass and
 * one Painter and hands out references to them, so each Begin call reuses the object returned
 * before. The sizes they report are copied in by BeginEffect and BeginOverlay.
 */
#pragma once
#include "platform/render/RenderBackend.h"

namespace pf {

// The headless backend: keeps the screen size and counts what would be drawn (cameras, effect
// passes and the materials they used, overlay quads) without drawing anything.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(IVec2 screenSize = IVec2(1280, 720)) : size_(screenSize) {}

    // The painter keeps its old size until the next BeginOverlay copies this one.
    void SetScreenSize(IVec2 size) { size_ = size; }

    bool headless() const override { return true; }
    // DrawScene has an empty body, so a list built for it would go unread.
    bool wantsDrawLists() const override { return false; }
    IVec2 BeginFrame() override;
    void BeginCamera(const CameraView&, int) override;
    void DrawScene(const CameraView&, const DrawList&) override {}
    ImageEffectPass& BeginEffect(int index) override;
    void EndEffect() override;
    void EndCamera() override {}
    OverlayPainter& BeginOverlay() override;
    void EndOverlay() override;
    void EndFrame() override {}
    bool SaveScreenshot(const std::string& path, std::string& error) override;

private:
    class Pass : public ImageEffectPass {
    public:
        explicit Pass(IVec2 size) : size_(size) {}
        void Reset(IVec2 size) {
            size_ = size;
            // The same pass serves the next effect, so the record is cleared along with the size
            // change.
            ClearRecord();
        }
        void Blit(const Material* material) override { Record(material); }
        IVec2 size() const override { return size_; }

    private:
        IVec2 size_;
    };
    class Painter : public OverlayPainter {
    public:
        IVec2 size{1280, 720};
        IVec2 screenSize() const override { return size; }
        void DrawQuad(const std::array<Vec2, 4>&, const std::array<Vec2, 4>&, const Texture*, const Color&) override {
            CountQuad();
        }
        void SetClip(const Vec2&, const Vec2&) override {}
        void ClearClip() override {}
    };

    IVec2 size_;
    // Stands until the first BeginCamera, so a pass begun earlier still has a non-zero size.
    IVec2 cameraSize_{1, 1};
    Pass pass_{IVec2(1, 1)};
    Painter painter_;
};

}  // namespace pf
