/*
 * Registers the root debug asset with the reflection builder: thirteen members under fourteen
 * strings, since the event hub loot has two. The class header only forward-declares the pointed-to
 * types, so their headers are included here.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/DebugResources.h"

#include "debug/tools/CardsDebugResources.h"
#include "debug/tools/CelebrationDebugResources.h"
#include "debug/tools/UnlockLootDebugResources.h"
#include "economy/BudgetedLootTable.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

// Both strings for _eventHubUnlockLoot lead to the same storage, so data under either one ends up
// behind eventHubUnlockLoot(). The second Field call has to stay for as long as assets with the
// older string are loaded.
void DebugResources::Reflect(Engine::TypeBuilder<DebugResources>& t) {
    t.Name("DebugResources")
        .Field("_celebrationResources", &DebugResources::_celebrationResources)
        .Field("_cardsDebugResources", &DebugResources::_cardsDebugResources)
        .Field("_unlockLootDebugResources", &DebugResources::_unlockLootDebugResources)
        .Field("_debugBudgetedLootTable", &DebugResources::_debugBudgetedLootTable)
        .Field("_debugFixedLootTable", &DebugResources::_debugFixedLootTable)
        .Field("_randomRobotBlueprint", &DebugResources::_randomRobotBlueprint)
        .Field("_debugLootPacks", &DebugResources::_debugLootPacks)
        .Field("_debugInfinitePowerup", &DebugResources::_debugInfinitePowerup)
        .Field("_seasonPassXpLoot", &DebugResources::_seasonPassXpLoot)
        .Field("_seasonPassXpMultiplierLootParameters", &DebugResources::_seasonPassXpMultiplierLootParameters)
        .Field("_seasonPassEnergyCapacityLoot", &DebugResources::_seasonPassEnergyCapacityLoot)
        .Field("_energyCapacityLoot", &DebugResources::_energyCapacityLoot)
        .Field("_eventHubUnlockLoot", &DebugResources::_eventHubUnlockLoot)
        // Older asset files name it so.
        .Field("_timeLimitedFeatureHubUnlockLoot", &DebugResources::_eventHubUnlockLoot);
}

} // namespace Vellgate::Debug

#endif
