#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/ScreenGrade.h"

namespace pf {

class ParticleBurst;

// What one camera draws this frame, worked out once for any backend.
struct CameraView {
    const Camera* camera = nullptr;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    IVec2 size{1, 1};
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background{0.0f};
    RenderTexture* target = nullptr;
    bool fog = false;
    // The camera's one image effect is done by the surfaces as they are drawn (see ScreenGrade).
    bool graded = false;
    ScreenGrade grade;

    static CameraView For(const Camera& camera);
};

struct LightData {
    LightType type = LightType::Point;
    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 color{1.0f};  // colour times intensity
    float range = 10.0f;
    float cosOuter = -1.0f;  // spot cone edge and the start of its soft edge
    float cosInner = -1.0f;
};

inline constexpr int kMaxLightsPerView = 16;
inline constexpr int kMaxLightsPerDraw = 4;

struct DrawItem {
    const Mesh* mesh = nullptr;
    SubMesh submesh;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    float distance = 0.0f;  // from the camera to the bounds, for sorting
    bool mirrored = false;  // the transform turns the winding round
    // So deep in the fog that its texture cannot show: a lit surface is drawn in the texture's
    // mean colour, without sampling it (the texture fetch is half a lit pixel's cost).
    bool fogged = false;
    std::uint8_t lightCount = 0;
    std::array<std::uint8_t, kMaxLightsPerDraw> lights{};  // indices into DrawList::lights
};

struct DrawList {
    std::vector<DrawItem> opaque;       // nearest first
    std::vector<DrawItem> transparent;  // farthest first
    std::vector<DrawItem> inFront;      // drawn last over a cleared depth buffer, nearest first
    std::vector<LightData> lights;      // at most kMaxLightsPerView
    std::vector<const ParticleBurst*> particles;
    int culled = 0;
    // Where the sky (or a graded background) can show: the cells of the occlusion picture no big
    // static box covers. With no picture this frame (skyEverywhere) it may show anywhere.
    bool skyEverywhere = true;
    std::vector<OcclusionBuffer::CellRect> skyCells;

    void Clear() {
        opaque.clear();
        transparent.clear();
        inFront.clear();
        lights.clear();
        particles.clear();
        culled = 0;
        skyEverywhere = true;
        skyCells.clear();
    }
};

}  // namespace pf
