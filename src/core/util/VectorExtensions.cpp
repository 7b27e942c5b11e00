/*
 * Works on vectors component by component. The two range helpers read a Vector2 as a start in x
 * and an end in y, and x may be the larger.
 */
#include "core/util/VectorExtensions.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Core::Util {

Engine::Vector3 VectorExtensions::Add(Engine::Vector3 a, Engine::Vector2 b) {
    return Engine::Vector3(a.x + b.x, a.y + b.y, a.z);
}

Engine::Vector3 VectorExtensions::Add(Engine::Vector2 a, Engine::Vector3 b) {
    return Engine::Vector3(a.x + b.x, a.y + b.y, 0.0f);
}

bool VectorExtensions::Approximately(Engine::Vector2 a, Engine::Vector2 b, float tolerance) {
    // Because the comparison is strict, a tolerance of 0 rejects even equal vectors.
    return std::fabs(b.x - a.x) < tolerance && std::fabs(b.y - a.y) < tolerance;
}

bool VectorExtensions::Approximately(Engine::Vector3 a, Engine::Vector3 b, float tolerance) {
    return std::fabs(b.x - a.x) < tolerance && std::fabs(b.y - a.y) < tolerance && std::fabs(b.z - a.z) < tolerance;
}

float VectorExtensions::RandomBetween(Engine::Vector2 range) {
    return range.x + (range.y - range.x) * Engine::Random::shared().value();
}

float VectorExtensions::LerpBetween(Engine::Vector2 range, float t) {
    // The range (10, 20) gives 12.5 at t 0.25 and 20 at t 2.
    return range.x + (range.y - range.x) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace Vellgate::Core::Util
