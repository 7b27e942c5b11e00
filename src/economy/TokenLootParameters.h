#pragma once
// Character tokens as a reward. Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Economy {

class TokenLootParameters final : public CurrencyLootParameters {
public:
    static void Reflect(Engine::TypeBuilder<TokenLootParameters>& t);
};

} // namespace Vellgate::Economy
