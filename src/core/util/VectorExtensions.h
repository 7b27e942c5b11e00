#pragma once
// Small vector helpers. Add(Vector2, Vector3) drops the z on purpose (the
// 2-component vector comes first, so the result is planar); Add(Vector3,
// Vector2) keeps it. Approximately compares each component strictly below
// the tolerance. RandomBetween draws from the engine's own random source
// (Engine::Random::shared(), both ends reachable), not the game's shared
// generator.

#include "engine/base/Math.h"

namespace Vellgate::Core::Util {

class VectorExtensions {
public:
    static Engine::Vector3 Add(Engine::Vector3 a, Engine::Vector2 b);
    static Engine::Vector3 Add(Engine::Vector2 a, Engine::Vector3 b);
    static bool Approximately(Engine::Vector2 a, Engine::Vector2 b, float tolerance);
    static bool Approximately(Engine::Vector3 a, Engine::Vector3 b, float tolerance);
    // range.x + (range.y - range.x) * v with v in [0, 1], both included.
    static float RandomBetween(Engine::Vector2 range);
    // range.x + (range.y - range.x) * t with t clamped to [0, 1].
    static float LerpBetween(Engine::Vector2 range, float t);
};

} // namespace Vellgate::Core::Util
