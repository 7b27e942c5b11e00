#pragma once
// The part of a zone a chunk is placed in, as bit flags. Stored by name.

#include "level/generation/LevelFlags.h"

#include <cstdint>

namespace Vellgate::Level {

enum class LevelZoneSection : std::int32_t {
    None = 0,
    Start = 1,
    Middle = 2,
    End = 4,
};

template <>
struct IsLevelFlags<LevelZoneSection> : std::true_type {};

// Registration for the type registry; a template so this header needs no
// registry include.
template <class Builder>
void ReflectLevelZoneSection(Builder& t) {
    t.Name("LevelZoneSection")
        .Flags()
        .Value("None", LevelZoneSection::None)
        .Value("Start", LevelZoneSection::Start)
        .Value("Middle", LevelZoneSection::Middle)
        .Value("End", LevelZoneSection::End);
}

} // namespace Vellgate::Level
