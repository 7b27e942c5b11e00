#pragma once
// Robot blueprints as a reward (the drone delivery names them by
// _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Economy {

class RobotBlueprintLootParameters : public CurrencyLootParameters {
public:
    Localization::StringIDKey _detailedName;
    static void Reflect(Engine::TypeBuilder<RobotBlueprintLootParameters>& t);
};

} // namespace Vellgate::Economy
