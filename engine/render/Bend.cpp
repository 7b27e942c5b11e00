/*
 * Compiles the shared bend tokens as a C++ function and also turns them into shader text, so both
 * come from one definition.
 */
#include "engine/render/Bend.h"

#include "engine/render/BendSource.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

namespace BendCode {
using vec3 = Vector3;
using vec4 = Vector4;
// 0.0 is a double literal in C++; max needs both sides float.
inline float max(float a, double b) { return a > static_cast<float>(b) ? a : static_cast<float>(b); }
VG_BEND_FUNCTION
} // namespace BendCode

#define VG_STRINGIFY_TEXT(...) #__VA_ARGS__
// The extra macro level expands VG_BEND_FUNCTION before # applies; used directly, # would give the
// macro's name.
#define VG_STRINGIFY(...) VG_STRINGIFY_TEXT(__VA_ARGS__)

} // namespace

// With the camera at z 10, a point at z 14 and bend.x 0.01, d is 4 and x grows by 0.16.
Vector3 Bend::Apply(Vector3 worldPosition, Vector4 bendMultiplier, Vector4 smoothedCameraPosition) {
    return BendCode::vg_Bend(worldPosition, bendMultiplier, smoothedCameraPosition);
}

Vector3 Bend::ApplyGlobal(Vector3 worldPosition) {
    static const int bendMultiplier = Shader::PropertyToID("_BendMultiplier");
    static const int cameraPosition = Shader::PropertyToID("_SmoothedCameraWorldPosition");
    return Apply(worldPosition, Shader::GetGlobalVector(bendMultiplier), Shader::GetGlobalVector(cameraPosition));
}

const char* Bend::glslSource() {
    static const char* const text = VG_STRINGIFY(VG_BEND_FUNCTION);
    return text;
}

} // namespace Engine
