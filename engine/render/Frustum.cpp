/*
 * Splits a clip matrix into six inward-facing planes and rejects a box once it lies wholly behind
 * one of them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

Frustum::Frustum(const Matrix4x4& clip) {
    auto row = [&](int r) { return Vector4(clip[0][r], clip[1][r], clip[2][r], clip[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Inside means -w <= x, y, z <= w, so each sum or difference is non-negative there. Only signs
    // are tested, so the planes need no normalising.
    _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& p : _planes) {
        const Vector3 n(p);
        // The box corner furthest along the plane's normal.
        const float reach =
            std::fabs(n.x) * bounds.extents.x + std::fabs(n.y) * bounds.extents.y + std::fabs(n.z) * bounds.extents.z;
        if (glm::dot(n, bounds.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

} // namespace Engine
