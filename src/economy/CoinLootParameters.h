#pragma once
// Coins as a reward (the drone delivery names them by _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Economy {

class CoinLootParameters final : public CurrencyLootParameters {
public:
    Localization::StringIDKey _detailedName;
    static void Reflect(Engine::TypeBuilder<CoinLootParameters>& t);
};

} // namespace Vellgate::Economy
