#pragma once
// One row of the vault-tier table: a vault kind and its base efficiency.

#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Crew::Abilities {

struct TierEfficiency {
    Hideout::Upgrades::VaultType vaultType = Hideout::Upgrades::VaultType::Tier1;
    float baseEfficiency = 0.0f;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TierEfficiency")
            .Field("vaultType", &TierEfficiency::vaultType)
            .Field("baseEfficiency", &TierEfficiency::baseEfficiency);
    }
};

} // namespace Vellgate::Crew::Abilities
