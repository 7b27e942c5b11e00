#pragma once
// Vector, quaternion and matrix types: thin names over glm. The world is
// left-handed: x right, y up, z forward. Euler angles are degrees in [0, 360).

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

} // namespace Engine
