#pragma once
// Test aid: makes the shared generator's next 32-bit word a chosen value,
// so draws that sit exactly on a boundary can be tested. It inverts one
// step of the engine's xorshift128 for a fixed x word.

#include "engine/base/Random.h"

#include <cstdint>

namespace Vellgate::Core::Util::Testing {

inline void ForceNextWord(std::uint32_t word) {
    Engine::Random::State state;
    state.x = 1;
    state.y = 1;
    state.z = 1;
    const std::uint32_t t = state.x ^ (state.x << 11);
    const std::uint32_t v = word ^ t ^ (t >> 8);
    state.w = v ^ (v >> 19);
    Engine::Random::shared().setState(state);
}

// The word that HRandom::NextDouble turns into exactly u (u * 2^32 whole).
inline void ForceNextDouble(double u) { ForceNextWord(static_cast<std::uint32_t>(u * 4294967296.0)); }

} // namespace Vellgate::Core::Util::Testing
