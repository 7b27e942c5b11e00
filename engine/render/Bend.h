#pragma once
// The world bend every mesh vertex goes through before projection. Culling
// uses unbent bounds; only drawing bends. The globals it reads are
// "_BendMultiplier" and "_SmoothedCameraWorldPosition".

#include "engine/base/Math.h"

namespace Engine {

class Bend {
public:
    // d = max(p.z - camera.z, 0); x += bend.x * d^2; y -= bend.y * d^2.
    static Vector3 Apply(Vector3 worldPosition, Vector4 bendMultiplier, Vector4 smoothedCameraPosition);
    // Apply with the current shader globals.
    static Vector3 ApplyGlobal(Vector3 worldPosition);
    // The same function as GLSL text ("vec3 vg_Bend(vec3, vec4, vec4)").
    static const char* glslSource();
};

} // namespace Engine
