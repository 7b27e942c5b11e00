#pragma once
// Zone flag tests shared by the generator, the run rules and the art dressing.

#include "level/generation/LevelZone.h"

namespace Vellgate::Level::Generation {

class LevelZoneExtension {
public:
    // The two values share a set bit.
    static bool IsFlagSet(LevelZone zone, LevelZone flag) { return (zone & flag) != LevelZone::None; }
};

} // namespace Vellgate::Level::Generation
