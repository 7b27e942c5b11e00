#pragma once
// The condition of a shared ConditionDataAsset. Without the asset, or an
// asset without a condition, it is false and logs that once. Text form:
// the asset's condition's text, "?" when either is missing.

#include "economy/conditions/FaultReportingCondition.h"

namespace Vellgate::Economy::Conditions {

class ConditionDataAsset;

class ScriptableCondition final : public FaultReportingCondition {
public:
    ConditionDataAsset* _condition = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<ScriptableCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
