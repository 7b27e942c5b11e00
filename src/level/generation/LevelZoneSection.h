#pragma once
// The part of a zone a chunk is placed in, as bit flags. Stored by name.

#include <cstdint>

namespace Vellgate::Level {

enum class LevelZoneSection : std::int32_t {
    None = 0,
    Start = 1,
    Middle = 2,
    End = 4,
};

constexpr LevelZoneSection operator|(LevelZoneSection a, LevelZoneSection b) {
    return static_cast<LevelZoneSection>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LevelZoneSection operator&(LevelZoneSection a, LevelZoneSection b) {
    return static_cast<LevelZoneSection>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Registration for the type registry; a template so this header needs no
// registry include.
template <class Builder>
void ReflectLevelZoneSection(Builder& t) {
    t.Name("LevelZoneSection").Flags()
        .Value("None", LevelZoneSection::None)
        .Value("Start", LevelZoneSection::Start)
        .Value("Middle", LevelZoneSection::Middle)
        .Value("End", LevelZoneSection::End);
}

} // namespace Vellgate::Level
