#pragma once
// Double-precision vector helpers for the runner's ground handling, where
// float rounding in a dot product of long track coordinates made the
// ground plane flicker.

#include "engine/base/Math.h"

namespace Vellgate::Core::Streams {

class VectorMath {
public:
    // Products and sum in double, rounded once to float.
    static float Dot(const Engine::Vector3& lhs, const Engine::Vector3& rhs);

    // Intersects the line through linePoint along lineDirection with a plane.
    // Returns false (zero intersection, distance 0) when the line is parallel
    // to the plane. intersectionDistance is the signed distance from the
    // intersection back to linePoint in units of lineDirection: positive when
    // the plane lies behind linePoint.
    static bool IntersectPlaneWithLine(const Engine::Vector3& planePoint, const Engine::Vector3& planeNormal,
                                       const Engine::Vector3& linePoint, const Engine::Vector3& lineDirection,
                                       Engine::Vector3& intersection, float& intersectionDistance);
};

} // namespace Vellgate::Core::Streams
