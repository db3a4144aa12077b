/*
 * Turns one camera's draw list into GL calls, in passes that depend on each other: opaque meshes
 * lay down depth, the sky fills what is left, blended meshes and particles test against that depth
 * without writing it, and the in-front items come last because they wipe it. The passes share
 * copies of the blend, culling and winding state so that unchanged state costs no GL call. Those
 * copies hold only while every change goes to GL and to the copy together, starting from the reset
 * at the top of each draw. Depth writing has no such copy, so a pass that turns it off turns it on
 * again before it ends.
 */
#include "platform/render/gl/GlSceneDrawer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlResources.h"

namespace pf::gl {
namespace {

// Both the size of the particle buffer and the limit per burst: 16384 particles * 6 corners * 9
// floats * 4 bytes is 3,538,944 bytes.
constexpr std::size_t kMaxParticles = 16384;
constexpr int kParticleFloats = 9;  // position 3, uv 2, colour 4

// Packs the fog into one vector: x is 0 for none, 1 for linear, 2 for exponential and 3 for any
// other mode, followed by density, start and end. The all-zero vector is also what a view with its
// own fog switched off sends.
Vec4 FogParams() {
    if (!RenderSettings::fog) return Vec4(0.0f);
    const float mode = RenderSettings::fogMode == FogMode::Linear        ? 1.0f
                       : RenderSettings::fogMode == FogMode::Exponential ? 2.0f
                                                                         : 3.0f;
    return Vec4(mode, RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
}

std::shared_ptr<Texture> SoftDot() {
    auto tex = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measures from pixel centres, so the dot is symmetric: x = 0 gives -0.96875 and x =
            // 31 gives 0.96875. In the corners the distance is about 1.37, which the clamp below
            // turns into alpha 0.
            const float dx = (x + 0.5f) / 16.0f - 1.0f, dy = (y + 0.5f) / 16.0f - 1.0f;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Squaring makes the edge fade out gently: halfway from the centre a is 0.5 and the
            // alpha 0.25.
            tex->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a * a));
        }
    tex->wrap = TextureWrap::Clamp;
    tex->Apply();
    return tex;
}

}  // namespace

