#pragma once
// Fulfilled while the shop offers a free flash deal. Text form: the class
// name.
//
// InitializeType hands over the shop offers, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Shop {
class IShopOffersManager;
}

namespace Vellgate::Economy::Conditions {

class ClaimableFreeFlashDealCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Shop::IShopOffersManager> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<ClaimableFreeFlashDealCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
