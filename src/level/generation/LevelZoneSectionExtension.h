#pragma once
// Section flag tests shared by the generator, the run rules and the chunk decks.

#include "level/generation/LevelZoneSection.h"

namespace Vellgate::Level::Generation {

class LevelZoneSectionExtension {
public:
    // The two values share a set bit.
    static bool IsFlagSet(LevelZoneSection section, LevelZoneSection flag) {
        return (section & flag) != LevelZoneSection::None;
    }
};

} // namespace Vellgate::Level::Generation
