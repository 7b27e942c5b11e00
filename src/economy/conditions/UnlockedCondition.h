#pragma once
// Fulfilled when the unlock service reports its unlock unlocked. Without an
// unlock it is false and logs that once. Text form: unlock key +
// " is unlocked".

#include "economy/conditions/FaultReportingCondition.h"

namespace Vellgate::Economy {
class UnlockAsset;
}

namespace Vellgate::Economy::Conditions {

class UnlockedCondition final : public FaultReportingCondition {
public:
    UnlockAsset* _unlock = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<UnlockedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
