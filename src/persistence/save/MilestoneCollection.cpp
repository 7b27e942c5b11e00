/*
 * Describes the next milestone and the list of once-per-run loot entries already received to the
 * type builder, under their member names.
 */
#include "persistence/save/MilestoneCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void MilestoneCollection::Reflect(Engine::TypeBuilder<MilestoneCollection>& t) {
    t.Name("MilestoneCollection")
        .Field("nextMilestone", &MilestoneCollection::nextMilestone)
        .Field("oncePerRunOnlyReceived", &MilestoneCollection::oncePerRunOnlyReceived);
}

} // namespace Vellgate::Persistence::Save
