/*
 * Turns one camera's view into the sorted lists a backend draws from. Build collects the lights
 * first, because every item added later picks its own from that list, then draws the occluders so
 * that the bounds of batches and renderers can be tested against them. What survives goes through
 * AddItem, which chooses the list, and the lists are sorted at the end. The scratch vectors and
 * the occlusion picture are members overwritten by each Build, so one builder can work on only one
 * view at a time.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SolidDetail.h"

namespace pf {
namespace {

// Draw items hold plain material pointers, so the fallback is a static that outlives every draw
// list.
const Material& DefaultMaterial() {
    static const Material white("lit");
    return white;
}

const Material& MissingMaterial() {
    static const Material magenta("missing");
    return magenta;
}

}  // namespace

// Leaves fog, graded and grade at their defaults; a caller that wants them sets them before Build,
// which reads them. The view keeps plain pointers to the camera and its target, so both must
// outlive it.
CameraView CameraView::For(const Camera& camera) {
    CameraView v;
    v.camera = &camera;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.size = IVec2(camera.pixelWidth(), camera.pixelHeight());
    v.clear = camera.clearFlags;
    v.background = camera.backgroundColor;
    v.target = camera.targetTexture.get();
    return v;
}

void DrawListBuilder::CollectLights(const CameraView& view, World& world, DrawList& out) {
    const Frustum frustum(view.viewProjection);
    lightScratch_.clear();
    for (const Light* l : RenderRegistry::Get().lights.items) {
        if (&l->world() != &world || l->intensity <= 0.0f) continue;
        const Vec3 p = l->transform().position();
        if (l->type != LightType::Directional && !frustum.IntersectsSphere(p, l->range)) continue;
        // Ranks by how far the camera is from the edge of the light's range, negative inside it.
        // With a range of 10, a light 4 m away ranks -6 and one 25 m away ranks 15, so the second
        // is dropped first when the view has too many.
        const float rank = l->type == LightType::Directional ? -1.0f : glm::length(p - view.position) - l->range;
        lightScratch_.emplace_back(rank, l);
    }
    // Stable, so lights of equal rank keep their registry order and the cut below does not swap
    // them between frames.
    std::stable_sort(lightScratch_.begin(), lightScratch_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    viewLights_.clear();
    for (const auto& [rank, l] : lightScratch_) {
        if (static_cast<int>(out.lights.size()) >= kMaxLightsPerView) break;
        LightData d;
        d.type = l->type;
        d.position = l->transform().position();
        d.direction = l->transform().forward();
        d.color = Vec3(l->color) * l->intensity;
        // AssignLights divides by this range, so it must not be zero.
        d.range = std::max(l->range, 1e-3f);
        if (l->type == LightType::Spot) {
            // A spotAngle of 45 gives a half angle of 22.5 degrees and cosOuter of about 0.924;
            // the soft edge starts at 18 degrees, cosInner about 0.951. The inner cosine is the
            // larger one.
            const float half = Mathf::Clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::kDeg2Rad;
            d.cosOuter = std::cos(half);
            d.cosInner = std::cos(half * 0.8f);
        }
        // Both vectors grow together: viewLights_[i] is the source of out.lights[i], and
        // AssignLights relies on the shared index.
        out.lights.push_back(d);
        viewLights_.push_back(l);
    }
}

// Keeps the highest-scoring lights that reach the box, in no particular order. Needs the list
// CollectLights has just filled; its cap on lights lets an index fit in a byte.
void DrawListBuilder::AssignLights(const Bounds& box, const DrawList& list, DrawItem& item) const {
    std::array<std::pair<float, std::uint8_t>, kMaxLightsPerDraw> best{};
    int n = 0;
    for (std::size_t i = 0; i < viewLights_.size(); ++i) {
        const Light& l = *viewLights_[i];
        if (!l.Reaches(box)) continue;
        const float d = std::sqrt(box.SqrDistance(list.lights[i].position));
        const float t = std::clamp(1.0f - d / list.lights[i].range, 0.0f, 1.0f);
        // An intensity of 2 with range 10, 5 m from the box, gives t = 0.5 and a score of about
        // 0.5. The huge directional score keeps such a light from being displaced by ordinary
        // ones.
        const float score = l.type == LightType::Directional ? 1e6f : l.intensity * t * t + 1e-4f;
        if (n < kMaxLightsPerDraw) {
            best[n++] = {score, static_cast<std::uint8_t>(i)};
        } else {
            // Reached only when all slots are filled, so the search sees real entries only. On an
            // equal score the light already held stays.
            auto weakest = std::min_element(best.begin(), best.end());
            if (score > weakest->first) *weakest = {score, static_cast<std::uint8_t>(i)};
        }
    }
    item.lightCount = static_cast<std::uint8_t>(n);
    for (int k = 0; k < n; ++k) item.lights[k] = best[k].second;
}

void DrawListBuilder::AddItem(const DrawItem& in, const Bounds& box, const CameraView& view, DrawList& out,
                              bool inFront) const {
    DrawItem item = in;
    item.distance = std::sqrt(box.SqrDistance(view.position));
    if (in.material->shader().lit) AssignLights(box, out, item);
    // Tested before the blend mode, so a blended material on a renderer drawn in front also lands
    // in inFront.
    if (inFront) {
        out.inFront.push_back(item);
    } else if (in.material->shader().blend == BlendMode::Opaque) {
        item.fogged = view.fog && RenderSettings::FogAmount(item.distance) >= kFogHidesTexture;
        out.opaque.push_back(item);
    } else {
        // Sorted by the centre instead of the nearest point: a camera standing inside several
        // large boxes would be at distance 0 from each of them, which gives no order for blending.
        item.distance = glm::length(box.center() - view.position);
        out.transparent.push_back(item);
    }
}

// On false, occlusion_ still holds whatever an earlier view left there, so it must not be asked.
// True does not promise that a box was drawn: all of them may lie outside the frustum.
bool DrawListBuilder::DrawOccluders(const CameraView& view, const StaticBatcher& batches, const Frustum& frustum) {
    if (!view.camera || view.camera->orthographic || batches.occluders().empty()) return false;
    occlusion_.Begin(view.viewProjection, view.camera->nearClipPlane);
    for (const StaticBatcher::Occluder& o : batches.occluders())
        if (frustum.Intersects(o.bounds)) occlusion_.AddBox(o.model);
    return true;
}

void DrawListBuilder::Build(const CameraView& view, World& world, const StaticBatcher& batches, DrawList& out) {
    out.Clear();
    CollectLights(view, world, out);
    const Frustum frustum(view.viewProjection);
    const bool occlusion = DrawOccluders(view, batches, frustum);
    if (occlusion) {
        // While the bulge bends the picture, the walls' edges and the cells' bend a little
        // differently: the sky then reaches two cells further under the walls.
        const bool bulging = view.graded && view.grade.kind == ScreenGrade::Horror && view.grade.params.z > 0.0f;
        occlusion_.Uncovered(view.camera->farClipPlane, bulging ? 2 : 0, out.skyCells);
        out.skyEverywhere = false;
    }
    // The order matters: Hidden is asked only when this view has drawn its picture, and only about
    // boxes that touch the frustum.
    auto culled = [&](const Bounds& box) { return !frustum.Intersects(box) || (occlusion && occlusion_.Hidden(box)); };
    for (const StaticBatcher::Batch& b : batches.batches()) {
        if (culled(b.bounds)) {
            ++out.culled;
            continue;
        }
        // The model matrix stays identity, so a batch's mesh must already be in world space.
        DrawItem item;
        item.mesh = b.mesh.get();
        item.submesh = b.mesh->submesh(0);
        item.material = b.material.get();
        AddItem(item, b.bounds, view, out);
    }
    for (const MeshRenderer* r : RenderRegistry::Get().renderers.items) {
        if (&r->world() != &world || !r->mesh) continue;
        const Bounds box = r->worldBounds();
        // Only the screen's picture draws the hands in front; a security feed sees them in place.
        const bool inFront = r->drawInFront && !view.target;
        // Things in front are drawn over a cleared depth buffer, so a wall cannot hide them and
        // the occlusion test is left out.
        if (inFront ? !frustum.Intersects(box) : culled(box)) {
            ++out.culled;
            continue;
        }
        const Mat4 model = r->transform().localToWorld();
        // A scale of (-1, 1, 1) gives a negative determinant and turns the winding round; (-1, -1,
        // 1) mirrors twice and leaves it as it was.
        const bool mirrored = glm::determinant(Mat3(model)) < 0.0f;
        // The loop counts the submeshes of the renderer's own mesh but draws those of this one, so
        // both must have the same submeshes in the same order.
        const Mesh& mesh = SolidDetail::For(*r->mesh, r->transform().lossyScale());
        for (std::size_t s = 0; s < r->mesh->submeshCount(); ++s) {
            // This submesh is already drawn as part of a static batch; adding it here would draw
            // it twice.
            if (batches.Holds(*r, s)) continue;
            const Material* m = r->materialFor(s);
            DrawItem item;
            item.mesh = &mesh;
            item.submesh = mesh.submesh(s);
            item.material = r->mesh->isMissing() ? &MissingMaterial() : (m ? m : &DefaultMaterial());
            item.model = model;
            item.mirrored = mirrored;
            if (item.submesh.indexCount > 0) AddItem(item, box, view, out, inFront);
        }
    }
    // Nearest first lets the depth test reject covered pixels before they are shaded; blended
    // surfaces need the reverse, as each mixes with what is already behind it.
    std::sort(out.opaque.begin(), out.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance < b.distance;
    });
    std::sort(out.transparent.begin(), out.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance > b.distance;
    });
    std::sort(out.inFront.begin(), out.inFront.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance < b.distance;
    });
    // Live bursts are not culled by the view; each one in this world is passed on.
    for (const ParticleBurst* p : RenderRegistry::Get().particles.items)
        if (&p->world() == &world && p->aliveCount() > 0) out.particles.push_back(p);
}

}  // namespace pf
