#include "core/streams/VectorMath.h"

#include <cmath>
#include <limits>

namespace Vellgate::Core::Streams {

float VectorMath::Dot(const Engine::Vector3& lhs, const Engine::Vector3& rhs) {
    double sum = static_cast<double>(lhs.x) * static_cast<double>(rhs.x);
    sum += static_cast<double>(lhs.y) * static_cast<double>(rhs.y);
    sum += static_cast<double>(lhs.z) * static_cast<double>(rhs.z);
    return static_cast<float>(sum);
}

bool VectorMath::IntersectPlaneWithLine(const Engine::Vector3& planePoint, const Engine::Vector3& planeNormal,
                                        const Engine::Vector3& linePoint, const Engine::Vector3& lineDirection,
                                        Engine::Vector3& intersection, float& intersectionDistance) {
    const float denominator = Dot(planeNormal, lineDirection);
    // Eight times the smallest positive (denormal) float: only a direction
    // lying in the plane, up to rounding noise, counts as parallel.
    const float epsilon = 8.0f * std::numeric_limits<float>::denorm_min();
    if (std::fabs(denominator) < epsilon) {
        intersection = Engine::Vector3{0.0f, 0.0f, 0.0f};
        intersectionDistance = 0.0f;
        return false;
    }
    const Engine::Vector3 offset{linePoint.x - planePoint.x, linePoint.y - planePoint.y, linePoint.z - planePoint.z};
    const float d = Dot(planeNormal, offset) / denominator;
    intersectionDistance = d;
    intersection = Engine::Vector3{linePoint.x - d * lineDirection.x, linePoint.y - d * lineDirection.y,
                                   linePoint.z - d * lineDirection.z};
    return true;
}

} // namespace Vellgate::Core::Streams
