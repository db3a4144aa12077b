/*
 * Turns each quad into six vertices in a CPU array and draws them to the window's framebuffer in
 * batches. Begin empties the batch and sets the 2D state, DrawQuad appends, and Flush uploads and
 * draws what has gathered with the one texture and clip that hold at that moment. A new texture, a
 * new clip or a full batch therefore flushes first, and End sends the last batch before it turns
 * blending and clipping off.
 */
#include "platform/render/gl/GlOverlayPainter.h"

#include <cmath>

#include "platform/render/gl/GlResources.h"

namespace pf::gl {
namespace {
constexpr std::size_t kMaxQuads = 8192;
constexpr int kFloats = 8;  // position 2, uv 2, colour 4
}  // namespace

GlOverlayPainter::GlOverlayPainter(GlShaderCache& shaders) : shaders_(shaders) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Room for one full batch: 8192 quads x 6 vertices x 8 floats = 393216 floats. Flush writes
    // with glBufferSubData, which cannot grow the buffer, so this size and the limit in DrawQuad
    // must change together.
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 6 * kFloats * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    vertices_.reserve(kMaxQuads * 6 * kFloats);
}

GlOverlayPainter::~GlOverlayPainter() {
    if (!ContextAlive()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void GlOverlayPainter::Begin(IVec2 screenSize) {
    size_ = screenSize;
    drawCalls_ = 0;
    ResetCount();
    vertices_.clear();
    texture_ = 0;
    shaders_.Invalidate();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one: a quad of alpha 0.5 over alpha 0 leaves 0.5, where
    // the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlOverlayPainter::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlOverlayPainter::DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                                const Texture* texture, const Color& color) {
    CountQuad();
    if (color.a <= 0.0f) return;
    const GLuint id = texture ? TextureId(*texture) : shaders_.whiteTexture();
    // The gathered quads must go out before texture_ changes, because Flush binds texture_ for the
    // whole batch.
    if (id != texture_ || vertices_.size() >= kMaxQuads * 6 * kFloats) {
        Flush();
        texture_ = id;
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int k : kOrder)
        vertices_.insert(vertices_.end(), {corners[k].x, corners[k].y, uvs[k].x, uvs[k].y, color.r, color.g, color.b, color.a});
}

void GlOverlayPainter::SetClip(const Vec2& min, const Vec2& max) {
    Flush();
    glEnable(GL_SCISSOR_TEST);
    // Rounded outwards to keep partly covered pixels: min.x 10.6 and max.x 20.2 give x 10 and
    // width 21 - 10 = 11. A reversed rectangle gets size 0, since glScissor rejects negative
    // sizes.
    const int x = static_cast<int>(std::floor(min.x)), y = static_cast<int>(std::floor(min.y));
    glScissor(x, y, std::max(0, static_cast<int>(std::ceil(max.x)) - x), std::max(0, static_cast<int>(std::ceil(max.y)) - y));
}

void GlOverlayPainter::ClearClip() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void GlOverlayPainter::Flush() {
    if (vertices_.empty()) return;
    GlProgram& p = shaders_.overlay();
    shaders_.Use(p);
    glUniform2f(p.at(Builtin::ScreenSize), static_cast<float>(size_.x), static_cast<float>(size_.y));
    shaders_.BindTexture(0, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace pf::gl
