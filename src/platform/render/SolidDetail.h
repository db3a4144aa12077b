#pragma once
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace pf {

// The built-in solids drawn with the detail their size and light need. Surfaces are lit at their
// vertices, so a big box or plane is drawn as a grid with a vertex about every kLitSpacing metres
// where a lamp reaches it (its pool of light stays round) and every kUnlitSpacing metres where only
// ambient light and fog shade it; small spheres and thin cylinders get fewer sides than a big one
// needs. Other meshes are drawn as they are.
class SolidDetail {
public:
    static constexpr float kLitSpacing = 0.5f;
    static constexpr float kUnlitSpacing = 1.0f;

    // A lamp as level geometry sees it: where it stands and how far it reaches.
    struct Lamp {
        Vec3 position{0.0f};
        float range = 0.0f;
    };

    // The solid at this scale with a vertex every `spacing` metres (shared, cached).
    static const Mesh& For(const Mesh& mesh, const Vec3& scale, float spacing = kLitSpacing);
    // The solid placed by `model` (level geometry, built once): each face of a box gets the fine
    // grid only when one of the lamps is in front of it and reaches it.
    static std::shared_ptr<const Mesh> ForPlaced(const std::shared_ptr<Mesh>& mesh, const Mat4& model,
                                                 const std::vector<Lamp>& lamps);
};

}  // namespace pf
