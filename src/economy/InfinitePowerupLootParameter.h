#pragma once
// Unlimited use of a powerup for a while: the powerup that the inner
// reward's kind names, for the inner reward's amount in hours (the amount
// of the reward being paid is not used). It is named after that powerup.
//
// Fails: an inner reward whose kind names no powerup, or a powerup the
// reference table has no row for, pays nothing and answers none (logged).

#include "economy/Loot.h"
#include "economy/LootParameters.h"

namespace Vellgate::Interactables {
class IInfinitePowerupService;
class PowerupReferences;
} // namespace Vellgate::Interactables

namespace Vellgate::Economy {

class InfinitePowerupLootParameter final : public LootParameters {
public:
    Loot _powerupLoot;

    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    std::string GetName(bool plural) const override;

    static void InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups,
                               Engine::Provider<Interactables::PowerupReferences> powerupReferences);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<InfinitePowerupLootParameter>& t);
};

} // namespace Vellgate::Economy
