#include "economy/conditions/SeasonActiveCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<LiveOps::Progression::ISeasonPassService>& SeasonPassProvider() {
    static Engine::Provider<LiveOps::Progression::ISeasonPassService> provider;
    return provider;
}
} // namespace

bool SeasonActiveCondition::isFulfilled() const {
    const auto seasonPass = SeasonPassProvider() ? SeasonPassProvider()() : nullptr;
    if (!seasonPass) return Fault("SeasonActiveCondition has no season pass");
    return seasonPass->GetCurrentSeasonId().has_value();
}

void SeasonActiveCondition::InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    SeasonPassProvider() = std::move(seasonPass);
}

void SeasonActiveCondition::ResetTypeForTests() { SeasonPassProvider() = nullptr; }

void SeasonActiveCondition::Reflect(Engine::TypeBuilder<SeasonActiveCondition>& t) {
    t.Name("SeasonActiveCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &SeasonActiveCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
