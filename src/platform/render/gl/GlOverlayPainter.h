#pragma once
#include <vector>

#include "platform/render/OverlayPainter.h"
#include "platform/render/gl/GlShaderCache.h"

namespace pf::gl {

// The GL overlay: quads gathered into one vertex buffer and drawn in as few calls as the changes
// of texture and clip allow, with alpha blending over the finished 3D picture.
class GlOverlayPainter : public OverlayPainter {
public:
    explicit GlOverlayPainter(GlShaderCache& shaders);
    ~GlOverlayPainter() override;

    void Begin(IVec2 screenSize);
    void End();
    int drawCalls() const { return drawCalls_; }

    IVec2 screenSize() const override { return size_; }
    void DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture* texture,
                  const Color& color) override;
    void SetClip(const Vec2& min, const Vec2& max) override;
    void ClearClip() override;

private:
    void Flush();

    GlShaderCache& shaders_;
    IVec2 size_{1, 1};
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<float> vertices_;
    int drawCalls_ = 0;
};

}  // namespace pf::gl
