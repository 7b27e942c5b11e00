#pragma once
// Fulfilled when the shop's one free progression pack (no price, or a
// price of 0) exists and its unlock is not yet unlocked. More than one
// free pack is a designer fault: false, logged once.
//
// InitializeType hands over the shop offers, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Shop {
class IShopOffersManager;
}

namespace Vellgate::Economy::Conditions {

class ClaimableFreeProgressionPackCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Shop::IShopOffersManager> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<ClaimableFreeProgressionPackCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
