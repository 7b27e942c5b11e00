#pragma once
// Fulfilled while the season pass has a current season. Text form:
// "season pass season is active".
//
// InitializeType hands over the season pass, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy::Conditions {

class SeasonActiveCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "season pass season is active"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonActiveCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
