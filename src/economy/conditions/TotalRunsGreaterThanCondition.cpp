/*
 * Compares the run total in the save with this condition's own threshold. The save game provider
 * is shared by all instances through the static InitializeType, while _count belongs to each
 * instance and is registered as a field by Reflect.
 */
#include "economy/conditions/TotalRunsGreaterThanCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<TotalRunsGreaterThanCondition, Persistence::Save::ISaveGame>;
} // namespace

bool TotalRunsGreaterThanCondition::isFulfilled() const {
    const auto save = Service::Get();
    if (!save) return Fault("TotalRunsGreaterThanCondition has no save game");
    // The comparison is strict: with _count 10, 10 runs give false and 11 give true. The default
    // of 0 is met from the first run on.
    return save->stats().totalRuns() > _count;
}

void TotalRunsGreaterThanCondition::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    Service::Set(std::move(saveGame));
}

void TotalRunsGreaterThanCondition::ResetTypeForTests() { Service::Set(nullptr); }

void TotalRunsGreaterThanCondition::Reflect(Engine::TypeBuilder<TotalRunsGreaterThanCondition>& t) {
    t.Name("TotalRunsGreaterThanCondition")
        .Base<FaultReportingCondition>()
        .Field("_count", &TotalRunsGreaterThanCondition::_count)
        .Method("InitializeType", &TotalRunsGreaterThanCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
