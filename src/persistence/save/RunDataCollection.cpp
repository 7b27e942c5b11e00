/*
 * Describes the run counters to the reflection builder in one chained call that pairs public
 * members with strings of the same spelling.
 */
#include "persistence/save/RunDataCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void RunDataCollection::Reflect(Engine::TypeBuilder<RunDataCollection>& t) {
    // A member added to the struct stays unknown to the reflected type until it gets its own Field
    // call here. The strings are independent of the C++ identifiers, so renaming a member leaves
    // its registered name unchanged, while editing a string changes the name by which the field is
    // known.
    t.Name("RunDataCollection")
        .Field("duration", &RunDataCollection::duration)
        .Field("vaultPickedUp", &RunDataCollection::vaultPickedUp)
        .Field("vaultTypePickedUp", &RunDataCollection::vaultTypePickedUp)
        .Field("hasKeycard", &RunDataCollection::hasKeycard)
        .Field("xpMultiplier", &RunDataCollection::xpMultiplier)
        .Field("currencyPickedUp", &RunDataCollection::currencyPickedUp)
        .Field("coinBagsPickedUp", &RunDataCollection::coinBagsPickedUp)
        .Field("totalDistance", &RunDataCollection::totalDistance)
        .Field("score", &RunDataCollection::score)
        .Field("microMissionRewards", &RunDataCollection::microMissionRewards)
        .Field("availableShieldCharges", &RunDataCollection::availableShieldCharges)
        .Field("shieldsUsed", &RunDataCollection::shieldsUsed)
        .Field("freeRevivesUsed", &RunDataCollection::freeRevivesUsed)
        .Field("adRevivesUsed", &RunDataCollection::adRevivesUsed)
        .Field("keyRevivesUsed", &RunDataCollection::keyRevivesUsed)
        .Field("reviveKeyCost", &RunDataCollection::reviveKeyCost)
        .Field("infinitePowerupDuration", &RunDataCollection::infinitePowerupDuration);
}

} // namespace Vellgate::Persistence::Save
