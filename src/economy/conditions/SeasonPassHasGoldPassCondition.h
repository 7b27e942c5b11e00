#pragma once
// Fulfilled while there is a current season and its premium track is
// unlocked. Text form: "season has gold pass".
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy::Conditions {

class SeasonPassHasGoldPassCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "season has gold pass"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonPassHasGoldPassCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
