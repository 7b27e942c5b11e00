#pragma once
// What Stop does to the particles already out: clear them at once, or let
// them live out their lifetime. Stored by name; the values are the stored
// numbers of older content.

#include <cstdint>

namespace Engine {

enum class ParticleSystemStopBehavior : std::int32_t {
    StopEmittingAndClear = 0,
    StopEmitting = 1,
};

} // namespace Engine
