#pragma once
// Workshop upgrade blueprints as a reward (the drone delivery names them by
// _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Economy {

class UpgradeBlueprintLootParameters final : public CurrencyLootParameters {
public:
    Localization::StringIDKey _detailedName;
    static void Reflect(Engine::TypeBuilder<UpgradeBlueprintLootParameters>& t);
};

} // namespace Vellgate::Economy
