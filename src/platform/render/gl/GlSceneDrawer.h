#pragma once
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlShaderCache.h"

namespace pf::gl {

// Draws one camera's draw list into the bound framebuffer: opaque meshes nearest first, the sky
// where nothing was drawn, blended meshes farthest first, then particles.
class GlSceneDrawer {
public:
    explicit GlSceneDrawer(GlShaderCache& shaders);
    ~GlSceneDrawer();

    void Draw(const CameraView& view, const DrawList& list, float time, RenderStats& stats);

private:
    void DrawSky(const CameraView& view, const DrawList& list);
    // The corners of the screen's parts the sky is drawn over; false when it shows nowhere.
    bool SkyCorners(const DrawList& list);
    void SetViewUniforms(GlProgram& p, const CameraView& view);
    void SetGradeUniforms(GlProgram& p, const CameraView& view);
    void DrawMesh(const DrawItem& item, const CameraView& view, const DrawList& list, RenderStats& stats);
    void SetBlend(BlendMode mode);
    void DrawParticles(const CameraView& view, const DrawList& list, RenderStats& stats);
    void DrawInFront(const CameraView& view, const DrawList& list, RenderStats& stats);

    GlShaderCache& shaders_;
    unsigned serial_ = 0;
    ShaderVariant variant_;
    float time_ = 0.0f;
    BlendMode blend_ = BlendMode::Opaque;
    bool culling_ = true;
    bool frontCw_ = true;
    GLuint particleVao_ = 0;
    GLuint particleVbo_ = 0;
    std::vector<float> particleVertices_;
    GLuint skyVao_ = 0;
    GLuint skyVbo_ = 0;
    std::size_t skyCapacity_ = 0;  // floats the sky's buffer holds
    std::vector<float> skyCorners_;
    std::shared_ptr<Texture> dot_;
};

}  // namespace pf::gl
