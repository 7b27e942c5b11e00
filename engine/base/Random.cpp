#include "engine/base/Random.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <sys/random.h>

namespace Engine {

namespace {

Random& SharedInstance() {
    static Random instance = [] {
        std::int32_t seed = 0;
        // A failed OS source still leaves a usable (if predictable) generator.
        if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) seed = 0;
        return Random(seed);
    }();
    return instance;
}

} // namespace

void Random::InitState(std::int32_t seed) {
    _state.x = static_cast<std::uint32_t>(seed);
    _state.y = _state.x * 1812433253u + 1u;
    _state.z = _state.y * 1812433253u + 1u;
    _state.w = _state.z * 1812433253u + 1u;
}

void Random::setState(const State& value) {
    if (value == State{}) throw ArgumentError("The random state cannot be all zeros.", "value");
    _state = value;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = _state.x ^ (_state.x << 11);
    _state.x = _state.y;
    _state.y = _state.z;
    _state.z = _state.w;
    _state.w = _state.w ^ (_state.w >> 19) ^ t ^ (t >> 8);
    return _state.w;
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f); }

float Random::Range(float min, float max) {
    float t = value();
    // The blend can round one step past either bound (150 to 150 may give
    // 150.00002); clamping keeps every draw inside the range it was asked for.
    const float blended = min * (1.0f - t) + max * t;
    return min <= max ? std::clamp(blended, min, max) : std::clamp(blended, max, min);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Differences are taken in unsigned arithmetic so that spans wider than
    // INT_MAX (e.g. INT_MIN..INT_MAX) do not overflow.
    if (min < max) {
        std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
        return static_cast<int>(static_cast<std::uint32_t>(min) + NextUInt() % span);
    }
    std::uint32_t span = static_cast<std::uint32_t>(min) - static_cast<std::uint32_t>(max);
    return static_cast<int>(static_cast<std::uint32_t>(min) - NextUInt() % span);
}

Vector3 Random::insideUnitSphere() {
    // Rejection keeps the distribution uniform; a try succeeds with
    // probability pi/6, so the loop ends after about two tries.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3(x, y, z);
    }
}

Random& Random::shared() { return SharedInstance(); }

void Random::ResetShared(std::int32_t seed) { SharedInstance().InitState(seed); }

} // namespace Engine
