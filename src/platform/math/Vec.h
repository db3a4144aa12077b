#pragma once
// Vector, quaternion and matrix types of the engine layer (glm underneath). Game code uses these
// names and never includes glm itself.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

// A linear RGBA colour, components 0..1.
using Color = glm::vec4;

inline constexpr Vec3 kVec3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVec3One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kVec3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVec3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kVec3Right{1.0f, 0.0f, 0.0f};
inline const Quat kQuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace pf
