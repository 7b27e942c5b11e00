#pragma once
// Fulfilled while the piggy bank can be opened and that was not seen yet.
//
// InitializeType hands over the piggy bank, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::Economy::Conditions {

class PiggyBankCanOpenNotSeenCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "PiggyBankPopup has not been seen since being able to be opened"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PiggyBankCanOpenNotSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
