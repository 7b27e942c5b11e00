#pragma once
// Upgrade tokens: hideout upgrades are paid with them.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class UpgradeTokenParameters final : public CurrencyParametersOf<UpgradeTokenParameters> {
public:
    static void Reflect(Engine::TypeBuilder<UpgradeTokenParameters>& t);
};

} // namespace Vellgate::Economy
