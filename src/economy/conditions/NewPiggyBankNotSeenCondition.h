#pragma once
// Fulfilled while the piggy bank's popup has not been opened since the bank
// was reset.
//
// InitializeType hands over the piggy bank, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::Economy::Conditions {

class NewPiggyBankNotSeenCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "PiggyBankPopup has not been opened since Piggy Bank was reset"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<NewPiggyBankNotSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
