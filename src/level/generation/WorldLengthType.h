#pragma once
// How a WorldLength is measured: in the track's length units, or in
// zones started. Stored by name.

#include <cstdint>

namespace Vellgate::Level {

enum class WorldLengthType : std::int32_t {
    Units = 0,
    ZoneCount = 1,
};

// Registration for the type registry; a template so this header needs no
// registry include.
template <class Builder>
void ReflectWorldLengthType(Builder& t) {
    t.Name("WorldLengthType").Value("Units", WorldLengthType::Units).Value("ZoneCount", WorldLengthType::ZoneCount);
}

} // namespace Vellgate::Level
