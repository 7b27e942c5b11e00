#pragma once
// Fulfilled when the save's total number of runs is above _count. Text
// form: "total runs > {0}".
//
// InitializeType hands over the save game, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy::Conditions {

class TotalRunsGreaterThanCondition final : public FaultReportingCondition {
public:
    int _count = 0;

    bool isFulfilled() const override;
    std::string ToString() const override { return "total runs > " + std::to_string(_count); }

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<TotalRunsGreaterThanCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
