#pragma once
// Fulfilled while some talent tier the player's talent points reach (in
// tier order) has no active talent yet. Text form: the class name.
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class ITalentService;
}

namespace Vellgate::Economy::Conditions {

class NewTalentAvailableCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "NewTalentAvailableCondition"; }

    static void InitializeType(Engine::Provider<Crew::ITalentService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<NewTalentAvailableCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
