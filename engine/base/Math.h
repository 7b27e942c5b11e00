#pragma once
// Vector, quaternion and matrix types: thin names over glm. The world is
// left-handed: x right, y up, z forward. Euler angles are degrees in [0, 360).
//
// glm leaves its types uninitialised when default-constructed unless
// GLM_FORCE_CTOR_INIT is defined for the whole build; write `Vector3 v{}` or
// use the constants below when a value matters. glm's quaternion
// constructor takes (w, x, y, z); QuaternionXYZW takes the stored order.
// The helpers live in MathUtil.h (scalars) and VectorUtil.h (vectors,
// quaternions, matrices).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vec2 {
inline constexpr Vector2 Zero{0.0f, 0.0f};
inline constexpr Vector2 One{1.0f, 1.0f};
inline constexpr Vector2 Up{0.0f, 1.0f};
inline constexpr Vector2 Down{0.0f, -1.0f};
inline constexpr Vector2 Left{-1.0f, 0.0f};
inline constexpr Vector2 Right{1.0f, 0.0f};
} // namespace Vec2

namespace Vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
} // namespace Vec3

inline constexpr Quaternion QuaternionIdentity{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Matrix4x4 Matrix4x4Identity{1.0f};

constexpr Quaternion QuaternionXYZW(float x, float y, float z, float w) { return Quaternion{w, x, y, z}; }

} // namespace Engine
