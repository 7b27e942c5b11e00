#pragma once
// A vault picked up in the run. Least form: the vault's type only.

#include "economy/InRunLootParameters.h"

#include <cstdint>

// Declared without its values (hideout/upgrades holds them): the hideout's
// records carry loot, so economy stays below the hideout.
namespace Vellgate::Hideout::Upgrades {
enum class VaultType : std::int32_t;
}

namespace Vellgate::Economy {

class VaultInRunLootParameters final : public InRunLootParameters {
public:
    // Value-initialised: VaultType::Tier1 (0).
    Hideout::Upgrades::VaultType vaultType{};
};

} // namespace Vellgate::Economy
