#pragma once
#include <cstdint>

#include "platform/render/GpuResource.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlApi.h"

namespace pf::gl {

// What every GL object of an asset shares: the context it was made in.
class GlResource : public GpuResource {
public:
    unsigned generation = ContextGeneration();
    bool usable() const { return OwnedByCurrentContext(generation); }
};

// A texture's GL object, uploaded again when the texture's version changes.
class GlTexture : public GlResource {
public:
    ~GlTexture() override;
    GLuint id = 0;
};

// An offscreen picture: a colour texture with a depth buffer, drawn into through its framebuffer.
class GlRenderTarget : public GlResource {
public:
    ~GlRenderTarget() override;
    // (Re)creates the buffers at this size; false when the driver refuses the framebuffer.
    bool Resize(IVec2 size, bool withDepth = true);
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    IVec2 size{0, 0};
};

// A mesh's vertex array and buffers.
class GlMesh : public GlResource {
public:
    ~GlMesh() override;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
};

// The GL texture for a texture (uploaded when new or changed), or for a render target's colour.
GLuint TextureId(const Texture& texture);
// The render target of a RenderTexture, created at its size on first use.
GlRenderTarget& RenderTargetOf(const RenderTexture& texture);
// The vertex array of a mesh (uploaded when new or changed).
GlMesh& MeshOf(const Mesh& mesh);

}  // namespace pf::gl
