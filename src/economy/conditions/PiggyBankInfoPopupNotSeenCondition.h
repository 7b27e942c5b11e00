#pragma once
// Fulfilled while the piggy bank's info popup was not seen.
//
// InitializeType hands over the piggy bank, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::Economy::Conditions {

class PiggyBankInfoPopupNotSeenCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "PiggyBankInfoPopup has not been seen"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PiggyBankInfoPopupNotSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
