/*
 * Keeps the GL copies of textures, render targets and meshes, made when first asked for and stored
 * in each asset's own slot. TextureId, RenderTargetOf and MeshOf get the slot's object through
 * SlotAs, compare its version or size with the asset's, and upload or resize only on a difference.
 * Each object remembers the context it was made in, so one from an earlier context is replaced and
 * its destructor makes no GL calls.
 */
#include "platform/render/gl/GlResources.h"

#include <cstddef>
#include <memory>

#include "platform/log/Log.h"

namespace pf::gl {

GlTexture::~GlTexture() {
    // In another context the same number could name a different texture, so deletion is limited to
    // the context that made it.
    if (id && usable()) glDeleteTextures(1, &id);
}

GlRenderTarget::~GlRenderTarget() {
    if (!usable()) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

bool GlRenderTarget::Resize(IVec2 wanted, bool withDepth) {
    // An unchanged size keeps the buffers and their contents. withDepth is not looked at here, so
    // it counts only when the target is new or changes size.
    if (wanted == size && framebuffer) return true;
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    if (!color) glGenTextures(1, &color);
    size = wanted;
    // The same unit as kScratchUnit below; the two have to change together.
    glActiveTexture(GL_TEXTURE0 + 15);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps. This texture has only level 0, so it would
    // count as incomplete and could not be sampled without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Stays bound on return. BeginCamera and RunBlit bind the framebuffer they need afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withDepth) {
        if (!depth) glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) Log::Error("The driver refused an offscreen picture of " + std::to_string(size.x) + " x " +
                        std::to_string(size.y));
    return ok;
}

GlMesh::~GlMesh() {
    if (!usable()) return;
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vertices) glDeleteBuffers(1, &vertices);
    if (indices) glDeleteBuffers(1, &indices);
}

namespace {

// Returns the slot's object as a T, making a new one when the slot is empty, holds another type or
// belongs to another context. `fresh` tells the caller to fill it whatever the version numbers
// say.
template <class T>
T& SlotAs(GpuSlot& slot, bool& fresh) {
    fresh = false;
    T* existing = dynamic_cast<T*>(slot.resource.get());
    // Objects of an earlier context (tests open many windows) are useless here: make new ones.
    if (!existing || !existing->usable()) {
        slot.resource = std::make_shared<T>();
        slot.resource->version = 0;
        fresh = true;
    }
    return static_cast<T&>(*slot.resource);
}

// Uploads and new render targets bind on a unit of their own, so that they never disturb the
// textures bound for drawing (which the shader cache keeps track of).
constexpr GLenum kScratchUnit = GL_TEXTURE0 + 15;

void Upload(const Texture& texture, GlTexture& gl) {
    if (!gl.id) glGenTextures(1, &gl.id);
    glActiveTexture(kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, gl.id);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte texture 5 pixels wide
    // would be read 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture.format() == TextureFormat::Alpha8;
    // Coverage only is sampled as white with that alpha.
    const GLint coverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    // Set explicitly, because the same GL texture may have held coverage before its format
    // changed.
    const GLint colour[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, alpha ? coverage : colour);
    // With no pixels, a null pointer still reserves the storage but leaves its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().empty() ? nullptr : texture.pixels().data());
    const bool point = texture.filter == TextureFilter::Point;
    // Point filtering reads level 0 only, so mipmaps would be wasted on it.
    const bool mips = texture.mipmaps && !point;
    // Has to follow glTexImage2D, since the smaller levels are computed from level 0.
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Marks the upload as current. Filter, wrap and mipmaps are read only during an upload, so
    // changing them takes effect here only along with a new version.
    gl.version = texture.version();
}

}  // namespace

GLuint TextureId(const Texture& texture) {
    // A render target has no pixels to upload; its colour texture is sampled directly.
    if (texture.isRenderTarget()) return RenderTargetOf(static_cast<const RenderTexture&>(texture)).color;
    bool fresh = false;
    GlTexture& gl = SlotAs<GlTexture>(texture.gpu(), fresh);
    if (fresh || gl.version != texture.version()) Upload(texture, gl);
    return gl.id;
}

GlRenderTarget& RenderTargetOf(const RenderTexture& texture) {
    bool fresh = false;
    GlRenderTarget& target = SlotAs<GlRenderTarget>(texture.gpu(), fresh);
    // Render targets are compared by size instead of version, as their contents come from drawing.
    if (fresh || target.size != texture.size()) target.Resize(texture.size());
    return target;
}

GlMesh& MeshOf(const Mesh& mesh) {
    bool fresh = false;
    GlMesh& gl = SlotAs<GlMesh>(mesh.gpu(), fresh);
    if (!fresh && gl.version == mesh.version()) return gl;
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vertices);
        glGenBuffers(1, &gl.indices);
    }
    // The vertex array records the index buffer and attribute layout set while it is bound, so it
    // is bound first and released before anything else can alter it.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    // Indices are 32 bits wide, so draws from this buffer must use GL_UNSIGNED_INT.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    gl.version = mesh.version();
    return gl;
}

}  // namespace pf::gl
