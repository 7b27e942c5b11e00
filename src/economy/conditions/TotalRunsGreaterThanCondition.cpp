#include "economy/conditions/TotalRunsGreaterThanCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<Persistence::Save::ISaveGame>& SaveProvider() {
    static Engine::Provider<Persistence::Save::ISaveGame> provider;
    return provider;
}
} // namespace

bool TotalRunsGreaterThanCondition::isFulfilled() const {
    const auto save = SaveProvider() ? SaveProvider()() : nullptr;
    if (!save) return Fault("TotalRunsGreaterThanCondition has no save game");
    return save->stats().totalRuns() > _count;
}

void TotalRunsGreaterThanCondition::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    SaveProvider() = std::move(saveGame);
}

void TotalRunsGreaterThanCondition::ResetTypeForTests() { SaveProvider() = nullptr; }

void TotalRunsGreaterThanCondition::Reflect(Engine::TypeBuilder<TotalRunsGreaterThanCondition>& t) {
    t.Name("TotalRunsGreaterThanCondition")
        .Base<FaultReportingCondition>()
        .Field("_count", &TotalRunsGreaterThanCondition::_count)
        .Method("InitializeType", &TotalRunsGreaterThanCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
