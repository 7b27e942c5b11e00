#pragma once
// A vault picked up in the run. Least form: the vault's type only.

#include "economy/InRunLootParameters.h"
#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Economy {

class VaultInRunLootParameters final : public InRunLootParameters {
public:
    Hideout::Upgrades::VaultType vaultType = Hideout::Upgrades::VaultType::Tier1;
};

} // namespace Vellgate::Economy
