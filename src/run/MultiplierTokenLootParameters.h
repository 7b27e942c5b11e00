#pragma once
// Score multiplier tokens as a reward: the paid amount goes to the
// multiplier service's tokens (which may raise the multiplier's level).

#include "economy/LootParameters.h"

namespace Vellgate::Run {

class IMultiplierService;

class MultiplierTokenLootParameters final : public Economy::LootParameters {
public:
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<IMultiplierService> multiplierService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<MultiplierTokenLootParameters>& t);
};

} // namespace Vellgate::Run
