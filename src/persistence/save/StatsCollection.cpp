/*
 * Describes one character's run statistics to the reflection system, field by field.
 */
#include "persistence/save/StatsCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// The names are plain strings, independent of the members: renaming a member in C++ leaves its
// described name as it was.
void StatsCollection::Reflect(Engine::TypeBuilder<StatsCollection>& t) {
    t.Name("StatsCollection")
        .Field("highscore", &StatsCollection::highscore)
        .Field("totalMetersRun", &StatsCollection::totalMetersRun)
        .Field("longestRun", &StatsCollection::longestRun)
        .Field("runs", &StatsCollection::runs)
        .Field("milestoneRewardsReceived", &StatsCollection::milestoneRewardsReceived)
        .Field("pickedUpPowerups", &StatsCollection::pickedUpPowerups);
}

} // namespace Vellgate::Persistence::Save
