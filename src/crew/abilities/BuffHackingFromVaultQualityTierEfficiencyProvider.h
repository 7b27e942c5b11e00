#pragma once
// The vault-tier table (a designer data asset): Get answers the base
// efficiency of the first row of the kind.
//
// Fails: a kind without a row raises UnassignedReferenceError
// "Unknown vaultType {0}" with the kind's name.

#include "crew/abilities/IVaultQualityTierEfficiencyProvider.h"
#include "crew/abilities/TierEfficiency.h"

#include <vector>

namespace Vellgate::Crew::Abilities {

class BuffHackingFromVaultQualityTierEfficiencyProvider final : public IVaultQualityTierEfficiencyProvider {
public:
    std::vector<TierEfficiency> _tierBaseEfficiencies;

    float Get(Hideout::Upgrades::VaultType vaultType) const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffHackingFromVaultQualityTierEfficiencyProvider")
            .template Implements<IVaultQualityTierEfficiencyProvider>()
            .Field("_tierBaseEfficiencies", &BuffHackingFromVaultQualityTierEfficiencyProvider::_tierBaseEfficiencies);
    }
};

} // namespace Vellgate::Crew::Abilities
