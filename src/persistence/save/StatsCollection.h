/*
 * Plain record that starts with zero counts and an empty power-up map, and is stored per character
 * in StatsData.
 */
#pragma once
// Run statistics of one character.

#include "engine/base/OrderedMap.h"

#include <string>

namespace Engine {
// Declared only, so users of the record needn't include the reflection header.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct StatsCollection {
    int highscore = 0;
    int totalMetersRun = 0;
    int longestRun = 0;
    int runs = 0;
    int milestoneRewardsReceived = 0;
    Engine::OrderedMap<std::string, int> pickedUpPowerups;

    static void Reflect(Engine::TypeBuilder<StatsCollection>& t);
};

} // namespace Vellgate::Persistence::Save