// Needs a current GL context. The particle buffer gets its full storage here and is only
// overwritten later, while the sky's buffer has none until DrawSky first finds its capacity of 0
// too small.
GlSceneDrawer::GlSceneDrawer(GlShaderCache& shaders) : shaders_(shaders), dot_(SoftDot()) {
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    // The vertex array records the attribute layout together with the buffer bound at that moment,
    // so both must be bound before the pointers are set.
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, kMaxParticles * 6 * kParticleFloats * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    const GLsizei stride = kParticleFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // Offsets count the floats before each attribute: uv starts after 3 position floats, colour
    // after 3 + 2 = 5. They must agree with the order in which DrawParticles writes a vertex.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    particleVertices_.reserve(kMaxParticles * 6 * kParticleFloats);
    // Room for one rectangle per two cells at 12 floats each; the vector still grows if a list
    // brings more.
    skyCorners_.reserve(std::size_t{12} * OcclusionBuffer::kWidth * OcclusionBuffer::kHeight / 2);
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

GlSceneDrawer::~GlSceneDrawer() {
    // The GL names die with their context, so afterwards there is nothing to delete and no context
    // to call into.
    if (!ContextAlive()) return;
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteBuffers(1, &skyVbo_);
}

// Uploads the per-view values once per program and draw: uniforms stay in the program, and Draw
// raises serial_ to make the stored number stale. The program must already be in use, since
// glUniform writes to the current one.
void GlSceneDrawer::SetViewUniforms(GlProgram& p, const CameraView& view) {
    if (p.viewSerial == serial_) return;
    p.viewSerial = serial_;
    glUniformMatrix4fv(p.at(Builtin::ViewProj), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3f(p.at(Builtin::CameraPos), view.position.x, view.position.y, view.position.z);
    const Color& a = RenderSettings::ambientLight;
    glUniform3f(p.at(Builtin::Ambient), a.r, a.g, a.b);
    const Color& f = RenderSettings::fogColor;
    glUniform4f(p.at(Builtin::FogColor), f.r, f.g, f.b, f.a);
    const Vec4 fog = view.fog ? FogParams() : Vec4(0.0f);
    glUniform4f(p.at(Builtin::FogParams), fog.x, fog.y, fog.z, fog.w);
    glUniform1f(p.at(Builtin::Time), time_);
    glUniform2f(p.at(Builtin::ScreenSize), static_cast<float>(view.size.x), static_cast<float>(view.size.y));
    // Swings between 0.5 and 1.0, one full cycle each time time_ advances by about 1.57.
    glUniform1f(p.at(Builtin::GlowPulse), 0.75f + 0.25f * std::sin(time_ * 4.0f));
    SetGradeUniforms(p, view);
}

void GlSceneDrawer::SetGradeUniforms(GlProgram& p, const CameraView& view) {
    // Sent before the early return, so ungraded views get it as well. The view's size must not be
    // zero.
    glUniform2f(p.at(Builtin::InvScreenSize), 1.0f / static_cast<float>(view.size.x), 1.0f / static_cast<float>(view.size.y));
    if (!view.graded || view.grade.kind == ScreenGrade::None) return;
    const Vec4& g = view.grade.params;
    glUniform4f(p.at(Builtin::GradeParams), g.x, g.y, g.z, g.w);
    const Vec4& t = view.grade.tint;
    glUniform4f(p.at(Builtin::GradeTint), t.x, t.y, t.z, t.w);
    if (view.grade.kind == ScreenGrade::Horror) {
        // The four values are a scale and an offset that map pixel positions to -k/2..k/2. With
        // g.x = 0.55, k is 1.1, and on a 1280 pixel wide view pixel 0 maps to -0.55, 640 to 0 and
        // 1280 to 0.55. The max keeps a negative strength from making the root NaN.
        const float k = std::sqrt(std::max(g.x, 0.0f) * 2.2f);
        glUniform4f(p.at(Builtin::GradeVignette), k / static_cast<float>(view.size.x), k / static_cast<float>(view.size.y),
                    -0.5f * k, -0.5f * k);
    }
}

// Relies on blend_ matching GL. Disabling leaves the old blend function in place, so the function
// is set anew whenever blending comes back on.
void GlSceneDrawer::SetBlend(BlendMode mode) {
    if (mode == blend_) return;
    blend_ = mode;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha mode adds up coverage in the target's alpha: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75. The additive form below adds colour but leaves the target's alpha as it was.
    if (mode == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// The variant must be settled first, because it picks the program, and the program must be in use
// before any uniform is set. State changes and the draw itself follow.
void GlSceneDrawer::DrawMesh(const DrawItem& item, const CameraView& view, const DrawList& list, RenderStats& stats) {
    const ShaderDesc& desc = item.material->shader();
    // A lit surface without a texture samples none (software GL spends half a frame on fetches),
    // nor does one so deep in the fog that its mean colour looks the same.
    ShaderVariant variant = variant_;
    Color albedo(1.0f);
    if (desc.lit) {
        const std::shared_ptr<Texture> texture = item.material->GetTexture("_MainTex");
        // Without a texture albedo stays white. With one, the mean colour is asked for only when
        // the item is fogged, and a false answer keeps the texture sampled.
        variant.untextured = !texture || (item.fogged && texture->MeanColor(albedo));
    }
    GlProgram& p = shaders_.For(desc, variant);
    shaders_.Use(p);
    if (variant.untextured) glUniform3f(p.at(Builtin::Albedo), albedo.r, albedo.g, albedo.b);
    SetViewUniforms(p, view);
    shaders_.BindMaterial(p, *item.material);
    glUniformMatrix4fv(p.at(Builtin::Model), 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a model
    // stretched by (2, 1, 1) scales its normals by (0.5, 1, 1).
    const Mat3 normal = glm::transpose(glm::inverse(Mat3(item.model)));
    glUniformMatrix3fv(p.at(Builtin::NormalMatrix), 1, GL_FALSE, glm::value_ptr(normal));
    if (desc.lit) {
        // The arrays are fixed, so whoever fills the draw list must keep lightCount within
        // kMaxLightsPerDraw.
        Vec4 pos[kMaxLightsPerDraw], color[kMaxLightsPerDraw], dir[kMaxLightsPerDraw];
        for (int k = 0; k < item.lightCount; ++k) {
            // An item stores indices into the lights of its own list, so it must be drawn with
            // that list.
            const LightData& l = list.lights[item.lights[k]];
            const float kind = l.type == LightType::Directional ? 0.0f : l.type == LightType::Point ? 1.0f : 2.0f;
            // The spare fourth components carry the light's kind (0 directional, 1 point, 2
            // otherwise), its range and the cosine of its outer angle.
            pos[k] = Vec4(l.position, kind);
            color[k] = Vec4(l.color, l.range);
            dir[k] = Vec4(l.direction, l.cosOuter);
        }
        // Sent even when it is 0, since the program would otherwise keep the count of an earlier
        // draw.
        glUniform1i(p.at(Builtin::LightCount), item.lightCount);
        if (item.lightCount > 0) {
            glUniform4fv(p.at(Builtin::LightPos), item.lightCount, glm::value_ptr(pos[0]));
            glUniform4fv(p.at(Builtin::LightColor), item.lightCount, glm::value_ptr(color[0]));
            glUniform4fv(p.at(Builtin::LightDir), item.lightCount, glm::value_ptr(dir[0]));
        }
    }
    SetBlend(desc.blend);
    const bool cull = !desc.doubleSided;
    if (cull != culling_) {
        culling_ = cull;
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    // Mirroring reverses the winding on screen, so the front side flips with it; otherwise culling
    // would remove the faces turned to the camera.
    const bool cw = !item.mirrored;
    if (cw != frontCw_) {
        frontCw_ = cw;
        glFrontFace(cw ? GL_CW : GL_CCW);
    }
    GlMesh& mesh = MeshOf(*item.mesh);
    glBindVertexArray(mesh.vao);
    // The last argument is a byte offset into the index buffer: a submesh starting at index 300
    // begins at byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.submesh.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.submesh.firstIndex) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(item.submesh.indexCount / 3);
}

bool GlSceneDrawer::SkyCorners(const DrawList& list) {
    skyCorners_.clear();
    if (list.skyEverywhere) {
        // With corners reaching to 3, the long edge passes through (1, 1), so the whole -1..1
        // square lies inside and the rest is clipped.
        skyCorners_ = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};  // one triangle over the screen
        return true;
    }
    // Maps cell edges to clip space: edge 0 becomes -1, the middle of the grid 0 and edge kWidth
    // or kHeight 1.
    constexpr float sx = 2.0f / OcclusionBuffer::kWidth, sy = 2.0f / OcclusionBuffer::kHeight;
    for (const OcclusionBuffer::CellRect& r : list.skyCells) {
        const float x0 = r.x0 * sx - 1.0f, x1 = r.x1 * sx - 1.0f, y0 = r.y0 * sy - 1.0f, y1 = r.y1 * sy - 1.0f;
        // Two triangles that share the diagonal from (x0, y0) to (x1, y1), 12 floats in all.
        skyCorners_.insert(skyCorners_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    return !skyCorners_.empty();
}

void GlSceneDrawer::DrawSky(const CameraView& view, const DrawList& list) {
    // Only where no wall covers the screen: inside the house the sky pass touches a few seams.
    if (!SkyCorners(list)) return;
    const bool solid = view.clear != CameraClearFlags::Skybox;
    ShaderVariant variant = variant_;
    variant.solidSky = solid;
    GlProgram& p = shaders_.sky(variant);
    // This program gets its uniforms on each call and does not go through SetViewUniforms, so a
    // value the sky needs has to be set here.
    shaders_.Use(p);
    const Mat4 inv = glm::inverse(view.viewProjection);
    glUniformMatrix4fv(p.at(Builtin::InvViewProj), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3f(p.at(Builtin::CameraPos), view.position.x, view.position.y, view.position.z);
    glUniform2f(p.at(Builtin::ScreenSize), static_cast<float>(view.size.x), static_cast<float>(view.size.y));
    glUniform1f(p.at(Builtin::Time), time_);
    SetGradeUniforms(p, view);
    const Color s = solid ? view.background : RenderSettings::skyColor, h = RenderSettings::horizonColor,
                g = RenderSettings::groundColor;
    glUniform4f(p.at(Builtin::SkyColor), s.r, s.g, s.b, 1.0f);
    glUniform4f(p.at(Builtin::HorizonColor), h.r, h.g, h.b, 1.0f);
    glUniform4f(p.at(Builtin::GroundColor), g.r, g.g, g.b, 1.0f);
    SetBlend(BlendMode::Opaque);
    if (culling_) {
        culling_ = false;
        glDisable(GL_CULL_FACE);  // the corners wind either way
    }
    // The sky must leave no depth behind, or it could hide the blended meshes drawn after it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    const auto bytes = static_cast<GLsizeiptr>(skyCorners_.size() * sizeof(float));
    // The buffer only grows. If the first sky needs 24 floats, 96 bytes are allocated; a later one
    // with 12 reuses them, and one with 36 allocates again.
    if (skyCorners_.size() > skyCapacity_) {
        skyCapacity_ = skyCorners_.size();
        glBufferData(GL_ARRAY_BUFFER, bytes, skyCorners_.data(), GL_DYNAMIC_DRAW);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, skyCorners_.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skyCorners_.size() / 2));
    glDepthMask(GL_TRUE);
}

void GlSceneDrawer::DrawParticles(const CameraView& view, const DrawList& list, RenderStats& stats) {
    if (list.particles.empty()) return;
    GlProgram& p = shaders_.particle(variant_);
    shaders_.Use(p);
    SetViewUniforms(p, view);
    const Mat4 camToWorld = glm::inverse(view.view);
    // The first two columns of the camera's world matrix are its right and up axes; quads built
    // along them face the screen however the camera turns.
    const Vec3 right = Vec3(camToWorld[0]), up = Vec3(camToWorld[1]);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glDepthMask(GL_FALSE);
    if (culling_) {
        culling_ = false;
        glDisable(GL_CULL_FACE);
    }
    for (const ParticleBurst* burst : list.particles) {
        particleVertices_.clear();
        // Particles past the limit are dropped, because the buffer has no storage for them.
        const std::size_t n = std::min<std::size_t>(burst->particles().size(), kMaxParticles);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& q = burst->particles()[i];
            // Half the size each way from the centre, so a particle of size 2 reaches 1 to every
            // side.
            const Vec3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
            const Vec3 corners[6] = {q.position - r - u, q.position - r + u, q.position + r + u,
                                     q.position - r - u, q.position + r + u, q.position + r - u};
            const Vec2 uvs[6] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
            for (int k = 0; k < 6; ++k)
                particleVertices_.insert(particleVertices_.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x,
                                                                   uvs[k].y, q.color.r, q.color.g, q.color.b, q.color.a});
        }
        // All bursts share this buffer from offset 0, so each must be drawn before the next one is
        // uploaded. GL keeps the order of commands, and earlier draws still see their own data.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                        particleVertices_.data());
        shaders_.BindTexture(0, TextureId(burst->texture ? *burst->texture : *dot_));
        SetBlend(burst->additive ? BlendMode::Additive : BlendMode::Alpha);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(n * 6));
        ++stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
}

// The hands get a depth buffer of their own: nothing of the world can cover or cut them.
void GlSceneDrawer::DrawInFront(const CameraView& view, const DrawList& list, RenderStats& stats) {
    if (list.inFront.empty()) return;
    // glClear obeys the depth mask, so with writes off the clear below would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : list.inFront)
        if (item.material->shader().blend == BlendMode::Opaque) DrawMesh(item, view, list, stats);
    glDepthMask(GL_FALSE);
    // Walks the list backwards, so a list sorted nearest first has its blended items drawn
    // farthest first.
    for (auto it = list.inFront.rbegin(); it != list.inFront.rend(); ++it)
        if (it->material->shader().blend != BlendMode::Opaque) DrawMesh(*it, view, list, stats);
    glDepthMask(GL_TRUE);
}

void GlSceneDrawer::Draw(const CameraView& view, const DrawList& list, float time, RenderStats& stats) {
    ++serial_;
    time_ = time;
    // Holds what is common to the whole view; DrawMesh and DrawSky set their own flags on copies
    // of it.
    variant_ = ShaderVariant{};
    if (view.graded) {
        variant_.grade = view.grade.kind;
        // A gamma within 0.001 of 1 counts as none, so 1.0005 uses the cheaper program and 1.01
        // does not.
        variant_.gamma = view.grade.kind != ScreenGrade::None && std::abs(view.grade.params.y - 1.0f) > 0.001f;
    }
    shaders_.Invalidate();
    // These copies must agree with the GL calls below. If they differed, SetBlend or DrawMesh
    // would skip a change that is needed.
    blend_ = BlendMode::Opaque;
    culling_ = true;
    frontCw_ = true;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    for (const DrawItem& item : list.opaque) DrawMesh(item, view, list, stats);
    // A graded picture's solid background is drawn like the sky, so the grade reaches it too.
    if (view.clear == CameraClearFlags::Skybox || (view.graded && view.clear == CameraClearFlags::SolidColor)) DrawSky(view, list);
    // Blended meshes are still hidden by opaque ones, but must not hide each other, so they test
    // depth without writing it.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : list.transparent) DrawMesh(item, view, list, stats);
    glDepthMask(GL_TRUE);
    DrawParticles(view, list, stats);
    DrawInFront(view, list, stats);
    SetBlend(BlendMode::Opaque);
    glBindVertexArray(0);
}

}  // namespace pf::gl
