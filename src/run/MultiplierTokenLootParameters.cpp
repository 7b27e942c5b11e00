/*
 * Pays a loot by adding its amount to the multiplier service's tokens. The service is found
 * through one lazy slot shared by all instances, which InitializeType has to fill before the first
 * Payout.
 */
#include "run/MultiplierTokenLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/IMultiplierService.h"

namespace Vellgate::Run {

namespace {
Core::Injection::LazyService<IMultiplierService>& Multiplier() {
    static Core::Injection::LazyService<IMultiplierService> multiplier;
    return multiplier;
}
} // namespace

std::optional<Economy::Loot> MultiplierTokenLootParameters::Payout(const Economy::Loot& loot, std::string_view) {
    Multiplier()
        .Get("MultiplierTokenLootParameters has no multiplier service yet.")
        .AddScoreMultiplierTokens(loot.amount());
    // The loot goes back with its amount unchanged, also when the tokens raised one or more
    // levels.
    return loot;
}

void MultiplierTokenLootParameters::InitializeType(Engine::Provider<IMultiplierService> multiplierService) {
    // The whole slot is replaced, so nothing held from an earlier InitializeType stays in use.
    Multiplier() = {std::move(multiplierService), nullptr};
}

void MultiplierTokenLootParameters::ResetTypeForTests() { Multiplier() = {}; }

void MultiplierTokenLootParameters::Reflect(Engine::TypeBuilder<MultiplierTokenLootParameters>& t) {
    t.Name("MultiplierTokenLootParameters")
        .Base<Economy::LootParameters>()
        .Method("InitializeType", &MultiplierTokenLootParameters::InitializeType);
}

} // namespace Vellgate::Run
