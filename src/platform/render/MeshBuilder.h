#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace pf {

using IVec3 = glm::ivec3;

// The built-in solids, centred on the origin, in metres. Triangles wind clockwise seen from the
// front (the side their normals face).
//   box       1 x 1 x 1
//   plane     1 x 1 in X and Z, facing up (+Y)
//   quad      1 x 1 in X and Y, facing the camera that looks along +Z (-Z)
//   sphere    diameter 1
//   cylinder  diameter 1, height 2 (Y)
//   capsule   diameter 1, height 2 (Y), the player's and the Ruveva's body shape
class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box();
    // A box whose faces are grids of this many cells along X, Y and Z (level walls lit per vertex).
    static std::shared_ptr<Mesh> Box(IVec3 segments);
    // The box with its own grid per face (across, up), faces in the order +X, -X, +Z, -Z, +Y, -Y:
    // only the faces a lamp lights need a fine one.
    static std::shared_ptr<Mesh> Box(const std::array<IVec2, 6>& faceSegments);
    static std::shared_ptr<Mesh> Plane(IVec2 segments = IVec2(1, 1));
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Capsule(int segments = 24, int rings = 16);
    // By name ("box", "plane", ...); nullptr when there is no such solid.
    static std::shared_ptr<Mesh> Named(const std::string& name);
};

}  // namespace pf
