#pragma once
// Fulfilled when the wallet can pay every item; without an array it is
// free and always fulfilled. Text form: "can afford 5 Coins + 2 Keys"
// (count and kind's asset name, "?" for a missing kind), or
// "can afford free" without an array.
//
// InitializeType hands over the wallet, asked on every evaluation; without
// it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/Provider.h"

#include <optional>
#include <vector>

namespace Vellgate::Economy {
class Wallet;
}

namespace Vellgate::Economy::Conditions {

class CanAffordCondition final : public FaultReportingCondition {
public:
    std::optional<std::vector<CurrencyItem>> _currency;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Wallet> wallet);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CanAffordCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
